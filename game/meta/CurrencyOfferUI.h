#pragma once
// One offer of the treasure shop: its picture, title and video progress ("2/3"); its button
// plays a rewarded video and counts it, and the last video needed pays the coins.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/meta/CurrencyOfferData.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class CurrencyOfferUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> offerImage;
    engine::Ref<engine::ui::Text> offerTitle;
    engine::Ref<engine::ui::Text> offerPrice;  // the progress
    engine::Ref<engine::ui::Text> offerAmount;  // the coins it pays
    engine::Ref<engine::SceneObject> adIcon;
    engine::Ref<engine::ui::Button> buyButton;
    const CurrencyOfferData* offerData = nullptr;  // owned by the shop
    int currentAdViews = 0;

    std::string ProgressKey() const;
    void SetupOffer(const CurrencyOfferData* data);
    void WatchAd();
    // One watched (or free) video: counts it, and pays when it was the last one needed.
    void CountWatchedVideo();
    void GrantReward();
    void UpdateAdProgressUI();
};

}  // namespace game
