#pragma once
// The running game world: every scene object, the indexes behind the lookups, the frame loop,
// routines and timers, and the scene manager. One Engine exists at a time (Engine::Instance()).
// It also owns what the game registers into it: the clock (Time), the named layers (Layers),
// the object templates (ObjectTemplate) and other modules' tables (Owned<T>: sprites, sorting
// layers). Nothing of it outlives the engine, so a second engine starts from a clean slate.
//
// Frame order (Step):
//   systems' BeginFrame (input) -> Start of new components -> fixed steps while the scaled
//   accumulator allows (each: FixedUpdate, systems' FixedStep = physics and contacts) ->
//   Start of new components -> Update -> routines and timers -> LateUpdate -> systems'
//   Render -> end-of-frame routines -> destroys -> scene load.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StableList.h"
#include "engine/core/Time.h"
#include "engine/core/TimeState.h"

namespace engine {

class ObjectTemplate;
class Transform;

namespace detail {
class TemplateRegistry;
struct ObjectPool;
struct OwnedBase {
    virtual ~OwnedBase() = default;
};
template <typename T>
struct OwnedBox final : OwnedBase {
    T value;
};
std::size_t NextOwnedTypeIndex();
template <typename T>
std::size_t OwnedTypeIndex() {
    static const std::size_t index = NextOwnedTypeIndex();
    return index;
}
}  // namespace detail

// Optional timing of the frame loop's phases, for benchmarks and profilers. While one is set
// the loop calls Begin/End around each phase, lookups (tags, types, physics queries) open a
// nested Lookup phase and the physics world brackets Box2D's own step; with none set each phase costs one pointer test.
class PhaseObserver {
public:
    enum class Phase {
        Systems,      // systems' BeginFrame: input, the autoplay player
        Starts,       // Start of new components
        FixedUpdate,  // behaviours' FixedUpdate
        Physics,      // systems' FixedStep: the physics step and its contact callbacks
        Update,
        Routines,     // routines and timers
        LateUpdate,
        Render,       // systems' Render
        EndOfFrame,   // end-of-frame routines, destroys, scene loads, list upkeep
        Lookup,       // nested inside the others
        Box2DStep,    // nested inside Physics: the Box2D world's own step
        Count
    };
    virtual ~PhaseObserver() = default;
    virtual void Begin(Phase phase) = 0;
    virtual void End(Phase phase) = 0;
};

// A subsystem driven by the frame loop (physics, input, rendering, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Render() {}
    virtual void OnSceneUnloading() {}
    virtual void OnSceneLoaded() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Instance();

    // Objects.
    SceneObject* CreateObject(std::string name);
    void Destroy(SceneObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    void DontDestroyOnLoad(SceneObject* object);
    size_t ObjectCount() const { return objects_.Count(); }

    // Lookups cost what they return, not the size of the scene. Only objects active in the
    // hierarchy are found.
    SceneObject* FindWithTag(std::string_view tag) const;
    // A tag resolved once, for code that looks it up every frame: no name to hash each time.
    class Tag {
    public:
        Tag() = default;
    private:
        friend class Engine;
        explicit Tag(const void* bucket) : bucket_(bucket) {}
        const void* bucket_ = nullptr;
    };
    Tag ResolveTag(std::string_view tag);
    SceneObject* FindWithTag(Tag tag) const;
    std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const;
    void FindGameObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    SceneObject* Find(std::string_view name) const;  // linear: for set-up code only
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false);
    // The first T (in creation order) for which match(T&) holds; it gathers no list.
    template <typename T, typename Match>
    T* FindObjectOfType(Match&& match, bool includeInactive = false);
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);

    // Frame loop. frameSeconds is the real time the frame took.
    void Step(float frameSeconds);
    long FrameCount() const;

    SceneManager& Scenes() { return scenes_; }
    // At most one observer; null turns timing off. The caller keeps it alive while set.
    static void SetPhaseObserver(PhaseObserver* observer) { phaseObserver_ = observer; }
    static PhaseObserver* GetPhaseObserver() { return phaseObserver_; }
    // Brackets one phase for the observer, if any.
    class PhaseScope {
    public:
        explicit PhaseScope(PhaseObserver::Phase phase) : observer_(phaseObserver_), phase_(phase) {
            if (observer_) observer_->Begin(phase_);
        }
        ~PhaseScope() {
            if (observer_) observer_->End(phase_);
        }
        PhaseScope(const PhaseScope&) = delete;
        PhaseScope& operator=(const PhaseScope&) = delete;

    private:
        PhaseObserver* observer_;
        PhaseObserver::Phase phase_;
    };
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    // The engine-owned system of type T (physics world, audio, input...), created on first use
    // and destroyed after every object when the engine goes away.
    template <typename T>
    T& GetOrCreateSystem() {
        for (auto& s : ownedSystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        auto created = std::make_unique<T>();
        T& ref = *created;
        ownedSystems_.push_back(std::move(created));
        AddSystem(&ref);
        return ref;
    }
    template <typename T>
    T* FindSystem() const {
        for (auto& s : ownedSystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // While a construction scope is open (a template being instantiated, a scene being built)
    // Awake and OnEnable wait, so components can find their siblings; they run, in creation
    // order, when the outermost scope closes.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Engine& e) : e_(e) { ++e_.constructionDepth_; }
        ~ConstructionScope() { e_.EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Engine& e_;
    };
    bool UnderConstruction() const { return constructionDepth_ > 0; }

    // The clock that Time reads, and the layer names that Layers reads.
    const TimeState& Clock() const { return clock_; }
    const std::array<std::string, 32>& LayerNames() const { return layerNames_; }
    // The named object templates (internal: game code goes through ObjectTemplate).
    detail::TemplateRegistry& Templates() { return *templates_; }

    // Engine-owned state of another module (the sprite cache, the sorting layers): one T per
    // engine, made on first use, destroyed after every object and system.
    template <typename T>
    T& Owned() {
        const std::size_t index = detail::OwnedTypeIndex<T>();
        if (index >= owned_.size()) owned_.resize(index + 1);
        if (!owned_[index]) owned_[index] = std::make_unique<detail::OwnedBox<T>>();
        return static_cast<detail::OwnedBox<T>*>(owned_[index].get())->value;
    }

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;
    friend class Time;
    friend class Layers;
    friend class ObjectTemplate;
    friend SceneObject* Instantiate(const ObjectTemplate&, Vec3, float, Transform*);

    // Pools (ObjectTemplate::RegisterPooled).
    void MarkPooled(SceneObject& object, detail::ObjectPool& pool);
    SceneObject* TakeFromPool(detail::ObjectPool& pool, Vec3 position, float angle, Transform* parent);
    void ReturnToPool(SceneObject* object);
    void ReleaseForeignChildren(SceneObject& object, detail::ObjectPool& pool);
    void DestroyChildNow(SceneObject& child);

    // Hooks for SceneObject, Component and SceneManager.
    void RegisterComponent(Component* c, std::type_index type, bool (*isType)(Component*));
    void UnregisterComponent(Component* c);
    void SetFrameCallbacks(Component* c, bool active);
    void QueueStart(Component* c);
    void QueueAwaitingConstruction(Component* c);
    void OnTagChanged(SceneObject* o, const std::string& oldTag);
    void StartTask(const std::shared_ptr<RoutineTask>& task);
    void CancelTask(RoutineTask& task);
    void AddTimer(Component* c, std::string_view op, float delay, float repeat);
    void CancelTimers(const Component* c, std::string_view op, bool allOps);
    bool HasTimer(const Component* c, std::string_view op) const;
    void NotifySceneLoaded();
    void UnloadSceneObjects();  // destroys every object that is not persistent, at once
    void ProcessDestroys();
    void ResumeTask(RoutineTask& task);

    struct TypeBucket;
    struct TypeQuery {
        bool (*matches)(Component*);
        std::vector<TypeBucket*> buckets;
    };
    struct TypeBucket {
        std::type_index type;
        detail::StableList<Component> items;
        std::vector<TypeQuery*> pendingQueries;  // queries not yet tested against this type
    };
    struct TagBucket {
        detail::StableList<SceneObject> items;
        // The first live object as of tagEpoch_ `seenAt` (0: never looked).
        mutable SceneObject* first = nullptr;
        mutable std::uint64_t seenAt = 0;
    };
    struct Timer {
        Ref<Component> target;
        std::string operation;
        double due;
        float repeat;  // <= 0: once
        bool cancelled;
    };
    struct DelayedDestroy {
        Ref<SceneObject> target;
        double due;
    };

    SceneObject* FirstFound(const TagBucket& bucket) const;
    // Whatever could change which object a tag lookup finds (an object listed or unlisted, its
    // activity, its removal asked for) moves the epoch on, so that a lookup by resolved tag
    // (thousands of insects asking for the hero each frame) is answered from the last one.
    void TagsChanged() { ++tagEpoch_; }
    TypeQuery& QueryFor(std::type_index type, bool (*matches)(Component*));
    void ListInBucket(Component* c, TypeBucket& bucket);
    // Calls visit(T*) for each live component of type T (or derived), in creation order, until
    // it returns false.
    template <typename T, typename Visit>
    void VisitObjectsOfType(bool includeInactive, Visit&& visit);
    void EndConstruction();
    void RunStarts();
    void RunTasks(bool endOfFrame);
    void RunTimers();
    void DestroyNow(SceneObject* object);
    void FreeObject(SceneObject* object);
    void CompactLists();

    static inline PhaseObserver* phaseObserver_ = nullptr;
    TimeState clock_;
    std::array<std::string, 32> layerNames_;
    std::unique_ptr<detail::TemplateRegistry> templates_;
    // Declared before everything that may hold what they hold, so they are destroyed last.
    std::vector<std::unique_ptr<detail::OwnedBase>> owned_;
    SceneManager scenes_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;
    detail::StableList<SceneObject> objects_;  // owned: deleted in FreeObject
    std::unordered_map<std::type_index, std::unique_ptr<TypeBucket>> typeBuckets_;
    std::vector<TypeBucket*> bucketOrder_;
    std::unordered_map<std::type_index, std::unique_ptr<TypeQuery>> typeQueries_;
    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<TagBucket>, TagHash, std::equal_to<>> tagBuckets_;
    std::uint64_t tagEpoch_ = 1;
    detail::StableList<Component> updateList_, fixedList_, lateList_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> constructionQueue_;
    int constructionDepth_ = 0;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    std::vector<Timer> timers_;
    static constexpr size_t kRemovalsReserved = 512;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<SceneObject*> destroyQueue_, destroyBatch_;
    std::vector<std::unique_ptr<Component>> pendingComponentFrees_;
    bool processingDestroys_ = false;
    bool releasingPooled_ = false;  // scene unload and teardown: pooled objects really go
};

// Convenience forms on the current engine, as game code reads them.
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);
void Destroy(SceneObject* object, float delaySeconds = 0);
void Destroy(Component* component);
void DontDestroyOnLoad(SceneObject* object);
SceneObject* CreateObject(std::string name);
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    Engine* e = Engine::Instance();
    return e ? e->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Engine* e = Engine::Instance();
    return e ? e->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

template <typename T, typename Visit>
void Engine::VisitObjectsOfType(bool includeInactive, Visit&& visit) {
    TypeQuery& q = QueryFor(std::type_index(typeid(T)),
                            [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    for (TypeBucket* b : q.buckets) {
        for (size_t i = 0, n = b->items.RawSize(); i < n; ++i) {
            Component* c = b->items.At(i);
            if (!c || c->destroyed_) continue;
            if (!includeInactive && !c->Object().ActiveInHierarchy()) continue;
            if (!visit(static_cast<T*>(dynamic_cast<T*>(c)))) return;
        }
    }
}

template <typename T>
void Engine::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
    PhaseScope timing(PhaseObserver::Phase::Lookup);
    out.clear();
    VisitObjectsOfType<T>(includeInactive, [&out](T* found) {
        out.push_back(found);
        return true;
    });
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
}

template <typename T>
T* Engine::FindObjectOfType(bool includeInactive) {
    PhaseScope timing(PhaseObserver::Phase::Lookup);
    T* first = nullptr;
    VisitObjectsOfType<T>(includeInactive, [&first](T* found) {
        first = found;
        return false;
    });
    return first;
}

template <typename T, typename Match>
T* Engine::FindObjectOfType(Match&& match, bool includeInactive) {
    PhaseScope timing(PhaseObserver::Phase::Lookup);
    T* first = nullptr;
    VisitObjectsOfType<T>(includeInactive, [&first, &match](T* found) {
        if (!match(*found)) return true;
        first = found;
        return false;
    });
    return first;
}

}  // namespace engine
