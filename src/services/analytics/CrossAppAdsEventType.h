// What can happen to one of the maker's own ads, which starts out hidden and can be revealed.
#pragma once

#include <cstdint>

#include "engine/data/Fields.h"

enum class CrossAppAdsEventType : std::int32_t { ShowHidden, SkipHidden, Reveal, SkipRevealed, Click };

inline engine::EnumNames<CrossAppAdsEventType> NamesOf(CrossAppAdsEventType) {
    using enum CrossAppAdsEventType;
    return {{ShowHidden, "ShowHidden"},
            {SkipHidden, "SkipHidden"},
            {Reveal, "Reveal"},
            {SkipRevealed, "SkipRevealed"},
            {Click, "Click"}};
}
