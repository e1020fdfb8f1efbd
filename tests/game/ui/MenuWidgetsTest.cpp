// The menus' small widgets: the slider handle that grows while focused, the scrolling
// background, the nearest-object finder, the scroll bar's grip and the tabs' motion.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "game/meta/CharacterSelectionUI.h"
#include "game/ui/FixScrollbarHandle.h"
#include "game/ui/MeshScroller.h"
#include "game/ui/ObjectSelector.h"
#include "game/ui/SliderHandleScaler.h"
#include "game/ui/TabButtonAnimatorController.h"
#include "tests/support/TestWorld.h"

namespace {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec3;

// Gives each test a canvas to hold its widgets and an event system, through which the tests move
// the focus as a player would.
class MenuWidgets : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        canvas_ = ui::MakeCanvas("Menu");
        events_ = ui::MakeEventSystem();
    }
    ui::Slider* SliderWithScaler() {
        ui::Slider* s = ui::MakeSlider(canvas_->Object(), 0, 1, 0.5f);
        scaler_ = s->Object().AddComponent<game::SliderHandleScaler>();
        return s;
    }
    // Reads x alone as the measure of size; the growth test checks y once to show that the handle
    // keeps its shape.
    float HandleScale(ui::Slider* s) const { return s->handleRect->GetTransform().LocalScale().x; }

    ui::Canvas* canvas_ = nullptr;
    ui::EventSystem* events_ = nullptr;
    // Null until SliderWithScaler runs, then the scaler of the slider made last.
    game::SliderHandleScaler* scaler_ = nullptr;
};

TEST_F(MenuWidgets, SliderHandleGrowsWhileSelectedAndShrinksWhenLeftEvenWhilePaused) {
    ui::Slider* music = SliderWithScaler();
    ui::Button* other = ui::MakeButton(canvas_->Object(), "Back");
    StepFrames(1);
    ASSERT_EQ(scaler_->handleRect.Get(), music->handleRect.Get()) << "taken from its slider";
    EXPECT_FLOAT_EQ(HandleScale(music), 1);

    engine::Time::SetTimeScale(0);  // the options of a paused game still answer
    events_->SetSelected(&music->Object());
    // The two bounds catch the handle in mid-growth: a jump straight to 1.25 would fail, and so
    // would a scaler that waits for game time, which stands still here.
    StepFrames(3);  // 0.05 s: on its way
    EXPECT_GT(HandleScale(music), 1.05f);
    EXPECT_LT(HandleScale(music), 1.25f);
    EXPECT_TRUE(scaler_->isScaling);
    // Eight frames in all, about 0.13 s, must be enough to finish, and the exact comparison needs
    // the last step to land on 1.25.
    StepFrames(5);
    EXPECT_FLOAT_EQ(HandleScale(music), 1.25f) << "ends exactly at the selected scale";
    EXPECT_FALSE(scaler_->isScaling);
    EXPECT_FLOAT_EQ(music->handleRect->GetTransform().LocalScale().y, 1.25f);

    events_->SetSelected(&other->Object());
    StepFrames(8);
    EXPECT_FLOAT_EQ(HandleScale(music), 1);

    // Passing over the slider and straight back: it ends grown, not stuck small.
    events_->SetSelected(&music->Object());
    // Both changes of focus interrupt a motion that is still under way. The final size must still
    // be 1.25 times the resting size, not 1.25 times whatever size the handle had when the focus
    // returned.
    StepFrames(2);
    events_->SetSelected(&other->Object());
    StepFrames(1);
    events_->SetSelected(&music->Object());
    StepFrames(10);
    EXPECT_FLOAT_EQ(HandleScale(music), 1.25f);
    // The time scale is set through a static call, not on this fixture's objects, so it is put
    // back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(MenuWidgets, SliderHandleScalerRestoresTheHandleWhenRemovedAndWarnsWithoutOne) {
    ui::Slider* s = SliderWithScaler();
    // Set before the first frame, so that the scaler finds 0.8 as the resting size when it starts.
    s->handleRect->GetTransform().SetLocalScale({0.8f, 0.8f, 1});  // the designer's own size
    StepFrames(1);
    events_->SetSelected(&s->Object());
    StepFrames(10);
    EXPECT_FLOAT_EQ(HandleScale(s), 1.0f) << "1.25 times its designed 0.8";
    // Only the component is destroyed, so the slider lives on and its handle must come back from
    // 1.0 to 0.8.
    engine::Destroy(scaler_);
    StepFrames(1);
    EXPECT_FLOAT_EQ(HandleScale(s), 0.8f);

    ui::Slider* bare = ui::MakeSlider(canvas_->Object(), 0, 1, 0);
    // Cleared before the scaler is added, so there is no handle for it to pick up at any point.
    bare->handleRect = nullptr;
    bare->Object().AddComponent<game::SliderHandleScaler>();
    StepFrames(1);
    EXPECT_TRUE(log().ContainsSubstring("Slider handle not found!"));
    events_->SetSelected(&bare->Object());
    StepFrames(2);  // nothing to scale, nothing breaks
}

TEST_F(MenuWidgets, MeshScrollerScrollsTheTextureWithGameTimeAndWraps) {
    engine::SceneObject* back = Create("Background");
    auto* sprite = back->AddComponent<engine::render::SpriteRenderer>();
    auto* scroller = back->AddComponent<game::MeshScroller>();
    scroller->scrollSpeed = 0.5f;
    StepSeconds(1.0f);
    const auto offset = [&] { return sprite->GetMaterial().textureOffset; };
    // The offset is the fraction of clock time times speed, worked out from the clock and not from
    // the scroller's age. At 2.5 s and speed 0.5 the product is 1.25, so 0.25 shows. The whole
    // part is dropped while still a double, which keeps the precision that a large float would
    // lose.
    auto expected = [](float speed) {
        const double t = engine::Time::timeAsDouble() * speed;
        return static_cast<float>(t - std::floor(t));
    };
    EXPECT_FLOAT_EQ(offset().x, 0);
    EXPECT_NEAR(offset().y, expected(0.5f), 1e-5f);
    // Rules out a match of zero with zero: after about a second at 0.5 the texture must really
    // have moved.
    EXPECT_GT(offset().y, 0.4f);
    StepSeconds(1.5f);  // past a whole texture: only the fraction shows
    EXPECT_NEAR(offset().y, expected(0.5f), 1e-5f);
    EXPECT_LT(offset().y, 1);
    EXPECT_EQ(sprite->GetTransform().Position(), (Vec3{0, 0, 0})) << "the sprite itself stays put";

    const float still = offset().y;
    engine::Time::SetTimeScale(0);
    StepFrames(30);
    EXPECT_FLOAT_EQ(offset().y, still) << "paused";
    engine::Time::SetTimeScale(1);
}

TEST_F(MenuWidgets, ObjectSelectorFindsTheNearestObjectOfItsLayerInReach) {
    const int enemy = engine::Layers::NameToLayer("Enemy");
    // Returns the transform because FindClosestObject answers with one, so the checks can compare
    // pointers.
    auto place = [&](const char* name, Vec2 at, int layer) {
        engine::SceneObject* o = Create(name);
        o->SetLayer(layer);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::CircleCollider2D>(0.5f);
        return &o->GetTransform();
    };
    engine::SceneObject* finder = Create("Finder");
    finder->GetTransform().SetPosition(Vec2{1, 1});
    auto* selector = finder->AddComponent<game::ObjectSelector>();
    selector->targetLayer = engine::Layers::GetMask({"Enemy"});
    StepFrames(1);
    EXPECT_EQ(selector->FindClosestObject(), nullptr) << "nothing there";

    // Seen from the finder at (1, 1), Far is 6 units away, Near 3 and OutOfReach 12. The object on
    // layer 0 is only 1 away and would win if the mask were ignored.
    place("Far", {7, 1}, enemy);
    engine::Transform* near = place("Near", {1, 4}, enemy);
    place("NearerOnAnotherLayer", {1, 2}, 0);
    place("OutOfReach", {13, 1}, enemy);
    StepFrames(1);
    EXPECT_EQ(selector->FindClosestObject(), near);
    // Also exactly 3 units from the finder, so distance cannot decide and the earlier object has
    // to stay the answer.
    engine::Transform* tie = place("AsNearLater", {4, 1}, enemy);
    StepFrames(1);
    EXPECT_EQ(selector->FindClosestObject(), near) << "the first found keeps a tie";
    engine::Destroy(&near->Owner());
    StepFrames(1);
    EXPECT_EQ(selector->FindClosestObject(), tie);
    // The remaining nearest object has its centre 3 units away and its edge 2.5, so a radius of 2
    // misses it by either measure. The new radius counts at once, with no frame in between.
    selector->detectionRadius = 2;
    EXPECT_EQ(selector->FindClosestObject(), nullptr) << "none within two units";
}

TEST_F(MenuWidgets, ScrollbarGripIsAThumbWide) {
    ui::Scrollbar* bar = ui::MakeScrollbar(canvas_->Object());
    bar->Object().AddComponent<game::FixScrollbarHandle>();
    StepFrames(1);
    EXPECT_EQ(bar->handleRect->sizeDelta, (Vec2{95, 95}));
    // At size 0 the bar gives its grip no share of the track, so the 95 by 95 measured below must
    // come from the fixed size the component set.
    bar->SetSize(0);
    StepFrames(1);
    const ui::Rect grip = bar->handleRect->WorldRect();
    EXPECT_NEAR(grip.w, 95, 0.01f) << "a long list still leaves a grip to hold";
    EXPECT_NEAR(grip.h, 95, 0.01f);
}

TEST_F(MenuWidgets, OnlyTheTabsNotShowingTheirPanelMove) {
    auto tab = [&](const char* name) {
        ui::Button* b = ui::MakeButton(canvas_->Object(), name);
        auto* animator = b->Object().AddComponent<engine::render::Animator>(engine::render::AnimatorController::PoseLoop(
            "Invite", {engine::render::ProceduralPose::Kind::Grow, 0.1f, 1, 0}, 1.0f));
        // The test stops game time further down, and an animator on scaled time would then never
        // pulse.
        animator->SetUnscaledTime(true);
        return b->Object().AddComponent<game::TabButtonAnimatorController>();
    };
    game::TabButtonAnimatorController* shown = tab("Characters");
    game::TabButtonAnimatorController* hidden = tab("Treasures");
    // Active means that the tab's panel is showing, and that is the state in which the animator is
    // switched off.
    shown->SetActive(true);
    hidden->SetActive(false);
    EXPECT_FALSE(shown->animator->Enabled());
    EXPECT_TRUE(hidden->animator->Enabled());

    engine::Time::SetTimeScale(0);  // menus move on real time
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        StepFrames(1);
        // Keeps the largest scale seen over one second, as the pulse has a peak and the last frame
        // need not fall on it.
        largest = std::max(largest, hidden->GetTransform().LocalScale().x);
        EXPECT_FLOAT_EQ(shown->GetTransform().LocalScale().x, 1);
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f) << "the waiting tab grows by a tenth at the peak of its pulse";

    // Switching: the newly shown tab stops at its designed size, the other starts.
    shown->SetActive(false);
    // From here the variable names are reversed: hidden is the tab whose panel shows, and it has
    // to drop back to scale 1 from wherever its pulse stood.
    hidden->SetActive(true);
    StepFrames(1);
    EXPECT_FLOAT_EQ(hidden->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(shown->animator->Enabled());
    engine::Time::SetTimeScale(1);
}

TEST_F(MenuWidgets, TheShopsTabsFollowThePanelShown) {
    InstallGame();
    ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("CharacterSelection"));
    StepFrames(2);
    auto* screen = engine::FindObjectOfType<game::CharacterSelectionUI>();
    ASSERT_NE(screen, nullptr);
    // The motion component sits on the same object as the tab's button, so each button leads to
    // its own.
    auto motion = [](engine::Ref<ui::Button>& b) { return b->GetComponent<game::TabButtonAnimatorController>(); };
    ASSERT_NE(motion(screen->charactersTabButton), nullptr);
    ASSERT_NE(motion(screen->treasureTabButton), nullptr);
    EXPECT_TRUE(motion(screen->charactersTabButton)->isActive);
    EXPECT_FALSE(motion(screen->treasureTabButton)->isActive);
    // Goes through the button as a click would, so the screen itself has to switch both tabs.
    screen->treasureTabButton->Press();
    StepFrames(1);
    EXPECT_FALSE(motion(screen->charactersTabButton)->isActive);
    EXPECT_TRUE(motion(screen->treasureTabButton)->isActive);
    EXPECT_TRUE(motion(screen->charactersTabButton)->animator->Enabled());
    EXPECT_FALSE(motion(screen->treasureTabButton)->animator->Enabled());
}

}  // namespace
