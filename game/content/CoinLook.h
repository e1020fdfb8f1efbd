#pragma once
// The coin, as the shop, the chest's prize window and the coin counters show it.
#include <memory>

#include "engine/render/Sprite.h"

namespace engine::ui {
class UiSprite;
}

namespace game::content {

engine::render::Sprite CoinSprite();
// The same picture for the UI, made once.
const std::shared_ptr<engine::ui::UiSprite>& CoinUi();

}  // namespace game::content
