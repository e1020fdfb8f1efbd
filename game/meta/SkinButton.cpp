/*
 * Shows one skin's state and forwards clicks to the selection screen. Setup binds the skin, draws
 * it from the stored flags and wires the click. Later changes elsewhere do not arrive by
 * themselves: UpdateSkinUI and UpdateSelection must be called to read the store again.
 */
#include "game/meta/SkinButton.h"

#include <string>

#include "engine/platform/Prefs.h"
#include "engine/ui/UI.h"
#include "game/levels/PrefsKeys.h"
#include "game/meta/CharacterSelectionUI.h"

namespace game {

// Reads only the unlocked flag, not the purchased one; a button without a skin counts as not
// owned.
bool SkinButton::IsOwned() const {
    return skinData && engine::Prefs::GetInt(keys::SkinUnlocked(skinData->skinName), 0) == 1;
}

void SkinButton::Setup(std::shared_ptr<SkinData> skin, CharacterSelectionUI* screen) {
    skinData = std::move(skin);
    characterSelectionUI = screen;
    if (iconImage && skinData) {
        iconImage->sprite = skinData->icon;
        iconImage->preserveAspect = true;
    }
    UpdateSkinUI();
    UpdateSelection();
    if (auto* button = GetComponent<engine::ui::Button>()) {
        // Keeps a repeated Setup from sending the same click twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            if (characterSelectionUI) characterSelectionUI->SelectSkin(skinData, this);
        });
    }
}

void SkinButton::UpdateSkinUI() {
    const bool owned = IsOwned();
    if (priceText) {
        priceText->Object().SetActive(!owned);
        if (skinData) priceText->SetText(std::to_string(skinData->price));
    }
    if (checkmarkIcon) checkmarkIcon->SetActive(owned);
    if (boughtBackground) boughtBackground->SetActive(owned);
    if (defaultBackground) defaultBackground->SetActive(!owned);
}

// Sets the owned look without reading the store, so it does not depend on the flag being written
// yet.
void SkinButton::ShowOwned() {
    if (priceText) priceText->Object().SetActive(false);
    if (checkmarkIcon) checkmarkIcon->SetActive(true);
    if (boughtBackground) boughtBackground->SetActive(true);
    if (defaultBackground) defaultBackground->SetActive(false);
}

void SkinButton::UpdateSelection() {
    // Without a skin the outline keeps its present state.
    if (outline && skinData) outline->SetActive(engine::Prefs::GetString(keys::SelectedSkin, "") == skinData->skinName);
}

}  // namespace game
