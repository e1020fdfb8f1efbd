#pragma once
// Identity of engine objects and weak references to them. Every SceneObject and Component
// owns a slot in a registry; a Ref holds (slot, generation) and reads as empty as soon as
// its object has been destroyed, instead of dangling.
#include <cstdint>

namespace engine {

class EngineObject {
public:
    EngineObject();
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    std::uint32_t SlotIndex() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }
    // A stable id for hashing and sets (unique among live and past objects).
    std::uint64_t InstanceId() const { return (static_cast<std::uint64_t>(generation_) << 32) | slot_; }

    // Looks up a live object; null when the slot was freed or reused since.
    static EngineObject* Lookup(std::uint32_t slot, std::uint32_t generation);
    static std::uint32_t LiveObjectCount();

private:
    friend class Engine;
    // A new identity in the same slot: every Ref taken before reads empty (a pooled object
    // going back to its pool).
    void RenewIdentity();

    std::uint32_t slot_;
    std::uint32_t generation_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit on purpose, like assigning a reference in an editor
        if (object) {
            slot_ = object->SlotIndex();
            generation_ = object->Generation();
        }
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(EngineObject::Lookup(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { slot_ = generation_ = 0; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 means "never set"
};

}  // namespace engine
