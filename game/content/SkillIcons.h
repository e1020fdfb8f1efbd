#pragma once
// The pictures of the 41 level-up skills, one procedural recipe per icon key (Skill::GetIcon).
// Each family of skills shares a background colour (health red, movement green, shots orange,
// dogs brown, shields blue, clouds and creatures violet, honey amber, mint, shadows, birds
// sky blue) and each skill has its own emblem, so cards read at a glance even when small.
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine::ui {
class UiSprite;
}

namespace game::content {

inline constexpr int kSkillIconPixels = 160;

// Every icon key that has a recipe.
std::span<const std::string_view> SkillIconKeys();
bool HasSkillIcon(std::string_view key);
// The icon of a key; an unknown key gets a plain question-mark card.
engine::render::Sprite SkillIconSprite(std::string_view key);
// The same picture for the UI, made once per key.
std::shared_ptr<engine::ui::UiSprite> SkillIconUi(std::string_view key);

}  // namespace game::content
