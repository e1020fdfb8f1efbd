/*
 * Keeps a table of slots, each with an object pointer and a generation, and resolves a (slot,
 * generation) pair to a live object. Construction takes a freed slot or appends one and raises its
 * generation; destruction clears the pointer and frees the slot.
 */
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    EngineObject* object = nullptr;
    std::uint32_t generation = 0;
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t live = 0;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

EngineObject::EngineObject() {
    Registry& r = R();
    if (r.freeSlots.empty()) {
        slot_ = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    } else {
        slot_ = r.freeSlots.back();
        r.freeSlots.pop_back();
    }
    Slot& s = r.slots[slot_];
    // If slot 3 is reused, its generation goes from 1 to 2, and an old Ref holding (3, 1) reads
    // null.
    s.generation += 1;
    if (s.generation == 0) s.generation = 1;  // 0 is reserved for "never set"
    s.object = this;
    generation_ = s.generation;
    ++r.live;
}

EngineObject::~EngineObject() {
    Registry& r = R();
    // The generation stays until reuse, so the null pointer is what empties existing Refs
    // meanwhile.
    r.slots[slot_].object = nullptr;
    r.freeSlots.push_back(slot_);
    --r.live;
}

void EngineObject::RenewIdentity() {
    Slot& s = R().slots[slot_];
    // The object pointer stays, so Refs taken from now on resolve.
    s.generation += 1;
    if (s.generation == 0) s.generation = 1;
    generation_ = s.generation;
}

EngineObject* EngineObject::Lookup(std::uint32_t slot, std::uint32_t generation) {
    const Registry& r = R();
    if (slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

std::uint32_t EngineObject::LiveObjectCount() { return R().live; }

}  // namespace engine
