/*
 * Runs the coin offers of the treasure shop, from building their buttons to paying them out.
 * LoadOffers makes one button per offer and calls SetupOffer, which restores the stored progress
 * and wires the click to WatchAd. When the ads manager calls back, CountWatchedVideo adds one view
 * and either stores the new progress or pays through GrantReward and clears it. The count lives
 * both in currentAdViews and in Prefs, and the two are changed together.
 */
#include "game/meta/CurrencyOfferUI.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UI.h"
#include "game/levels/PrefsKeys.h"
#include "game/meta/AdsManager.h"
#include "game/meta/CharacterSelectionUI.h"
#include "game/meta/TreasureShopUI.h"
#include "game/ui/UiText.h"

namespace game {

using engine::Prefs;

// Without offer data a shared fallback key is used, so a key always exists.
std::string CurrencyOfferUI::ProgressKey() const {
    return keys::AdProgress(offerData ? std::string_view(offerData->id) : keys::AdProgressUnknownOffer);
}

// Binds the button to an offer. offerData must be set first, because ProgressKey and
// UpdateAdProgressUI read it. Null data leaves the picture, title and amount as they were.
void CurrencyOfferUI::SetupOffer(const CurrencyOfferData* data) {
    offerData = data;
    if (offerImage && data) {
        offerImage->sprite = data->offerImage;
        offerImage->preserveAspect = true;
    }
    if (offerTitle && data) offerTitle->SetText(UiTextOr("Offer_" + data->id, data->offerName));
    if (offerAmount && data) offerAmount->SetText("+" + std::to_string(data->currencyAmount));
    if (adIcon) adIcon->SetActive(true);
    currentAdViews = Prefs::GetInt(ProgressKey(), 0);
    UpdateAdProgressUI();
    if (buyButton) {
        // Setup may run again on the same button; without this, one click would start several
        // videos.
        buyButton->onClick.RemoveAllListeners();
        buyButton->onClick.AddListener([this] { WatchAd(); });
    }
}

void CurrencyOfferUI::UpdateAdProgressUI() {
    const int required = offerData ? offerData->RequiredViews() : 1;
    if (offerPrice) offerPrice->SetText(std::to_string(currentAdViews) + "/" + std::to_string(required));
}

void CurrencyOfferUI::WatchAd() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) ads = Object().GetEngine().FindObjectOfType<AdsManager>();
    if (!ads) {
        engine::Log::Error("❌ AdsManager не найден в сцене");
        return;
    }
    // The callback can arrive after this button is gone, for example when LoadOffers has rebuilt
    // the list. The Ref then gives null and the view is not counted, where a plain this would
    // dangle.
    engine::Ref<CurrencyOfferUI> self = this;
    ads->ShowRewardedAd([self] {
        if (CurrencyOfferUI* offer = self.Get()) offer->CountWatchedVideo();
    });
}

void CurrencyOfferUI::CountWatchedVideo() {
    const int required = offerData ? offerData->RequiredViews() : 1;
    const std::string name = offerData ? offerData->id : std::string(keys::AdProgressUnknownOffer);
    // The counter stops at INT_MAX instead of overflowing.
    currentAdViews = currentAdViews >= INT_MAX - 1 ? INT_MAX : currentAdViews + 1;
    engine::Log::Info("✅ [" + name + "] просмотр " + std::to_string(currentAdViews) + "/" + std::to_string(required));
    // With 3 views required and 2 stored, this video makes 3: the coins are paid and the text
    // returns to 0/3. With 1 stored it becomes 2, which is saved and shown as 2/3.
    if (currentAdViews >= required) {
        // The payment and the cleared progress are one store write: a crash between the two
        // could otherwise pay the offer again after one more video.
        GrantReward();
        Prefs::DeleteKey(ProgressKey());
        currentAdViews = 0;
    } else {
        Prefs::SetInt(ProgressKey(), currentAdViews);
    }
    Prefs::Save();
    if (CharacterSelectionUI* screen = Object().GetEngine().FindObjectOfType<CharacterSelectionUI>()) screen->UpdateCoinsDisplay();
    UpdateAdProgressUI();
}

// Adds the coins to the store but does not save; CountWatchedVideo does that together with the
// progress. The sum is 64-bit and clamped, so a very large balance stays at INT_MAX.
void CurrencyOfferUI::GrantReward() {
    if (!offerData) return;
    const long long coins = static_cast<long long>(Prefs::GetInt(keys::Coins, keys::CoinsDefault)) + offerData->currencyAmount;
    Prefs::SetInt(keys::Coins, static_cast<int>(std::clamp<long long>(coins, 0, INT_MAX)));
    engine::Log::Info("💰 [" + offerData->id + "] выдано " + std::to_string(offerData->currencyAmount) + " монет");
}

// Replaces the container's children with one button per offer. The old ones are removed first, so
// a repeated call does not append a second set.
void TreasureShopUI::LoadOffers() {
    if (!offersContainer || !offerButtonPrefab) {
        engine::Log::Error("TreasureShopUI: the offers container or the offer-button template is not set");
        return;
    }
    engine::Engine& e = Object().GetEngine();
    const auto& children = offersContainer->GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) e.Destroy(&(*it)->Owner());
    if (offers.empty()) {
        engine::Log::Warning("ℹ️ TreasureShopUI: список offers пуст");
        return;
    }
    for (const CurrencyOfferData& offer : offers) {
        engine::SceneObject* o = engine::Instantiate(offerButtonPrefab, {}, 0, &offersContainer->GetTransform());
        CurrencyOfferUI* ui = o ? o->GetComponent<CurrencyOfferUI>() : nullptr;
        if (!ui) {
            engine::Log::Error("TreasureShopUI: the offer-button template has no CurrencyOfferUI (" + offer.id + ")");
            continue;
        }
        // The button keeps this pointer into the offers vector. Adding or removing offers may move
        // the elements, so LoadOffers has to run again after such a change.
        ui->SetupOffer(&offer);
    }
}

}  // namespace game
