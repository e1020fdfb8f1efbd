#pragma once
// The coin, as the shop, the chest's prize window and the coin counters show it.
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine::ui {
class UiSprite;
}

namespace game::content {

engine::render::Sprite CoinSprite();
// A square tile of faint coins on the shop's dusk colour, seamless on every side, for a
// background that scrolls.
engine::render::Sprite CoinPatternSprite();
// The same picture for the UI, made once.
const std::shared_ptr<engine::ui::UiSprite>& CoinUi();
// A treasure offer's picture: "pouch" (a small bag of coins), "chest" (a chest spilling coins),
// "hoard" (a heap of coins); anything else shows a single coin.
std::shared_ptr<engine::ui::UiSprite> OfferPictureUi(std::string_view kind);

}  // namespace game::content
