#include "game/ui/ShieldBarResizer.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace game {

void ShieldBarResizer::Start() {
    if (engine::ui::RectTransform* rt = shieldBarTransform.Get()) originalWidth = rt->sizeDelta.x;
    UpdateShieldBarSize();
}

void ShieldBarResizer::UpdateShieldBarSize() {
    if (engine::ui::RectTransform* rt = shieldBarTransform.Get()) {
        const float oldWidth = rt->sizeDelta.x;
        const float newWidth = originalWidth * kWidthFactor;
        rt->sizeDelta.x = newWidth;
        // The bar is placed by its pivot (the centre: half the change); moving it by the
        // pivot's share of the change keeps the left end put.
        rt->anchoredPosition.x += (newWidth - oldWidth) * rt->pivot.x;
    }
    if (engine::ui::Slider* s = shieldBarSlider.Get()) s->SetMaxValue(kShieldHealth);
}

}  // namespace game
