#pragma once
// A coins counter: writes the stored coins into its text on creation and on request.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

class CurrencyDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::Text> coinsText;

    void Start() override;
    void UpdateCoinsDisplay();
};

}  // namespace game
