/*
 * Keeps an object's tag, layer, effective active state and component list in step with the engine.
 * A change of active state spreads down the transform tree through RefreshHierarchyActive, which
 * has each component re-evaluate itself. Attach takes ownership of a new component, fills in its
 * callback flags and registers it before it can become active.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetTag(std::string_view tag) {
    if (tag == tag_) return;
    // The old tag is kept because the engine is told only after tag_ holds the new one.
    std::string old = std::move(tag_);
    tag_ = std::string(tag);
    engine_.OnTagChanged(this, old);
}

void SceneObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    if (layerObserver_) layerObserver_->OnLayerChanged();
}

// Only the root's flag counts, so reparenting an object can change the answer.
bool SceneObject::IsPersistent() const {
    const Transform* t = &transform_;
    while (t->Parent()) t = t->Parent();
    return t->Owner().persistentRoot_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchyActive();
}

void SceneObject::RefreshHierarchyActive() {
    const Transform* parent = transform_.Parent();
    // An object is active only if its own flag and its parent's effective state both are: a child
    // with activeSelf_ true under an inactive parent gets false. When the result is unchanged the
    // walk stops here, leaving the subtree alone.
    const bool now = activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    engine_.TagsChanged();
    // Children first when deactivating (a subtree switches off bottom-up), after when activating.
    if (!now) {
        // These loops go by index and reread the size, so a list that grows during a callback
        // leaves no dangling iterator.
        for (size_t i = 0; i < transform_.Children().size(); ++i) transform_.Children()[i]->Owner().RefreshHierarchyActive();
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            c->RefreshState();
            c->CancelRoutines();
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshState();
        for (size_t i = 0; i < transform_.Children().size(); ++i) transform_.Children()[i]->Owner().RefreshHierarchyActive();
    }
}

namespace {
long gStayListenersMade = 0;
}

long SceneObject::StayListenersMade() { return gStayListenersMade; }

Component* SceneObject::Attach(std::unique_ptr<Component> component, std::type_index type, bool (*isType)(Component*),
                               bool hasUpdate, bool hasFixedUpdate, bool hasLateUpdate, unsigned char contactCallbacks) {
    Component* c = component.get();
    c->object_ = this;
    c->contactCallbacks_ = contactCallbacks;
    contactCallbacks_ |= contactCallbacks;
    // Counts up only; nothing here lowers it when a component goes.
    if (contactCallbacks & (Component::kTriggerStayCallbacks | Component::kCollisionStayCallbacks)) ++gStayListenersMade;
    c->hasUpdate_ = hasUpdate;
    c->hasFixedUpdate_ = hasFixedUpdate;
    c->hasLateUpdate_ = hasLateUpdate;
    components_.push_back(std::move(component));
    engine_.RegisterComponent(c, type, isType);
    // While a scene or object is being built, activation is queued rather than run against a
    // half-built tree.
    if (engine_.UnderConstruction()) {
        engine_.QueueAwaitingConstruction(c);
    } else {
        c->RefreshState();
    }
    return c;
}

void SceneObject::SendMessage(std::string_view operation) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroyed_) c->Call(operation);
    }
}

}  // namespace engine
