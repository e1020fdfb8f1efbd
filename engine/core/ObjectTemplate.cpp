#include "engine/core/ObjectTemplate.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, ObjectTemplate::Factory, std::less<>>& Registry() {
    static std::map<std::string, ObjectTemplate::Factory, std::less<>> registry;
    return registry;
}
}  // namespace

SceneObject* ObjectTemplate::Build(Engine& engine) const {
    if (!factory_) return nullptr;
    Engine::ConstructionScope scope(engine);
    return factory_(engine);
}

void ObjectTemplate::Register(const std::string& name, Factory factory) { Registry()[name] = std::move(factory); }

ObjectTemplate ObjectTemplate::Find(std::string_view name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("Object template '" + std::string(name) + "' is not registered");
        return {};
    }
    return ObjectTemplate(it->first, it->second);
}

bool ObjectTemplate::Exists(std::string_view name) { return Registry().find(name) != Registry().end(); }

SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Vec3 position, float angle, Transform* parent) {
    Engine* engine = Engine::Instance();
    if (!engine || !objectTemplate) {
        Log::Error("Instantiate called with an empty object template");
        return nullptr;
    }
    SceneObject* object = nullptr;
    {
        Engine::ConstructionScope scope(*engine);
        object = objectTemplate.Build(*engine);
        if (!object) return nullptr;
        if (parent) object->GetTransform().SetParent(parent, false);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetRotation(angle);
    }
    return object;
}

}  // namespace engine
