#pragma once
// Base of every behaviour on a scene object.
//
// Lifecycle, in this order for each component:
//   Awake      once, when the object is first active in the hierarchy (at AddComponent for an
//              active object, or when a template or scene build finishes);
//   OnEnable   each time it becomes enabled while the object is active in the hierarchy;
//   Start      once, before its first FixedUpdate or Update;
//   FixedUpdate / Update / LateUpdate   while enabled and active;
//   OnDisable  each time it stops being enabled and active (also before OnDestroy);
//   OnDestroy  once, when its object is removed at the end of the frame (only if it awoke).
// An object of a pooled template is parked instead of removed (OnDisable, no OnDestroy); when
// its pool hands it out again each component gets OnReuse, then OnEnable and Start again.
// An inactive object gets no callbacks. Routines end when the object is deactivated or
// destroyed; disabling a component alone leaves its routines running.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider2D;
class Collision2D;

class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return activeNow_; }

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A pooled object is handed out again: undo what its last life changed, so that it starts
    // as the template built it. Runs while the object is still inactive.
    virtual void OnReuse() {}
    // The frame walk calls this a few components before this one's Update, for a type whose
    // Update reads other objects (its parts, its body): ask for them with __builtin_prefetch,
    // so that a crowd's ticks do not each wait on memory in turn. Only reads; never called
    // on a type that does not override it.
    virtual void PrefetchUpdate() const {}

    // Contacts, delivered after the physics step to every component on the object.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // Named operations, for animation events, Invoke and SendMessage. Override with
    //   bool Call(std::string_view op) override { return CallByName(this, op, {{"OnAttack", &Me::OnAttack}}); }
    // Returns true when the operation exists.
    virtual bool Call(std::string_view /*operation*/) { return false; }

    // Which contact callbacks this concrete type overrides (set by AddComponent<T>), so that
    // physics builds and delivers contact data only to objects that listen.
    // Any trigger / collision callback, and the stay ones on their own (most listeners want only
    // enter and exit, and a stay costs a contact read per touching pair and step).
    enum ContactCallbackBits : unsigned char {
        kTriggerCallbacks = 1,
        kCollisionCallbacks = 2,
        kTriggerStayCallbacks = 4,
        kCollisionStayCallbacks = 8
    };
    unsigned char ContactCallbacks() const { return contactCallbacks_; }

    // Routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed and repeated calls of one of this component's named operations (game time).
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

    // Shortcuts to the owner's lookups.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    template <typename T>
    static bool CallByName(T* self, std::string_view op,
                           std::initializer_list<std::pair<std::string_view, void (T::*)()>> operations) {
        for (const auto& [name, fn] : operations) {
            if (name == op) {
                (self->*fn)();
                return true;
            }
        }
        return false;
    }

private:
    friend class SceneObject;
    friend class Engine;

    // Brings enabled/active state in line with the object; runs Awake/OnEnable/OnDisable.
    void RefreshState();
    void CancelRoutines();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool activeNow_ = false;
    bool destroyed_ = false;
    bool awaitingConstruction_ = false;
    // Which per-frame callbacks this concrete type overrides (set by AddComponent<T>).
    bool hasUpdate_ = false, hasFixedUpdate_ = false, hasLateUpdate_ = false, hasPrefetchUpdate_ = false;
    unsigned char contactCallbacks_ = 0;
    int updateSlot_ = -1, fixedSlot_ = -1, lateSlot_ = -1, typeSlot_ = -1;
    void* typeBucket_ = nullptr;
    std::shared_ptr<RoutineTask> routines_;  // the first, linked through RoutineTask::nextOfOwner
};

// A scripted behaviour and a component share one base.
using Behaviour = Component;

}  // namespace engine

// The lookup templates above are defined with SceneObject; include it so that every user of
// Component can call them.
#include "engine/core/SceneObject.h"
