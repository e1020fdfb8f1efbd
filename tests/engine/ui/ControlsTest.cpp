// Buttons, sliders, toggles, dropdowns, scroll views and the joystick host.
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Vec2;
using ui::MoveDirection;

// Drives the ui controls with clicks, drags, wheel and key input, then compares their values, the
// selection and the listener calls with what is expected. Input put in through the Inject calls
// takes effect when frames are stepped, so StepFrames comes before the checks; value setters are
// checked at once. Tests record notifications in local vectors or counters captured by reference,
// which shows silent and repeated sets as well as real changes. Layout is read after at least one
// stepped frame. The dropdown tests share a fixture of their own, because each of them starts from
// the same three options.
class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, ClickListenersAddRemoveByTokenOwnerOrAll) {
    ui::Button* b = ButtonAt({100, 100, 300, 120});
    std::vector<int> calls;
    // Only the address matters: it is the key that groups the listeners added with it.
    int owner = 0;
    auto first = b->onClick.AddListener([&] { calls.push_back(1); });
    b->onClick.AddListener([&] { calls.push_back(2); }, &owner);
    b->onClick.AddListener([&] { calls.push_back(3); }, &owner);
    b->Press();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

    // Removing and re-adding by owner never doubles a listener.
    b->onClick.RemoveListenersOf(&owner);
    b->onClick.AddListener([&] { calls.push_back(4); }, &owner);
    // The token removes just the first listener. With 2 and 3 already gone by owner, 4 is the only
    // one left.
    b->onClick.RemoveListener(first);
    calls.clear();
    b->Press();
    EXPECT_EQ(calls, (std::vector<int>{4}));

    // A listener that clears the list mid-click finishes the click and leaves it empty.
    b->onClick.AddListener([&] { b->onClick.RemoveAllListeners(); });
    // Registered after the clearing listener, so it is gone before its turn comes. The press runs
    // 4, then the clear, and 5 is never recorded.
    b->onClick.AddListener([&] { calls.push_back(5); });
    calls.clear();
    b->Press();
    EXPECT_EQ(calls, (std::vector<int>{4}));
    EXPECT_EQ(b->onClick.ListenerCount(), 0u);
}

TEST_F(ControlsTest, ControlsBuiltInsideAConstructionScopeWorkOnceItCloses) {
    // Declared outside the block because the button is used after the scope has closed.
    ui::Button* b = nullptr;
    int clicks = 0;
    {
        // The inner braces matter: the scope ends at the closing brace, and the checks below are
        // about the controls after that point. The listener is added while the scope is still open
        // and has to survive its closing.
        engine::Engine::ConstructionScope scope(engine());
        ui::Canvas* canvas = ui::MakeCanvas("Built", 3);
        b = ui::MakeButton(canvas->Object(), "Later");
        b->GetComponent<ui::RectTransform>()->Place({0, 0}, {100, 100}, {300, 120});
        b->onClick.AddListener([&] { ++clicks; });
    }
    EXPECT_EQ(b->targetGraphic.Get(), b->GetComponent<ui::Image>());
    EXPECT_GT(b->GetComponent<ui::Image>()->outlineWidth, 0) << "styled as a themed button";
    Click(b);
    EXPECT_EQ(clicks, 1);
    // The click also moves the selection, so the button takes part in the event system like one
    // built outside a scope.
    EXPECT_EQ(Selected(), &b->Object());
}

TEST_F(ControlsTest, SliderClampsAndSnapsToWholeNumbers) {
    ui::Slider* s = ui::MakeSlider(Root(), 0, 10, 5);
    std::vector<float> changes;
    s->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    struct Case {
        bool whole;
        float set, expected;
    };
    // One slider with range 0 to 10 runs through all the rows, so order counts. The 2.5 row pins
    // down ties: it goes to the even neighbour 2, not up to 3. The last row leaves the value at 0
    // with whole numbers on, and the silent set of 0 after the loop depends on that.
    const Case cases[] = {
        {false, 3.6f, 3.6f}, {false, -2, 0}, {false, 12, 10},
        {true, 3.6f, 4}, {true, 3.4f, 3}, {true, 2.5f, 2}, {true, 99, 10}, {true, -0.4f, 0},
    };
    for (const Case& c : cases) {
        // The mode is set before the value, so the rounding rule of the row applies to its own
        // number.
        s->SetWholeNumbers(c.whole);
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->Value(), c.expected) << "whole " << c.whole << " set " << c.set;
    }
    // Setting the same value again raises nothing; setting without notify raises nothing.
    changes.clear();
    s->SetValue(0);
    s->SetValueWithoutNotify(7);
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(s->Value(), 7);
    // A narrower range pulls the value in and says so.
    s->SetMaxValue(5);
    // The value was 7 from the silent set, so lowering the maximum to 5 clamps it to 5. Unlike
    // that set, the clamp does notify, and exactly once.
    EXPECT_EQ(changes, (std::vector<float>{5}));
    // The value now equals the maximum, so the fill reaches the full width.
    EXPECT_NEAR(s->fillRect->anchorMax.x, 1.0f, 1e-6f);
}

TEST_F(ControlsTest, SliderStepsByNavigationAndFollowsThePointer) {
    ui::Slider* s = ui::MakeSlider(Root(), 0, 1, 0.5f);
    // The slider spans x 100 to 700 and y 100 to 196. The pointer positions further down are
    // worked out from these numbers.
    s->GetComponent<ui::RectTransform>()->Place({0, 0}, {100, 100}, {600, 96});
    ui::Button* below = ButtonAt({100, 300, 600, 112});
    Events().SetSelected(&s->Object());

    // Right runs along the slider, so it changes the value instead of moving the selection: 0.5 +
    // 0.1 * (1 - 0) = 0.6.
    Navigate(MoveDirection::Right);
    EXPECT_NEAR(s->Value(), 0.6f, 1e-5f) << "a tenth of the range";
    s->SetWholeNumbers(true);
    s->SetMaxValue(10);
    // Starts the next step from a known whole value, since the mode and the range have both just
    // changed. One step left is then 1, which takes 5 to 4.
    s->SetValue(5);
    Navigate(MoveDirection::Left);
    EXPECT_FLOAT_EQ(s->Value(), 4);
    Navigate(MoveDirection::Down);
    EXPECT_EQ(Selected(), &below->Object()) << "across the slider, navigation moves on";

    // Whole numbers must be off here, or the expected 7.5 and 2.5 would be rounded away.
    s->SetWholeNumbers(false);
    // x is 550, three quarters along the 600 wide slider, so a range of 0 to 10 gives 7.5. The
    // press alone sets the value, before any movement.
    Events().InjectPointerDown({100 + 600 * 0.75f, 148});
    StepFrames(1);
    EXPECT_NEAR(s->Value(), 7.5f, 1e-3f);
    Events().InjectPointerMove({100 + 600 * 0.25f, 400});  // dragging with no threshold, off the slider
    // y 400 lies over the button below, yet the slider keeps the drag: x 250 is a quarter of the
    // way, giving 2.5. The selection also stays on the slider that took the press.
    Events().InjectPointerUp({100 + 600 * 0.25f, 400});
    StepFrames(1);
    EXPECT_NEAR(s->Value(), 2.5f, 1e-3f);
    EXPECT_EQ(Selected(), &s->Object());
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndSubmit) {
    ui::Toggle* t = ui::MakeToggle(Root(), "Vibration");
    std::vector<bool> changes;
    t->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Click(t);
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(t->graphic->Enabled());
    // Submit goes to the selection, which the click has just placed on the toggle, so no
    // SetSelected is needed.
    Events().InjectSubmit();
    StepFrames(1);
    EXPECT_FALSE(t->IsOn());
    // Each flip notifies once with the new state, and the first entry being true shows that the
    // toggle started off.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Gives each test a fresh dropdown with three options, option 0 current, and a record of its
// change notifications.
class DropdownTest : public UiFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, because Root() is needed for building the dropdown.
        UiFixture::SetUp();
        dropdown = ui::MakeDropdown(Root(), {"English", "Русский", "Deutsch"});
        dropdown->GetComponent<ui::RectTransform>()->Place({0, 0}, {200, 200}, {600, 112});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
        StepFrames(1);
    }
    std::string Caption() { return dropdown->captionText->GetText(); }
    ui::Dropdown* dropdown = nullptr;
    // New values in the order they were reported. Silent and unchanged sets add nothing, so tests
    // compare the whole list.
    std::vector<int> changes;
};

TEST_F(DropdownTest, KeysOpenTheListMoveThroughItAndChoose) {
    EXPECT_EQ(Caption(), "English");
    Events().SetSelected(&dropdown->Object());
    Events().InjectSubmit();
    StepFrames(1);
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(dropdown->ItemButtons().size(), 3u);
    EXPECT_EQ(Selected(), &dropdown->ItemButtons()[0]->Object()) << "the list opens on the current option";

    // Focus goes from 0 to 1, to 2, and then stays on 2 without wrapping. The single Up brings it
    // back to 1, the option that submit chooses.
    Navigate(MoveDirection::Down);
    Navigate(MoveDirection::Down);
    Navigate(MoveDirection::Down);  // stays on the last option
    EXPECT_EQ(Selected(), &dropdown->ItemButtons()[2]->Object());
    Navigate(MoveDirection::Up);
    Events().InjectSubmit();
    StepFrames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Caption(), "Русский");
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(Selected(), &dropdown->Object()) << "focus returns to the dropdown";

    // Cancel closes without a change; choosing the current option changes nothing either.
    Events().InjectSubmit();
    StepFrames(1);
    // Moves focus to option 2 so that the cancel has something to discard. The value must still be
    // 1 afterwards.
    Navigate(MoveDirection::Down);
    Events().InjectCancel();
    StepFrames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    // Two submits in one frame: the first opens the list with the current option focused, and the
    // second chooses that same option. The value stays 1, so no second entry reaches the change
    // list.
    Events().InjectSubmit();
    Events().InjectSubmit();
    StepFrames(1);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(DropdownTest, PointerChoosesAnItemAndAPressOutsideCloses) {
    Click(dropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    StepFrames(1);
    Click(dropdown->ItemButtons()[2]);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_FALSE(dropdown->IsExpanded());

    Click(dropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    // Far outside the dropdown, which covers x 200 to 800 and y 200 to 312. The press dismisses
    // the list without choosing, so the value stays 2.
    Events().InjectClick({1800, 1000});
    StepFrames(2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(DropdownTest, ValueIsClampedAndSilentSetsRaiseNothing) {
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(Caption(), "Deutsch");
    // 7 is clamped to 2, which is already the value, so nothing is raised. Next, -3 is clamped to
    // 0, a real change, and that is the single entry in the list.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->SetValue(-3);
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{0}));
    // The old options go first, so that "A" takes index 0. The caption has to follow the new
    // options although no value is set here.
    dropdown->ClearOptions();
    dropdown->AddOptions({"A", "B"});
    EXPECT_EQ(Caption(), "A");
}

TEST_F(ControlsTest, ScrollViewKeepsTheSelectedItemVisible) {
    ui::ScrollView* scroll = ui::MakeScrollView(Root());
    scroll->GetComponent<ui::RectTransform>()->Place({0, 0}, {200, 100}, {600, 500});
    std::vector<ui::Button*> items;
    for (int i = 0; i < 20; ++i) items.push_back(ui::MakeButton(scroll->content->Object(), "Item"));
    // Lets the layout place the twenty items before any rectangle is read.
    StepFrames(1);
    const ui::Rect view = scroll->viewport->ScreenRect();
    auto visible = [&](ui::Button* b) {
        ui::Rect r = b->GetComponent<ui::RectTransform>()->ScreenRect();
        // The 0.01 margin absorbs float rounding when an item is scrolled exactly flush with an
        // edge.
        return r.y >= view.y - 0.01f && r.yMax() <= view.yMax() + 0.01f;
    };
    // Proves that the list really overflows the view. Without this the visibility checks below
    // could pass with no scrolling at all.
    EXPECT_FALSE(visible(items[10]));

    Events().SetSelected(&items[0]->Object());
    for (int i = 1; i < 20; ++i) {
        Navigate(MoveDirection::Down);
        ASSERT_EQ(Selected(), &items[i]->Object());
        EXPECT_TRUE(visible(items[i])) << "item " << i;
    }
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f) << "at the bottom";
    // Starts at 18 because item 19 still has the selection after the way down.
    for (int i = 18; i >= 0; --i) {
        Navigate(MoveDirection::Up);
        EXPECT_TRUE(visible(items[i])) << "item " << i << " on the way up";
    }
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);

    // The wheel scrolls, and the content never leaves the viewport's edges.
    Events().InjectScroll(view.Center(), {0, -3});
    StepFrames(1);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);
    // A push far larger than the list. The position stops at exactly 1, the top, instead of
    // overshooting.
    Events().InjectScroll(view.Center(), {0, 100});
    StepFrames(1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ControlsTest, ScrollbarShowsTheVisibleShareAndMovesTheView) {
    ui::ScrollView* scroll = ui::MakeScrollView(Root());
    scroll->GetComponent<ui::RectTransform>()->Place({0, 0}, {200, 100}, {600, 500});
    ui::Scrollbar* bar = ui::MakeScrollbar(Root(), /*horizontal=*/false);
    bar->GetComponent<ui::RectTransform>()->Place({0, 0}, {820, 100}, {20, 500});
    scroll->verticalScrollbar = bar;
    std::vector<ui::Button*> items;
    for (int i = 0; i < 20; ++i) items.push_back(ui::MakeButton(scroll->content->Object(), "Item"));
    StepFrames(2);
    const float share = scroll->viewport->Size().y / scroll->content->Size().y;
    ASSERT_LT(share, 0.5f);
    EXPECT_NEAR(bar->Size(), share, 1e-4f);
    EXPECT_FLOAT_EQ(bar->Value(), 0) << "at the top";
    // Reads the rectangle anew on each call, since the handle moves during the test.
    auto handle = [&] { return bar->handleRect->ScreenRect(); };
    EXPECT_NEAR(handle().h, 500 * share, 0.5f) << "the handle spans the visible share";
    EXPECT_NEAR(handle().y, 100, 0.5f);

    // Scrolling by the selection moves the handle to the bottom.
    Events().SetSelected(&items[0]->Object());
    for (int i = 1; i < 20; ++i) Navigate(MoveDirection::Down);
    StepFrames(1);
    // The bar's value runs opposite to the view's normalized position: 0 and 1 at the top, 1 and 0
    // at the bottom.
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_NEAR(handle().yMax(), 600, 0.5f);

    // Pressing the bar's top and dragging to its middle scroll the view there.
    Events().InjectPointerDown({830, 101}, 2);
    StepFrames(1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f) << "back at the top";
    // The bar runs from y 100 to 600, so 350 is its middle and both positions come to about 0.5.
    Events().InjectPointerMove({830, 350}, 2);
    StepFrames(1);
    Events().InjectPointerUp({830, 350}, 2);
    StepFrames(1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 0.01f);
    EXPECT_NEAR(bar->Value(), 0.5f, 0.01f);

    // A list that fits has nothing to scroll: the bar hides, and shows again when it grows.
    for (size_t i = 3; i < items.size(); ++i) engine::Destroy(&items[i]->Object());
    // Three items are left, few enough for the 500 high view. The frames let the removal, the
    // layout and the bar's visibility catch up.
    StepFrames(3);
    EXPECT_FALSE(bar->Object().ActiveSelf());
    for (int i = 0; i < 20; ++i) ui::MakeButton(scroll->content->Object(), "More");
    StepFrames(3);
    EXPECT_TRUE(bar->Object().ActiveSelf());
}

TEST_F(ControlsTest, JoystickViewDrivesTheJoystickAndItsImages) {
    ui::Image* area = At(Root(), "Joystick Area", {0, 0, 960, 1080});
    // The area is invisible but remains the graphic that receives the presses.
    area->color = engine::Color::Clear();
    auto* view = area->Object().AddComponent<ui::JoystickView>();
    ui::Image* base = At(area->Object(), "Base", {0, 0, 10, 10});
    // The parent of the base is the area, so the knob becomes a sibling of the base and not its
    // child. Both are then placed in the same space.
    ui::Image* knob = At(base->Object().GetTransform().Parent()->Owner(), "Knob", {0, 0, 10, 10});
    view->background = base;
    view->handle = knob;
    StepFrames(1);
    EXPECT_FALSE(base->Enabled()) << "a dynamic joystick hides until pressed";

    Events().InjectPointerDown({300, 500}, 3);
    Events().InjectPointerMove({380, 500}, 3);
    StepFrames(1);
    EXPECT_TRUE(view->Joystick().IsHeld());
    EXPECT_GT(view->Joystick().Horizontal(), 0.5f);
    EXPECT_TRUE(base->Enabled());
    // The base is centred where the press landed, not where it was laid out, while the knob leans
    // right with the drag of 80.
    EXPECT_NEAR(base->GetComponent<ui::RectTransform>()->ScreenRect().Center().x, 300, 0.5f);
    EXPECT_GT(knob->GetComponent<ui::RectTransform>()->ScreenRect().Center().x, 300);

    Events().InjectPointerUp({380, 500}, 3);
    StepFrames(1);
    EXPECT_FALSE(view->Joystick().IsHeld());
    EXPECT_FLOAT_EQ(view->Joystick().Horizontal(), 0);
    EXPECT_FALSE(base->Enabled());

    // Presses outside its area belong to other controls.
    Events().InjectPointerDown({1500, 500}, 4);
    StepFrames(1);
    EXPECT_FALSE(view->Joystick().IsHeld());
}

}  // namespace
}  // namespace ui_test
