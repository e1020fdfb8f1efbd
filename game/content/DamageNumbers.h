#pragma once
// The look of floating damage numbers: white "-N" in chunky strokes with a dark outline.
#include "engine/render/Sprite.h"

namespace game::content {

inline constexpr int kDamageNumberSortingOrder = 500;  // above every creature

// "-N", drawn once per amount and cached.
engine::render::Sprite DamageNumberSprite(int amount);

}  // namespace game::content
