// Rect transforms, canvas scaling and the layout pass.
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Vec2;
using ui::Rect;

// Compares rectangles computed by the UI layout with values worked out by hand. The tests build
// RectTransforms under the fixture's canvas; anchors, canvas size and transform scale show as soon
// as a rect is read, while the layout group tests change a setting, force a rebuild and then
// compare. WorldRect is checked in canvas units and ScreenRect in pixels, so the scale factor
// links the two. ExpectRect allows 0.05 of a unit for float rounding.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
    EXPECT_NEAR(actual.w, expected.w, 0.05f) << what;
    EXPECT_NEAR(actual.h, expected.h, 0.05f) << what;
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, AnchorsAndPivotsFollowTheScreenSize) {
    // With anchor and pivot both at {1, 0}, anchoredPosition offsets the rect's own top-right
    // corner from the parent's. The right edge lies at W - 20, so the left is W - 20 - 300 = W -
    // 320.
    ui::RectTransform* topRight = ui::MakeRect(Root(), "TopRight");
    topRight->anchorMin = topRight->anchorMax = {1, 0};
    topRight->pivot = {1, 0};
    topRight->anchoredPosition = {-20, 20};
    topRight->sizeDelta = {300, 100};

    ui::RectTransform* stretch = ui::MakeRect(Root(), "Stretch");
    stretch->StretchToParent(40, 60, 40, 60);

    ui::RectTransform* bottom = ui::MakeRect(Root(), "BottomCentre");
    // y grows downwards, so a y of 1 means the bottom edge and -30 lifts the rect: its bottom is H
    // - 30 and its top H - 30 - 120 = H - 150.
    bottom->anchorMin = bottom->anchorMax = {0.5f, 1};
    bottom->pivot = {0.5f, 1};
    bottom->anchoredPosition = {0, -30};
    bottom->sizeDelta = {400, 120};

    ui::RectTransform* inner = ui::MakeRect(stretch->Object(), "Inner");
    inner->anchorMin = inner->anchorMax = {0.5f, 0.5f};
    inner->pivot = {0, 0};
    inner->anchoredPosition = {10, 10};
    inner->sizeDelta = {50, 50};

    struct Screen {
        Vec2 pixels;
        float scale;  // pixels per canvas unit under the default Expand match
    };
    const Screen screens[] = {
        {{1920, 1080}, 1.0f},     // the reference monitor
        {{2400, 1080}, 1.0f},     // a 20:9 phone held sideways: height matches
        {{1080, 2400}, 1.0f},     // the same phone upright: the reference turns upright too
        {{1280, 720}, 1280.0f / 1920.0f},
    };
    for (const Screen& s : screens) {
        SetScreen(s.pixels.x, s.pixels.y);
        // At 1280 x 720 the scale is 0.667, so W and H are again 1920 and 1080: the canvas rects
        // match the first case and only the on-screen one shrinks, from 300 x 100 to 200 x 66.7.
        const float W = s.pixels.x / s.scale, H = s.pixels.y / s.scale;
        ASSERT_NEAR(MainCanvas().ScaleFactor(), s.scale, 1e-4f);
        ExpectRect(topRight->WorldRect(), {W - 320, 20, 300, 100}, "top right");
        ExpectRect(stretch->WorldRect(), {40, 60, W - 80, H - 120}, "stretched");
        ExpectRect(bottom->WorldRect(), {W / 2 - 200, H - 150, 400, 120}, "bottom centre");
        ExpectRect(inner->WorldRect(), {40 + (W - 80) / 2 + 10, 60 + (H - 120) / 2 + 10, 50, 50}, "inner");
        ExpectRect(topRight->ScreenRect(), Rect{W - 320, 20, 300, 100}.Scaled(s.scale), "top right on screen");
    }
}

TEST_F(LayoutTest, ScalerModes) {
    auto* scaler = Root().GetComponent<ui::CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler->ScaleFor({1080, 2400}), 1.0f) << "upright reference on an upright screen";
    // With rotation off, the upright screen is measured against the sideways reference, which
    // gives two ratios: 1080 / 1920 = 0.5625 for width and 2400 / 1080 = 2.222 for height.
    scaler->rotateReferenceForPortrait = false;
    using Mode = ui::CanvasScaler::ScreenMatchMode;
    struct Case {
        Mode mode;
        float match;
        float expected;
    };
    // Expand takes the smaller ratio and Shrink the larger. The match value runs from width (0) to
    // height (1); halfway it gives the geometric mean, sqrt(0.5625 * 2.222) = 1.118, where a plain
    // average would give 1.392.
    const Case cases[] = {
        {Mode::Expand, 0, 0.5625f},
        {Mode::Shrink, 0, 2400.0f / 1080.0f},
        {Mode::MatchWidthOrHeight, 0, 0.5625f},
        {Mode::MatchWidthOrHeight, 1, 2400.0f / 1080.0f},
        {Mode::MatchWidthOrHeight, 0.5f, std::sqrt(0.5625f * 2400.0f / 1080.0f)},
    };
    for (const Case& c : cases) {
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ScaleFor({1080, 2400}), c.expected, 1e-4f) << static_cast<int>(c.mode) << " " << c.match;
    }
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    EXPECT_FLOAT_EQ(scaler->ScaleFor({1080, 2400}), 2);
}

TEST_F(LayoutTest, CanvasFittedToTheWorldViewportKeepsTheWorldsBandOnAnyShape) {
    auto* scaler = Root().GetComponent<ui::CanvasScaler>();
    scaler->rotateReferenceForPortrait = false;
    scaler->fitWorldViewport = true;
    ui::Button* corner = ButtonAt({0, 0, 200, 100}, "Corner");
    bool clicked = false;
    corner->onClick.AddListener([&] { clicked = true; });
    struct Case {
        Vec2 screen;
        Rect band;  // pixels: where the world shows, and the canvas with it
    };
    // Bands are whole pixels. Upright, 1080 * 9 / 16 = 607.5 becomes 608, and the other 1792
    // pixels split into 896 above and below. At 3000 x 1000, 1000 * 21 / 9 = 2333.3 becomes 2333.
    const Case cases[] = {
        {{1920, 1080}, {0, 0, 1920, 1080}},
        {{2400, 1080}, {0, 0, 2400, 1080}},           // 20:9 sideways: all of it
        {{1080, 2400}, {0, 896, 1080, 608}},          // upright: the centred 16:9 band
        {{3000, 1000}, {333, 0, 2333, 1000}},         // wider than 21:9: the centred 21:9 band
    };
    for (const Case& c : cases) {
        SetScreen(c.screen.x, c.screen.y);
        StepFrames(1);
        const float s = MainCanvas().ScaleFactor();
        ExpectRect(Root().GetComponent<ui::RectTransform>()->ScreenRect(), c.band, "canvas");
        // The one-unit tolerance covers the rounded band: 608 pixels at a scale of 1080 / 1920 are
        // 1080.9 units, not 1080.
        EXPECT_NEAR(MainCanvas().CanvasSize().y, 1080, 1) << "the reference height fits the band";
        ExpectRect(corner->GetComponent<ui::RectTransform>()->ScreenRect(), {c.band.x, c.band.y, 200 * s, 100 * s},
                   "a control in the canvas's corner sits in the band's");
        // Cleared for each screen, or a hit on an earlier one would hide a miss on this one.
        clicked = false;
        Click(corner);
        EXPECT_TRUE(clicked) << "presses find it where it is drawn, " << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(LayoutTest, VerticalGroupPlacesChildrenWithPaddingSpacingAlignmentAndExpansion) {
    ui::RectTransform* panel = ui::MakeRect(Root(), "Panel");
    panel->Place({0, 0}, {100, 100}, {600, 800});
    auto* column = panel->Object().AddComponent<ui::VerticalLayoutGroup>();
    // Left and right are 20, top and bottom 30: children are 600 - 40 = 560 wide, and the first
    // starts at 100 + 30 = 130.
    column->padding = {20, 20, 30, 30};
    column->spacing = 10;
    column->childAlignment = ui::TextAnchor::UpperCenter;
    column->childForceExpandWidth = true;

    ui::RectTransform* a = ui::MakeRect(panel->Object(), "A");
    // A has no LayoutElement, so its own height of 100 counts as preferred, while B gets 150 from
    // its element. B starts at 130 + 100 + 10 = 240.
    a->sizeDelta = {200, 100};
    ui::RectTransform* b = ui::MakeRect(panel->Object(), "B");
    b->Object().AddComponent<ui::LayoutElement>()->preferredHeight = 150;
    ui::RectTransform* hidden = ui::MakeRect(panel->Object(), "Hidden");
    hidden->sizeDelta = {10, 500};
    // An inactive child must take no room. The centred case below would show it: another 500 units
    // and a gap would make the column 770 high, more than the 740 available.
    hidden->Object().SetActive(false);
    ui::RectTransform* loose = ui::MakeRect(panel->Object(), "Loose");
    loose->Place({0, 0}, {5, 5}, {40, 40});
    loose->Object().AddComponent<ui::LayoutElement>()->ignoreLayout = true;

    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    ExpectRect(a->WorldRect(), {120, 130, 560, 100}, "first child");
    ExpectRect(b->WorldRect(), {120, 240, 560, 150}, "second child, after the spacing");
    ExpectRect(loose->WorldRect(), {105, 105, 40, 40}, "ignored child keeps its place");

    column->childAlignment = ui::TextAnchor::MiddleCenter;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // 740 units of room, 260 used: the column sits in the middle.
    EXPECT_NEAR(a->WorldRect().y, 130 + 240, 0.05f);

    column->childForceExpandHeight = true;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // The 480 spare units are shared evenly.
    ExpectRect(a->WorldRect(), {120, 130, 560, 340}, "expanded first");
    // Each child gains 240: B starts at 130 + 340 + 10 = 480 and, at 150 + 240 = 390 high, ends at
    // 870, exactly the panel's bottom less its padding.
    ExpectRect(b->WorldRect(), {120, 480, 560, 390}, "expanded second");

    // Stretched sizes never become the children's own: back to their preferred heights.
    column->childForceExpandHeight = false;
    column->childAlignment = ui::TextAnchor::UpperCenter;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    ExpectRect(a->WorldRect(), {120, 130, 560, 100}, "first child again");
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibleWeight) {
    ui::RectTransform* row = ui::MakeRect(Root(), "Row");
    row->Place({0, 0}, {0, 0}, {1000, 100});
    row->Object().AddComponent<ui::HorizontalLayoutGroup>();
    ui::RectTransform* kids[2];
    const float weights[2] = {1, 3};
    for (int i = 0; i < 2; ++i) {
        kids[i] = ui::MakeRect(row->Object(), "Cell");
        auto* le = kids[i]->Object().AddComponent<ui::LayoutElement>();
        // Preferred widths are served first: 1000 - 2 * 100 leaves 800, split 1 to 3 into 200 and
        // 600, for final widths of 300 and 700.
        le->preferredWidth = 100;
        le->flexibleWidth = weights[i];
    }
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    ExpectRect(kids[0]->WorldRect(), {0, 0, 300, 100}, "weight 1");
    ExpectRect(kids[1]->WorldRect(), {300, 0, 700, 100}, "weight 3");
}

TEST_F(LayoutTest, GridFillsRowsOfFixedCells) {
    ui::RectTransform* grid = ui::MakeRect(Root(), "Grid");
    grid->Place({0, 0}, {0, 0}, {700, 500});
    auto* g = grid->Object().AddComponent<ui::GridLayoutGroup>();
    g->cellSize = {200, 100};
    g->spacing = {10, 20};
    g->padding.left = 5;
    g->padding.top = 5;
    std::vector<ui::RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(ui::MakeRect(grid->Object(), "Cell"));

    using C = ui::GridLayoutGroup::Constraint;
    // Flexible must work out the count that FixedColumnCount is told: three cells and two gaps
    // take 620 units, while a fourth column would need 830 of the 695 right of the padding.
    for (C constraint : {C::FixedColumnCount, C::Flexible}) {  // 3 columns fit 700 units
        g->constraint = constraint;
        g->constraintCount = 3;
        ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
        ExpectRect(cells[0]->WorldRect(), {5, 5, 200, 100}, "first cell");
        ExpectRect(cells[2]->WorldRect(), {425, 5, 200, 100}, "end of the first row");
        ExpectRect(cells[4]->WorldRect(), {215, 125, 200, 100}, "second row");
    }
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItemsOnAnImmediateRebuild) {
    ui::ScrollView* scroll = ui::MakeScrollView(Root());
    ui::RectTransform* content = scroll->content.Get();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(&content->GetTransform(), scroll->GetTransform().Find("Viewport/Content"));
    for (int i = 0; i < 5; ++i) ui::MakeButton(content->Object(), "Item");
    EXPECT_FLOAT_EQ(content->Size().y, 0) << "layout waits for the frame unless rebuilt";

    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // Padding 8 + 8, five 112-unit buttons, four gaps of 8.
    EXPECT_FLOAT_EQ(content->Size().y, 16 + 5 * 112 + 4 * 8);
    auto* last = content->GetTransform().GetChild(4)->Owner().GetComponent<ui::RectTransform>();
    EXPECT_NEAR(last->WorldRect().w, content->WorldRect().w - 16, 0.05f) << "items take the column's width";
}

TEST_F(LayoutTest, TransformScaleScalesAboutThePivotAndCarriesToChildren) {
    ui::RectTransform* box = ui::MakeRect(Root(), "Box");
    box->anchorMin = box->anchorMax = {0, 0};
    box->pivot = {0.5f, 0.5f};
    // The pivot stays at {200, 150} whatever the scale. Unscaled, the box is {100, 100, 200, 100};
    // doubled, it reaches 200 left of and 100 above that point. The child's 10-unit insets double
    // to 20 with it.
    box->anchoredPosition = {200, 150};
    box->sizeDelta = {200, 100};
    ui::RectTransform* fill = ui::MakeRect(box->Object(), "Fill");
    fill->StretchToParent(10, 10, 10, 10);

    box->GetTransform().SetLocalScale({2, 2, 1});
    ExpectRect(box->WorldRect(), {0, 50, 400, 200}, "scaled box");
    ExpectRect(fill->WorldRect(), {20, 70, 360, 160}, "child inside the scaled box");
}

TEST_F(LayoutTest, WrappedTextNeedsMoreLinesWhenNarrow) {
    auto* text = ui::MakeText(Root(), "Звуковые эффекты и музыка", 40);
    float wide = text->PreferredHeight(2000);
    float narrow = text->PreferredHeight(220);
    // Makes the wrapping check meaningful: a label that fits in 220 units would not need a second
    // line.
    EXPECT_GT(text->PreferredWidth(), 220);
    EXPECT_GT(narrow, wide * 1.5f) << "a narrow box wraps the Russian label onto several lines";
    text->wrap = false;
    EXPECT_FLOAT_EQ(text->PreferredHeight(220), wide);
}

}  // namespace
}  // namespace ui_test
