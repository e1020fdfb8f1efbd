// Procedural sprites on the CPU raster, and the sprite cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Render.h"
#include "engine/ui/UiSprite.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine;
using namespace engine::render;

TEST(PixelCanvasTest, ShapesAreSolidInsideClearOutsideAndSoftAtTheEdge) {
    struct Case {
        const char* what;
        void (*draw)(PixelCanvas&);
        Vec2 inside, outside, edge;  // pixel coordinates
    };
    const Case cases[] = {
        {"circle", [](PixelCanvas& c) { c.FillCircle({32, 32}, 20.5f, Color::White()); }, {32, 32}, {32, 55}, {32, 11}},
        {"ellipse", [](PixelCanvas& c) { c.FillEllipse({32, 32}, {24, 10.5f}, Color::White()); }, {50, 32}, {32, 45}, {32, 21}},
        {"polygon", [](PixelCanvas& c) { c.FillPolygon(std::vector<Vec2>{{10, 50.5f}, {32, 10}, {54, 50.5f}}, Color::White()); },
         {32, 40}, {10, 10}, {32, 50}},
        {"rounded rect", [](PixelCanvas& c) { c.FillRoundedRect({10, 20.5f}, {54, 44}, 8, Color::White()); }, {32, 32},
         {11, 21}, {32, 20}},
        {"line", [](PixelCanvas& c) { c.Line({10, 32}, {54, 32}, 7, Color::White()); }, {32, 32}, {32, 40}, {32, 35}},
        {"stroked circle", [](PixelCanvas& c) { c.StrokeCircle({32, 32}, 20, 5, Color::White()); }, {52, 32}, {32, 32},
         {54, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PixelCanvas canvas(64, 64);
        c.draw(canvas);
        EXPECT_FLOAT_EQ(canvas.PixelAt(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)).a, 1.0f);
        EXPECT_FLOAT_EQ(canvas.PixelAt(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)).a, 0.0f);
        // The pixel the edge passes through is partly covered: anti-aliased, not stair-stepped.
        const float edge = canvas.PixelAt(static_cast<int>(c.edge.x), static_cast<int>(c.edge.y)).a;
        EXPECT_GT(edge, 0.1f);
        EXPECT_LT(edge, 0.9f);
    }
}

TEST(PixelCanvasTest, GradientsRunBetweenTheirColours) {
    PixelCanvas c(64, 8);
    c.FillRoundedRect({0, 0}, {64, 8}, 0, Paint::Linear({0, 0}, {64, 0}, {1, 0, 0, 1}, {0, 0, 1, 1}));
    EXPECT_GT(c.PixelAt(1, 4).r, 0.95f);
    EXPECT_GT(c.PixelAt(62, 4).b, 0.95f);
    EXPECT_NEAR(c.PixelAt(32, 4).r, 0.5f, 0.03f);

    PixelCanvas r(64, 64);
    r.FillCircle({32, 32}, 30, Paint::Radial({32, 32}, 30, Color::White(), Color::Black()));
    EXPECT_GT(r.PixelAt(32, 32).r, 0.95f);
    EXPECT_LT(r.PixelAt(32, 60).r, 0.1f);
}

TEST(PixelCanvasTest, OutlineAndShadowGoBehindTheShape) {
    PixelCanvas c(64, 64);
    c.FillCircle({32, 32}, 16, Color{1, 1, 0, 1});
    c.Outline(Color::Black(), 3);
    // The shape keeps its colour; a dark ring appears just outside it; beyond it, nothing.
    EXPECT_GT(c.PixelAt(32, 32).g, 0.95f);
    EXPECT_GT(c.PixelAt(32, 32 + 17).a, 0.98f);
    EXPECT_LT(c.PixelAt(32, 32 + 17).r, 0.05f);
    EXPECT_FLOAT_EQ(c.PixelAt(32, 32 + 22).a, 0.0f);

    c.DropShadow({0, 6}, 2, {0, 0, 0, 0.5f});
    EXPECT_GT(c.PixelAt(32, 32).g, 0.95f);           // the front is untouched
    EXPECT_GT(c.PixelAt(32, 32 + 22).a, 0.2f);        // the shadow shows below
    EXPECT_FLOAT_EQ(c.PixelAt(32, 32 - 24).a, 0.0f);  // and not above
}

// The outline as first written: every pixel scans the whole disc around it. Slow, plainly right,
// and the picture every sprite was tuned against.
std::vector<std::uint8_t> DiscScanOutline(const PixelCanvas& canvas, Color colour, float width) {
    const int w = canvas.Width(), h = canvas.Height();
    const std::vector<std::uint8_t>& px = canvas.Pixels();
    const int reach = static_cast<int>(std::ceil(width + 1));
    std::vector<std::uint8_t> out = px;
    auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    const float a = px[(static_cast<size_t>(sy) * w + sx) * 4 + 3] / 255.0f;
                    if (a <= 0) continue;
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    best = std::max(best, a * math::Clamp01(width + 0.5f - d));
                }
            const float ba = best * colour.a;
            if (ba <= 0) continue;
            std::uint8_t* p = &out[(static_cast<size_t>(y) * w + x) * 4];
            const float fa = p[3] / 255.0f, oa = fa + ba * (1 - fa);
            auto mix = [&](std::uint8_t& d, float b) { d = toByte(((d / 255.0f) * fa + b * ba * (1 - fa)) / oa); };
            mix(p[0], colour.r);
            mix(p[1], colour.g);
            mix(p[2], colour.b);
            p[3] = toByte(oa);
        }
    return out;
}

TEST(PixelCanvasTest, OutlineMatchesTheDiscScanPixelForPixel) {
    struct Case {
        const char* what;
        void (*draw)(PixelCanvas&);
    };
    // Soft edges, a translucent fill, thin strokes, shapes touching the border, and specks.
    const Case shapes[] = {
        {"circle", [](PixelCanvas& c) { c.FillCircle({20, 22}, 11.3f, Color{1, 0.6f, 0.2f, 1}); }},
        {"translucent ellipse", [](PixelCanvas& c) { c.FillEllipse({24, 20}, {15, 6}, Color{0.3f, 0.8f, 1, 0.45f}, 30); }},
        {"legs", [](PixelCanvas& c) {
             c.Line({4, 4}, {40, 30}, 1.5f, Color::White());
             c.Polyline(std::vector<Vec2>{{2, 40}, {20, 30}, {30, 44}}, 2.2f, Color{0.1f, 0.9f, 0.2f, 0.8f});
         }},
        {"at the border", [](PixelCanvas& c) { c.FillRoundedRect({-4, 30}, {22, 52}, 5, Color::White()); }},
        {"specks", [](PixelCanvas& c) {
             c.FillCircle({8, 8}, 0.7f, Color::White());
             c.FillCircle({38, 12}, 1.4f, Color{1, 1, 1, 0.3f});
             c.FillPolygon(std::vector<Vec2>{{30, 30}, {44, 34}, {33, 46}}, Color{0.5f, 0.2f, 0.9f, 1});
         }},
    };
    const float widths[] = {0.4f, 1, 1.5f, 2, 2.5f, 3, 4, 5, 6.7f, 10};
    for (const Case& shape : shapes)
        for (float width : widths) {
            PixelCanvas c(48, 48);
            shape.draw(c);
            const Color ink{0.1f, 0.05f, 0.08f, 0.9f};
            const std::vector<std::uint8_t> expected = DiscScanOutline(c, ink, width);
            c.Outline(ink, width);
            EXPECT_EQ(c.Pixels(), expected) << shape.what << ", width " << width;
        }
}

// The outline's cover at a pixel is its strongest neighbour within the width (by alpha), fading
// over the last half pixel; the ring is laid behind the shape. Checked pixel by pixel against
// that definition, for shapes touching the edges, soft edges and fractional widths.
TEST(PixelCanvasTest, TheOutlineIsTheStrongestNeighbourWithinItsWidth) {
    for (const float width : {1.0f, 2.5f, 6.0f}) {
        PixelCanvas c(48, 40);
        c.FillCircle({6, 8}, 9, Color{1, 0, 0, 1});                   // cut by two edges
        c.FillEllipse({30, 24}, {10, 5}, Color{0, 1, 0, 0.5f}, 30);   // half transparent
        c.FillRoundedRect({36, 2}, {47, 12}, 3, Color{0, 0, 1, 1});   // on the right edge
        const std::vector<std::uint8_t> before = c.Pixels();
        c.Outline(Color::Black(), width);
        const int reach = static_cast<int>(std::ceil(width + 1));
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                float cover = 0;
                for (int sy = std::max(0, y - reach); sy <= std::min(c.Height() - 1, y + reach); ++sy)
                    for (int sx = std::max(0, x - reach); sx <= std::min(c.Width() - 1, x + reach); ++sx) {
                        const float a = before[(static_cast<size_t>(sy) * 48 + static_cast<size_t>(sx)) * 4 + 3] / 255.0f;
                        const float d = std::sqrt(static_cast<float>((sx - x) * (sx - x) + (sy - y) * (sy - y)));
                        cover = std::max(cover, a * std::clamp(width + 0.5f - d, 0.0f, 1.0f));
                    }
                const size_t i = (static_cast<size_t>(y) * 48 + static_cast<size_t>(x)) * 4;
                const float shapeA = before[i + 3] / 255.0f;
                const float expectedA = shapeA + cover * (1 - shapeA);  // the ring behind the shape
                ASSERT_NEAR(c.PixelAt(x, y).a, expectedA, 1.0f / 255 + 1e-4f) << "width " << width << " at " << x << "," << y;
            }
    }
}

TEST(PixelCanvasTest, EyesLookWhereTheyAreTold) {
    PixelCanvas c(64, 32);
    c.Eyes({32, 16}, 24, 8, {1, 0});
    // Each pupil is shifted right: dark right of the eye centre, white on its left.
    for (int eyeX : {20, 44}) {
        EXPECT_LT(c.PixelAt(eyeX + 3, 16).r, 0.2f);
        EXPECT_GT(c.PixelAt(eyeX - 6, 16).r, 0.9f);
    }
}

TEST(PixelCanvasTest, SilhouetteKeepsTheShapeAndDropsTheColour) {
    PixelCanvas c(16, 16);
    c.FillCircle({8, 8}, 6, Color{0.2f, 0.4f, 0.6f, 1});
    PixelCanvas s = c.Silhouette();
    EXPECT_EQ(s.PixelAt(8, 8), Color::White());
    EXPECT_FLOAT_EQ(s.PixelAt(0, 0).a, 0.0f);
    EXPECT_FLOAT_EQ(s.PixelAt(8, 2).a, c.PixelAt(8, 2).a);
}

class SpriteCacheTest : public testing_support::TestWorld {
protected:
    void TearDown() override {
        SpriteCache::Clear();
        TestWorld::TearDown();
    }
};

TEST_F(SpriteCacheTest, ARecipeIsDrawnOnceWhenFirstLookedAtAndFoundByName) {
    int draws = 0;
    SpriteRecipe recipe{"test.crystal", 40, 60, {0.5f, 0.0f}, 80, [&](PixelCanvas& c) {
                            ++draws;
                            c.FillPolygon(std::vector<Vec2>{{20, 2}, {38, 30}, {20, 58}, {2, 30}}, Color{0.3f, 0.9f, 1, 1});
                        }};
    Sprite a = SpriteCache::Get(recipe);
    Sprite b = SpriteCache::Get(recipe);
    // Its size is known, and a UI picture of it can be made, before anything is painted.
    EXPECT_EQ(a.PixelWidth(), 40);
    std::shared_ptr<ui::UiSprite> icon = ui::UiSprite::FromRenderSprite(a);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Height(), 60);
    EXPECT_EQ(draws, 0);
    EXPECT_GT(b.Pixels()->PixelAt(20, 30).a, 0.99f);
    EXPECT_EQ(draws, 1);
    ASSERT_NE(icon->Surface(), nullptr);  // the UI copy takes the same painting
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(SpriteCache::Find("test.crystal"), a);
    EXPECT_FALSE(SpriteCache::Find("test.unknown"));
    EXPECT_FLOAT_EQ(a.WorldSize().x, 0.5f);
    EXPECT_FLOAT_EQ(a.WorldSize().y, 0.75f);
    EXPECT_EQ(a.Pivot(), Vec2(0.5f, 0.0f));
    EXPECT_FALSE(a.HasNativeTexture());  // headless: pixels only
    EXPECT_GT(a.Pixels()->PixelAt(20, 30).a, 0.99f);

    // A UI copy of a sprite nothing else holds paints it when the copy is first needed.
    std::shared_ptr<ui::UiSprite> alone;
    {
        PixelCanvas canvas(4, 3);
        canvas.Clear(Color::White());
        alone = ui::UiSprite::FromRenderSprite(Sprite::FromCanvas("test.alone", std::move(canvas)));
    }
    EXPECT_NE(alone->Surface(), nullptr);  // read under the sanitizers: the copy comes from live pixels
    EXPECT_EQ(alone->Width(), 4);
}

class ParticleTest : public testing_support::TestWorld {};

TEST_F(ParticleTest, PlayStopClearAndBurst) {
    SceneObject* o = Create("Dust");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->emissionRate = 20;
    ps->startLifetime = 10;
    EXPECT_TRUE(ps->IsPlaying());  // plays on awake by default
    StepSeconds(1);
    EXPECT_NEAR(ps->ParticleCount(), 20, 1);

    ps->Stop();
    const int before = ps->ParticleCount();
    StepSeconds(0.5f);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), before);  // the living keep living, no new ones

    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->Emit(5);
    EXPECT_EQ(ps->ParticleCount(), 5);
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleTest, ParticlesLiveTheirLifetimeMoveAndRespectTheCap) {
    SceneObject* o = Create("Sparks");
    o->GetTransform().SetPosition({5, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->Stop();
    ps->SetMaxParticles(8);
    ps->startSpeed = 2;
    ps->direction = 0;
    ps->spread = 0;
    ps->startLifetime = 0.5f;
    ps->startColor = {1, 0.5f, 0, 0.8f};
    ps->startRotation = 1.25f;
    ps->Emit(20);
    ASSERT_EQ(ps->ParticleCount(), 8);
    const size_t capacity = ps->Particles().capacity();
    StepSeconds(0.25f);
    for (const auto& p : ps->Particles()) {
        EXPECT_NEAR(ps->WorldPosition(p).x, 5.5f, 0.05f);  // local space: rides on the emitter
        EXPECT_EQ(p.color, (Color{1, 0.5f, 0, 0.8f}));
        EXPECT_FLOAT_EQ(p.rotation, 1.25f);
    }
    // In local space the particles follow their emitter; in world space they stay behind.
    o->GetTransform().SetPosition({0, 0});
    EXPECT_NEAR(ps->WorldPosition(ps->Particles()[0]).x, 0.5f, 0.05f);
    StepSeconds(0.3f);
    EXPECT_EQ(ps->ParticleCount(), 0);

    ps->simulationSpace = ParticleSystem::Space::World;
    ps->Emit(1);
    o->GetTransform().SetPosition({3, 0});
    EXPECT_NEAR(ps->WorldPosition(ps->Particles()[0]).x, 0.0f, 1e-5);
    // The pool never grows past its reservation.
    EXPECT_EQ(ps->Particles().capacity(), capacity);
}

TEST_F(ParticleTest, PausedTimeFreezesParticles) {
    auto* ps = Create("Snow")->AddComponent<ParticleSystem>();
    ps->emissionRate = 30;
    StepSeconds(0.5f);
    const int count = ps->ParticleCount();
    const Vec2 first = ps->Particles()[0].position;
    Time::SetTimeScale(0);
    StepFrames(30);
    EXPECT_EQ(ps->ParticleCount(), count);
    EXPECT_EQ(ps->Particles()[0].position, first);
    Time::SetTimeScale(1);
}

TEST_F(ParticleTest, ANonLoopingEmitterStopsAfterItsDuration) {
    auto* ps = Create("Puff")->AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.5f;
    StepSeconds(0.6f);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
}

}  // namespace
