/*
 * Holds the build list and carries out scene switches in two steps. The LoadScene and
 * LoadSceneAsync calls check the scene and record its index in pendingIndex_; PerformPendingLoad
 * later hands that index to Load, which LoadSceneImmediately reaches directly. There is one
 * pending slot, so the last valid request before the load wins.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::HasBuilder(std::string_view name) const {
    const int index = IndexOf(name);
    return index >= 0 && static_cast<bool>(scenes_[static_cast<size_t>(index)].builder);
}

int SceneManager::IndexOf(std::string_view name) const {
    // A linear search, so when a name is registered twice the lower build index is found.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::NameOf(int buildIndex) const {
    // Static so that the reference returned for an out-of-range index stays valid after the call.
    static const std::string none;
    if (buildIndex < 0 || buildIndex >= SceneCount()) return none;
    return scenes_[static_cast<size_t>(buildIndex)].name;
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> out;
    for (const Entry& e : scenes_) out.push_back(e.name);
    return out;
}

void SceneManager::LoadScene(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build list");
        return;
    }
    pendingIndex_ = index;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return;
    }
    pendingIndex_ = buildIndex;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        LoadScene(name);  // logs the error
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        // The index is known to be out of range, so this only logs; an earlier pending load stays.
        LoadScene(buildIndex);
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    pendingIndex_ = buildIndex;
    pendingAsync_.push_back(op);
    return op;
}

bool SceneManager::LoadSceneImmediately(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        LoadScene(name);
        return false;
    }
    Load(index);
    return true;
}

void SceneManager::PerformPendingLoad() {
    if (pendingIndex_ < 0) return;
    int index = pendingIndex_;
    // Cleared before Load, so a load requested by the builder or an event handler stays pending
    // for the next call instead of being wiped.
    pendingIndex_ = -1;
    Load(index);
}

void SceneManager::Load(int index) {
    // A copy, because activeName_ is overwritten below and activeSceneChanged still needs the
    // previous name.
    std::string oldName = activeName_;
    engine_.UnloadSceneObjects();
    activeName_ = scenes_[static_cast<size_t>(index)].name;
    activeIndex_ = index;
    {
        Engine::ConstructionScope scope(engine_);
        if (scenes_[static_cast<size_t>(index)].builder) scenes_[static_cast<size_t>(index)].builder(engine_);
    }
    engine_.NotifySceneLoaded();
    ++loadsCompleted_;
    // Every waiting handle completes with this load, whichever scene it asked for. The list is
    // emptied before the events fire, so a handler's own async request goes into a fresh list.
    auto async = std::move(pendingAsync_);
    pendingAsync_.clear();
    for (auto& op : async) {
        op->isDone = true;
        op->progress = 1;
    }
    sceneLoaded.Invoke(activeName_, activeIndex_);
    activeSceneChanged.Invoke(oldName, activeName_);
}

}  // namespace engine
