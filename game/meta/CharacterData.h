#pragma once
// The records of the playable characters and their skins, read from the catalogue
// (assets/characters/characters.json). A character's pictures and clips are drawn from its
// look recipe; each skin repaints that look and adds one accessory. Reading a catalogue keeps
// the recipes; the pictures are painted from them once the catalogue is known to be good.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/render/Sprite.h"
#include "game/content/CharacterLook.h"

namespace engine::ui {
class UiSprite;
}

namespace game {

enum class WeaponType { Fireball = 0, IceSword = 1, Claws = 2 };
enum class UnlockType { Default = 0, LevelBased = 1, Purchase = 2 };

struct SkinData {
    std::string skinName;  // the store key; skins that share a name share their owned state
    int price = 0;         // coins
    bool isUnlocked = false;  // a copy of the stored state, refreshed when a skin row is built
    content::SkinLook look;
    std::shared_ptr<engine::ui::UiSprite> icon;           // the skin button's picture
    std::shared_ptr<engine::ui::UiSprite> previewSprite;  // the selection screen's big picture
    engine::render::Sprite skinCharacterSprite;            // the body in a level
    engine::render::ClipPtr idleClip, runClip;

    const std::shared_ptr<engine::ui::UiSprite>& GetIdlePreviewSprite() const { return previewSprite; }
};

struct CharacterData {
    std::string characterId;
    std::string localizedName, localizedDescription;  // string-table entries; may be empty
    std::string defaultName, defaultDescription;
    std::shared_ptr<engine::ui::UiSprite> characterSprite;
    std::shared_ptr<engine::ui::UiSprite> backgroundSprite;  // may be null
    engine::Color backdropTop{0.4f, 0.4f, 0.5f, 1}, backdropBottom{0.1f, 0.1f, 0.15f, 1};
    std::vector<std::shared_ptr<SkinData>> availableSkins;   // the first is free
    engine::render::ClipPtr idleClip, runClip;
    WeaponType weaponType = WeaponType::Fireball;
    UnlockType unlockType = UnlockType::Default;
    int unlockLevel = 0;
    int price = 0;
};

using CharacterList = std::vector<std::shared_ptr<CharacterData>>;

}  // namespace game
