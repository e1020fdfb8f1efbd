// Drawing the world into an off-screen software target and reading its pixels back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Render.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine;
using namespace engine::render;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// Grey rather than black, so a pixel that matches it was cleared by the camera and not merely left
// blank: 0.2 lies well beyond the 0.03 tolerance of Near.
constexpr Color kBackground{0.2f, 0.2f, 0.2f, 1};

// Compares red, green and blue separately and ignores alpha. The default tolerance of 0.03 is
// about 7 steps of 255, enough for rounding in blending but far less than the gap between the test
// colours.
bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult PixelIs(const OffscreenTarget& t, int x, int y, Color expected) {
    Color c = t.PixelAt(x, y);
    if (Near(c, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << c.r << ", " << c.g << ", "
                                         << c.b << "), expected (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}

// A one-unit square of one colour, or a one-unit disc (transparent corners).
Sprite Square(const char* name, Color c) {
    return SpriteCache::Get({name, 32, 32, {0.5f, 0.5f}, 32, [c](PixelCanvas& p) { p.Clear(c); }});
}
// The radius of 16 makes the disc touch all four sides of its 32 pixel canvas, which leaves just
// the corners empty.
Sprite Disc(const char* name, Color c) {
    return SpriteCache::Get({name, 32, 32, {0.5f, 0.5f}, 32, [c](PixelCanvas& p) { p.FillCircle({16, 16}, 16, c); }});
}
// Left half red, right half blue: shows mirroring.
Sprite HalfAndHalf() {
    return SpriteCache::Get({"test.halves", 32, 32, {0.5f, 0.5f}, 32, [](PixelCanvas& p) {
                                 p.FillPolygon(std::vector<Vec2>{{0, 0}, {16, 0}, {16, 32}, {0, 32}}, kRed);
                                 p.FillPolygon(std::vector<Vec2>{{16, 0}, {32, 0}, {32, 32}, {16, 32}}, kBlue);
                             }});
}

class RenderTest : public testing_support::TestWorld {
protected:
    // The base world comes first because system() needs its engine. If the target cannot be made,
    // the assertion ends the setup before its renderer is used.
    void SetUp() override {
        TestWorld::SetUp();
        target_ = std::make_unique<OffscreenTarget>(320, 180);
        ASSERT_TRUE(target_->Valid());
        system().SetTarget(target_->Renderer());
        SceneObject* cam = Create("Main Camera");
        cam->SetTag("MainCamera");
        camera_ = cam->AddComponent<Camera>();
        camera_->SetBackgroundColor(kBackground);
    }
    // Undoes SetUp in reverse: the render system lets go of the renderer before the target that
    // owns it is destroyed, and the cached sprites are dropped while the world still exists.
    void TearDown() override {
        system().SetTarget(nullptr);
        target_.reset();
        SpriteCache::Clear();
        TestWorld::TearDown();
    }
    RenderSystem& system() { return engine().GetOrCreateSystem<RenderSystem>(); }
    // Returns the renderer, from which a test reaches its object through Object() to move,
    // deactivate or destroy it.
    SpriteRenderer* Place(Sprite s, Vec2 at, int order = 0) {
        SceneObject* o = Create("Sprite");
        o->GetTransform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>(std::move(s));
        r->SetSortingOrder(order);
        return r;
    }
    // Screen pixel of a world point for this 320 x 180 target.
    Vec2 Screen(Vec2 world) const { return camera_->WorldToScreenPoint(world); }
    ::testing::AssertionResult At(Vec2 world, Color expected) {
        Vec2 s = Screen(world);
        return PixelIs(*target_, static_cast<int>(s.x), static_cast<int>(s.y), expected);
    }

    std::unique_ptr<OffscreenTarget> target_;
    Camera* camera_ = nullptr;
};

TEST_F(RenderTest, SpriteIsDrawnWhereTheCameraSeesItAndNowhereElse) {
    Place(Square("test.red", kRed), {0, 0});
    StepFrames(1);
    EXPECT_TRUE(PixelIs(*target_, 160, 90, kRed));
    // The square is one unit wide: 180 / 11 pixels per unit, so about 8 pixels either side.
    EXPECT_TRUE(PixelIs(*target_, 160 + 5, 90 - 5, kRed));
    // 12 pixels is past the half width of about 8.2, so this pixel lies just outside the square.
    EXPECT_TRUE(PixelIs(*target_, 160 + 12, 90, kBackground));
    EXPECT_TRUE(PixelIs(*target_, 10, 10, kBackground));

    // Moving the camera moves the picture the other way.
    camera_->GetTransform().SetPosition({2, 0});
    StepFrames(1);
    EXPECT_TRUE(PixelIs(*target_, 160, 90, kBackground));
    EXPECT_TRUE(At({0, 0}, kRed));
    EXPECT_LT(Screen({0, 0}).x, 160);
}

TEST_F(RenderTest, ColourAlphaBlendsOverTheBackground) {
    SpriteRenderer* r = Place(Square("test.white", Color::White()), {0, 0});
    r->SetColor({1, 0, 0, 0.5f});
    StepFrames(1);
    // White tinted red at half alpha over 0.2 grey: red is 0.5 * 1 + 0.5 * 0.2 = 0.6, and green
    // and blue are 0.5 * 0 + 0.5 * 0.2 = 0.1.
    EXPECT_TRUE(PixelIs(*target_, 160, 90, {0.6f, 0.1f, 0.1f, 1}));
}

// Overlaps a red and a blue square at the screen centre and reads which one is on top. Red is
// created first in each case, so the cases that expect red show that creation order does not
// decide.
TEST_F(RenderTest, DrawOrderFollowsLayerThenOrderThenHeight) {
    struct Case {
        const char* what;
        int redLayer, redOrder;
        float redY;
        int blueLayer, blueOrder;
        float blueY;
        bool ySort;
        Color expected;  // at the overlap
    };
    // The y offsets of 0.2 are less than the half height of 0.5, so both squares cover the centre
    // pixel in each case. In the layer case, red wins with order -5 against 9 because its layer is
    // 1 against 0.
    const Case cases[] = {
        {"higher order in front", 0, 1, 0, 0, 0, 0, true, kRed},
        {"lower order behind", 0, 0, 0, 0, 1, 0, true, kBlue},
        {"layer beats order", 1, -5, 0, 0, 9, 0, true, kRed},
        {"same order: lower on screen in front", 0, 0, -0.2f, 0, 0, 0.2f, true, kRed},
        {"same order: higher on screen behind", 0, 0, 0.2f, 0, 0, -0.2f, true, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        system().SetYSort(c.ySort);
        SpriteRenderer* red = Place(Square("test.red", kRed), {0, c.redY}, c.redOrder);
        red->SetSortingLayer(c.redLayer);
        SpriteRenderer* blue = Place(Square("test.blue", kBlue), {0, c.blueY}, c.blueOrder);
        blue->SetSortingLayer(c.blueLayer);
        StepFrames(1);
        EXPECT_TRUE(PixelIs(*target_, 160, 90, c.expected));
        // Both squares are removed and a frame is run before the next case, since leftovers at the
        // same spot would cover the pixel it reads.
        engine::Destroy(&red->Object());
        engine::Destroy(&blue->Object());
        StepFrames(1);
    }
}

TEST_F(RenderTest, NamedSortingLayersOrderRenderers) {
    SortingLayers::Define("TestGround", -10);
    // The orders are set against the expected result: by order alone red at 100 would cover blue
    // at -100, so blue on top shows that the named layer was applied.
    SpriteRenderer* ground = Place(Square("test.red", kRed), {0, 0}, 100);
    ground->SetSortingLayerName("TestGround");
    Place(Square("test.blue", kBlue), {0, 0}, -100);
    StepFrames(1);
    EXPECT_TRUE(PixelIs(*target_, 160, 90, kBlue));
}

TEST_F(RenderTest, FlashMaterialDrawsASolidSilhouette) {
    SpriteRenderer* r = Place(Disc("test.disc", kRed), {0, 0});
    // Multiplying the red disc by white would leave it red, so a white centre shows that the flash
    // replaces the picture's colour and keeps its alpha.
    r->SetMaterial(Material::Flash(Color::White()));
    StepFrames(1);
    EXPECT_TRUE(PixelIs(*target_, 160, 90, Color::White()));
    // The disc's transparent corner stays transparent: a silhouette, not a box.
    EXPECT_TRUE(At({-0.45f, 0.45f}, kBackground));

    // A tint would again give plain red here, as the disc has no green or blue to scale. The 0.5
    // in those channels must come from the flash colour.
    r->SetMaterial(Material::Flash({1, 0.5f, 0.5f, 1}));
    StepFrames(1);
    EXPECT_TRUE(PixelIs(*target_, 160, 90, {1, 0.5f, 0.5f, 1}));

    r->SetMaterial(Material::Default());
    StepFrames(1);
    EXPECT_TRUE(PixelIs(*target_, 160, 90, kRed));
}

TEST_F(RenderTest, FlipsAndNegativeScaleMirrorAroundThePivot) {
    struct Case {
        const char* what;
        bool flipX;
        float scaleX;
        Color left;
    };
    // Only the left half is read. Each of the two mirrorings puts blue there on its own, and
    // together they bring red back.
    const Case cases[] = {
        {"as drawn", false, 1, kRed},
        {"flipX", true, 1, kBlue},
        {"negative x scale", false, -1, kBlue},
        {"both cancel", true, -1, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* r = Place(HalfAndHalf(), {0, 0});
        r->SetFlipX(c.flipX);
        r->GetTransform().SetLocalScale({c.scaleX, 1, 1});
        StepFrames(1);
        EXPECT_TRUE(At({-0.3f, 0}, c.left));
        engine::Destroy(&r->Object());
        StepFrames(1);
    }
}

TEST_F(RenderTest, SpritesOffScreenAreCulledAndOneTextureIsOneBatch) {
    // The row runs from x = -4 to 3.84, well inside the view, which is 11 * 16 / 9 or about 19.6
    // units wide. The squares share one cached sprite, which is what lets them go out as a single
    // batch.
    for (int i = 0; i < 50; ++i) Place(Square("test.red", kRed), {-4 + 0.16f * static_cast<float>(i), 0});
    for (int i = 0; i < 30; ++i) Place(Square("test.red", kRed), {40, static_cast<float>(i)});  // far right
    StepFrames(1);
    EXPECT_EQ(system().LastFrame().sprites, 50);
    EXPECT_EQ(system().LastFrame().culled, 30);
    EXPECT_EQ(system().LastFrame().batches, 1);

    // A sprite just over the edge is still drawn: its bounds reach into the view.
    const float edge = camera_->ViewSize().x / 2;
    // The square's left side is at edge - 0.1, so a strip a tenth of a unit wide is in view
    // although its centre is not. Order 5 sorts it after the reds, so it adds one batch and does
    // not split theirs.
    Place(Square("test.blue", kBlue), {edge + 0.4f, 0}, 5);
    StepFrames(1);
    EXPECT_EQ(system().LastFrame().sprites, 51);
    EXPECT_EQ(system().LastFrame().batches, 2);
}

TEST_F(RenderTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    SpriteRenderer* r = Place(Square("test.red", kRed), {0, 0});
    r->SetEnabled(false);
    StepFrames(1);
    EXPECT_TRUE(PixelIs(*target_, 160, 90, kBackground));
    // The renderer is enabled again before its object is deactivated, so the second empty frame
    // can only be due to the inactive object.
    r->SetEnabled(true);
    r->Object().SetActive(false);
    StepFrames(1);
    EXPECT_TRUE(PixelIs(*target_, 160, 90, kBackground));
    r->Object().SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(PixelIs(*target_, 160, 90, kRed));
}

TEST_F(RenderTest, AnimatorPoseMovesThePictureNotTheObject) {
    SpriteRenderer* r = Place(Square("test.red", kRed), {0, 0});
    // The pose lifts the picture by 1.5 units, so it covers y from 1 to 2 and leaves the object's
    // own position showing background.
    r->SetPose({{0, 1.5f}, {1, 1}, 0});
    StepFrames(1);
    EXPECT_TRUE(At({0, 1.5f}, kRed));
    EXPECT_TRUE(At({0, 0}, kBackground));
    EXPECT_EQ(r->GetTransform().Position(), Vec3(0, 0, 0));
}

TEST_F(RenderTest, LinesTileTheirTextureAndScrollWithTheOffset) {
    // A texture whose left half is red and right half blue, repeated every unit.
    SceneObject* o = Create("Beam");
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions({{-3, 0}, {3, 0}});
    line->SetWidth(0.5f);
    line->SetSprite(HalfAndHalf());
    line->textureMode = LineRenderer::TextureMode::Tile;
    line->tileLength = 1;
    StepFrames(1);
    // Tiles are counted from the line's start at x = -3. This point is 0.25 into the first tile,
    // in its red half; -2.25 is 0.75 in, in the blue half; 0.25 is 3.25 along, a quarter into the
    // fourth tile.
    EXPECT_TRUE(At({-2.75f, 0}, kRed));
    EXPECT_TRUE(At({-2.25f, 0}, kBlue));
    EXPECT_TRUE(At({0.25f, 0}, kRed));
    EXPECT_TRUE(At({0, 0.5f}, kBackground));

    // Half a tile is added to each place along the line: 0.25 becomes 0.75, which is blue, and
    // 0.75 becomes 1.25, which wraps to 0.25 and is red.
    line->textureOffset = 0.5f;
    StepFrames(1);
    EXPECT_TRUE(At({-2.75f, 0}, kBlue));
    EXPECT_TRUE(At({-2.25f, 0}, kRed));
}

TEST_F(RenderTest, MaterialTextureOffsetShiftsThePictureAndWrapsIt) {
    // Four units square: one picture with red and blue halves side by side, one with red over
    // blue; the colours at the quarters tell where each picture moved.
    SpriteRenderer* across = Place(HalfAndHalf(), {-3, 0});
    SpriteRenderer* up = Place(SpriteCache::Get({"test.topAndBottom", 32, 32, {0.5f, 0.5f}, 32, [](PixelCanvas& p) {
                                   p.FillPolygon(std::vector<Vec2>{{0, 0}, {32, 0}, {32, 16}, {0, 16}}, kRed);
                                   p.FillPolygon(std::vector<Vec2>{{0, 16}, {32, 16}, {32, 32}, {0, 32}}, kBlue);
                               }}),
                               {3, 0});
    for (SpriteRenderer* r : {across, up}) r->GetTransform().SetLocalScale({4, 4, 1});
    // Each point shows the texture at its own place plus the offset, wrapped.
    struct Case {
        float offset;
        Color across[4];  // at x = -1.5 .. 1.5 from its centre, left to right
        Color up[4];      // at y = -1.5 .. 1.5, bottom to top
    };
    // The four points sample the texture at 0.125, 0.375, 0.625 and 0.875. With offset 0.25 they
    // read 0.375, 0.625, 0.875 and 1.125, which wraps to 0.125: red, blue, blue, red. The upward
    // picture counts from its bottom edge, and the quarter offsets would show a reversed
    // direction, which a half offset cannot.
    const Case cases[] = {
        {0, {kRed, kRed, kBlue, kBlue}, {kBlue, kBlue, kRed, kRed}},
        {0.5f, {kBlue, kBlue, kRed, kRed}, {kRed, kRed, kBlue, kBlue}},  // half a texture: the halves swap
        {0.25f, {kRed, kBlue, kBlue, kRed}, {kBlue, kRed, kRed, kBlue}},  // a quarter wraps round
        {-0.75f, {kRed, kBlue, kBlue, kRed}, {kBlue, kRed, kRed, kBlue}},  // the same, counted the other way
        {7, {kRed, kRed, kBlue, kBlue}, {kBlue, kBlue, kRed, kRed}},  // whole textures: as it is
    };
    for (const Case& c : cases) {
        Material m;
        // Both components are written each time, so one picture slides only sideways and the other
        // only up and down.
        m.textureOffset = {c.offset, 0};
        across->SetMaterial(m);
        m.textureOffset = {0, c.offset};
        up->SetMaterial(m);
        StepFrames(1);
        for (int i = 0; i < 4; ++i) {
            const float at = -1.5f + static_cast<float>(i);
            EXPECT_TRUE(At({-3 + at, 0}, c.across[i])) << "across, offset " << c.offset << ", quarter " << i;
            EXPECT_TRUE(At({3, at}, c.up[i])) << "up, offset " << c.offset << ", quarter " << i;
        }
        // The picture is 4 units high, so 2.5 above its centre is half a unit outside it.
        EXPECT_TRUE(At({-3, 2.5f}, kBackground)) << "the rectangle itself stays put";
    }
}

TEST_F(RenderTest, ALongTiledLineIsDrawnAlongItsWholeLength) {
    // Over a thousand short tiles, most of them far off screen, at an offset whose tile ends
    // round a hair past the texture's edge.
    SceneObject* o = Create("Honey");
    auto* line = o->AddComponent<LineRenderer>();
    // The line is 123.3 units long, or 1233 tiles of 0.1. The view starts near x = -9.8, so the
    // whole first segment and part of the second are off screen.
    line->SetPositions({{-120.3f, 0}, {-40, 0}, {3, 0}});
    line->SetWidth(0.5f);
    line->SetSprite(HalfAndHalf());
    line->textureMode = LineRenderer::TextureMode::Tile;
    line->tileLength = 0.1f;
    line->textureOffset = 0.37f;
    StepFrames(1);
    // A tile is only about 1.6 pixels wide here, too fine to foretell red or blue at a given
    // pixel, so the test asks just that something covers the background.
    for (float x : {-2.8f, -1.1f, 0.05f, 2.6f}) EXPECT_FALSE(At({x, 0}, kBackground)) << "x " << x;
    EXPECT_TRUE(At({3.4f, 0}, kBackground)) << "and nothing past its end";
}

TEST_F(RenderTest, OverlayTintsTheWorldAndTheUiDrawsAfterIt) {
    Place(Square("test.white", Color::White()), {0, 0});
    Create("Tint")->AddComponent<ScreenOverlay>(Color{0, 0, 1, 0.5f});
    bool sawWorld = false;
    // The callback holds a reference to the local sawWorld, so it has to be removed by its token
    // before the test returns.
    int token = system().AddAfterWorld([&](SDL_Renderer* r) { sawWorld = r == target_->Renderer(); });
    StepFrames(1);
    EXPECT_TRUE(sawWorld);
    // The overlay mixes half blue over what is already there: white becomes (0.5, 0.5, 1), and the
    // 0.2 grey becomes (0.1, 0.1, 0.6) in the corner.
    EXPECT_TRUE(PixelIs(*target_, 160, 90, {0.5f, 0.5f, 1, 1}));
    EXPECT_TRUE(PixelIs(*target_, 10, 10, {0.1f, 0.1f, 0.6f, 1}));
    system().RemoveAfterWorld(token);
}

TEST_F(RenderTest, ParticlesAreDrawnWithTheirStartColour) {
    SceneObject* o = Create("Sparks");
    auto* ps = o->AddComponent<ParticleSystem>();
    // Without speed the particle stays on the centre pixel, and with an emission rate of 0 the
    // single Emit accounts for the count of exactly one. The white sprite lets the start colour
    // show unchanged.
    ps->startSpeed = 0;
    ps->startSize = 1;
    ps->startColor = kRed;
    ps->SetSprite(Square("test.white", Color::White()));
    ps->emissionRate = 0;
    ps->Emit(1);
    StepFrames(1);
    EXPECT_EQ(system().LastFrame().particles, 1);
    EXPECT_TRUE(PixelIs(*target_, 160, 90, kRed));
}

TEST_F(RenderTest, WithoutATargetNothingIsDrawnAndNoTextureIsMade) {
    // Takes away the target that SetUp attached, before a frame has been drawn with it.
    system().SetTarget(nullptr);
    SpriteRenderer* r = Place(Square("test.red", kRed), {0, 0});
    StepFrames(3);
    // This count belongs to the Sprite class and not to one sprite, so the test also relies on
    // earlier tests having released their textures.
    EXPECT_EQ(Sprite::NativeTextureCount(), 0);
    EXPECT_FALSE(r->GetSprite().HasNativeTexture());
    EXPECT_EQ(system().LastFrame().sprites, 0);
    // The state is all there for game code and tests.
    EXPECT_EQ(r->GetSprite().Name(), "test.red");
    // The renderer is still registered with the system, while LastFrame counts what was actually
    // drawn.
    EXPECT_EQ(system().SpriteCount(), 1);
}

TEST(CameraTest, ViewportKeepsTheHeightAndLetterboxesOutsideSixteenNinthsToTwentyOneNinths) {
    struct Case {
        int w, h;
        ScreenRect expected;
    };
    // For 4:3 the height becomes 1440 * 9 / 16 = 810, and the spare 270 pixels split into two bars
    // of 135. For 32:9 the width is held to 1080 * 21 / 9 = 2520, which leaves 660 on each side.
    // 20:9 lies between the two limits and needs no bars.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},  // 16:9 fills
        {2400, 1080, {0, 0, 2400, 1080}},  // 20:9 phone fills: more to the sides
        {1440, 1080, {0, 135, 1440, 810}}, // 4:3: bars above and below
        {3840, 1080, {660, 0, 2520, 1080}},  // 32:9: bars at the sides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(Camera::FitViewport(c.w, c.h), c.expected);
    }
}

class CameraWorldTest : public testing_support::TestWorld {};

TEST_F(CameraWorldTest, WorldAndScreenPointsConvertBothWays) {
    SceneObject* o = Create("Cam");
    auto* cam = o->AddComponent<Camera>();
    o->GetTransform().SetPosition({3, -2});
    // This fixture attaches no target, so the test gives the camera its screen size by hand.
    cam->SetPixelRect({0, 0, 2400, 1080});
    EXPECT_FLOAT_EQ(cam->ViewSize().y, 11.0f);
    EXPECT_NEAR(cam->ViewSize().x, 11.0f * 20 / 9, 1e-4);
    Vec2 centre = cam->WorldToScreenPoint({3, -2});
    EXPECT_NEAR(centre.x, 1200, 1e-3);
    EXPECT_NEAR(centre.y, 540, 1e-3);
    // Up in the world is up on the screen (smaller y).
    EXPECT_LT(cam->WorldToScreenPoint({3, 0}).y, 540);
    Vec2 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({-1.25f, 4.5f}));
    EXPECT_NEAR(back.x, -1.25f, 1e-4);
    EXPECT_NEAR(back.y, 4.5f, 1e-4);
    // The half width is 11 * 20 / 9 / 2, about 12.22 units. A box that starts 12 units from the
    // camera's centre still overlaps the view, and one that starts at 12.5 does not.
    EXPECT_TRUE(cam->Sees({3 + 12, -2}, {3 + 12.3f, -1}));
    EXPECT_FALSE(cam->Sees({3 + 12.5f, -2}, {3 + 13, -1}));
}

TEST_F(CameraWorldTest, MainCameraPrefersTheTaggedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* first = Create("A")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first);
    SceneObject* tagged = Create("B");
    tagged->SetTag("MainCamera");
    // The tagged camera is created second and takes over from the untagged one. Once it is
    // disabled it no longer counts, and the choice falls back to the first camera.
    auto* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
