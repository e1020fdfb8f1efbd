/*
 * Draws one prize for an opened chest, stores it at once, and shows it over a stopped game until
 * the player presses OK. ShowPrizeWindow may try TryGrantRandomLockedSkin first and pays coins
 * whenever that leaves rewardedSkin false, so one call pays either a skin or coins, not both.
 * FadeIn then runs on real time because the game clock stands still. OnOkButtonPressed starts the
 * clock again and hands control to the level manager, or to the quick game's own manager when
 * there is no level manager. Skins and coins live in Prefs under shared keys, so other screens see
 * the prize by reading the same keys.
 */
#include "game/meta/ChestPrizeUI.h"

#include "game/enemies/LevelControl.h"
#include "game/levels/QuickGameManager.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UI.h"
#include "game/content/CoinLook.h"
#include "game/levels/LevelManager.h"
#include "game/core/LogFormat.h"
#include "game/levels/PrefsKeys.h"
#include "game/meta/CharacterCatalog.h"
#include "game/ui/SelectOnEnable.h"
#include "game/ui/UiText.h"

namespace game {
namespace {

using engine::Prefs;

// A key that was never written reads as 0, so a skin without any record counts as neither unlocked
// nor purchased.
int StoredFlag(const std::string& key) { return Prefs::GetInt(key, 0); }

}  // namespace

void ChestPrizeUI::Awake() {
    // A manager assigned beforehand is kept. The search may find nothing, and OnOkButtonPressed
    // relies on that null to recognise a quick game.
    if (!levelManager) levelManager = Object().GetEngine().FindObjectOfType<LevelManager>(true);
    if (chestPrizePanel) {
        canvasGroup = chestPrizePanel->GetComponent<engine::ui::CanvasGroup>();
        // FadeIn works through this group's alpha; without a group the window would appear at full
        // strength in one step.
        if (!canvasGroup) canvasGroup = chestPrizePanel->AddComponent<engine::ui::CanvasGroup>();
        canvasGroup->alpha = 0;
        chestPrizePanel->SetActive(false);
    }
    if (okButton) okButton->onClick.AddListener([this] { OnOkButtonPressed(); });
}

// Only writes the stored state of the skins to the log; neither the skins nor the stored flags are
// changed here.
void ChestPrizeUI::Start() {
    if (allCharacters.empty()) {
        engine::Log::Warning("[DEBUG] No characters assigned in ChestPrizeUI");
        return;
    }
    engine::Log::Debug("=== DEBUG SKIN STATES ===");
    for (const auto& c : allCharacters) {
        if (!c) continue;
        for (const auto& skin : c->availableSkins) {
            if (!skin) continue;
            engine::Log::Debug("Skin: " + skin->skinName + " | Unlocked: " + std::to_string(StoredFlag(keys::SkinUnlocked(skin->skinName))) +
                               " | Purchased: " + std::to_string(StoredFlag(keys::SkinPurchased(skin->skinName))));
        }
    }
    engine::Log::Debug("=== END DEBUG SKIN STATES ===");
}

// Collects the skins that may be won, picks one with equal odds and stores it as unlocked before
// returning. The two output arguments are written only on success, so after false they still hold
// what the caller put in.
bool ChestPrizeUI::TryGrantRandomLockedSkin(std::string& skinName, std::shared_ptr<engine::ui::UiSprite>& skinIcon) {
    if (allCharacters.empty()) {
        engine::Log::Warning("[REWARD][Chest] No characters list assigned.");
        return false;
    }
    std::vector<std::shared_ptr<SkinData>> candidates;
    for (const auto& c : allCharacters) {
        if (!c) continue;
        // A character's first skin is free to every player who has the character, so it is
        // never a prize: the chest would give away nothing.
        for (size_t i = 1; i < c->availableSkins.size(); ++i) {
            const auto& skin = c->availableSkins[i];
            // The name is part of the storage key, so a nameless skin could not be recorded as
            // won.
            if (!skin || skin->skinName.empty()) continue;
            // Either flag alone rules a skin out: unlocked 0 with purchased 1 is skipped just like
            // unlocked 1 with purchased 0.
            if (StoredFlag(keys::SkinUnlocked(skin->skinName)) == 1 || StoredFlag(keys::SkinPurchased(skin->skinName)) == 1) continue;
            candidates.push_back(skin);
        }
    }
    engine::Log::Info("[REWARD][Chest] Found " + std::to_string(candidates.size()) + " available locked skins");
    if (candidates.empty()) {
        engine::Log::Info("[REWARD][Chest] No available locked skins found");
        return false;
    }
    // The upper bound is not included: 3 candidates give a pick of 0, 1 or 2, each a valid index.
    // The early return above guarantees at least one candidate.
    const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
    engine::Log::Debug("Available skins for reward:");
    for (size_t i = 0; i < candidates.size(); ++i) engine::Log::Debug("  " + std::to_string(i) + ": " + candidates[i]->skinName);
    const auto& chosen = candidates[static_cast<size_t>(pick)];
    engine::Log::Debug("Selected skin index: " + std::to_string(pick) + " - " + chosen->skinName);
    // Setting the unlocked flag is enough to own the skin: SkinButton::IsOwned reads this flag,
    // and the filter above will leave the skin out of later draws.
    Prefs::SetInt(keys::SkinUnlocked(chosen->skinName), 1);
    Prefs::Save();
    skinName = chosen->skinName;
    // A skin without an icon is shown by its preview picture; if it has neither, the caller gets a
    // null sprite.
    skinIcon = chosen->icon ? chosen->icon : chosen->previewSprite;
    engine::Log::Info("[REWARD][Chest] 🎁 Skin unlocked: " + skinName);
    return true;
}

void ChestPrizeUI::ShowPrizeWindow() {
    // Clears the result of an earlier window. A rewardedSkin left true would skip the coin branch
    // below, and the player could get nothing.
    rewardAmount = 0;
    rewardedSkin = false;
    rewardedSkinName.clear();
    if (prizeIcon) {
        prizeIcon->sprite = nullptr;
        prizeIcon->Object().SetActive(false);
    }
    // With skins switched off no random number is drawn. A lucky draw can still end in coins,
    // because a failed grant leaves rewardedSkin false.
    if (allowSkinRewards && engine::Random::Value() < skinRewardChance) {
        std::string name;
        std::shared_ptr<engine::ui::UiSprite> icon;
        if (TryGrantRandomLockedSkin(name, icon)) {
            rewardedSkin = true;
            rewardedSkinName = name;
            if (prizeIcon) {
                prizeIcon->sprite = icon;
                prizeIcon->preserveAspect = true;
                prizeIcon->Object().SetActive(true);
            }
            engine::Log::Debug("🔄 Setting skin icon: hero.icon." + name);
            if (prizeAmountText) prizeAmountText->SetText(name);
        } else {
            engine::Log::Info("[REWARD][Chest] No locked skins available, awarding coins instead.");
        }
    }
    if (!rewardedSkin) {
        // The range may be given in either order: {500, 100} still gives lo 100 and hi 500. The +
        // 1 below makes hi itself possible, so the call becomes Range(100, 501).
        const int lo = std::min(coinRange.first, coinRange.second), hi = std::max(coinRange.first, coinRange.second);
        rewardAmount = engine::Random::Range(lo, hi + 1);
        if (prizeIcon) {
            prizeIcon->sprite = coinsSprite;
            prizeIcon->preserveAspect = true;
            prizeIcon->Object().SetActive(true);
        }
        engine::Log::Debug("🔄 Setting coin icon: coin");
        if (prizeAmountText) prizeAmountText->SetText(UiText("Chest_Coins", {GroupDigits(rewardAmount)}));
        const int before = Prefs::GetInt(keys::Coins, keys::CoinsDefault);
        // The sum is made in 64 bits so that it cannot overflow before the clamp: 2147483600 + 500
        // is 2147484100, which is stored as 2147483647.
        const long long sum = static_cast<long long>(before) + rewardAmount;
        const int after = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));  // a full purse stays full
        Prefs::SetInt(keys::Coins, after);
        Prefs::Save();
        engine::Log::Info("[REWARD][Chest] +" + std::to_string(rewardAmount) + " coins | Coins: " + std::to_string(before) +
                          " -> " + std::to_string(after));
    }
    // Without a panel the prize is still paid, but time keeps running, since there would be no OK
    // button to start it again.
    if (chestPrizePanel) {
        // Play waits while the prize is read: the swarm does not get a free bite.
        engine::Time::SetTimeScale(0);
        chestPrizePanel->SetActive(true);
        StartRoutine(FadeIn());
    }
}

// Raises the window's alpha in a straight line from 0 to 1; 0.25 s into the 0.5 s fade it is 0.5.
engine::Routine ChestPrizeUI::FadeIn() {
    float elapsed = 0;
    while (elapsed < kFadeInSeconds) {
        if (canvasGroup) canvasGroup->alpha = elapsed / kFadeInSeconds;
        co_await engine::NextFrame();
        // Scaled time does not advance while the window is open, so counting it here would leave
        // the loop running forever.
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // The loop ends once elapsed reaches the limit, without having written the full value, so the
    // last step is set here.
    if (canvasGroup) canvasGroup->alpha = 1;
}

// Closes the window and passes control on. The time scale goes back to 1 before the manager is
// called, so what the manager starts does not begin in stopped time. It is set to 1 whatever it
// was before the window opened.
void ChestPrizeUI::OnOkButtonPressed() {
    if (chestPrizePanel) chestPrizePanel->SetActive(false);
    engine::Time::SetTimeScale(1);
    if (LevelManager* manager = levelManager.Get()) {
        manager->LevelComplete();
    } else if (auto* quick = dynamic_cast<QuickGameManager*>(LevelControl::Of(LevelControl::FindQuickGame()))) {
        // A quick game has no story level controller: its own manager ends the session.
        quick->OnPrizeAccepted();
    }
}

// Builds the object tree and then fills in the component's references. The component sits on the
// holder rather than on the window, because the window gets switched off while the component must
// still answer ShowPrizeWindow and run FadeIn. levelManager and canvasGroup are not set here;
// Awake looks them up.
ChestPrizeUI* ChestPrizeUI::Build(engine::ui::Canvas& hud) {
    namespace ui = engine::ui;
    const ui::UiTheme& theme = ui::UiTheme::Default();
    engine::SceneObject& holder = ui::MakeRect(hud.Object(), "ChestPrize")->Object();
    holder.GetComponent<ui::RectTransform>()->StretchToParent();

    engine::SceneObject& window = ui::MakeRect(holder, "ChestPrizePanel")->Object();
    window.GetComponent<ui::RectTransform>()->StretchToParent();
    ui::MakeBackdrop(window);
    ui::Image* panel = ui::MakePanel(window, "Panel");
    panel->GetComponent<ui::RectTransform>()->CentreOn({0.5f, 0.5f}, {820, 660});
    ui::Text* title = ui::MakeText(panel->Object(), UiText("Chest_Title"), theme.titleSize, "Title");
    title->bold = true;
    title->color = theme.accent;
    title->GetComponent<ui::RectTransform>()->CentreOn({0.5f, 0.14f}, {740, 100});
    ui::Image* glow = ui::MakeImage(panel->Object(), "Glow", engine::Color{1, 0.8f, 0.3f, 0.18f});
    glow->cornerRadius = 150;
    // The glow and the icon are decoration, so they must not catch clicks.
    glow->raycastTarget = false;
    glow->GetComponent<ui::RectTransform>()->CentreOn({0.5f, 0.42f}, {270, 270});
    ui::Image* icon = ui::MakeImage(panel->Object(), "PrizeIcon", engine::Color::White());
    icon->raycastTarget = false;
    icon->GetComponent<ui::RectTransform>()->CentreOn({0.5f, 0.42f}, {210, 210});
    // Starts empty; ShowPrizeWindow writes either the skin's name or the coin amount into it.
    ui::Text* amount = ui::MakeText(panel->Object(), "", theme.labelSize * 1.3f, "PrizeAmount");
    amount->bold = true;
    amount->color = engine::Color{1, 0.88f, 0.4f, 1};
    amount->GetComponent<ui::RectTransform>()->CentreOn({0.5f, 0.67f}, {740, 80});
    ui::Button* ok = ui::MakeButton(panel->Object(), UiText("Common_Ok"));
    ok->Object().SetName("OkButton");
    ok->GetComponent<ui::RectTransform>()->CentreOn({0.5f, 0.85f}, {360, 110});
    window.AddComponent<SelectOnEnable>()->target = &ok->Object();

    auto* prize = holder.AddComponent<ChestPrizeUI>();
    prize->chestPrizePanel = &window;
    prize->okButton = ok;
    prize->prizeIcon = icon;
    prize->prizeAmountText = amount;
    prize->coinsSprite = content::CoinUi();
    prize->allCharacters = CharacterCatalog::All();
    return prize;
}

}  // namespace game
