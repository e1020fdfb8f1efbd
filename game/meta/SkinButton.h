#pragma once
// One skin in a character's row: its icon, its price while not owned, a checkmark and the
// "bought" background once owned, and an outline while it is the chosen skin. A click asks the
// selection screen to choose, buy or try on the skin.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/meta/CharacterData.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class CharacterSelectionUI;

class SkinButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::SceneObject> checkmarkIcon, defaultBackground, boughtBackground, outline;
    engine::Ref<engine::ui::Image> iconImage;
    std::shared_ptr<SkinData> skinData;
    engine::Ref<CharacterSelectionUI> characterSelectionUI;

    void Setup(std::shared_ptr<SkinData> skin, CharacterSelectionUI* screen);
    void UpdateSkinUI();
    void UpdateSelection();
    bool IsOwned() const;
    // The clicked button takes the owned look at once after a purchase.
    void ShowOwned();
};

}  // namespace game
