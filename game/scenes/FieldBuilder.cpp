/*
 * Lays out a rectangular field centred on its root object: a sheet of ground tiles and a border
 * that is both seen and solid. BuildGround and BuildBoundary each build one parent object from the
 * field's half size and return it, so the two must be given the same half size to match. Both take
 * their variety from TileHash, which depends on nothing but its two integers, so a field of the
 * same size and theme gets the same arrangement each time. BuildBoundary also puts its object on
 * the layer that WallLayer finds or names.
 */
#include "game/scenes/FieldBuilder.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ArenaLook.h"
#include "game/content/HeroLook.h"

namespace game::scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr float kStoneSpacing = 0.9f;  // world units between border stones
constexpr Vec2 kGroundMargin{5, 3};    // world units of ground past the field
// The walls are solid this deep behind the field's edge: whatever one step carries into them
// (a dashing hero, an insect shoved by the crowd) is pushed back inside, never through, with no
// swept collision.
constexpr float kWallDepth = 2;  // world units

// Tile coordinates run negative, so they are cast to unsigned first: the products then wrap
// instead of overflowing a signed int. The shifts fold high bits into the low ones, which the
// callers read by remainder and by single bits.
std::uint32_t TileHash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// Rounding the count up keeps the gap at or under kStoneSpacing: a side of 20.6 units gives 22.9,
// so 23 stones about 0.896 apart. The stone at the far end is left out, since i never reaches
// count. A side of zero length gives count 0, and the loop with its division does not run.
void PlaceStones(SceneObject& root, Vec2 from, Vec2 to, int& serial, const content::GroundTheme& theme) {
    const float length = Vec2::Distance(from, to);
    const int count = static_cast<int>(std::ceil(length / kStoneSpacing));
    for (int i = 0; i < count; ++i) {
        const Vec2 p = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(count));
        const std::uint32_t h = TileHash(serial++, 77);
        SceneObject* stone = engine::CreateObject("Stone");
        stone->GetTransform().SetParent(&root.GetTransform(), false);
        stone->GetTransform().SetLocalPosition({p.x, p.y, 0});
        // The scale runs from 0.9 to about 1.15 (0.9 + 99 / 400). A negative x scale mirrors the
        // stone, chosen by bit 7 of the hash.
        const float s = 0.9f + static_cast<float>(h % 100) / 400.0f;
        stone->GetTransform().SetLocalScale({(h >> 7) & 1 ? -s : s, s, 1});
        stone->AddComponent<engine::render::SpriteRenderer>(content::BorderPieceSprite(theme, static_cast<int>(h % 4)));
    }
}

}  // namespace

// The lookup by name comes first, so later calls get the layer defined by the first one. Otherwise
// the first unnamed layer from 12 up is claimed; if they all have names, the result is layer 0.
int WallLayer() {
    int layer = engine::Layers::NameToLayer("Walls");
    if (layer >= 0) return layer;
    for (int l = 12; l < engine::Layers::kCount; ++l) {
        if (engine::Layers::LayerToName(l).empty()) {
            engine::Layers::Define(l, "Walls");
            return l;
        }
    }
    return 0;
}

SceneObject* BuildGround(engine::Engine& engine, Vec2 half, const content::GroundTheme& theme, bool darkenOutside) {
    SceneObject* root = engine.CreateObject("Ground");
    const float tile = content::kGroundTileSize;
    // Tiles are counted outwards from the centre and rounded up, so the margin is covered in full.
    // With a half width of 20 and a tile size of 2, for example, 25 / 2 gives 13, and x runs from
    // -13 to 12.
    const int nx = static_cast<int>(std::ceil((half.x + kGroundMargin.x) / tile));
    const int ny = static_cast<int>(std::ceil((half.y + kGroundMargin.y) / tile));
    const Color inside = Color::White();
    const Color outside = darkenOutside ? Color{0.72f, 0.72f, 0.72f, 1} : inside;
    for (int y = -ny; y < ny; ++y) {
        for (int x = -nx; x < nx; ++x) {
            // The half-tile shift puts the seam between tiles -1 and 0 on the centre line, which
            // keeps the sheet symmetrical.
            const Vec2 centre{(static_cast<float>(x) + 0.5f) * tile, (static_cast<float>(y) + 0.5f) * tile};
            SceneObject* t = engine.CreateObject("Tile");
            t->GetTransform().SetParent(&root->GetTransform(), false);
            t->GetTransform().SetLocalPosition({centre.x, centre.y, 0});
            const std::uint32_t h = TileHash(x, y);
            auto* sr = t->AddComponent<engine::render::SpriteRenderer>(
                content::GroundTileSprite(theme, static_cast<int>(h % content::kGroundTileVariants)));
            sr->SetSortingLayer(content::kGroundSortingLayer);
            if (theme.mirrorTiles) {
                sr->SetFlipX((h >> 8) & 1);
                sr->SetFlipY((h >> 9) & 1);
            }
            // The tile's centre decides, so a tile that straddles the edge takes one shade as a
            // whole.
            const bool beyond = std::fabs(centre.x) > half.x || std::fabs(centre.y) > half.y;
            sr->SetColor(beyond ? outside : inside);
        }
    }
    return root;
}

SceneObject* BuildBoundary(engine::Engine& engine, Vec2 h, const char* name, const content::GroundTheme& theme) {
    SceneObject* walls = engine.CreateObject(name);
    walls->SetTag("Obstacle");
    walls->SetLayer(WallLayer());
    // The field's outline, for the camera's limits; a trigger, as the solid part is below.
    walls->AddComponent<engine::EdgeCollider2D>(
        std::vector<Vec2>{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}})->SetIsTrigger(true);
    // The inner face of each box lies on the field's edge, and the top and bottom boxes are longer
    // by d at both ends to close the corners. For a half size of 20 by 12, the top box is 44 by 2
    // around y = 13, covering y 12 to 14 and x -22 to 22.
    const float d = kWallDepth;
    const struct {
        Vec2 centre, size;
    } sides[] = {{{0, h.y + d / 2}, {2 * (h.x + d), d}},
                 {{0, -h.y - d / 2}, {2 * (h.x + d), d}},
                 {{h.x + d / 2, 0}, {d, 2 * h.y}},
                 {{-h.x - d / 2, 0}, {d, 2 * h.y}}};
    for (const auto& side : sides) walls->AddComponent<engine::BoxCollider2D>(side.size, side.centre);
    const float o = 0.3f;  // stones sit just outside the line
    // One counter runs through all four sides, so each stone hashes its own number and no side
    // restarts the pattern.
    int serial = 0;
    // The sides run head to tail around the field. Each leaves out its end point, which is the
    // next one's start, so every corner gets exactly one stone.
    PlaceStones(*walls, {-h.x - o, h.y + o}, {h.x + o, h.y + o}, serial, theme);
    PlaceStones(*walls, {h.x + o, h.y + o}, {h.x + o, -h.y - o}, serial, theme);
    PlaceStones(*walls, {h.x + o, -h.y - o}, {-h.x - o, -h.y - o}, serial, theme);
    PlaceStones(*walls, {-h.x - o, -h.y - o}, {-h.x - o, h.y + o}, serial, theme);
    return walls;
}

}  // namespace game::scenes
