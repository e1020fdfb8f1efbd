#pragma once
// Delivery of one UI event to the components of an object that implement its handler.
#include <array>

#include "engine/core/SceneObject.h"

namespace engine::ui {

class ExecuteEvents {
public:
    // Calls f(handler) on every active, enabled component of the object implementing H.
    // Returns whether any did.
    template <typename H, typename F>
    static bool Execute(SceneObject* object, F&& f) {
        if (!object || !object->ActiveInHierarchy()) return false;
        // Copied first: a handler may add components to the object.
        std::array<Component*, 16> found{};
        size_t n = 0;
        for (const auto& c : object->Components()) {
            if (n == found.size()) break;
            if (dynamic_cast<H*>(c.get())) found[n++] = c.get();
        }
        bool any = false;
        for (size_t i = 0; i < n; ++i) {
            Component* c = found[i];
            if (!c->IsActiveAndEnabled()) continue;
            f(*dynamic_cast<H*>(c));
            any = true;
        }
        return any;
    }

    template <typename H>
    static bool CanHandle(SceneObject* object) {
        if (!object || !object->ActiveInHierarchy()) return false;
        for (const auto& c : object->Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return true;
        return false;
    }

    // The object itself or its nearest parent that handles H.
    template <typename H>
    static SceneObject* GetEventHandler(SceneObject* object) {
        for (SceneObject* o = object; o; o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->Owner() : nullptr)
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Delivers to the nearest handler up the hierarchy; returns the object that handled it.
    template <typename H, typename F>
    static SceneObject* ExecuteHierarchy(SceneObject* object, F&& f) {
        SceneObject* target = GetEventHandler<H>(object);
        if (target) Execute<H>(target, f);
        return target;
    }
};

}  // namespace engine::ui
