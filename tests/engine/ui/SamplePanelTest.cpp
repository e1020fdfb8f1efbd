// Draws a sample menu panel off screen at a monitor and a phone resolution and writes PNGs
// into the build folder, to look at as a player would.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/LocalizedText.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using engine::Color;

// Draws frames into an off-screen target, saves them as PNGs and samples pixels to confirm that
// what was laid out was also painted. BuildSamplePanel makes a menu under the canvas root and
// returns the controls that the first test inspects; the second test lays out its own scene of
// other controls. Images go to the folder named by an environment variable, else two levels above
// the running executable, else to the temporary folder when that path cannot be read.
fs::path OutputDir() {
    if (const char* env = std::getenv("SWARMBOUND_UI_SAMPLE_DIR")) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::temp_directory_path() : exe.parent_path().parent_path();  // build/<name>/tests/..
}

// Plain pointers into the scene, of use only until the test destroys the panel. BuildSamplePanel
// fills the struct by position, so the member order must match its return.
struct Sample {
    ui::Image* panel;
    ui::Text* title;
    ui::Button* selected;
    ui::Button* disabled;
    ui::Slider* slider;
    ui::Dropdown* dropdown;
};

Sample BuildSamplePanel(engine::SceneObject& root, engine::Vec2 canvasSize) {
    const ui::UiTheme& t = ui::UiTheme::Default();
    // Made first so that the panel draws over it; the test's clean-up also relies on it being
    // child 0 of the root.
    ui::Image* backdrop = ui::MakeImage(root, "Backdrop", Color{0.07f, 0.09f, 0.12f, 1});
    backdrop->GetComponent<ui::RectTransform>()->StretchToParent();

    ui::Image* panel = ui::MakePanel(root, "Panel");
    auto* prt = panel->GetComponent<ui::RectTransform>();
    prt->anchorMin = prt->anchorMax = prt->pivot = {0.5f, 0.5f};
    // 1100 units on the 1920-wide canvas, 1080 - 120 = 960 on the upright phone. The height of 0
    // is only a start: the fitter replaces it with what the vertical layout needs for its
    // children.
    prt->sizeDelta = {std::min(1100.0f, canvasSize.x - 120), 0};
    ui::MakeVerticalLayout(panel->Object());
    panel->Object().AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;

    ui::Text* title = ui::MakeText(panel->Object(), "SWARMBOUND", t.titleSize, "Title");
    title->bold = true;
    title->color = t.accent;
    title->shadow = true;
    ui::Text* subtitle = ui::MakeText(panel->Object(), "", t.bodySize, "Subtitle");
    subtitle->color = t.textMuted;
    subtitle->Object().AddComponent<engine::LocalizedText>()->SetEntry("Options_Title");

    ui::Button* play = ui::MakeButton(panel->Object(), "Играть");
    ui::MakeButton(panel->Object(), "Quick Game");
    ui::Button* shop = ui::MakeButton(panel->Object(), "Магазин");
    shop->SetInteractable(false);

    // Builds one settings line. The 300-unit label makes the controls of both rows start at the
    // same place, and the flexibleWidth given to the control afterwards hands it the rest of the
    // line.
    auto row = [&](const char* label) {
        ui::RectTransform* r = ui::MakeRect(panel->Object(), "Row");
        r->sizeDelta.y = t.controlHeight;
        auto* h = ui::MakeHorizontalLayout(r->Object());
        h->childAlignment = ui::TextAnchor::MiddleLeft;
        ui::Text* text = ui::MakeText(r->Object(), label, t.labelSize, "Label");
        text->alignment = ui::TextAnchor::MiddleLeft;
        text->Object().AddComponent<ui::LayoutElement>()->preferredWidth = 300;
        return r;
    };
    ui::RectTransform* music = row("Музыка");
    ui::Slider* slider = ui::MakeSlider(music->Object(), 0, 1, 0.75f);
    slider->Object().AddComponent<ui::LayoutElement>()->flexibleWidth = 1;
    ui::RectTransform* language = row("Язык");
    ui::Dropdown* dropdown = ui::MakeDropdown(language->Object(), {"English", "Русский"});
    dropdown->SetValueWithoutNotify(1);
    dropdown->Object().AddComponent<ui::LayoutElement>()->flexibleWidth = 1;

    ui::Text* hint = ui::MakeText(panel->Object(),
                                  "Выберите навык и продолжайте бой. Choose a skill and keep fighting.", t.bodySize * 0.85f,
                                  "Hint");
    hint->color = t.textMuted;
    return {panel, title, play, shop, slider, dropdown};
}

// Compares red, green and blue, packed from the top byte down, and ignores alpha. The tolerance is
// per channel on the 0 to 255 scale: 0.85 becomes 216, so by default 192 to 240 pass.
bool Near(unsigned rgba, Color c, int tolerance = 24) {
    auto ch = [&](int shift, float v) { return std::abs(static_cast<int>((rgba >> shift) & 0xFF) - static_cast<int>(v * 255)) <= tolerance; };
    return ch(24, c.r) && ch(16, c.g) && ch(8, c.b);
}

// Pixels in the rectangle whose red channel is well above the background's: text or accents.
int BrightPixels(const ui::OffscreenTarget& target, ui::Rect r) {
    // Reads every second pixel in both directions, so the result is about a quarter of the real
    // number: a count of 50 stands for some 200 bright pixels.
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); y += 2)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); x += 2)
            n += ((target.ReadPixel(x, y) >> 24) & 0xFF) > 160 ? 1 : 0;
    return n;
}

class SamplePanelTest : public UiFixture {};

TEST_F(SamplePanelTest, RendersCleanlyOnAMonitorAndAnUprightPhone) {
    engine::Localization::Reset();
    engine::Localization::SetLocale("ru");
    struct Size {
        int w, h;
        const char* file;
    };
    const Size sizes[] = {{1920, 1080, "ui_sample_1920x1080.png"}, {1080, 2400, "ui_sample_1080x2400.png"}};
    for (const Size& s : sizes) {
        ui::OffscreenTarget target(System(), s.w, s.h);
        ASSERT_TRUE(target.Valid());
        Sample sample = BuildSamplePanel(Root(), MainCanvas().CanvasSize());
        Events().SetSelected(&sample.selected->Object());
        target.DrawFrame(Color::Black());
        target.DrawFrame(Color::Black());  // a second frame draws from the cached textures

        const fs::path out = OutputDir() / s.file;
        ASSERT_TRUE(target.SavePng(out.string())) << out;
        EXPECT_GT(fs::file_size(out), 10000u);

        const ui::UiTheme& t = ui::UiTheme::Default();
        ui::Rect panel = sample.panel->GetComponent<ui::RectTransform>()->ScreenRect();
        // The panel was created with height 0, so this height comes from the fitter. Multiplying
        // by the scale factor turns 800 canvas units into pixels.
        EXPECT_GT(panel.h, 800 * MainCanvas().ScaleFactor()) << "the panel fitted its content";
        EXPECT_LT(panel.yMax(), static_cast<float>(s.h)) << "and stays on screen";
        EXPECT_LE(panel.xMax(), static_cast<float>(s.w));
        // The panel's face, away from its contents (the left padding, half way down).
        EXPECT_TRUE(Near(target.ReadPixel(static_cast<int>(panel.x + 20), static_cast<int>(panel.Center().y)), t.panel));
        // Text is drawn: the amber title and the Russian label of the selected button.
        EXPECT_GT(BrightPixels(target, sample.title->GetComponent<ui::RectTransform>()->ScreenRect()), 50);
        ui::Rect play = sample.selected->GetComponent<ui::RectTransform>()->ScreenRect();
        // The inset leaves out the button's edge, whose amber ring could count as bright and pass
        // the check without any label.
        EXPECT_GT(BrightPixels(target, {play.x + 40, play.y + 20, play.w - 80, play.h - 40}), 50);
        // The selected button wears the amber ring, the disabled one does not.
        EXPECT_TRUE(Near(target.ReadPixel(static_cast<int>(play.Center().x), static_cast<int>(play.y + 1)), t.accent, 40));
        ui::Rect shop = sample.disabled->GetComponent<ui::RectTransform>()->ScreenRect();
        // The wider tolerance makes this check stricter: the edge must differ from the accent by
        // more than 60 in at least one channel.
        EXPECT_FALSE(Near(target.ReadPixel(static_cast<int>(shop.Center().x), static_cast<int>(shop.y + 1)), t.accent, 60));
        // Touch targets keep at least 96 reference units.
        EXPECT_GE(play.h / MainCanvas().ScaleFactor(), 96.0f);
        EXPECT_EQ(sample.dropdown->captionText->GetText(), "Русский");

        engine().Destroy(&sample.panel->Object());
        // Child 0 is the backdrop, as it was made before the panel. Both must go before the next
        // size builds its own pair under the same root.
        engine().Destroy(&Root().GetTransform().GetChild(0)->Owner());
        StepFrames(1);
    }
}

TEST_F(SamplePanelTest, RendersTheOtherControlsWithAnOpenDropdown) {
    const ui::UiTheme& t = ui::UiTheme::Default();
    ui::OffscreenTarget target(System(), 1920, 1080);
    ASSERT_TRUE(target.Valid());
    ui::Image* backdrop = ui::MakeImage(Root(), "Backdrop", Color{0.07f, 0.09f, 0.12f, 1});
    backdrop->GetComponent<ui::RectTransform>()->StretchToParent();

    ui::ScrollView* scroll = ui::MakeScrollView(Root());
    scroll->GetComponent<ui::RectTransform>()->Place({0, 0}, {120, 120}, {640, 600});
    for (int i = 1; i <= 12; ++i) ui::MakeButton(scroll->content->Object(), "Навык " + std::to_string(i));

    ui::Toggle* toggle = ui::MakeToggle(Root(), "Вибрация");
    toggle->GetComponent<ui::RectTransform>()->Place({0, 0}, {900, 120}, {560, 112});
    toggle->SetIsOnWithoutNotify(true);

    // A cooldown dial: a dark disc under an amber sweep of 30 %.
    ui::Image* dial = At(Root(), "Dial", {900, 300, 200, 200});
    dial->color = t.control;
    dial->cornerRadius = 100;
    ui::Image* sweep = At(Root(), "Sweep", {900, 300, 200, 200});
    sweep->color = t.accent;
    sweep->cornerRadius = 100;
    sweep->type = ui::Image::Type::Filled;
    sweep->fillMethod = ui::Image::FillMethod::Radial360;
    sweep->fillOrigin = 2;
    sweep->SetFillAmount(0.3f);
    ui::Image* bar = At(Root(), "HealthBar", {900, 560, 300, 48});
    bar->color = Color{0.85f, 0.2f, 0.25f, 1};
    bar->cornerRadius = 24;
    bar->type = ui::Image::Type::Filled;
    bar->SetFillAmount(0.6f);

    ui::Dropdown* dropdown = ui::MakeDropdown(Root(), {"English", "Русский", "Deutsch", "Français", "Español"});
    // The dropdown ends at 900 + 112 = 1012, leaving 68 units below it on the 1080-high canvas,
    // too few for five options.
    dropdown->GetComponent<ui::RectTransform>()->Place({0, 0}, {1260, 900}, {560, 112});
    StepFrames(1);
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    // Moves the focus from the first option to the second, which is why item 1 is checked for the
    // ring.
    Navigate(ui::MoveDirection::Down);
    target.DrawFrame(Color::Black());
    ASSERT_TRUE(target.SavePng((OutputDir() / "ui_sample_controls_1920x1080.png").string()));

    // Too near the bottom to open downwards, the list opens above; the sweep fills the dial's
    // upper right, not its left; the bar fills from the left.
    ui::Rect item = dropdown->ItemButtons()[1]->GetComponent<ui::RectTransform>()->ScreenRect();
    EXPECT_LT(item.yMax(), 900.0f) << "the list opens above the dropdown";
    EXPECT_TRUE(Near(target.ReadPixel(static_cast<int>(item.Center().x), static_cast<int>(item.y + 1)), t.accent, 40))
        << "the focused option wears the amber ring";
    // Seen from the dial's centre at {1000, 400}, this point lies 34 degrees clockwise from the
    // top, inside the 0.3 * 360 = 108 degrees of the sweep. The next one is straight left, at 270
    // degrees, and shows the dial beneath.
    EXPECT_TRUE(Near(target.ReadPixel(1040, 340), t.accent));
    EXPECT_TRUE(Near(target.ReadPixel(960, 400), t.control));
    // This corner point is at 45 degrees, within the sweep's angle, but 134 units from the centre,
    // beyond the radius of 100.
    EXPECT_FALSE(Near(target.ReadPixel(1095, 305), t.accent)) << "the sweep keeps inside the disc";
    // The bar is filled up to 900 + 0.6 * 300 = 1080, so x = 990 lies inside the fill and x = 1150
    // beyond it.
    EXPECT_TRUE(Near(target.ReadPixel(900 + 90, 584), bar->color));
    EXPECT_FALSE(Near(target.ReadPixel(900 + 250, 584), bar->color));
}

}  // namespace
}  // namespace ui_test
