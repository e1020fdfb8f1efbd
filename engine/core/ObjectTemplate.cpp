#include "engine/core/ObjectTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"

namespace engine {
namespace {
detail::TemplateRegistry* CurrentRegistry() {
    Engine* e = Engine::Instance();
    return e ? &e->Templates() : nullptr;
}
}  // namespace

SceneObject* ObjectTemplate::Build(Engine& engine) const {
    const Factory* factory = &factory_;
    if (!factory_) {
        const detail::TemplateEntry* entry = name_.empty() ? nullptr : engine.Templates().Find(name_);
        if (!entry) {
            Log::Error("Object template '" + name_ + "' is not registered");
            return nullptr;
        }
        factory = &entry->factory;
    }
    Engine::ConstructionScope scope(engine);
    return (*factory)(engine);
}

namespace {
void RegisterOnCurrent(const std::string& name, ObjectTemplate::Factory factory, bool pooled) {
    detail::TemplateRegistry* registry = CurrentRegistry();
    if (!registry) {
        Log::Error("Object template '" + name + "' was registered with no engine to hold it");
        return;
    }
    registry->Set(name, std::move(factory), pooled);
}
}  // namespace

void ObjectTemplate::Register(const std::string& name, Factory factory) { RegisterOnCurrent(name, std::move(factory), false); }

void ObjectTemplate::RegisterPooled(const std::string& name, Factory factory) {
    RegisterOnCurrent(name, std::move(factory), true);
}

ObjectTemplate ObjectTemplate::Find(std::string_view name) {
    detail::TemplateRegistry* registry = CurrentRegistry();
    if (!registry || !registry->Find(name)) {
        Log::Error("Object template '" + std::string(name) + "' is not registered");
        return {};
    }
    return ObjectTemplate(std::string(name));
}

bool ObjectTemplate::Exists(std::string_view name) {
    detail::TemplateRegistry* registry = CurrentRegistry();
    return registry && registry->Find(name);
}

SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Vec3 position, float angle, Transform* parent) {
    Engine* engine = Engine::Instance();
    if (!engine || !objectTemplate) {
        Log::Error("Instantiate called with an empty object template");
        return nullptr;
    }
    detail::TemplateEntry* entry = objectTemplate.factory_ ? nullptr : engine->Templates().Find(objectTemplate.name_);
    if (entry && entry->pooled)
        if (SceneObject* reused = engine->TakeFromPool(*entry->pool, position, angle, parent)) return reused;
    SceneObject* object = nullptr;
    {
        Engine::ConstructionScope scope(*engine);
        object = objectTemplate.Build(*engine);
        if (!object) return nullptr;
        if (entry && entry->pooled) engine->MarkPooled(*object, *entry->pool);
        if (parent) object->GetTransform().SetParent(parent, false);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetRotation(angle);
    }
    return object;
}

}  // namespace engine
