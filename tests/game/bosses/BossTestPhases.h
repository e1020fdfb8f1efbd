#pragma once
// Plain phase templates for the boss suites: a boss's phase without its look, carrying the
// real phase controller. Tagged and layered so that weapons strike it, with a dynamic body (the
// hero's bullets are kinematic) and a round collider; `before` adds what the phase finds when it
// wakes, `after` sets the phase up.
#include <functional>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace bosses_test {

template <typename Phase>
void RegisterTestPhase(const char* name, float radius, float mass,
                       std::function<void(engine::Engine&, engine::SceneObject&)> before = {},
                       std::function<void(engine::Engine&, Phase&)> after = {}) {
    engine::ObjectTemplate::Register(name, [name, radius, mass, before, after](engine::Engine& e) {
        engine::SceneObject* o = e.CreateObject(name);
        o->SetTag("Boss");
        o->SetLayer(engine::Layers::NameToLayer("Boss"));
        auto* body = o->AddComponent<engine::Body2D>();
        body->SetFreezeRotation(true);
        body->SetMass(mass);
        o->AddComponent<engine::CircleCollider2D>(radius);
        if (before) before(e, *o);  // what the phase finds when it wakes
        auto* phase = o->AddComponent<Phase>();
        if (after) after(e, *phase);
        return o;
    });
}

}  // namespace bosses_test
