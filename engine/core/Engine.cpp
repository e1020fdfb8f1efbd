#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"

namespace engine {
namespace {
Engine* gInstance = nullptr;
constexpr double kTimeEpsilon = 1e-6;  // float-step drift allowance for timed waits
constexpr size_t kLookupAhead = 8;    // objects a walk over a tag asks for ahead of use
}  // namespace

std::size_t detail::NextOwnedTypeIndex() {
    static std::size_t next = 0;
    return next++;
}

Engine::Engine() : templates_(std::make_unique<detail::TemplateRegistry>()), scenes_(*this) {
    if (gInstance) Log::Error("A second Engine was created while one exists; the newest is current");
    gInstance = this;
    Layers::InitNames(layerNames_);
    // A rush of kills queues hundreds of removals in one frame: room for them up front.
    delayedDestroys_.reserve(kRemovalsReserved);
    destroyQueue_.reserve(kRemovalsReserved);
    destroyBatch_.reserve(kRemovalsReserved);
}

Engine::~Engine() {
    // Destroy everything, persistent and pooled objects included, running OnDisable/OnDestroy.
    releasingPooled_ = true;
    for (size_t i = 0; i < objects_.RawSize(); ++i) {
        SceneObject* o = objects_.At(i);
        if (o && !o->GetTransform().Parent()) Destroy(o);
    }
    ProcessDestroys();
    tasks_.clear();
    systems_.clear();
    // Owned systems go last, newest first, so later systems may rely on earlier ones.
    while (!ownedSystems_.empty()) ownedSystems_.pop_back();
    if (gInstance == this) gInstance = nullptr;
}

Engine* Engine::Instance() { return gInstance; }

long Engine::FrameCount() const { return clock_.frame; }

// ---------------------------------------------------------------- objects

SceneObject* Engine::CreateObject(std::string name) {
    auto* o = new SceneObject(*this, std::move(name));
    objects_.Add(o, o->ownerSlot_);
    tagBuckets_.try_emplace(o->tag_, std::make_unique<TagBucket>());
    tagBuckets_[o->tag_]->items.Add(o, o->tagSlot_);
    TagsChanged();
    return o;
}

void Engine::OnTagChanged(SceneObject* o, const std::string& oldTag) {
    if (auto it = tagBuckets_.find(oldTag); it != tagBuckets_.end()) it->second->items.Remove(o->tagSlot_);
    auto& bucket = tagBuckets_[o->tag_];
    if (!bucket) bucket = std::make_unique<TagBucket>();
    if (!o->parked_) bucket->items.Add(o, o->tagSlot_);  // a parked object is listed when it is taken
    TagsChanged();
}

void Engine::Destroy(SceneObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<SceneObject>(object), clock_.time + delaySeconds});
        return;
    }
    if (object->destroyRequested_ || (object->parked_ && !releasingPooled_)) return;
    object->destroyRequested_ = true;
    TagsChanged();
    destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // Disable now; the component is removed with the end-of-frame destroys.
    component->SetEnabled(false);
    component->destroyed_ = true;
    component->CancelRoutines();
    CancelTimers(component, {}, true);
    if (component->awoken_) component->OnDestroy();
    UnregisterComponent(component);
    SceneObject& owner = component->Object();
    auto& list = owner.components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            // Keep the memory until the frame ends: a caller up the stack may still use it.
            pendingComponentFrees_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    Transform* t = &object->GetTransform();
    while (t->Parent()) t = t->Parent();
    t->Owner().persistentRoot_ = true;
}

void Engine::ProcessDestroys() {
    if (processingDestroys_) return;
    processingDestroys_ = true;
    // OnDestroy handlers may destroy more objects; keep going until the queue is empty.
    // The two lists trade places and keep their storage, so a frame's destroys allocate nothing.
    while (!destroyQueue_.empty()) {
        destroyBatch_.swap(destroyQueue_);
        for (SceneObject* o : destroyBatch_)
            if (o) DestroyNow(o);  // null: it went with its parent earlier in the batch
        destroyBatch_.clear();
    }
    processingDestroys_ = false;
    pendingComponentFrees_.clear();
}

void Engine::DestroyNow(SceneObject* object) {
    if (object->pool_ && !releasingPooled_) {
        ReturnToPool(object);
        return;
    }
    // Children first, so a parent's OnDestroy still sees a consistent subtree.
    while (!object->GetTransform().Children().empty()) DestroyChildNow(object->GetTransform().Children().back()->Owner());
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->activeNow_) {
            c->activeNow_ = false;
            SetFrameCallbacks(c, false);
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        c->CancelRoutines();
        if (c->awoken_ && !c->destroyed_) c->OnDestroy();
        c->destroyed_ = true;
    }
    FreeObject(object);
}

void Engine::FreeObject(SceneObject* object) {
    for (auto& c : object->components_) {
        c->CancelRoutines();
        UnregisterComponent(c.get());
    }
    object->GetTransform().SetObserver(nullptr);
    object->GetTransform().SetParent(nullptr, false);
    if (auto it = tagBuckets_.find(object->tag_); it != tagBuckets_.end()) it->second->items.Remove(object->tagSlot_);
    TagsChanged();
    objects_.Remove(object->ownerSlot_);
    delete object;
}

// ---------------------------------------------------------------- pools

namespace {
template <typename Fn>
void ForEachInTree(SceneObject& root, Fn&& fn) {
    fn(root);
    for (Transform* child : root.GetTransform().Children()) ForEachInTree(child->Owner(), fn);
}
}  // namespace

void Engine::MarkPooled(SceneObject& object, detail::ObjectPool& pool) {
    object.pool_ = &pool;
    ForEachInTree(object, [&pool](SceneObject& o) { o.builtFor_ = &pool; });
}

void Engine::ReturnToPool(SceneObject* object) {
    // Only what the template built is parked with it. Anything attached during its life (a
    // damage number, a status visual, another pool's object) goes its own way first, as it
    // would with a destroyed parent.
    ReleaseForeignChildren(*object, *object->pool_);
    // Deactivate first (OnDisable, routines end), then detach: a child that became a root
    // while still active would wake up.
    object->SetActive(false);
    object->GetTransform().SetParent(nullptr, false);
    ForEachInTree(*object, [this](SceneObject& o) {
        o.RenewIdentity();  // Refs, timers, delayed destroys and queued Starts taken before read empty
        if (auto it = tagBuckets_.find(o.tag_); it != tagBuckets_.end()) it->second->items.Remove(o.tagSlot_);
        TagsChanged();
        for (auto& owned : o.components_) {
            Component* c = owned.get();
            c->RenewIdentity();
            if (c->typeBucket_) static_cast<TypeBucket*>(c->typeBucket_)->items.Remove(c->typeSlot_);
            c->started_ = c->startQueued_ = c->awaitingConstruction_ = false;
        }
    });
    object->destroyRequested_ = false;
    object->parked_ = true;
    TagsChanged();
    object->pool_->parked.push_back(object);
}

void Engine::ReleaseForeignChildren(SceneObject& object, detail::ObjectPool& pool) {
    const std::vector<Transform*>& children = object.GetTransform().Children();
    for (size_t i = children.size(); i-- > 0;) {
        SceneObject& child = children[i]->Owner();
        if (child.builtFor_ == &pool && !child.pool_) {
            ReleaseForeignChildren(child, pool);
            continue;
        }
        DestroyChildNow(child);
    }
}

void Engine::DestroyChildNow(SceneObject& child) {
    // A child destroyed on its own in the same frame is still queued: it must not be
    // handled twice (freed, or parked twice).
    if (child.destroyRequested_) {
        std::replace(destroyQueue_.begin(), destroyQueue_.end(), &child, static_cast<SceneObject*>(nullptr));
        std::replace(destroyBatch_.begin(), destroyBatch_.end(), &child, static_cast<SceneObject*>(nullptr));
    }
    child.destroyRequested_ = true;
    TagsChanged();
    DestroyNow(&child);
}

SceneObject* Engine::TakeFromPool(detail::ObjectPool& pool, Vec3 position, float angle, Transform* parent) {
    if (pool.parked.empty()) return nullptr;
    SceneObject* object = pool.parked.back();
    pool.parked.pop_back();
    object->parked_ = false;
    ConstructionScope scope(*this);
    if (parent) object->GetTransform().SetParent(parent, false);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(angle);
    ForEachInTree(*object, [this](SceneObject& o) {
        // Back into the tag and type lookups, after the objects made since, like a new object.
        tagBuckets_[o.tag_]->items.Add(&o, o.tagSlot_);
        TagsChanged();
        for (auto& owned : o.components_) {
            Component* c = owned.get();
            if (c->typeBucket_) ListInBucket(c, *static_cast<TypeBucket*>(c->typeBucket_));
            c->OnReuse();
        }
    });
    object->SetActive(true);
    return object;
}

void Engine::UnloadSceneObjects() {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnloading();
    // Pooled objects belong to the scene they were made in (their bodies to its physics).
    releasingPooled_ = true;
    for (size_t i = 0; i < objects_.RawSize(); ++i) {
        SceneObject* o = objects_.At(i);
        if (o && !o->GetTransform().Parent() && !o->persistentRoot_) Destroy(o);
    }
    ProcessDestroys();
    releasingPooled_ = false;
    templates_->ForgetParked();
    // Timers and delayed destroys of the old scene die with their targets.
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
}

void Engine::NotifySceneLoaded() {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneLoaded();
}

// ---------------------------------------------------------------- lookups

Engine::Tag Engine::ResolveTag(std::string_view tag) {
    // Buckets are never removed, so the handle holds for the engine's life.
    auto it = tagBuckets_.find(tag);
    if (it == tagBuckets_.end()) it = tagBuckets_.emplace(std::string(tag), std::make_unique<TagBucket>()).first;
    return Tag(it->second.get());
}

SceneObject* Engine::FindWithTag(Tag tag) const {
    if (!tag.bucket_) return nullptr;
    const TagBucket& bucket = *static_cast<const TagBucket*>(tag.bucket_);
    if (bucket.seenAt == tagEpoch_) return bucket.first;  // nothing that could change it happened
    PhaseScope timing(PhaseObserver::Phase::Lookup);
    bucket.first = FirstFound(bucket);
    bucket.seenAt = tagEpoch_;
    return bucket.first;
}

SceneObject* Engine::FirstFound(const TagBucket& bucket) const {
    const auto& items = bucket.items;
    for (size_t i = 0, n = items.RawSize(); i < n; ++i) {
        SceneObject* o = items.At(i);
        if (o && o->ActiveInHierarchy() && !o->destroyRequested_) return o;
    }
    return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    PhaseScope timing(PhaseObserver::Phase::Lookup);
    auto it = tagBuckets_.find(tag);
    if (it == tagBuckets_.end()) return nullptr;
    return FirstFound(*it->second);
}

void Engine::FindGameObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    PhaseScope timing(PhaseObserver::Phase::Lookup);
    out.clear();
    auto it = tagBuckets_.find(tag);
    if (it == tagBuckets_.end()) return;
    const auto& items = it->second->items;
    for (size_t i = 0, n = items.RawSize(); i < n; ++i) {
        // A crowd's tag holds thousands of objects spread over the heap: ask ahead.
        if (i + kLookupAhead < n)
            if (const SceneObject* ahead = items.At(i + kLookupAhead)) __builtin_prefetch(ahead);
        SceneObject* o = items.At(i);
        if (o && o->ActiveInHierarchy() && !o->destroyRequested_) out.push_back(o);
    }
}

std::vector<SceneObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    FindGameObjectsWithTag(tag, out);
    return out;
}

SceneObject* Engine::Find(std::string_view name) const {
    for (size_t i = 0; i < objects_.RawSize(); ++i) {
        SceneObject* o = objects_.At(i);
        if (o && o->ActiveInHierarchy() && o->Name() == name) return o;
    }
    return nullptr;
}

Engine::TypeQuery& Engine::QueryFor(std::type_index type, bool (*matches)(Component*)) {
    auto it = typeQueries_.find(type);
    if (it != typeQueries_.end()) return *it->second;
    auto query = std::make_unique<TypeQuery>();
    query->matches = matches;
    TypeQuery* q = query.get();
    for (TypeBucket* b : bucketOrder_) {
        Component* sample = b->items.First();
        if (!sample) {
            b->pendingQueries.push_back(q);
        } else if (matches(sample)) {
            q->buckets.push_back(b);
        }
    }
    typeQueries_.emplace(type, std::move(query));
    return *q;
}

void Engine::RegisterComponent(Component* c, std::type_index type, bool (*isType)(Component*)) {
    auto it = typeBuckets_.find(type);
    TypeBucket* bucket;
    if (it == typeBuckets_.end()) {
        auto created = std::make_unique<TypeBucket>(TypeBucket{type, {}, {}});
        bucket = created.get();
        typeBuckets_.emplace(type, std::move(created));
        bucketOrder_.push_back(bucket);
        for (auto& [queryType, q] : typeQueries_)
            if (q->matches(c)) q->buckets.push_back(bucket);
        // The type's own lookup is made with its first component, not at the first search for
        // it, which may come in the middle of a fight (the first kill, the first level-up).
        QueryFor(type, isType);
    } else {
        bucket = it->second.get();
    }
    ListInBucket(c, *bucket);
}

void Engine::ListInBucket(Component* c, TypeBucket& bucket) {
    // Queries made while the bucket was empty learn now whether they want its type.
    if (!bucket.pendingQueries.empty()) {
        for (TypeQuery* q : bucket.pendingQueries)
            if (q->matches(c)) q->buckets.push_back(&bucket);
        bucket.pendingQueries.clear();
    }
    bucket.items.Add(c, c->typeSlot_);
    c->typeBucket_ = &bucket;
}

void Engine::UnregisterComponent(Component* c) {
    if (c->typeBucket_) static_cast<TypeBucket*>(c->typeBucket_)->items.Remove(c->typeSlot_);
    c->typeBucket_ = nullptr;
    SetFrameCallbacks(c, false);
}

void Engine::SetFrameCallbacks(Component* c, bool active) {
    if (active) {
        if (c->hasUpdate_ && c->updateSlot_ < 0) updateList_.Add(c, c->updateSlot_);
        if (c->hasFixedUpdate_ && c->fixedSlot_ < 0) fixedList_.Add(c, c->fixedSlot_);
        if (c->hasLateUpdate_ && c->lateSlot_ < 0) lateList_.Add(c, c->lateSlot_);
    } else {
        updateList_.Remove(c->updateSlot_);
        fixedList_.Remove(c->fixedSlot_);
        lateList_.Remove(c->lateSlot_);
    }
}

void Engine::QueueStart(Component* c) { startQueue_.emplace_back(c); }

void Engine::QueueAwaitingConstruction(Component* c) {
    c->awaitingConstruction_ = true;
    constructionQueue_.emplace_back(c);
}

void Engine::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // Awake/OnEnable may build more objects; those join the end of the queue.
    for (size_t i = 0; i < constructionQueue_.size(); ++i) {
        Component* c = constructionQueue_[i].Get();
        if (!c) continue;
        c->awaitingConstruction_ = false;
        c->RefreshState();
    }
    constructionQueue_.clear();
}

void Engine::AddSystem(EngineSystem* system) { systems_.push_back(system); }
void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

// ---------------------------------------------------------------- routines and timers

void Engine::StartTask(const std::shared_ptr<RoutineTask>& task) {
    tasks_.push_back(task);
    ResumeTask(*task);
}

void Engine::ResumeTask(RoutineTask& task) {
    if (task.state == RoutineState::Cancelled || task.state == RoutineState::Finished) return;
    task.state = RoutineState::Running;
    task.wait = {};
    task.executing = true;
    task.current.resume();
    task.executing = false;
    if (task.root.done()) {
        task.state = RoutineState::Finished;
        task.root.destroy();
        task.root = {};
    } else if (task.state == RoutineState::Cancelled) {
        task.root.destroy();
        task.root = {};
    } else {
        task.state = RoutineState::Waiting;
    }
}

void Engine::CancelTask(RoutineTask& task) {
    if (task.state == RoutineState::Finished || task.state == RoutineState::Cancelled) return;
    task.state = RoutineState::Cancelled;
    if (!task.executing && task.root) {
        task.root.destroy();
        task.root = {};
    }
}

void Engine::RunTasks(bool endOfFrame) {
    const long frame = clock_.frame;
    const double now = clock_.time;
    const double realNow = clock_.unscaledTime;
    // Routines started during this walk are appended and get their next turn from the next walk.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.state != RoutineState::Waiting) continue;
        const RoutineWait& w = t.wait;
        bool ready = false;
        if (endOfFrame) {
            ready = w.kind == RoutineWait::Kind::EndOfFrame;
        } else if (w.setOnFrame < frame) {
            switch (w.kind) {
                case RoutineWait::Kind::GameTime: ready = now + kTimeEpsilon >= w.until; break;
                case RoutineWait::Kind::RealTime: ready = realNow + kTimeEpsilon >= w.until; break;
                case RoutineWait::Kind::NextFrame:
                case RoutineWait::Kind::None: ready = true; break;
                case RoutineWait::Kind::Until: ready = !w.predicate || w.predicate(); break;
                case RoutineWait::Kind::EndOfFrame: break;
            }
        }
        if (!ready) continue;
        // Keep the task alive while it runs: its owner may be destroyed from inside.
        std::shared_ptr<RoutineTask> keep = tasks_[i];
        ResumeTask(t);
    }
    if (!endOfFrame) {
        std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& t) {
            return t->state == RoutineState::Finished || t->state == RoutineState::Cancelled;
        });
    }
}

void Engine::AddTimer(Component* c, std::string_view op, float delay, float repeat) {
    timers_.push_back({Ref<Component>(c), std::string(op), clock_.time + std::max(0.0f, delay), repeat, false});
}

void Engine::CancelTimers(const Component* c, std::string_view op, bool allOps) {
    for (Timer& t : timers_)
        if (t.target.Get() == c && (allOps || t.operation == op)) t.cancelled = true;
}

bool Engine::HasTimer(const Component* c, std::string_view op) const {
    for (const Timer& t : timers_)
        if (!t.cancelled && t.target.Get() == c && t.operation == op) return true;
    return false;
}

void Engine::RunTimers() {
    const double now = clock_.time;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (timers_[i].cancelled || now + kTimeEpsilon < timers_[i].due) continue;
        Component* c = timers_[i].target.Get();
        if (!c) {
            timers_[i].cancelled = true;
            continue;
        }
        if (timers_[i].repeat > 0) {
            timers_[i].due += timers_[i].repeat;
        } else {
            timers_[i].cancelled = true;
        }
        // Copy the name: the call may add timers and move the vector.
        std::string op = timers_[i].operation;
        if (c->Object().ActiveInHierarchy()) c->Call(op);
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });

    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
        if (now + kTimeEpsilon < delayedDestroys_[i].due) continue;
        if (SceneObject* o = delayedDestroys_[i].target.Get()) Destroy(o);
        delayedDestroys_[i].target.Reset();
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
}

// ---------------------------------------------------------------- frame loop

void Engine::RunStarts() {
    // Start may add components whose Start belongs to this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        if (!c->activeNow_) {
            // Disabled again before it started: it starts when it is next enabled.
            c->startQueued_ = false;
            continue;
        }
        c->started_ = true;
        c->startQueued_ = false;
        c->Start();
    }
    startQueue_.clear();
}

namespace {
// How far ahead a walk asks for the component it will reach, and (once that has arrived) for
// its object's transform, which most per-frame callbacks read, and for what else it says it
// will read (`near`): a crowd's components are scattered over the heap, and after the physics
// step few of them are still in cache, so a walk that waits for each in turn spends most of
// its time waiting.
constexpr size_t kWalkAhead = 16, kWalkNear = 8;

template <typename Fn, typename Near>
void Walk(detail::StableList<Component>& list, Fn fn, Near near) {
    const size_t count = list.RawSize();  // components enabled during the walk wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        if (i + kWalkAhead < count)
            if (const Component* ahead = list.At(i + kWalkAhead)) __builtin_prefetch(ahead);
        if (i + kWalkNear < count)
            if (const Component* soon = list.At(i + kWalkNear)) {
                __builtin_prefetch(&soon->Object().GetTransform());
                near(soon);
            }
        Component* c = list.At(i);
        if (c && c->IsActiveAndEnabled()) fn(c);
    }
}
}  // namespace

void Engine::Step(float frameSeconds) {
    TimeState& ts = clock_;
    ts.frame += 1;
    ts.unscaledDelta = frameSeconds;
    ts.unscaledTime += frameSeconds;
    ts.delta = std::min(frameSeconds, Time::kMaximumDeltaTime) * ts.timeScale;
    ts.time += ts.delta;
    ts.fixedAccumulator += ts.delta;

    using P = PhaseObserver::Phase;
    {
        // By index: a system may create another one (an input handler starting the first sound).
        PhaseScope timing(P::Systems);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
    }
    {
        PhaseScope timing(P::Starts);
        RunStarts();
    }

    const double fixed = ts.fixedDelta;
    while (ts.fixedAccumulator + kTimeEpsilon >= fixed && ts.timeScale > 0) {
        ts.fixedAccumulator -= fixed;
        ts.inFixed = true;
        {
            PhaseScope timing(P::FixedUpdate);
            Walk(fixedList_, [](Component* c) { c->FixedUpdate(); }, [](const Component*) {});
        }
        {
            PhaseScope timing(P::Physics);
            for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(ts.fixedDelta);
        }
        ts.inFixed = false;
        PhaseScope timing(P::Starts);
        RunStarts();
    }
    if (ts.fixedAccumulator < 0) ts.fixedAccumulator = 0;

    {
        PhaseScope timing(P::Starts);
        RunStarts();
    }
    {
        PhaseScope timing(P::Update);
        Walk(
            updateList_,
            [](Component* c) {
                if (c->started_) c->Update();
            },
            [](const Component* c) {
                if (c->hasPrefetchUpdate_) c->PrefetchUpdate();
            });
    }
    {
        PhaseScope timing(P::Routines);
        RunTasks(false);
        RunTimers();
    }
    {
        PhaseScope timing(P::LateUpdate);
        Walk(
            lateList_,
            [](Component* c) {
                if (c->started_) c->LateUpdate();
            },
            [](const Component*) {});
    }
    {
        PhaseScope timing(P::Render);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    }
    PhaseScope timing(P::EndOfFrame);
    RunTasks(true);
    ProcessDestroys();
    scenes_.PerformPendingLoad();
    CompactLists();
}

void Engine::CompactLists() {
    objects_.Compact();
    updateList_.Compact();
    fixedList_.Compact();
    lateList_.Compact();
    for (TypeBucket* b : bucketOrder_) b->items.Compact();
    for (auto& [tag, bucket] : tagBuckets_) bucket->items.Compact();
}

// ---------------------------------------------------------------- free functions

SceneObject* FindWithTag(std::string_view tag) {
    Engine* e = Engine::Instance();
    return e ? e->FindWithTag(tag) : nullptr;
}
std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) {
    Engine* e = Engine::Instance();
    return e ? e->FindGameObjectsWithTag(tag) : std::vector<SceneObject*>{};
}
void Destroy(SceneObject* object, float delaySeconds) {
    if (Engine* e = Engine::Instance()) e->Destroy(object, delaySeconds);
}
void Destroy(Component* component) {
    if (Engine* e = Engine::Instance()) e->Destroy(component);
}
void DontDestroyOnLoad(SceneObject* object) {
    if (Engine* e = Engine::Instance()) e->DontDestroyOnLoad(object);
}
SceneObject* CreateObject(std::string name) {
    Engine* e = Engine::Instance();
    return e ? e->CreateObject(std::move(name)) : nullptr;
}

}  // namespace engine
