#pragma once
// A named factory that builds a scene object (with children and components): what an
// editor would call a prefab. Templates are registered by name on the current engine (the
// game does it once at start-up) and held by value in the fields of components that spawn
// them. A template held by name finds its factory when it is built, so a template may name
// one that is registered after it.
//
// A pooled template keeps its objects: Destroy parks one (deactivated, detached, every Ref to
// it and its components reads empty) and the next Instantiate hands it out again instead of
// building a new one. Its components then get OnReuse (to undo what the last life changed),
// OnEnable and Start again, as a fresh object would. The pools empty when the scene unloads.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;

class ObjectTemplate {
public:
    using Factory = std::function<SceneObject*(Engine&)>;

    ObjectTemplate() = default;
    // A template by name, looked up in the engine's registry each time it is built.
    explicit ObjectTemplate(std::string name) : name_(std::move(name)) {}
    // A template with its own factory, outside the registry.
    ObjectTemplate(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& Name() const { return name_; }
    // Whether one is assigned at all (a by-name template counts even before its registration).
    explicit operator bool() const { return !name_.empty() || factory_; }

    // Builds the object under a construction scope, so Awake/OnEnable run once it is complete.
    // Null (and logged) when a by-name template is not registered.
    SceneObject* Build(Engine& engine) const;

    // The registry of named templates on the current engine.
    static void Register(const std::string& name, Factory factory);
    // Same, for objects made and removed many times a second (shots, pickups, effects).
    static void RegisterPooled(const std::string& name, Factory factory);
    // The registered template of that name; empty when unknown (logged).
    static ObjectTemplate Find(std::string_view name);
    // A reference by name that resolves when it is built: for templates that name templates
    // registered later.
    static ObjectTemplate Named(std::string name) { return ObjectTemplate(std::move(name)); }
    static bool Exists(std::string_view name);

    // For a pooled template: builds objects ahead and parks them until the pool holds `count`,
    // so that many spawns later build nothing (a crowd's replacements, a burst of effects).
    // Each runs Awake and OnEnable now and OnDisable as it parks; its next life begins with
    // OnReuse, as for any parked object. Not while objects are being built (a scene builder's
    // scope): Awake would come after the parking. Logged and skipped when misused.
    void FillPool(int count) const;

private:
    friend SceneObject* Instantiate(const ObjectTemplate&, Vec3, float, Transform*);
    std::string name_;
    Factory factory_;  // empty for a by-name template
};

// Builds the template at a world position and z angle (degrees), optionally under a parent.
// Returns null (and logs) for an empty template.
SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Vec3 position = {}, float angle = 0,
                         Transform* parent = nullptr);

}  // namespace engine
