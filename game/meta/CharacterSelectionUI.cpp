/*
 * Browsing, buying and dressing share one pattern: change the index or the preference store, then
 * redraw from them. Start readies the text hooks, restores the chosen character and draws it
 * before the arrows are wired up. The index on view may rest on a locked character, while
 * lastUnlockedIndex and the stored id keep the one to play with. Drawing a character picks its
 * skin container, rebuilds the row of buttons and, for an unlocked character, settles which skin
 * is worn. Leaving for the game or the menu first moves the choice back to an unlocked character.
 */
#include "game/meta/CharacterSelectionUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/LocalizedText.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UI.h"
#include "game/core/LogFormat.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/ScreenFader.h"
#include "game/meta/SkinButton.h"
#include "game/ui/TabButtonAnimatorController.h"
#include "game/ui/UiText.h"

namespace game {
namespace {

using engine::Prefs;

// The level whose completion opens a character, never below 1 so that it names a real level: an
// unlockLevel of 0 gives 1, and 5 gives 5.
int LevelGate(const CharacterData& c) { return c.unlockLevel < 2 ? 1 : c.unlockLevel; }

// Reuses the text's hook or adds one. Old listeners are dropped first, so a repeated call leaves
// one listener and not two. A null text gives a null hook, which UpdateCharacterUI allows for.
engine::LocalizedText* Hook(engine::ui::Text* text) {
    if (!text) return nullptr;
    auto* hook = text->GetComponent<engine::LocalizedText>();
    if (!hook) hook = text->Object().AddComponent<engine::LocalizedText>();
    hook->target = text;
    hook->onUpdateString.RemoveAllListeners();
    // The listener holds a Ref and tests it on each call, because it may outlive the text it
    // writes to.
    hook->onUpdateString.AddListener([t = engine::Ref<engine::ui::Text>(text)](const std::string& s) {
        if (t) t->SetText(s);
    });
    hook->SetEnabled(true);
    return hook;
}

}  // namespace

// Reads the store on each call and caches nothing, so a purchase shows in the very next check.
bool CharacterSelectionUI::IsCharacterUnlocked(const CharacterData& c) {
    switch (c.unlockType) {
        case UnlockType::Default: return true;
        case UnlockType::Purchase: return Prefs::GetInt(keys::CharacterUnlocked(c.characterId), 0) == 1;
        case UnlockType::LevelBased: {
            const int level = LevelGate(c);
            // Any one of the three records is enough. With a gate of 3, a highest completed level
            // of 4 opens the character even when level 3 has no record of its own.
            return Prefs::GetInt(keys::LevelEverCompleted(level), 0) == 1 || Prefs::GetInt(keys::LevelCompleted(level), 0) == 1 ||
                   Prefs::GetInt(keys::HighestCompletedLevelEver, 0) >= level;
        }
    }
    return false;
}

// Fills in a missing ever-completed record for the gate levels from the other two progress
// records. Characters that are not level based are passed over.
void CharacterSelectionUI::FixupLevelProgress(const CharacterList& characters) {
    const int highest = Prefs::GetInt(keys::HighestCompletedLevelEver, 0);
    for (const auto& c : characters) {
        if (!c || c->unlockType != UnlockType::LevelBased) continue;
        const int level = LevelGate(*c);
        if (Prefs::GetInt(keys::LevelEverCompleted(level), 0) == 1) continue;
        // Neither record shows the level as completed, so nothing is written for it and the
        // character stays locked.
        if (highest < level && Prefs::GetInt(keys::LevelCompleted(level), 0) != 1) continue;
        Prefs::SetInt(keys::LevelEverCompleted(level), 1);
        if (highest < level) Prefs::SetInt(keys::HighestCompletedLevelEver, level);
        engine::Log::Info("[CharacterSelectionUI] Fixup: set Level" + std::to_string(level) + "_EverCompleted=1");
    }
    Prefs::Save();
}

// The order matters: the hooks must exist before UpdateCharacterUI fills the texts, and
// LoadSelectedCharacter must set the index that it draws.
void CharacterSelectionUI::Start() {
    nameHook_ = Hook(nameText.Get());
    descriptionHook_ = Hook(descriptionText.Get());
    FixupLevelProgress(characters);
    LoadSelectedCharacter();
    UpdateCharacterUI();
    if (leftArrow) leftArrow->onClick.AddListener([this] { SwitchCharacter(-1); });
    if (rightArrow) rightArrow->onClick.AddListener([this] { SwitchCharacter(+1); });
    if (charactersTabButton) charactersTabButton->onClick.AddListener([this] { SwitchPanel(true); });
    if (treasureTabButton) treasureTabButton->onClick.AddListener([this] { SwitchPanel(false); });
    UpdateCoinsDisplay();
    SwitchPanel(true);
}

// Tries distance 0, then 1, 2 and so on, the left neighbour before the right. With five characters
// and from = 0 the order is 0, 4, 1, 3, 2.
int CharacterSelectionUI::FindNearestUnlocked(int from) const {
    const int n = static_cast<int>(characters.size());
    if (n == 0) return -1;
    auto unlocked = [&](int i) { return characters[static_cast<size_t>(i)] && IsCharacterUnlocked(*characters[static_cast<size_t>(i)]); };
    for (int d = 0; d < n; ++d) {
        for (int sign : {-1, +1}) {
            // At distance 0 both signs give the same index, so it is tested once.
            if (d == 0 && sign > 0) continue;
            // The remainder of a negative number is negative in C++, so n is added before the
            // second remainder: with n = 5, index -1 becomes 4.
            const int i = ((from + sign * d) % n + n) % n;
            if (unlocked(i)) return i;
        }
    }
    return unlocked(0) ? 0 : -1;
}

// Sets both indices from the stored id. An id that is unknown or belongs to a locked character is
// replaced in the store by the unlocked character nearest to index 0.
void CharacterSelectionUI::LoadSelectedCharacter() {
    if (characters.empty()) return;
    const std::string firstId = characters.front() ? characters.front()->characterId : std::string();
    const std::string stored = Prefs::GetString(keys::SelectedCharacterId, firstId);
    int found = -1;
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i] && characters[i]->characterId == stored) {
            found = static_cast<int>(i);
            break;
        }
    if (found >= 0 && IsCharacterUnlocked(*characters[static_cast<size_t>(found)])) {
        currentCharacterIndex = lastUnlockedIndex = found;
    } else {
        const int nearest = FindNearestUnlocked(0);
        // When nobody is unlocked the indices still have to be valid, so they fall back to 0.
        // lastUnlockedIndex can then point at a locked character, which is why PlayGame checks it
        // again.
        currentCharacterIndex = lastUnlockedIndex = nearest < 0 ? 0 : nearest;
        if (characters[static_cast<size_t>(currentCharacterIndex)]) {
            Prefs::SetString(keys::SelectedCharacterId, characters[static_cast<size_t>(currentCharacterIndex)]->characterId);
            Prefs::Save();
        }
    }
    if (const auto& c = characters[static_cast<size_t>(currentCharacterIndex)])
        Prefs::SetString(keys::LastViewedCharacterId, c->characterId);
}

// Steps with wrap-around: from index 0 of 3, a direction of -1 leads to 2. Arriving at an unlocked
// character selects it at once; a locked one is merely viewed, and the stored selection stays as
// it was.
void CharacterSelectionUI::SwitchCharacter(int direction) {
    const int n = static_cast<int>(characters.size());
    if (n == 0) return;
    currentCharacterIndex = ((currentCharacterIndex + direction) % n + n) % n;
    const auto& c = characters[static_cast<size_t>(currentCharacterIndex)];
    if (c) {
        Prefs::SetString(keys::LastViewedCharacterId, c->characterId);
        if (IsCharacterUnlocked(*c)) {
            lastUnlockedIndex = currentCharacterIndex;
            Prefs::SetString(keys::SelectedCharacterId, c->characterId);
            Prefs::Save();
        }
    }
    UpdateCharacterUI();
}

// Redraws everything for the current index and makes that character selectedCharacter, which the
// skin methods below rely on. A null entry leaves the previous character on view.
void CharacterSelectionUI::UpdateCharacterUI() {
    if (characters.empty() || !characters[static_cast<size_t>(currentCharacterIndex)]) return;
    selectedCharacter = characters[static_cast<size_t>(currentCharacterIndex)];
    const CharacterData& c = *selectedCharacter;
    const bool unlocked = IsCharacterUnlocked(c);
    if (unlocked) {
        if (lockedPanel) lockedPanel->SetActive(false);
        if (buyButton) buyButton->Object().SetActive(false);
    } else if (c.unlockType == UnlockType::Purchase) {
        if (lockedPanel) lockedPanel->SetActive(false);
        if (buyText) buyText->SetText(GroupDigits(c.price));
        if (buyButton) {
            buyButton->Object().SetActive(true);
            // The button serves whichever character is on view, so the previous character's
            // listener must go; otherwise one press would try to buy both.
            buyButton->onClick.RemoveAllListeners();
            // The listener keeps its own shared pointer, so it buys the character that was drawn
            // even if selectedCharacter changes later.
            buyButton->onClick.AddListener([this, character = selectedCharacter] { TryBuyCharacter(character); });
        }
    } else {
        if (lockedPanel) lockedPanel->SetActive(true);
        const std::string text = UiText("Shop_UnlockAtLevel", {std::to_string(c.unlockLevel)});
        if (lockedText) lockedText->SetText(text);
        if (buyText) buyText->SetText(text);
        if (buyButton) buyButton->Object().SetActive(false);
    }

    // The base picture comes first. A locked character keeps it, while an unlocked one has it
    // replaced below by the worn skin's picture.
    ShowPicture(c.characterSprite);
    if (backgroundImage) {
        backgroundImage->sprite = c.backgroundSprite;
        backgroundImage->Object().SetActive(c.backgroundSprite != nullptr);
    }
    if (nameHook_ && !c.localizedName.empty()) {
        nameHook_->SetEnabled(true);
        nameHook_->SetEntry(c.localizedName);
    } else {
        // The hook is switched off before plain text is set, so that it does not keep driving the
        // same text with the previous character's entry.
        if (nameHook_) nameHook_->SetEnabled(false);
        // Falls back from the default name to the id and then to a fixed word, so the title is not
        // left blank.
        if (nameText) nameText->SetText(!c.defaultName.empty() ? c.defaultName : !c.characterId.empty() ? c.characterId : "Character");
    }
    if (descriptionHook_ && !c.localizedDescription.empty()) {
        descriptionHook_->SetEnabled(true);
        descriptionHook_->SetEntry(c.localizedDescription);
    } else {
        if (descriptionHook_) descriptionHook_->SetEnabled(false);
        if (descriptionText) descriptionText->SetText(c.defaultDescription);
    }
    // The container has to be chosen first, because LoadSkins fills whatever currentSkinsContent
    // points to.
    ChooseSkinContainer();
    LoadSkins();
    // LoadSkins returns early when there is no container, so the worn skin's picture is settled
    // here as well.
    if (unlocked) UpdateCharacterSprite();
}

// Hides all the containers, then shows the first one whose id matches the selected character.
// Without a match currentSkinsContent stays null and LoadSkins builds no row.
void CharacterSelectionUI::ChooseSkinContainer() {
    currentSkinsContent = nullptr;
    for (auto& entry : skinContainers)
        if (entry.container) entry.container->Object().SetActive(false);
    for (auto& entry : skinContainers) {
        if (!entry.container || entry.characterId != selectedCharacter->characterId) continue;
        entry.container->Object().SetActive(true);
        // Buttons belong in the scroll view's inner content object; if that path is absent, the
        // container itself takes them.
        if (engine::Transform* content = entry.container->GetTransform().Find("Viewport/Content")) {
            currentSkinsContent = &content->Owner();
        } else {
            engine::Log::Error("❌ Не найден Content внутри контейнера " + selectedCharacter->characterId);
            currentSkinsContent = &entry.container->Object();
        }
        return;
    }
    engine::Log::Error("❌ Контейнер скинов не найден! Заполни characterId в списке контейнеров.");
}

// Throws away the old row and builds one button for each usable skin of selectedCharacter. For an
// unlocked character it ends by selecting a skin, which may change the stored one.
void CharacterSelectionUI::LoadSkins() {
    if (!currentSkinsContent) {
        engine::Log::Error("❌ Контейнер скинов не назначен!");
        return;
    }
    engine::Engine& e = Object().GetEngine();
    for (engine::Transform* child : currentSkinsContent->GetTransform().Children()) e.Destroy(&child->Owner());
    skinButtons.clear();
    const bool unlocked = IsCharacterUnlocked(*selectedCharacter);
    const std::string stored = Prefs::GetString(keys::SelectedSkin, "");
    SkinButton* first = nullptr;
    SkinButton* matching = nullptr;
    for (size_t i = 0; i < selectedCharacter->availableSkins.size(); ++i) {
        const auto& skin = selectedCharacter->availableSkins[i];
        if (!skin) continue;
        engine::SceneObject* o = engine::Instantiate(skinButtonPrefab, {}, 0, &currentSkinsContent->GetTransform());
        SkinButton* button = o ? o->GetComponent<SkinButton>() : nullptr;
        if (!button) {
            engine::Log::Error("Skin button template has no SkinButton: skipping " + skin->skinName);
            continue;
        }
        // The free skin is granted once its character is unlocked. The test is on the position in
        // the list, so a null first entry does not pass the gift on to the second.
        if (i == 0 && unlocked) {
            Prefs::SetInt(keys::SkinUnlocked(skin->skinName), 1);
            Prefs::Save();
        }
        // Read after the grant above and before Setup, so the button is given a skin whose flag
        // matches the store.
        skin->isUnlocked = Prefs::GetInt(keys::SkinUnlocked(skin->skinName), 0) == 1;
        button->Setup(skin, this);
        skinButtons.emplace_back(button);
        // A locked character's skins can be seen but not pressed: the row is shown at half opacity
        // and lets pointer input through.
        if (!unlocked) {
            if (auto* control = o->GetComponent<engine::ui::Button>()) control->SetInteractable(false);
            auto* group = o->GetComponent<engine::ui::CanvasGroup>();
            if (!group) group = o->AddComponent<engine::ui::CanvasGroup>();
            group->interactable = false;
            group->blocksRaycasts = false;
            group->alpha = 0.5f;
        }
        if (!first) first = button;
        if (!matching && skin->skinName == stored) matching = button;
    }
    StartRoutine(RebuildRowNextFrame());
    // Browsing past a locked character must leave the stored skin alone.
    if (!unlocked) return;
    // One stored skin name serves all characters. If this character has a skin of that name it
    // stays chosen; otherwise the first button's skin takes its place. Selecting waits until the
    // row is complete, because it refreshes every button in skinButtons.
    if (matching) {
        SelectSkin(matching->skinData, matching);
    } else if (first) {
        Prefs::SetString(keys::SelectedSkin, first->skinData->skinName);
        Prefs::Save();
        SelectSkin(first->skinData, first);
    }
}

// Reads currentSkinsContent after the wait, so it lays out the row that is current by then and
// does nothing if that has gone.
engine::Routine CharacterSelectionUI::RebuildRowNextFrame() {
    co_await engine::NextFrame();
    if (currentSkinsContent)
        if (auto* rect = currentSkinsContent->GetComponent<engine::ui::RectTransform>())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// A press has one of three results: an owned skin is put on, an affordable one is bought at once,
// and any other is tried on. With 100 coins a skin at 100 is bought, while one at 120 is shown for
// kPreviewSeconds.
void CharacterSelectionUI::SelectSkin(const std::shared_ptr<SkinData>& skin, SkinButton* button) {
    if (!skin || !selectedCharacter) return;
    if (!IsCharacterUnlocked(*selectedCharacter)) {
        engine::Log::Info("🚫 Персонаж заблокирован — выбор/примерка скина отключены");
        return;
    }
    // Ownership is asked of the store, since isUnlocked is a copy that can be older, for instance
    // when another skin shares the name.
    if (Prefs::GetInt(keys::SkinUnlocked(skin->skinName), 0) == 1) {
        Prefs::SetString(keys::SelectedSkin, skin->skinName);
        Prefs::Save();
        UpdateCharacterSprite();
        RefreshOutlines(skin->skinName);
        return;
    }
    if (Prefs::GetInt(keys::Coins, keys::CoinsDefault) >= skin->price) {
        BuySkin(skin, button);
        return;
    }
    engine::Log::Info("👕 Примеряем скин " + skin->skinName + " на 2 секунд...");
    StartRoutine(PreviewSkinForSeconds(skin, kPreviewSeconds));
}

// Pays, records ownership and puts the skin on: 250 coins and a price of 80 leave 170. The button
// may be null.
void CharacterSelectionUI::BuySkin(const std::shared_ptr<SkinData>& skin, SkinButton* button) {
    const int coins = Prefs::GetInt(keys::Coins, keys::CoinsDefault);
    if (coins < skin->price) {
        engine::Log::Info("❌ Недостаточно монет!");
        return;
    }
    // One store write holds the payment and the skin, so a crash keeps both or neither.
    Prefs::SetInt(keys::Coins, coins - skin->price);
    Prefs::SetInt(keys::SkinUnlocked(skin->skinName), 1);
    Prefs::SetString(keys::SelectedSkin, skin->skinName);
    Prefs::Save();
    // Brings the copy in line with the store before the button and the row are redrawn.
    skin->isUnlocked = true;
    if (button) button->ShowOwned();
    UpdateCoinsDisplay();
    // Finds its picture through the stored skin name, so it has to follow the writes above.
    UpdateCharacterSprite();
    RefreshOutlines(skin->skinName);
}

// Goes through the whole row and not just the pressed button, because the skin worn before needs
// redrawing too. Buttons that no longer exist are skipped.
void CharacterSelectionUI::RefreshOutlines(const std::string& skinName) {
    (void)skinName;
    for (auto& b : skinButtons) {
        if (!b) continue;
        b->UpdateSkinUI();
        b->UpdateSelection();
    }
}

// Changes the picture and stores nothing. The skin is taken by value, so the routine has its own
// share of it.
engine::Routine CharacterSelectionUI::PreviewSkinForSeconds(std::shared_ptr<SkinData> skin, float seconds) {
    if (skin && skin->previewSprite) ShowPicture(skin->previewSprite);
    co_await engine::Wait(seconds);
    // Works the picture out afresh instead of putting back a remembered one, so a character or
    // skin chosen during the wait is respected.
    UpdateCharacterSprite();
}

void CharacterSelectionUI::ShowPicture(const std::shared_ptr<engine::ui::UiSprite>& sprite) {
    if (!characterImage) return;
    characterImage->sprite = sprite;
    characterImage->preserveAspect = true;
}

// Shows the stored skin's preview when the selected character has a skin of that name with a
// picture, and the character's base picture otherwise.
void CharacterSelectionUI::UpdateCharacterSprite() {
    if (!selectedCharacter) return;
    const std::string stored = Prefs::GetString(keys::SelectedSkin, "");
    std::shared_ptr<engine::ui::UiSprite> picture = selectedCharacter->characterSprite;
    if (!stored.empty())
        for (const auto& skin : selectedCharacter->availableSkins)
            if (skin && skin->skinName == stored && skin->previewSprite) {
                picture = skin->previewSprite;
                break;
            }
    ShowPicture(picture);
}

// Payment, ownership and selection are set together and saved once. A balance equal to the price
// is enough and leaves 0 coins.
void CharacterSelectionUI::TryBuyCharacter(const std::shared_ptr<CharacterData>& character) {
    if (!character) return;
    // Buying what is already owned does nothing and charges nothing (a second press before
    // the view has caught up, a stale listener).
    if (IsCharacterUnlocked(*character)) return;
    const int coins = Prefs::GetInt(keys::Coins, keys::CoinsDefault);
    if (coins < character->price) {
        engine::Log::Info("❌ Недостаточно монет для покупки персонажа");
        return;
    }
    Prefs::SetInt(keys::Coins, coins - character->price);
    Prefs::SetInt(keys::CharacterUnlocked(character->characterId), 1);
    // The character is looked up by pointer, and both indices move to it so that the redraw and
    // PlayGame use the new purchase.
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i] == character) currentCharacterIndex = lastUnlockedIndex = static_cast<int>(i);
    Prefs::SetString(keys::SelectedCharacterId, character->characterId);
    Prefs::Save();
    if (buyButton) {
        // The character argument can refer to the copy held by the listener being removed here, so
        // nothing after this line uses it.
        buyButton->onClick.RemoveAllListeners();
        buyButton->Object().SetActive(false);
    }
    UpdateCoinsDisplay();
    // The full redraw waits a frame, as it sets up the buy button and the skin row again. It also
    // grants the new character's first skin.
    StartRoutine(RefreshViewNextFrame());
}

engine::Routine CharacterSelectionUI::RefreshViewNextFrame() {
    co_await engine::NextFrame();
    UpdateCharacterUI();
}

// Makes two separate repairs. A view resting on a locked character returns to lastUnlockedIndex,
// and a stored id that names no unlocked character is overwritten. If the view is on locked 4 and
// the last unlocked is 1, the index becomes 1 and a good stored id is kept.
void CharacterSelectionUI::EnsureSelectedCharacterIsUnlocked() {
    if (characters.empty()) return;
    const auto& current = characters[static_cast<size_t>(currentCharacterIndex)];
    if (current && !IsCharacterUnlocked(*current)) currentCharacterIndex = lastUnlockedIndex;
    const std::string stored = Prefs::GetString(keys::SelectedCharacterId, "");
    for (const auto& c : characters)
        if (c && c->characterId == stored && IsCharacterUnlocked(*c)) return;
    if (const auto& last = characters[static_cast<size_t>(lastUnlockedIndex)]) {
        Prefs::SetString(keys::SelectedCharacterId, last->characterId);
        Prefs::Save();
    }
}

void CharacterSelectionUI::PlayGame() {
    EnsureSelectedCharacterIsUnlocked();
    if (characters.empty() || !characters[static_cast<size_t>(lastUnlockedIndex)] ||
        !IsCharacterUnlocked(*characters[static_cast<size_t>(lastUnlockedIndex)])) {
        engine::Log::Info("❌ Нет доступных персонажей!");
        return;
    }
    // The index may just have moved back, so this redraw also makes the stored skin one that fits
    // the character about to play.
    UpdateCharacterUI();
    // The comic is for players with no progress at all: a highest level of 3 leads to the map even
    // if level 1 has no record.
    if (Prefs::GetInt(keys::LevelEverCompleted(1), 0) == 1) LoadScene("StoryMap");
    else if (Prefs::GetInt(keys::HighestCompletedLevelEver, 0) <= 0) LoadScene("IntroComic");
    else LoadScene("StoryMap");
}

void CharacterSelectionUI::Menu() {
    EnsureSelectedCharacterIsUnlocked();
    LoadScene("MainMenu");
}

// Any scene without a builder is replaced by the map, the main menu included.
void CharacterSelectionUI::LoadScene(const char* scene) {
    // Until the comic exists the story starts on the map.
    if (!Object().GetEngine().Scenes().HasBuilder(scene)) scene = "StoryMap";
    ScreenFader::LoadSceneSmart(scene, kFadeSeconds, kFadeSeconds);
}

// Shows one panel and hides the other, then marks the matching tab. Each reference is tested, so a
// scene may leave out a panel or a tab.
void CharacterSelectionUI::SwitchPanel(bool showCharacters) {
    if (charactersPanel) charactersPanel->SetActive(showCharacters);
    if (treasurePanel) treasurePanel->SetActive(!showCharacters);
    engine::ui::Button* tab = showCharacters ? charactersTabButton.Get() : treasureTabButton.Get();
    engine::ui::Button* other = showCharacters ? treasureTabButton.Get() : charactersTabButton.Get();
    if (tab) {
        selectedButton = &tab->Object();
        if (auto* events = engine::ui::EventSystem::Current()) events->SetSelected(&tab->Object());
        if (auto* image = tab->GetComponent<engine::ui::Image>()) image->outlineWidth = 6;
    }
    if (other)
        if (auto* image = other->GetComponent<engine::ui::Image>()) image->outlineWidth = 0;
    // Both tabs are told their state, so the one being left also returns to rest.
    for (engine::ui::Button* b : {tab, other})
        if (b)
            if (auto* motion = b->GetComponent<TabButtonAnimatorController>()) motion->SetActive(b == tab);
}

// Uses the same default as the purchases, so a player with no stored balance sees the sum that can
// be spent.
void CharacterSelectionUI::UpdateCoinsDisplay() {
    if (coinsText) coinsText->SetText(std::to_string(Prefs::GetInt(keys::Coins, keys::CoinsDefault)));
}

}  // namespace game
