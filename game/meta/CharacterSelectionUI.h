#pragma once
// The shop and wardrobe: browse the characters with two arrows, see each one's picture, name
// and description and its row of skins; buy characters and skins with coins, try on a skin for
// two seconds when it cannot be afforded, and switch to the treasure panel. Every choice and
// purchase is written to the preference store at once; a level reads the chosen character and
// skin from there.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/meta/CharacterData.h"

namespace engine {
class LocalizedText;
namespace ui {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class SkinButton;

struct CharacterSkinContainer {
    std::string characterId;
    engine::Ref<engine::ui::ScrollView> container;
};

class CharacterSelectionUI : public engine::Component {
public:
    // ---- References set by the scene
    engine::Ref<engine::ui::Image> characterImage, backgroundImage;
    engine::Ref<engine::ui::Text> nameText, descriptionText;
    engine::Ref<engine::ui::Button> leftArrow, rightArrow;
    engine::ObjectTemplate skinButtonPrefab;
    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::SceneObject> charactersPanel, treasurePanel;
    engine::Ref<engine::ui::Button> charactersTabButton, treasureTabButton;
    engine::Ref<engine::SceneObject> lockedPanel;
    engine::Ref<engine::ui::Text> lockedText;
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Text> buyText;
    std::vector<CharacterSkinContainer> skinContainers;
    CharacterList characters;  // browsing order; index 0 is the fallback character

    // ---- State
    int currentCharacterIndex = 0;
    int lastUnlockedIndex = 0;
    std::shared_ptr<CharacterData> selectedCharacter;
    engine::Ref<engine::SceneObject> currentSkinsContent;
    std::vector<engine::Ref<SkinButton>> skinButtons;
    engine::Ref<engine::SceneObject> selectedButton;

    static constexpr float kPreviewSeconds = 2;  // a try-on, in seconds of game time
    static constexpr float kFadeSeconds = 0.35f;

    void Start() override;

    void SwitchCharacter(int direction);
    void SwitchPanel(bool showCharacters);
    void PlayGame();
    void Menu();
    void TryBuyCharacter(const std::shared_ptr<CharacterData>& character);
    void SelectSkin(const std::shared_ptr<SkinData>& skin, SkinButton* button);
    void UpdateCoinsDisplay();
    static bool IsCharacterUnlocked(const CharacterData& character);
    void UpdateCharacterUI();
    engine::Routine PreviewSkinForSeconds(std::shared_ptr<SkinData> skin, float seconds);
    // The nearest unlocked character from index `from`, searching outwards and wrapping; 0 when
    // none is but the first is, else -1.
    int FindNearestUnlocked(int from) const;
    void EnsureSelectedCharacterIsUnlocked();
    // The level-progress repair run when the screen opens.
    static void FixupLevelProgress(const CharacterList& characters);

private:
    void LoadSelectedCharacter();
    void ChooseSkinContainer();
    void LoadSkins();
    void BuySkin(const std::shared_ptr<SkinData>& skin, SkinButton* button);
    void UpdateCharacterSprite();
    void RefreshOutlines(const std::string& skinName);
    void ShowPicture(const std::shared_ptr<engine::ui::UiSprite>& sprite);
    void LoadScene(const char* scene);
    engine::Routine RefreshViewNextFrame();
    engine::Routine RebuildRowNextFrame();

    engine::Ref<engine::LocalizedText> nameHook_, descriptionHook_;
};

}  // namespace game
