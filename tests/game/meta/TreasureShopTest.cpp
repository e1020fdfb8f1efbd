// The treasure shop's offers over the real ads manager: progress per offer, the payment, and
// a crash in the middle of a payment.
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UI.h"
#include "game/levels/PrefsKeys.h"
#include "game/meta/AdsManager.h"
#include "game/meta/AdsSetup.h"
#include "game/meta/CharacterSelectionUI.h"
#include "game/meta/CurrencyOfferUI.h"
#include "game/meta/TreasureShopUI.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
using game::CurrencyOfferUI;
namespace keys = game::keys;

class TreasureShop : public testing_support::TestWorld {
protected:
    std::vector<CurrencyOfferUI*> cards;

    // The shop as the game ships it; `ads` picks the simulated service.
    void Open(const char* ads) {
        InstallGame();
        game::InstallAds(engine(), ads);
        StepFrames(60);  // the service starts and loads a video
        engine().Scenes().LoadSceneImmediately("CharacterSelection");
        StepFrames(2);
        cards = engine().FindObjectsOfType<CurrencyOfferUI>(true);
        ASSERT_EQ(cards.size(), 3u) << "the offers are built with the screen, before their tab is shown";
        engine().FindObjectOfType<game::CharacterSelectionUI>()->SwitchPanel(false);
    }
    CurrencyOfferUI* Offer(const char* id) {
        for (CurrencyOfferUI* c : cards)
            if (c->offerData && c->offerData->id == id) return c;
        return nullptr;
    }
    std::string Progress(CurrencyOfferUI* c) { return c->offerPrice->GetText(); }
};

TEST_F(TreasureShop, OffersCountVideosAndPayOnTheLastOne) {
    Open("not-ready");  // every press is a free video
    CurrencyOfferUI* pouch = Offer("SmallPouch");
    CurrencyOfferUI* chest = Offer("CoinChest");
    ASSERT_TRUE(pouch && chest);
    EXPECT_EQ(Progress(pouch), "0/1");
    pouch->buyButton->Press();
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 150);
    EXPECT_EQ(Progress(pouch), "0/1") << "a one-video offer pays every time";

    const char* expected[] = {"1/3", "2/3", "0/3"};
    for (const char* text : expected) {
        chest->buyButton->Press();
        EXPECT_EQ(Progress(chest), text);
    }
    EXPECT_TRUE(log().Contains("✅ [CoinChest] просмотр 3/3"));
    EXPECT_TRUE(log().Contains("💰 [CoinChest] выдано 600 монет"));
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 750);
    EXPECT_FALSE(Prefs::HasKey(keys::AdProgress("CoinChest")));
}

TEST_F(TreasureShop, AVideoClosedEarlyCountsNothing) {
    Open("close");
    CurrencyOfferUI* chest = Offer("CoinChest");
    chest->buyButton->Press();
    StepFrames(300);
    EXPECT_EQ(Progress(chest), "0/3");
    EXPECT_EQ(Prefs::GetInt(keys::AdProgress("CoinChest"), 0), 0);
}

TEST_F(TreasureShop, ProgressSurvivesARestartAndACrashMidPaymentNeverPaysTwice) {
    Open("not-ready");
    CurrencyOfferUI* chest = Offer("CoinChest");
    chest->buyButton->Press();
    chest->buyButton->Press();
    Restart();
    EXPECT_EQ(Prefs::GetInt(keys::AdProgress("CoinChest")), 2) << "the progress is stored";

    // The paying video's write dies half-way: the store keeps the old state whole (two views,
    // no coins), so the next video pays once, not twice.
    Open("not-ready");
    chest = Offer("CoinChest");
    EXPECT_EQ(Progress(chest), "2/3");
    engine::files::InjectWriteFaultForTests(20);
    chest->buyButton->Press();
    engine::files::InjectWriteFaultForTests(-1);
    Restart();
    const int coins = Prefs::GetInt(keys::Coins, 0);
    const int views = Prefs::GetInt(keys::AdProgress("CoinChest"), 0);
    EXPECT_TRUE((coins == 0 && views == 2) || (coins == 600 && views == 0)) << coins << " coins, " << views << " views";
}

}  // namespace
