/*
 * Scales the bar from the width read at start, not from its current width, so repeated changes do
 * not compound: a designed 400 becomes 600 at 150 health and 400 again at 100. Start has to read
 * that width before its first resize. The slider's maximum follows, but its value is not set here.
 */
#include "game/ui/HealthBarResizer.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

void HealthBarResizer::Start() {
    if (engine::ui::RectTransform* rt = healthBarTransform.Get()) originalWidth = rt->sizeDelta.x;
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance())
        maxHealthConnection_ = stats->OnMaxHealthChanged.Connect([this] { UpdateHealthBarSize(); });
    UpdateHealthBarSize();
}

void HealthBarResizer::UpdateHealthBarSize() {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (!stats) return;
    const float maxHealth = static_cast<float>(stats->maxHealth);
    if (engine::ui::RectTransform* rt = healthBarTransform.Get())
        rt->sizeDelta.x = originalWidth * (maxHealth / kHealthPerDesignedWidth);
    if (engine::ui::Slider* s = healthBarSlider.Get()) s->SetMaxValue(maxHealth);
}

}  // namespace game
