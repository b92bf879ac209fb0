// Where the five columns stand: the board's cells, the holes, the rows and the stairs' paths all line up on them.
#pragma once

#include <array>

namespace content {

inline constexpr std::array ColumnsX{-4.0f, -2.0f, 0.0f, 2.0f, 4.0f};

}  // namespace content
