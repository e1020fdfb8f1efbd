#pragma once
// The UI's fonts (DejaVu Sans, regular and bold, which cover Latin and Cyrillic), opened
// once per pixel size, and the line breaking that Text uses for measuring and drawing.
// Fonts come from assets/fonts/ when the game ships them, else from the system's
// fonts-dejavu-core. Without any font file, text is measured by an estimate and not drawn.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::ui {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Available() const { return !regularPath_.empty(); }
    // Null when no font is available.
    TTF_Font* Get(bool bold, int pixelSize);

    struct Line {
        size_t start = 0, length = 0;
        int width = 0;  // pixels
    };
    struct Block {
        int width = 0, height = 0;  // pixels
        int lineSkip = 0;
    };
    // Breaks text at newlines and, when maxWidth > 0, greedily between words (a word wider
    // than the line is split between characters). Returns the block's size.
    Block BreakLines(bool bold, int pixelSize, std::string_view text, int maxWidth, std::vector<Line>& out);
    int LineSkip(bool bold, int pixelSize);

private:
    int Width(TTF_Font* font, int pixelSize, std::string_view text);

    std::string regularPath_, boldPath_;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::string scratch_;
    bool ttfStarted_ = false;
};

}  // namespace engine::ui
