/*
 * Finds and opens the UI fonts, measures text with them and breaks it into lines. BreakLines draws
 * on the rest: Get supplies a font cached by weight and size, Width measures each candidate line,
 * and LineSkip gives the spacing. Without a usable font, the measurements fall back to estimates
 * from the pixel size, so layout still gets plausible numbers.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine::ui {
namespace {

// The order of the candidates is their priority; an empty string means none exists.
std::string FirstExisting(std::initializer_list<std::filesystem::path> candidates) {
    for (const auto& p : candidates)
        if (files::Exists(p)) return p.string();
    return {};
}

// Length in bytes of the UTF-8 sequence that starts with this byte.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A continuation or invalid byte counts as one, so loops that step by this length always
    // advance.
    return 1;
}

size_t CountCodePoints(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += Utf8Length(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

}  // namespace

FontLibrary::FontLibrary() {
    scratch_.reserve(256);  // the text being measured: kept, so a measure builds no string
    regularPath_ = FirstExisting({files::AssetPath("fonts/DejaVuSans.ttf"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    boldPath_ = FirstExisting({files::AssetPath("fonts/DejaVuSans-Bold.ttf"), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    // A missing bold font alone is no failure: bold text then uses the regular file.
    if (boldPath_.empty()) boldPath_ = regularPath_;
    if (regularPath_.empty()) {
        Log::Warning("No UI font found (install fonts-dejavu-core); text is measured by estimate and not drawn");
        return;
    }
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Warning(std::string("SDL_ttf could not start: ") + TTF_GetError());
            // Leaves the same state as finding no font at all.
            regularPath_.clear();
            return;
        }
        // Remembers that this object started SDL_ttf, so the destructor does not shut it down for
        // another user.
        ttfStarted_ = true;
    }
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit. Entries can be null, since failed opens are cached
    // too.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(bool bold, int pixelSize) {
    if (!Available()) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_pair(bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
    if (!f) Log::Warning(std::string("Could not open the UI font: ") + TTF_GetError());
    // A failed open is stored as null, so it is neither retried nor logged again for that weight
    // and size. The cache owns the fonts; callers must not close them.
    fonts_[key] = f;
    return f;
}

int FontLibrary::Width(TTF_Font* font, int pixelSize, std::string_view text) {
    if (text.empty()) return 0;
    // Counts characters, not bytes: five characters at size 20 give 0.55 * 20 * 5 = 55 pixels.
    if (!font) return static_cast<int>(std::lround(0.55 * pixelSize * static_cast<double>(CountCodePoints(text))));
    // The view need not end in a zero byte, but SDL_ttf needs a C string.
    scratch_.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch_.c_str(), &w, &h);
    return w;
}

int FontLibrary::LineSkip(bool bold, int pixelSize) {
    TTF_Font* f = Get(bold, pixelSize);
    // The larger value keeps lines from overlapping when a font's skip is less than its height.
    // Without a font, size 20 gives 23.
    return f ? std::max(TTF_FontLineSkip(f), TTF_FontHeight(f)) : static_cast<int>(std::lround(pixelSize * 1.17));
}

// Each line is an offset and byte length into the caller's text, with no copy, so it is only
// meaningful together with that text.
FontLibrary::Block FontLibrary::BreakLines(bool bold, int pixelSize, std::string_view text, int maxWidth,
                                           std::vector<Line>& out) {
    out.clear();
    TTF_Font* font = Get(bold, pixelSize);
    Block block;
    block.lineSkip = LineSkip(bold, pixelSize);
    auto emit = [&](size_t start, size_t end) {
        while (end > start && text[end - 1] == ' ') --end;  // trailing spaces take no room
        Line l{start, end - start, Width(font, pixelSize, text.substr(start, end - start))};
        block.width = std::max(block.width, l.width);
        out.push_back(l);
    };
    size_t paragraph = 0;
    // The test includes the end of the text, so empty text gives one empty line and a final
    // newline adds one.
    while (paragraph <= text.size()) {
        size_t nl = text.find('\n', paragraph);
        size_t pend = nl == std::string_view::npos ? text.size() : nl;
        // Without a positive width, only newlines break lines.
        if (maxWidth <= 0) {
            emit(paragraph, pend);
        } else {
            size_t lineStart = paragraph;
            while (lineStart < pend && text[lineStart] == ' ') ++lineStart;
            // A blank paragraph still gets a line, which keeps its height.
            if (lineStart >= pend) emit(lineStart, lineStart);
            while (lineStart < pend) {
                // Extend word by word while the line fits.
                size_t lineEnd = lineStart, pos = lineStart;
                while (pos < pend) {
                    size_t wordEnd = pos;
                    while (wordEnd < pend && text[wordEnd] == ' ') ++wordEnd;
                    while (wordEnd < pend && text[wordEnd] != ' ') ++wordEnd;
                    // Each try measures the whole line so far, including the spaces before the new
                    // word. If "one two" fits but "one two three" does not, lineEnd stays after
                    // "two".
                    if (Width(font, pixelSize, text.substr(lineStart, wordEnd - lineStart)) <= maxWidth) {
                        lineEnd = pos = wordEnd;
                    } else {
                        break;
                    }
                }
                if (lineEnd == lineStart) {
                    // One word wider than the line: take as many characters as fit (at least one).
                    size_t p = lineStart;
                    // Taking the first character even if it is too wide guarantees progress;
                    // otherwise the outer loop would never end. Stepping by sequence length keeps
                    // multi-byte characters whole.
                    lineEnd = lineStart + Utf8Length(static_cast<unsigned char>(text[lineStart]));
                    for (p = lineEnd; p < pend && text[p] != ' ';) {
                        size_t next = p + Utf8Length(static_cast<unsigned char>(text[p]));
                        if (Width(font, pixelSize, text.substr(lineStart, next - lineStart)) > maxWidth) break;
                        lineEnd = p = next;
                    }
                }
                emit(lineStart, lineEnd);
                lineStart = lineEnd;
                while (lineStart < pend && text[lineStart] == ' ') ++lineStart;
            }
        }
        if (nl == std::string_view::npos) break;
        paragraph = nl + 1;
    }
    block.height = static_cast<int>(out.size()) * block.lineSkip;
    return block;
}

}  // namespace engine::ui
