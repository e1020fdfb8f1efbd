/*
 * Turns a template into scene objects, using its own factory or the one registered under its name.
 * Instantiate first asks the pool of a pooled entry for a parked object; failing that, it builds
 * one inside a construction scope, ties it to the pool and places it. FillPool does the same
 * building ahead of time and parks the results. Registration and by-name checks work on the
 * current engine's registry, and misuse is logged and gives null or an empty result.
 */
#include "engine/core/ObjectTemplate.h"

#include <vector>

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
    // A template's own factory takes precedence: the registry is not consulted even if the
    // template also has a name.
    if (!factory_) {
        const detail::TemplateEntry* entry = name_.empty() ? nullptr : engine.Templates().Find(name_);
        if (!entry) {
            Log::Error("Object template '" + name_ + "' is not registered");
            return nullptr;
        }
        // Points into the registry entry, which avoids copying the std::function for each build.
        factory = &entry->factory;
    }
    // Instantiate and FillPool already hold a scope when they call Build, so scopes nest here.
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
    // Unlike Named, this needs the name to be registered already. The result still carries only
    // the name, so each build looks the factory up again.
    if (!registry || !registry->Find(name)) {
        Log::Error("Object template '" + std::string(name) + "' is not registered");
        return {};
    }
    return ObjectTemplate(std::string(name));
}

bool ObjectTemplate::Exists(std::string_view name) {
    detail::TemplateRegistry* registry = CurrentRegistry();
    // Logs nothing, so it suits probing for an optional template.
    return registry && registry->Find(name);
}

void ObjectTemplate::FillPool(int count) const {
    Engine* engine = Engine::Instance();
    // A template with its own factory gets no entry even if its name is registered, and so is
    // refused below.
    detail::TemplateEntry* entry = engine && !factory_ && !name_.empty() ? engine->Templates().Find(name_) : nullptr;
    if (!entry || !entry->pooled) {
        Log::Error("Object template '" + name_ + "' is not a registered pooled template: its pool cannot be filled");
        return;
    }
    if (engine->UnderConstruction()) {
        Log::Error("The pool of '" + name_ + "' cannot be filled while objects are being built");
        return;
    }
    detail::ObjectPool& pool = *entry->pool;
    // Signed arithmetic, so a full pool or a negative count ends at the next line before the casts
    // to size_t. With count 10 and 4 parked, 6 are built and room is reserved for 24.
    const int missing = count - static_cast<int>(pool.parked.size());
    if (missing <= 0) return;
    // Room for twice the spares: a rush of deaths parks more than were filled, and the list
    // should not grow in the middle of it.
    pool.parked.reserve(pool.parked.size() + 2 * static_cast<size_t>(count));
    std::vector<SceneObject*> built;
    built.reserve(static_cast<size_t>(missing));
    {
        // All built before any parks, or the next one would be taken from the pool.
        Engine::ConstructionScope scope(*engine);
        for (int i = 0; i < missing; ++i) {
            SceneObject* object = Build(*engine);
            // A failed build ends the loop, but the objects built so far are still parked below.
            if (!object) break;
            engine->MarkPooled(*object, pool);
            built.push_back(object);
        }
    }
    // Runs after the scope above has closed, so Awake and OnEnable come before the parking.
    for (SceneObject* object : built) engine->ReturnToPool(object);
}

SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Vec3 position, float angle, Transform* parent) {
    Engine* engine = Engine::Instance();
    if (!engine || !objectTemplate) {
        Log::Error("Instantiate called with an empty object template");
        return nullptr;
    }
    // Null for a template with its own factory, which is therefore not pooled, and for an
    // unregistered name, which Build then logs.
    detail::TemplateEntry* entry = objectTemplate.factory_ ? nullptr : engine->Templates().Find(objectTemplate.name_);
    // When the pool hands out nothing, control falls through and a new object is built.
    if (entry && entry->pooled)
        if (SceneObject* reused = engine->TakeFromPool(*entry->pool, position, angle, parent)) return reused;
    SceneObject* object = nullptr;
    {
        // The scope also covers parenting and placing, so Awake and OnEnable find the object
        // already in position.
        Engine::ConstructionScope scope(*engine);
        object = objectTemplate.Build(*engine);
        if (!object) return nullptr;
        if (entry && entry->pooled) engine->MarkPooled(*object, *entry->pool);
        if (parent) object->GetTransform().SetParent(parent, false);
        // The position and angle are world values, so they are set after the parent is attached;
        // attaching later could shift them.
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetRotation(angle);
    }
    return object;
}

}  // namespace engine
