#pragma once
// A coin offer of the treasure shop: coins paid once enough rewarded videos were watched for it.
// The offers are data (assets/shop/offers.json); `id` keys the stored progress.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class UiSprite;
}

namespace game {

struct CurrencyOfferData {
    std::string id;         // the offer's own name: its progress key and its name in the log
    std::string offerName;  // the title shown
    std::shared_ptr<engine::ui::UiSprite> offerImage;
    int currencyAmount = 0;  // coins
    int requiredAdViews = 1;  // below 1 counts as 1

    int RequiredViews() const { return requiredAdViews < 1 ? 1 : requiredAdViews; }

    // The shipped offers; a bad row is reported with the file and field and left out.
    static std::vector<CurrencyOfferData> LoadShipped();
    static std::vector<CurrencyOfferData> Parse(std::string_view text, std::string_view file);
};

}  // namespace game
