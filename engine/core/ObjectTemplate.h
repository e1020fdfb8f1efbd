#pragma once
// A named factory that builds a scene object (with children and components): what an
// editor would call a prefab. Templates are registered by name next to the component they
// serve, and held by value in the fields of components that spawn them.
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
    ObjectTemplate(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(factory_); }

    // Builds the object under a construction scope, so Awake/OnEnable run once it is complete.
    SceneObject* Build(Engine& engine) const;

    // The registry of named templates.
    static void Register(const std::string& name, Factory factory);
    static ObjectTemplate Find(std::string_view name);  // empty when unknown (logged)
    static bool Exists(std::string_view name);

private:
    std::string name_;
    Factory factory_;
};

// Builds the template at a world position and z angle (degrees), optionally under a parent.
// Returns null (and logs) for an empty template.
SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Vec3 position = {}, float angle = 0,
                         Transform* parent = nullptr);

}  // namespace engine
