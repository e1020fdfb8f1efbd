#pragma once
// A named object in the scene with a tag, a physics layer, an active flag, a Transform and
// an ordered list of components. Created through Engine::CreateObject or Instantiate; removed
// by Destroy at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
namespace detail {
struct ObjectPool;
}

// Told when an object's layer changes, so physics can refilter its fixtures.
class LayerObserver {
public:
    virtual ~LayerObserver() = default;
    virtual void OnLayerChanged() = 0;
};

class SceneObject : public EngineObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerObserver(LayerObserver* observer) { layerObserver_ = observer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Engine& GetEngine() const { return engine_; }

    bool IsPersistent() const;          // survives scene loads (DontDestroyOnLoad on its root)
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Searches this object, then its parents.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (T* c = t->Owner().GetComponent<T>()) return c;
        return nullptr;
    }
    // This object and its descendants, depth first, in child order.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* c = GetComponent<T>()) return c;
        for (Transform* child : transform_.Children())
            if (T* c = child->Owner().GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Union of the contact callbacks its components override (Component::ContactCallbackBits);
    // kept when a component goes, which only costs a wasted delivery.
    unsigned char ContactCallbacks() const { return contactCallbacks_; }
    // Components with a stay callback made so far, in any scene: while none, the physics
    // collects no stays at all.
    static long StayListenersMade();

    // Calls the named operation on every component that has it; silent without a receiver.
    void SendMessage(std::string_view operation);

private:
    friend class Engine;
    friend class Transform;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Transform* child : transform_.Children()) child->Owner().CollectInChildren<T>(out, includeInactive);
    }
    // isType: whether a component is of the added type (or derived from it), for the type's lookup.
    Component* Attach(std::unique_ptr<Component> component, std::type_index type, bool (*isType)(Component*),
                      bool hasUpdate, bool hasFixedUpdate, bool hasLateUpdate, unsigned char contactCallbacks);
    void RefreshHierarchyActive();

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool persistentRoot_ = false;
    bool parked_ = false;                   // waiting in its pool
    detail::ObjectPool* pool_ = nullptr;    // set on the root of a pooled template's object
    detail::ObjectPool* builtFor_ = nullptr;  // the pool whose template built this object's tree
    int tagSlot_ = -1;
    int ownerSlot_ = -1;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    LayerObserver* layerObserver_ = nullptr;
    unsigned char contactCallbacks_ = 0;
};

template <typename T, typename... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    // A type overrides a per-frame callback exactly when &T::X no longer names Component's.
    constexpr bool hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    constexpr bool hasFixed = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    constexpr bool hasLate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    constexpr bool hasPrefetch = !std::is_same_v<decltype(&T::PrefetchUpdate), void (Component::*)() const>;
    using TriggerFn = void (Component::*)(Collider2D&);
    using CollisionFn = void (Component::*)(const Collision2D&);
    constexpr bool hasTrigger = !std::is_same_v<decltype(&T::OnTriggerEnter2D), TriggerFn> ||
                                !std::is_same_v<decltype(&T::OnTriggerStay2D), TriggerFn> ||
                                !std::is_same_v<decltype(&T::OnTriggerExit2D), TriggerFn>;
    constexpr bool hasCollision = !std::is_same_v<decltype(&T::OnCollisionEnter2D), CollisionFn> ||
                                  !std::is_same_v<decltype(&T::OnCollisionStay2D), CollisionFn> ||
                                  !std::is_same_v<decltype(&T::OnCollisionExit2D), CollisionFn>;
    constexpr bool hasTriggerStay = !std::is_same_v<decltype(&T::OnTriggerStay2D), TriggerFn>;
    constexpr bool hasCollisionStay = !std::is_same_v<decltype(&T::OnCollisionStay2D), CollisionFn>;
    constexpr unsigned char contacts = (hasTrigger ? Component::kTriggerCallbacks : 0) |
                                       (hasCollision ? Component::kCollisionCallbacks : 0) |
                                       (hasTriggerStay ? Component::kTriggerStayCallbacks : 0) |
                                       (hasCollisionStay ? Component::kCollisionStayCallbacks : 0);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    owned->hasPrefetchUpdate_ = hasPrefetch;
    return static_cast<T*>(
        Attach(std::move(owned), std::type_index(typeid(T)), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
               hasUpdate, hasFixed, hasLate, contacts));
}

template <typename T>
T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <typename T>
T* Component::GetComponentInParent() const { return object_->GetComponentInParent<T>(); }
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
