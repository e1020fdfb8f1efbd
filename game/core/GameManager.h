#pragma once
// The crystal and level manager: turns collected crystal value into character levels.
// Reaching 4 x level crystals raises the level, grants a skill point and raises onLevelUp
// (the level-up menu opens on it). It keeps the store's level, experience and skill points
// in step and drives the HUD's experience bar and level label. One manager survives scene
// loads; the copies in later scenes remove themselves, so its counters carry over.
//
// It also offers a few scene-navigation operations as button targets.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
struct Locale;
}

namespace game {

class GameManager : public engine::Component {
public:
    static GameManager* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool Call(std::string_view operation) override;

    // Adds crystal value; values below 1 are ignored. One large crystal may give several levels.
    void CollectCrystal(int value);
    // Takes the store's level and clears the progress toward the next one.
    void SyncFromPlayerStats();
    void SetCurrentLevel(int level);
    int GetRequiredCrystalsForNextLevel() const { return 4 * currentLevel_; }
    int GetMaxCrystalCount() const { return maxCrystalCount_; }
    int GetCurrentLevel() const { return currentLevel_; }
    int GetCrystalCount() const { return crystalCount_; }
    // Plain writes of the three counters (the store's level restore, a quick session's end);
    // the HUD is not refreshed.
    void SetCounters(int crystalCount, int maxCrystalCount, int currentLevel);

    // The scene's experience bar and level label; both are refreshed at once.
    void SetUIReferences(engine::ui::Slider* slider, engine::ui::Text* text);
    // The level-up menu (any component with a "ShowMenu" operation). Its ShowMenu runs on
    // every level-up; a menu set again is not added twice.
    void SetLevelUpMenu(engine::Component* menu);

    void UpdateCrystalSlider();
    void UpdateLevelText();

    // Button targets.
    void PlayerDied();  // loads "MainMenu"
    void LoadNextLevel();
    void LoadNextLevelFromStoryMap() { LoadNextLevel(); }
    void LoadStoryMap();

    engine::Ref<engine::ui::Slider> crystalSlider;  // the experience bar
    engine::Ref<engine::ui::Text> levelText;         // the HUD level label
    engine::Ref<engine::Component> levelUpMenu;

    engine::Event<> onLevelUp;              // once per level gained
    engine::Event<int> onCrystalCollected;  // after each crystal, with the crystals left over

private:
    engine::Routine SyncWhenPlayerStatsExist();
    void LevelUp();
    void ConnectLevelUpMenu();

    int crystalCount_ = 0;     // crystal value toward the next level
    int maxCrystalCount_ = 4;  // crystal value needed for the next level
    int currentLevel_ = 1;     // mirrors the store's characterLevel
    engine::Connection levelUpMenuConnection_;
    engine::Component* connectedMenu_ = nullptr;  // identity only; the Ref says whether it lives
    // The level label's entry, read again only when the language changes, and the label's text:
    // a level-up rewrites it without building strings.
    std::string levelPattern_, levelLabel_;
    const engine::Locale* levelPatternLocale_ = nullptr;
};

}  // namespace game
