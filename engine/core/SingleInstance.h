#pragma once
// The single-instance rule used by every singleton component: the first one to claim wins;
// a later copy destroys its own scene object. The instance reads as null once destroyed.
//
//   void Awake() override { if (!SingleInstance<Fader>::Claim(this, /*persistent=*/true)) return; ... }
//   static Fader* Instance() { return SingleInstance<Fader>::Get(); }
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

template <typename T>
class SingleInstance {
public:
    static T* Get() { return instance_.Get(); }

    // Returns false (and destroys candidate's object) when another live instance exists.
    static bool Claim(T* candidate, bool persistent) {
        T* current = instance_.Get();
        if (current && current != candidate && !current->Object().IsDestroyRequested()) {
            candidate->Object().GetEngine().Destroy(&candidate->Object());
            return false;
        }
        instance_ = Ref<T>(candidate);
        if (persistent) candidate->Object().GetEngine().DontDestroyOnLoad(&candidate->Object());
        return true;
    }

    // For the one singleton that may be replaced on purpose (destroyed, then a fresh one).
    static void Release(const T* candidate) {
        if (instance_.Get() == candidate) instance_.Reset();
    }

private:
    inline static Ref<T> instance_;
};

}  // namespace engine
