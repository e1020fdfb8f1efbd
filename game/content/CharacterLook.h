#pragma once
// The pictures of the playable characters and their skins, drawn from recipes: a body kind
// ("ember" a round fire spirit, "frost" an ice sprite with a crystal crest, "scratch" a scrappy
// cat-like critter), repainted by the skin's three colours, with one accessory on top. The
// same drawing serves the level (about one unit tall, like every hero), the selection screen's
// big picture and the skin button's icon, so what the player buys is what walks in the level.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class UiSprite;
}

namespace game::content {

struct SkinLook {
    std::string body = "ember";   // ember | frost | scratch
    engine::Color primary{1, 0.55f, 0.12f, 1};    // the body's main colour
    engine::Color secondary{1, 0.9f, 0.35f, 1};   // its light heart, belly or crest
    engine::Color accent{0.93f, 0.27f, 0.08f, 1}; // rim, markings and accessory
    std::string accessory = "none";  // none | bow | crown | scarf | horns | stripes | mask
};

bool IsKnownBody(const std::string& body);
bool IsKnownAccessory(const std::string& accessory);

// The level's body sprite, with the same pivot and size as the default hero's.
engine::render::Sprite CharacterBodySprite(const std::string& skinName, const SkinLook& look);
// The selection screen's big picture and the skin button's icon.
std::shared_ptr<engine::ui::UiSprite> CharacterPreviewUi(const std::string& skinName, const SkinLook& look);
std::shared_ptr<engine::ui::UiSprite> CharacterIconUi(const std::string& skinName, const SkinLook& look);
// A soft backdrop behind a character on the selection screen.
std::shared_ptr<engine::ui::UiSprite> CharacterBackdropUi(const std::string& characterId, engine::Color top,
                                                          engine::Color bottom);
// The hero's "Idle" and "Run" clips showing this body (the same poses and events).
engine::render::ClipPtr CharacterIdleClip(const std::string& skinName, const SkinLook& look);
engine::render::ClipPtr CharacterRunClip(const std::string& skinName, const SkinLook& look);

}  // namespace game::content
