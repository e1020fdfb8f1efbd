#pragma once
// A label drawn with DejaVu Sans (Latin and Cyrillic). The text is laid out in its
// rectangle by alignment, wrapped between words when `wrap` is on, and can shrink to fit
// (bestFit). Its texture is made once per change of text, size or rectangle width and
// reused every frame; colour and alpha changes never re-render it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    float fontSize = 40;     // canvas units (the height of the em square)
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;        // break lines between words at the rectangle's width
    bool bestFit = false;    // shrink (down to minFontSize) until the text fits the rectangle
    float minFontSize = 16;  // canvas units
    bool shadow = false;     // a soft drop shadow for text over busy backgrounds
    Vec2 shadowOffset{0, 3}; // canvas units
    Color shadowColor{0, 0, 0, 0.55f};

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) { text_.assign(text); }

    // The size the text wants in canvas units: widest line unwrapped, and the height of the
    // lines when wrapped at wrapWidth (canvas units; <= 0: unwrapped).
    float PreferredWidth();
    float PreferredHeight(float wrapWidth);
    // Lines of the last layout drawn or measured (tests and diagnostics).
    int LineCount() const { return static_cast<int>(measurements_[current_].lines.size()); }
    // Pixel size of the last drawing (after bestFit).
    int RenderedPixelSize() const { return renderedPixelSize_; }

    void Draw(UiPainter& painter, const DrawContext& context) override;

private:
    struct MeasureKey {
        std::string text;
        int pixelSize = -1;
        bool bold = false;
        int wrapWidth = -1;
        bool operator==(const MeasureKey&) const = default;
        // Compared in place, so the steady frame copies no string.
        bool Matches(const std::string& t, int px, bool b, int wrap) const {
            return pixelSize == px && bold == b && wrapWidth == wrap && text == t;
        }
    };
    // widthQuery: a layout asking for the unwrapped width; it leaves the lines to draw alone.
    FontLibrary::Block Measure(int pixelSize, int wrapWidth, bool widthQuery = false);
    void ReleaseTexture();

    std::string text_;
    // Layout asks for the unwrapped width and the wrapped height every frame; each answer has
    // its own slot ([0] unwrapped, [1] wrapped), so neither evicts the other and a steady
    // frame measures (and allocates) nothing.
    struct Measurement {
        MeasureKey key;
        FontLibrary::Block block;
        std::vector<FontLibrary::Line> lines;
    };
    Measurement measurements_[2];
    int current_ = 0;  // the slot whose lines are drawn
    // The texture of the last drawing and what it was drawn from.
    MeasureKey drawnKey_;
    TextAnchor drawnAlignment_ = TextAnchor::MiddleCenter;
    int textureSlot_ = -1;
    std::uint32_t textureEpoch_ = 0;
    int textureW_ = 0, textureH_ = 0;
    int renderedPixelSize_ = 0;
    UiPainter* painter_ = nullptr;
};

}  // namespace engine::ui
