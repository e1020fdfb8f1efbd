#pragma once
// The treasure panel: the coin offers, one button each, built from the offer list when the
// panel is created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/meta/CurrencyOfferData.h"

namespace game {

class TreasureShopUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> offersContainer;
    engine::ObjectTemplate offerButtonPrefab;
    std::vector<CurrencyOfferData> offers;  // display order

    void Start() override { LoadOffers(); }
    void LoadOffers();
};

}  // namespace game
