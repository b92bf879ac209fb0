// Empties a list of components together with their objects.
#pragma once

#include <ranges>
#include <vector>

#include "foundation/Vocabulary.h"

/// From the last to the first, passing over those that are gone already.
template <class T>
void DestroyAll(std::vector<Ref<T>>& components) {
    for (const auto& component : components | std::views::reverse) {
        if (component) component->Object().Destroy();
    }
    components.clear();
}
