// Helpers for format texts and log lines.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace StringExtensions {

/// Whether the text holds a number in braces, such as {0}.
bool HasPlaceholder(std::string_view text);
/// Wraps the text in a colour tag. Transparent black stands for grey.
std::string AddLogColor(std::string_view text, engine::Color color = engine::colors::Clear);

}  // namespace StringExtensions
