/*
 * Checks the small widgets drawn over a running fight: bars that change width, numbers that rise
 * or follow an enemy, and effects that remove themselves. Each test builds its objects in the
 * fixture's world, wires the component's references by hand, steps frames and reads back sizes,
 * positions or slider values. Frames must be stepped before a component's start-up work or a
 * destruction can be observed, while calls made straight on a component are checked at once. Max
 * health reaches its bar through the shared stats store, so a test sets the field first and then
 * raises the change event.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/ui/DamageTextController.h"
#include "game/ui/HealthBar.h"
#include "game/ui/HealthBarResizer.h"
#include "game/ui/PopupText.h"
#include "game/ui/SelfDestruct.h"
#include "game/ui/ShieldBarResizer.h"
#include "tests/support/TestWorld.h"

namespace {

namespace ui = engine::ui;

class HudWidgets : public testing_support::TestWorld {
protected:
    // Reuses the live store if there is one, so a test never adds a second beside it.
    game::PlayerStatsSingleton* Store() {
        if (auto* s = game::PlayerStatsSingleton::Instance()) return s;
        return Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
    }
    // A bar of 400 x 30 canvas units whose left end sits at x = 100.
    ui::Slider* Bar(ui::Canvas& canvas, engine::Vec2 pivot) {
        ui::Slider* s = ui::MakeSlider(canvas.Object(), 0, 100, 100);
        auto* rt = s->GetComponent<ui::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = pivot;
        rt->sizeDelta = {400, 30};
        // The pivot decides which point of the bar is positioned: pivots 0, 0.5 and 1 give x =
        // 100, 300 and 500, and each time the left end is x - 400 * pivot = 100.
        rt->anchoredPosition = {100 + 400 * pivot.x, 50};
        return s;
    }
};

TEST_F(HudWidgets, HealthBarIsAsWideAsTheMaximumHealth) {
    game::PlayerStatsSingleton* store = Store();
    ui::Canvas* canvas = ui::MakeCanvas("Hud");
    ui::Slider* bar = Bar(*canvas, {0, 0.5f});
    auto* resizer = canvas->Object().AddComponent<game::HealthBarResizer>();
    resizer->healthBarTransform = bar->GetComponent<ui::RectTransform>();
    resizer->healthBarSlider = bar;

    struct Case {
        int maxHealth;
        float width;
    };
    bool first = true;
    // The width is 4 units per health point. Going down to 120 and back to 100 shows that it comes
    // from the original 400 and not from the last width: 600 * 1.2 would give 720, not 480.
    for (Case c : {Case{100, 400}, Case{150, 600}, Case{120, 480}, Case{100, 400}}) {
        store->maxHealth = c.maxHealth;
        if (first) {
            StepFrames(1);  // the resizer starts with the store's value
            first = false;
        } else {
            // No frame is stepped here, so the event alone must resize the bar.
            store->InvokeMaxHealthChanged();
        }
        EXPECT_FLOAT_EQ(bar->GetComponent<ui::RectTransform>()->sizeDelta.x, c.width) << c.maxHealth;
        EXPECT_FLOAT_EQ(bar->GetComponent<ui::RectTransform>()->sizeDelta.y, 30) << "height unchanged";
        EXPECT_FLOAT_EQ(bar->MaxValue(), static_cast<float>(c.maxHealth));
    }

    // Gone with its object: later changes reach nobody.
    engine::Destroy(&canvas->Object());
    StepFrames(1);
    store->maxHealth = 200;
    store->InvokeMaxHealthChanged();
}

TEST_F(HudWidgets, ShieldBarIsHalfWidthWithItsLeftEndKept) {
    for (engine::Vec2 pivot : {engine::Vec2{0.5f, 0.5f}, engine::Vec2{0, 0.5f}, engine::Vec2{1, 0.5f}}) {
        ui::Canvas* canvas = ui::MakeCanvas("Hud");
        ui::Slider* bar = Bar(*canvas, pivot);
        auto* rt = bar->GetComponent<ui::RectTransform>();
        auto* resizer = canvas->Object().AddComponent<game::ShieldBarResizer>();
        resizer->shieldBarTransform = rt;
        resizer->shieldBarSlider = bar;
        StepFrames(1);
        EXPECT_FLOAT_EQ(rt->sizeDelta.x, 200);
        // Halving 400 to 200 must also move the bar unless its pivot is 0: at pivot 0.5 x goes
        // from 300 to 200, at pivot 1 from 500 to 300.
        EXPECT_FLOAT_EQ(rt->anchoredPosition.x - rt->sizeDelta.x * rt->pivot.x, 100) << "left end, pivot " << pivot.x;
        EXPECT_FLOAT_EQ(bar->MaxValue(), 50);
        engine::Destroy(&canvas->Object());
        StepFrames(1);
    }
}

TEST_F(HudWidgets, HealthBarSetsMaximumAndValue) {
    ui::Canvas* canvas = ui::MakeCanvas("Hud");
    ui::Slider* bar = Bar(*canvas, {0, 0.5f});
    auto* hb = canvas->Object().AddComponent<game::HealthBar>();
    hb->slider = bar;
    // Setting the maximum also fills the bar, whereas SetHealth further down moves the value and
    // leaves the maximum alone.
    hb->SetMaxHealth(140);
    EXPECT_FLOAT_EQ(bar->MaxValue(), 140);
    EXPECT_FLOAT_EQ(bar->Value(), 140);
    hb->SetHealth(35);
    EXPECT_FLOAT_EQ(bar->Value(), 35);
    EXPECT_FLOAT_EQ(bar->MaxValue(), 140);
}

TEST_F(HudWidgets, PopupTextRisesInGameTimeOnly) {
    engine::SceneObject* popup = Create("Popup");
    auto* label = popup->AddComponent<ui::WorldText>();
    auto* text = popup->AddComponent<game::PopupText>();
    EXPECT_EQ(text->textMesh.Get(), label) << "found on creation";
    text->SetText("-12");
    EXPECT_EQ(label->GetText(), "-12");
    ASSERT_NE(label->Renderer(), nullptr) << "drawn by the world's sprite pass";

    StepSeconds(0.5f);
    const float risen = popup->GetTransform().Position().y;
    // One unit in half a second is a speed of about 2 units a second; the tolerance covers a frame
    // more or less.
    EXPECT_NEAR(risen, 1.0f, 0.05f);
    engine::Time::SetTimeScale(0);
    StepFrames(30);
    EXPECT_FLOAT_EQ(popup->GetTransform().Position().y, risen);
    engine::Time::SetTimeScale(1);
    StepFrames(3);
    EXPECT_GT(popup->GetTransform().Position().y, risen);
}

TEST_F(HudWidgets, DamageTextFollowsItsEnemyAndGoesWithIt) {
    engine::SceneObject* enemy = Create("Enemy");
    enemy->GetTransform().SetPosition({2, -1, 0});
    engine::SceneObject* text = Create("DamageText");
    text->AddComponent<game::DamageTextController>()->enemyTransform = enemy;
    StepFrames(1);
    // The text hangs 1.5 units above its enemy: -1 + 1.5 = 0.5 here, and 4 + 1.5 = 5.5 after the
    // move.
    EXPECT_EQ(text->GetTransform().Position(), (engine::Vec3{2, 0.5f, 0}));
    enemy->GetTransform().SetPosition({-3, 4, 0});
    StepFrames(1);
    EXPECT_EQ(text->GetTransform().Position(), (engine::Vec3{-3, 5.5f, 0}));
    // A Ref turns false once its object is gone, where the raw pointer could no longer be used.
    engine::Ref<engine::SceneObject> textRef = text;
    engine::Destroy(enemy);
    StepFrames(2);
    EXPECT_FALSE(textRef) << "a number over nobody removes itself";
}

TEST_F(HudWidgets, SelfDestructRemovesItsObjectAfterItsTimeAndWaitsWhilePaused) {
    engine::SceneObject* fx = Create("Effect");
    fx->AddComponent<game::SelfDestruct>()->destructTime = 0.5f;
    engine::Ref<engine::SceneObject> ref = fx;
    StepSeconds(0.3f);
    engine::Time::SetTimeScale(0);
    // Sixty paused frames are a full second of real time, twice the lifetime, so a timer on real
    // time would fail here.
    StepFrames(60);
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(1);
    // 0.3 + 0.15 = 0.45 s of game time is still short of 0.5; the next 0.1 s brings it to 0.55 and
    // past the end.
    StepSeconds(0.15f);
    EXPECT_TRUE(ref);
    StepSeconds(0.1f);
    EXPECT_FALSE(ref);
}

}  // namespace
