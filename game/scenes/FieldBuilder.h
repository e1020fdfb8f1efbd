#pragma once
// The ground and the walled boundary shared by the Arena and the story levels.
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "game/content/GroundThemes.h"

namespace game::scenes {

// The physics layer of walls ("Walls"), named on first use.
int WallLayer();

// Ground tiles over the field (half size in world units) and a margin past it, so a wide
// phone screen at the edge never shows the void; mirrored variants break up the repetition.
// With darkenOutside the tiles beyond the field are shaded, so the edge reads at a glance.
engine::SceneObject* BuildGround(engine::Engine& engine, engine::Vec2 halfSize,
                                 const content::GroundTheme& theme = content::MeadowTheme(), bool darkenOutside = false);

// An edge loop around the field on the wall layer, tagged "Obstacle", with the theme's border
// pieces (stones, reeds, ice...) just outside it so the field inside keeps its full size.
engine::SceneObject* BuildBoundary(engine::Engine& engine, engine::Vec2 halfSize, const char* name = "Boundary",
                                   const content::GroundTheme& theme = content::MeadowTheme());

}  // namespace game::scenes
