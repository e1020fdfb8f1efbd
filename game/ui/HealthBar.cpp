/*
 * Passes health figures to the slider, the maximum before the value so that the value is set
 * against the new range; without a slider both calls do nothing.
 */
#include "game/ui/HealthBar.h"

#include "engine/ui/Slider.h"

namespace game {

void HealthBar::SetMaxHealth(int health) {
    engine::ui::Slider* s = slider.Get();
    if (!s) return;
    s->SetMaxValue(static_cast<float>(health));
    s->SetValue(static_cast<float>(health));
}

void HealthBar::SetHealth(int health) {
    if (engine::ui::Slider* s = slider.Get()) s->SetValue(static_cast<float>(health));
}

}  // namespace game
