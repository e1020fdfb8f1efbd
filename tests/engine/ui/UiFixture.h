#pragma once
// A headless engine with one scaled canvas and an event system, and helpers to build and
// poke controls.
#include "engine/ui/UI.h"
#include "tests/support/TestWorld.h"

namespace ui_test {

namespace ui = engine::ui;

class UiFixture : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        canvas_ = ui::MakeCanvas("Canvas");
        events_ = ui::MakeEventSystem();
    }

    ui::UiSystem& System() { return ui::UiSystem::Get(); }
    ui::Canvas& MainCanvas() { return *canvas_; }
    engine::SceneObject& Root() { return canvas_->Object(); }
    ui::EventSystem& Events() { return *events_; }

    void SetScreen(float w, float h) { System().SetHeadlessScreenSize({w, h}); }

    // A fixed-size element anchored and pivoted at the parent's top-left corner.
    template <typename T = ui::Image>
    T* At(engine::SceneObject& parent, const char* name, ui::Rect r) {
        ui::RectTransform* rt = ui::MakeRect(parent, name);
        rt->Place({0, 0}, {r.x, r.y}, {r.w, r.h});
        T* c = rt->Object().template AddComponent<T>();
        return c;
    }
    // A button at a canvas rectangle (canvas units; the canvas is 1920 x 1080 at scale 1).
    ui::Button* ButtonAt(ui::Rect r, const char* label = "B", engine::SceneObject* parent = nullptr) {
        ui::Button* b = ui::MakeButton(parent ? *parent : Root(), label);
        b->Object().SetName(label);
        b->GetComponent<ui::RectTransform>()->Place({0, 0}, {r.x, r.y}, {r.w, r.h});
        return b;
    }
    static engine::Vec2 CentreOf(engine::Component* c) {
        return c->GetComponent<ui::RectTransform>()->ScreenRect().Center();
    }
    void Click(engine::Component* c) {
        Events().InjectClick(CentreOf(c));
        StepFrames(1);
    }
    void Navigate(ui::MoveDirection d) {
        Events().InjectNavigate(d);
        StepFrames(1);
    }
    engine::SceneObject* Selected() { return Events().CurrentSelected(); }

private:
    ui::Canvas* canvas_ = nullptr;
    ui::EventSystem* events_ = nullptr;
};

}  // namespace ui_test
