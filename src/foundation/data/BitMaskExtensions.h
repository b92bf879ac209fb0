// Questions about bit masks and layer masks.
#pragma once

#include <bit>
#include <cstdint>

namespace BitMaskExtensions {

constexpr bool IsMoreThatOneBitSet(std::int32_t mask) {
    return std::popcount(static_cast<std::uint32_t>(mask)) > 1;
}

}  // namespace BitMaskExtensions

namespace LayerExtensions {

/// Whether the mask holds the layer's bit. Layers count modulo 32.
constexpr bool LayerMaskEqualsLayer(std::uint32_t layerMask, int layer) {
    return (layerMask & std::rotl(1u, layer)) != 0;
}

}  // namespace LayerExtensions
