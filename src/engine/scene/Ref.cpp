/*
 * Gives each Referable a new id and writes it into a slot, which a Lifetime compares with its own
 * id to tell whether the object still exists.
 */
#include "engine/scene/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Slots {
    // A deque, because growing at the end leaves the slot addresses held by handles valid.
    std::deque<std::int64_t> all;
    std::vector<std::int64_t*> vacant;
    std::int64_t lastId = 0;
};

// Never freed: handles in static storage may be read until the process ends.
Slots& TheSlots() {
    static auto& slots = *new Slots;
    return slots;
}

}  // namespace

Referable::Referable() {
    auto& slots = TheSlots();
    if (slots.vacant.empty()) slots.vacant.push_back(&slots.all.emplace_back());
    auto* slot = slots.vacant.back();
    slots.vacant.pop_back();

    lifetime.slot = slot;
    // If object 7 dies and object 8 takes over its slot, handles to 7 still read as dead, since
    // the slot now holds 8.
    lifetime.id = *slot = ++slots.lastId;
}

Referable::~Referable() {
    auto* slot = const_cast<std::int64_t*>(lifetime.slot);
    *slot = Lifetime::Vacant;
    TheSlots().vacant.push_back(slot);
}

void ThrowEmptyRef() {
    throw std::logic_error("An empty reference was used: its target was never set or has been destroyed");
}

}  // namespace engine
