// A fixed set of named colours.
#pragma once

#include <array>

#include "engine/math/Color.h"

namespace Colors {

// The colours down to darkRedPink are the dark ones, with no channel above 100; from blue on, the
// largest channel is at least 200. All are opaque.
inline constexpr engine::Color32 bg{46, 24, 67, 255};
inline constexpr engine::Color32 darkBlue{13, 37, 60, 255};
inline constexpr engine::Color32 darkCyan{0, 48, 50, 255};
inline constexpr engine::Color32 darkPink{60, 0, 67, 255};
inline constexpr engine::Color32 darkSand{51, 34, 37, 255};
inline constexpr engine::Color32 darkOrange{100, 57, 46, 255};
inline constexpr engine::Color32 darkDark{22, 0, 36, 255};
// Half of darkDark in each channel.
inline constexpr engine::Color32 darkDarker{11, 0, 18, 255};
inline constexpr engine::Color32 darkVilet{66, 20, 100, 255};
inline constexpr engine::Color32 darkIndigo{25, 13, 60, 255};
inline constexpr engine::Color32 darkRedLight{100, 45, 45, 255};
inline constexpr engine::Color32 darkRedPink{100, 26, 43, 255};
inline constexpr engine::Color32 blue{33, 150, 243, 255};
inline constexpr engine::Color32 indigo{85, 43, 200, 255};
inline constexpr engine::Color32 cyan{12, 255, 225, 255};
inline constexpr engine::Color32 pink{255, 33, 124, 255};
inline constexpr engine::Color32 sand{254, 214, 131, 255};
inline constexpr engine::Color32 orange{255, 147, 118, 255};
inline constexpr engine::Color32 violet{169, 97, 224, 255};
// Differs from indigo in red alone, 135 against 85.
inline constexpr engine::Color32 violetSaturated{135, 43, 200, 255};
inline constexpr engine::Color32 redLight{255, 118, 118, 255};
inline constexpr engine::Color32 redPink{235, 60, 100, 255};

// The bright colours in the order of their declaration, without the dark ones. The array's size is
// deduced from the list, so adding an entry changes its type, and inserting one shifts the index
// of those behind it.
inline constexpr std::array palette{blue, indigo, cyan, pink, sand, orange, violet, violetSaturated, redLight, redPink};

}  // namespace Colors
