// Canvas groups, raycasts, selection, pointer and navigation events.
#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Vec2;
using ui::MoveDirection;
using ui::Rect;

// Writes down every UI event its object receives.
class EventRecorder : public engine::Component,
                      public ui::IPointerEnterHandler,
                      public ui::IPointerExitHandler,
                      public ui::IPointerDownHandler,
                      public ui::IPointerUpHandler,
                      public ui::IPointerClickHandler,
                      public ui::ISelectHandler,
                      public ui::IDeselectHandler,
                      public ui::ISubmitHandler,
                      public ui::ICancelHandler {
public:
    // Events in the order they were delivered. Comparing the whole list catches missing, extra and
    // misplaced events alike, so tests clear it before each new phase.
    std::vector<std::string> log;
    void OnPointerEnter(ui::PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { log.push_back("exit"); }
    void OnPointerDown(ui::PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(ui::PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(ui::PointerEventData&) override { log.push_back("click"); }
    void OnSelect(ui::BaseEventData&) override { log.push_back("select"); }
    void OnDeselect(ui::BaseEventData&) override { log.push_back("deselect"); }
    void OnSubmit(ui::BaseEventData&) override { log.push_back("submit"); }
    void OnCancel(ui::BaseEventData&) override { log.push_back("cancel"); }
    int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
};

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, NestedCanvasGroupsMultiplyAlphaAndCombineSwitches) {
    struct Case {
        const char* name;
        ui::CanvasGroup::Effect outer, inner;
        bool innerIgnoresParents;
        ui::CanvasGroup::Effect expected;
    };
    // Each row gives the outer group, the inner group and the combined result. Alphas multiply
    // (0.5 * 0.5 = 0.25), while a switch stays on only if both groups have it on. In the last row
    // the inner group ignores its parents, so the outer 0.2 and its two off switches leave no
    // trace.
    const Case cases[] = {
        {"alphas multiply", {0.5f, true, true}, {0.5f, true, true}, false, {0.25f, true, true}},
        {"outer switch wins", {1, false, false}, {1, true, true}, false, {1, false, false}},
        {"inner switch wins", {1, true, true}, {0.8f, false, true}, false, {0.8f, false, true}},
        {"ignoring parents starts afresh", {0.2f, false, false}, {0.9f, true, true}, true, {0.9f, true, true}},
    };
    for (const Case& c : cases) {
        ui::RectTransform* outer = ui::MakeRect(Root(), "Outer");
        auto* og = outer->Object().AddComponent<ui::CanvasGroup>();
        og->alpha = c.outer.alpha;
        og->interactable = c.outer.interactable;
        og->blocksRaycasts = c.outer.blocksRaycasts;
        ui::RectTransform* inner = ui::MakeRect(outer->Object(), "Inner");
        auto* ig = inner->Object().AddComponent<ui::CanvasGroup>();
        ig->alpha = c.inner.alpha;
        ig->interactable = c.inner.interactable;
        ig->blocksRaycasts = c.inner.blocksRaycasts;
        ig->ignoreParentGroups = c.innerIgnoresParents;
        // The button sits below both groups, so what reaches it is their combined effect.
        ui::Button* button = ButtonAt({100, 100, 300, 120}, "Inside", &inner->Object());

        auto e = ui::CanvasGroup::EffectOn(button->Object());
        EXPECT_FLOAT_EQ(e.alpha, c.expected.alpha) << c.name;
        EXPECT_EQ(e.interactable, c.expected.interactable) << c.name;
        EXPECT_EQ(e.blocksRaycasts, c.expected.blocksRaycasts) << c.name;
        EXPECT_EQ(button->IsInteractable(), c.expected.interactable) << c.name;
        // A pointer needs both switches: the group must let raycasts hit the button, and the
        // button must be interactable. In the "inner switch wins" row raycasts are still blocked,
        // yet the answer is no.
        EXPECT_EQ(Events().IsPointerOverInteractive(CentreOf(button)), c.expected.interactable && c.expected.blocksRaycasts)
            << c.name;
        // The next row puts its button in the same place, so the old tree has to be gone first.
        // The stepped frame lets the removal settle.
        engine().Destroy(&outer->Object());
        StepFrames(1);
    }
}

TEST_F(EventSystemTest, RaycastsGoThroughCanvasesTopFirstAndHonourBlocking) {
    ui::Canvas* top = ui::MakeCanvas("Top", 5);
    ui::Canvas* middle = ui::MakeCanvas("Middle", 2);
    // All four rectangles contain the point (150, 150), so only canvas order and drawing order
    // decide how the hits are sorted.
    ui::Image* low = At(Root(), "Low", {0, 0, 400, 400});
    ui::Image* mid = At(middle->Object(), "Mid", {50, 50, 300, 300});
    ui::Image* high = At(top->Object(), "High", {100, 100, 100, 100});
    ui::Image* lowChild = At(low->Object(), "LowChild", {10, 10, 380, 380});  // drawn after its parent

    std::vector<ui::RaycastResult> hits;
    Events().RaycastAll({150, 150}, hits);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].object, &high->Object());
    EXPECT_EQ(hits[1].object, &mid->Object());
    // Within one canvas the later drawn graphic comes first, so the child is ahead of its parent.
    EXPECT_EQ(hits[2].object, &lowChild->Object());
    EXPECT_EQ(hits[3].object, &low->Object());

    // A graphic that is no raycast target, and a group that stops blocking, let the pointer through.
    high->raycastTarget = false;
    // The group sits on the canvas object itself and so takes in "Mid", its child.
    middle->Object().AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
    Events().RaycastAll({150, 150}, hits);
    // The same vector is passed again and holds 2 hits, not 6: each call replaces the earlier
    // results.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, &lowChild->Object());

    // A canvas without a raycaster takes no part.
    high->raycastTarget = true;
    // "High" is a raycast target again, so its absence from the first hit can only come from the
    // disabled raycaster.
    top->GetComponent<ui::GraphicRaycaster>()->SetEnabled(false);
    Events().RaycastAll({150, 150}, hits);
    EXPECT_EQ(hits[0].object, &lowChild->Object());
}

TEST_F(EventSystemTest, AFullScreenBlockerStopsClicksOnTheCanvasBelow) {
    ui::Button* button = ButtonAt({100, 100, 300, 120});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Click(button);
    EXPECT_EQ(clicks, 1);

    ui::Canvas* overlay = ui::MakeCanvas("Overlay", 10);
    ui::Image* backdrop = ui::MakeBackdrop(overlay->Object());
    Click(button);
    EXPECT_EQ(clicks, 1) << "the backdrop takes the press";

    // The backdrop is still there and still on top. Only its blocking is switched off, which shows
    // that blocking was what stopped the second click.
    backdrop->Object().AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
    Click(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ClickSelectsAndDeliversEventsInOrder) {
    ui::Button* button = ButtonAt({100, 100, 300, 120});
    // The recorder shares the button's object, so the same events reach both: the button acts on
    // them and the recorder logs them.
    auto* rec = button->Object().AddComponent<EventRecorder>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Click(button);
    // The button selects itself as it takes the press.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "select", "down", "up", "click"}));
    EXPECT_EQ(Selected(), &button->Object());
    EXPECT_EQ(clicks, 1);

    // Pressing empty space lets go of the selection.
    rec->log.clear();
    Events().InjectClick({1500, 900});
    // The press lands on nothing, so the button sees the pointer leave and the selection go, but
    // no down, up or click.
    StepFrames(1);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"exit", "deselect"}));

    // Submit and cancel go to the selection.
    Events().SetSelected(&button->Object());
    // Cleared after SetSelected, which would otherwise leave its own "select" in the log.
    rec->log.clear();
    Events().InjectSubmit();
    Events().InjectCancel();
    StepFrames(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"submit", "cancel"}));
    EXPECT_EQ(clicks, 2) << "submit presses the button";
}

TEST_F(EventSystemTest, TwoClicksWithinOneFrameClickTwiceAndNoMore) {
    ui::Button* button = ButtonAt({100, 100, 300, 120});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Vec2 at = CentreOf(button);
    // Both clicks are queued before any frame runs. Each must be handled as a full press and
    // release, not merged into one pointer state for the frame.
    for (int i = 0; i < 2; ++i) Events().InjectClick(at);
    StepFrames(1);
    EXPECT_EQ(clicks, 2);
    // Further frames without input show that the handled clicks are not replayed.
    StepFrames(3);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, NoClickWhenReleasedElsewhereOrNotInteractable) {
    ui::Button* a = ButtonAt({100, 100, 300, 120}, "A");
    ui::Button* b = ButtonAt({100, 400, 300, 120}, "B");
    int clicksA = 0, clicksB = 0;
    a->onClick.AddListener([&] { ++clicksA; });
    b->onClick.AddListener([&] { ++clicksB; });

    Events().InjectPointerDown(CentreOf(a));
    Events().InjectPointerMove(CentreOf(b));
    // Press, move and release all fall in one frame, so the click decision has to use the object
    // that was pressed and not just the last position. Neither button may fire: A was not under
    // the release, and B never took the press.
    Events().InjectPointerUp(CentreOf(b));
    StepFrames(1);
    EXPECT_EQ(clicksA + clicksB, 0) << "press on A, release on B";

    a->SetInteractable(false);
    Click(a);
    // Points the selection at the disabled button, so that submit is tried as well as the pointer.
    // Neither way may raise a click.
    Events().SetSelected(&a->Object());
    Events().InjectSubmit();
    StepFrames(1);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(a->CurrentSelectionState(), ui::Selectable::SelectionState::Disabled);
}

TEST_F(EventSystemTest, PressesPastTheDragThresholdScrollInsteadOfClicking) {
    ui::ScrollView* scroll = ui::MakeScrollView(Root());
    scroll->GetComponent<ui::RectTransform>()->Place({0, 0}, {100, 100}, {600, 400});
    std::vector<ui::Button*> items;
    for (int i = 0; i < 10; ++i) items.push_back(ui::MakeButton(scroll->content->Object(), "Item"));
    int clicks = 0;
    items[1]->onClick.AddListener([&] { ++clicks; });
    StepFrames(1);

    Vec2 p = CentreOf(items[1]);
    Events().InjectPointerDown(p);
    Events().InjectPointerMove(p + Vec2{0, -9});  // inside the 10 pixel threshold
    Events().InjectPointerUp(p + Vec2{0, -9});
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    // The small movement counted as a click and did not scroll: 1 is still the top of the list.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);

    p = CentreOf(items[1]);
    Events().InjectPointerDown(p);
    // The first move of 60 passes the threshold and turns the press into a drag, and the second
    // carries it on to 200. Moving up pulls later items into view, so the position falls below 1.
    Events().InjectPointerMove(p + Vec2{0, -60});
    Events().InjectPointerMove(p + Vec2{0, -200});
    Events().InjectPointerUp(p + Vec2{0, -200});
    StepFrames(1);
    EXPECT_EQ(clicks, 1) << "a drag never clicks";
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1) << "the drag scrolled the list";
}

// Nine buttons in known places, so that each test can name the neighbour it expects by row and
// column.
class NavigationTest : public UiFixture {
protected:
    // A 3 x 3 grid of buttons, 200 apart, with row 1 shifted a little to the right.
    void SetUp() override {
        // The base set-up must come first, because ButtonAt needs the canvas to build on.
        UiFixture::SetUp();
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                float shift = row == 1 ? 30.0f : 0.0f;
                // Columns start at x 300, 550 and 800, and rows at y 200, 400 and 600. Row 1
                // starts at 330 instead, so a vertical neighbour in it is 30 off and an exact
                // match in x cannot be required.
                grid[row][col] = ButtonAt({300 + 250.0f * col + shift, 200 + 200.0f * row, 200, 112},
                                          ("B" + std::to_string(row) + std::to_string(col)).c_str());
            }
    }
    // Indexed by row and then column, as in the button names: "B12" is row 1, column 2.
    ui::Button* grid[3][3]{};
};

TEST_F(NavigationTest, PicksTheGeometricNeighbour) {
    struct Case {
        int fromRow, fromCol;
        MoveDirection dir;
        int toRow, toCol;
    };
    // The vertical rows of the table test the shift. Down from (0, 0) at x 300 goes to the button
    // at 330, which is 30 off, and not to the one at 580, which is 280 off.
    const Case cases[] = {
        {1, 1, MoveDirection::Right, 1, 2}, {1, 1, MoveDirection::Left, 1, 0}, {1, 1, MoveDirection::Up, 0, 1},
        {1, 1, MoveDirection::Down, 2, 1},  {0, 0, MoveDirection::Down, 1, 0}, {2, 2, MoveDirection::Up, 1, 2},
    };
    for (const Case& c : cases) {
        Events().SetSelected(&grid[c.fromRow][c.fromCol]->Object());
        Navigate(c.dir);
        EXPECT_EQ(Selected(), &grid[c.toRow][c.toCol]->Object())
            << "from " << c.fromRow << c.fromCol << " dir " << static_cast<int>(c.dir);
    }
    // At an edge there is nothing further: the selection stays.
    Events().SetSelected(&grid[0][2]->Object());
    Navigate(MoveDirection::Right);
    // The button at (1, 2) lies 30 further right but a whole row lower, and it must not count as a
    // neighbour to the right.
    EXPECT_EQ(Selected(), &grid[0][2]->Object());
}

TEST_F(NavigationTest, SkipsControlsThatAreNotInteractableOrActive) {
    // The middle button is made unusable in three ways, one after the other. Each is undone before
    // the next, so every move tests a single reason for skipping it.
    grid[1][1]->SetInteractable(false);
    Events().SetSelected(&grid[1][0]->Object());
    Navigate(MoveDirection::Right);
    EXPECT_EQ(Selected(), &grid[1][2]->Object()) << "over the disabled button";

    grid[1][1]->SetInteractable(true);
    grid[1][1]->Object().SetActive(false);
    Events().SetSelected(&grid[0][1]->Object());
    Navigate(MoveDirection::Down);
    // The button two rows down is 400 away but straight below. It wins over (1, 0), which is
    // nearer but 220 off to the side.
    EXPECT_EQ(Selected(), &grid[2][1]->Object()) << "over the hidden button";

    grid[1][1]->Object().SetActive(true);
    // The group is on the button's own object: the button itself stays interactable and active,
    // and only the group rules it out.
    grid[1][1]->Object().AddComponent<ui::CanvasGroup>()->interactable = false;
    Events().SetSelected(&grid[1][2]->Object());
    Navigate(MoveDirection::Left);
    EXPECT_EQ(Selected(), &grid[1][0]->Object()) << "over the button in a non-interactable group";
}

TEST_F(NavigationTest, ExplicitNeighboursOverrideGeometry) {
    grid[0][0]->navigation.mode = ui::Selectable::Navigation::Mode::Explicit;
    // Geometry would pick (0, 1) here. The far corner is used so that the two answers cannot be
    // confused.
    grid[0][0]->navigation.selectOnRight = grid[2][2];
    Events().SetSelected(&grid[0][0]->Object());
    Navigate(MoveDirection::Right);
    EXPECT_EQ(Selected(), &grid[2][2]->Object());
    Events().SetSelected(&grid[0][0]->Object());
    Navigate(MoveDirection::Down);
    // Geometry would find (1, 0) below. In explicit mode an unset neighbour means no move, not a
    // return to the geometric search.
    EXPECT_EQ(Selected(), &grid[0][0]->Object()) << "no explicit neighbour below";
}

TEST_F(NavigationTest, HeldDirectionRepeatsOnRealTimeWhilePaused) {
    // Stops scaled time for the whole test, so a repeat timer that ran on it would never get past
    // its delay.
    engine::Time::SetTimeScale(0);
    Events().SetSelected(&grid[0][0]->Object());
    // One tap, one step.
    Navigate(MoveDirection::Down);
    // A tap must not count as held: a repeat during these frames would move the selection on to
    // row 2.
    StepFrames(30);
    EXPECT_EQ(Selected(), &grid[1][0]->Object());

    // Held: one step at once, none during the repeat delay, then steps at the repeat rate.
    Events().SetSelected(&grid[0][0]->Object());
    Events().InjectNavigateHold(MoveDirection::Right);
    StepFrames(1);
    EXPECT_EQ(Selected(), &grid[0][1]->Object());
    StepFrames(24, 0.01f);  // 0.24 s of real time
    EXPECT_EQ(Selected(), &grid[0][1]->Object());
    // The hold now totals more than 0.64 s, past the delay. Column 2 is the last one, so further
    // repeats have nowhere to go and the check does not depend on their exact number.
    StepFrames(40, 0.01f);  // past the 0.5 s delay and a repeat
    EXPECT_EQ(Selected(), &grid[0][2]->Object());
    // Without the release the held direction would still be active during the stick checks.
    Events().InjectNavigateRelease(MoveDirection::Right);
    StepFrames(1);

    // The left stick steers the same way.
    Events().InjectStick({0, 0.9f});
    StepFrames(1);
    // Positive y on the stick steers down, from row 0 to row 1.
    EXPECT_EQ(Selected(), &grid[1][2]->Object());
    Events().InjectStick({0, 0.2f});  // inside the dead zone
    // A full second, twice the repeat delay. If the stick still counted as held, the selection
    // would have moved on to row 2.
    StepFrames(100, 0.01f);
    EXPECT_EQ(Selected(), &grid[1][2]->Object());
    // Restores the static time scale for later tests. The EXPECT checks above carry on after a
    // failure, so this line is reached; an ASSERT would return before it.
    engine::Time::SetTimeScale(1);
}

TEST_F(NavigationTest, FirstSelectionTakesFocusOnTheFirstMove) {
    Events().SetFirstSelected(&grid[2][0]->Object());
    // The first selection is taken up during a frame, with no key pressed.
    StepFrames(1);
    EXPECT_EQ(Selected(), &grid[2][0]->Object());
    // Clears the selection so that the next move has no starting point and must fall back on the
    // first selection. A real step up from there would have landed on (1, 0).
    Events().SetSelected(nullptr);
    Navigate(MoveDirection::Up);
    EXPECT_EQ(Selected(), &grid[2][0]->Object()) << "the first press focuses, it does not move yet";
}

}  // namespace
}  // namespace ui_test
