#pragma once
// The build list of scenes and the loads between them. A load asked for during a frame
// happens at the end of that frame: every object that is not persistent is destroyed, then
// the scene's builder creates the new contents.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Engine;

struct AsyncLoad {
    bool isDone = false;
    float progress = 0;  // 0 until the load, 1 after it
};

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Appends a scene to the build list; its build index is its position.
    void Register(std::string name, Builder builder);
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    int IndexOf(std::string_view name) const;  // -1 when unknown
    // Whether the scene is in the build list with something to build (not an empty placeholder).
    bool HasBuilder(std::string_view name) const;
    const std::string& NameOf(int buildIndex) const;
    std::vector<std::string> Names() const;

    // Unknown names or indexes are logged as errors and change nothing.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    // Loads now, outside the frame loop (start-up and tests).
    bool LoadSceneImmediately(std::string_view name);

    const std::string& ActiveSceneName() const { return activeName_; }
    int ActiveSceneBuildIndex() const { return activeIndex_; }
    bool LoadPending() const { return pendingIndex_ >= 0; }
    int ScenesLoaded() const { return loadsCompleted_; }

    Event<const std::string&, int> sceneLoaded;                      // name, build index
    Event<const std::string&, const std::string&> activeSceneChanged;  // old name, new name

    // Called by the engine at the end of a frame.
    void PerformPendingLoad();

private:
    void Load(int index);

    struct Entry {
        std::string name;
        Builder builder;
    };
    Engine& engine_;
    std::vector<Entry> scenes_;
    std::string activeName_;
    int activeIndex_ = -1;
    int pendingIndex_ = -1;
    int loadsCompleted_ = 0;
    std::vector<std::shared_ptr<AsyncLoad>> pendingAsync_;
};

}  // namespace engine
