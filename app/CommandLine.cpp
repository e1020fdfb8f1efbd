#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/LaunchPanel.h"
#include "game/meta/CharacterCatalog.h"
#include "game/skills/SkillId.h"

namespace app {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// "a,b,,c" -> {"a", "b", "c"}
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

// A finite number written out in full; "nan", "inf" and text around the number are refused.
bool ParseDouble(const std::string& text, double& out) {
    return ParseNumber(text, out) && std::isfinite(out);
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

// Frame lengths and run lengths become floats inside the game: a value too small for one
// would silently turn into 0.
constexpr double kShortestTime = 1e-6;  // seconds

}  // namespace

std::string Usage() {
    return "Usage: swarmbound [options]\n"
           "  --headless            no window, no audio device; the whole game still runs\n"
           "  --scene NAME          start in this scene instead of \"MainMenu\"\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --fixed-dt DT         every frame advances exactly DT seconds (headless default: 1/60)\n"
           "  --seed N              seeds every random draw\n"
           "  --autoplay            a built-in player drives the input\n"
           "  --data-dir DIR        where the preference store and the save file live\n"
           "  --screenshot FILE     write a PNG of the last frame (window mode)\n"
           "  --busiest             with --screenshot: the frame with the most insects alive instead\n"
           "  --window WxH          window size in pixels (default 1280x720), e.g. 2400x1080\n"
           "  --log-level LEVEL     error|warning|info|debug\n"
           "  --ads MODE            simulated ads: ready|not-ready|not-loaded|fail|close\n"
           "  --enemies N           the Arena starts with N insects in a field sized for them, kept topped up\n"
           "  --invulnerable        test option: the hero takes no damage, so long runs stay busy\n"
           "  --character ID        play as this character (ember|frost|scratch); the player's choice is kept\n"
           "  --skills A,B,...      the Arena starts with these skills taken (class names, e.g.\n"
           "                        PuppySummonSkill,AoeAttackSkill): a debugging aid\n"
           "  --place A,B,...       the Arena places these templates in a ring around the hero at\n"
           "                        its start (e.g. Wasp,Gnat,DemonDog): a debugging aid\n"
           "  --show PANEL          the start scene opens this panel by itself once settled:\n"
           "                        options|treasure|levelup|pause|death|chest (screenshots)\n"
           "  --help                this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                r.error = "missing value for " + a;
                return false;
            }
            // "--data-dir --autoplay" forgot the folder; the next option is not it.
            if (args[i + 1].rfind("--", 0) == 0) {
                r.error = "missing value for " + a + " (found the option '" + args[i + 1] + "' instead)";
                return false;
            }
            if (args[i + 1].empty()) {
                r.error = "empty value for " + a;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--invulnerable") {
            o.invulnerable = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return r;
            if (!ParseNumber(v, n) || n < 0) return r.error = "--frames needs a whole number, got '" + v + "'", r;
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return r;
            if (!ParseDouble(v, s) || s < 0) return r.error = "--seconds needs a number of seconds, got '" + v + "'", r;
            if (s > 0 && s < kShortestTime)
                return r.error = "--seconds " + v + " is shorter than the shortest time the game counts (0.000001 s)", r;
            o.seconds = s;
        } else if (a == "--fixed-dt") {
            double dt = 0;
            if (!value(v)) return r;
            if (!ParseDouble(v, dt) || dt <= 0 || dt > 1) return r.error = "--fixed-dt needs seconds in (0, 1], got '" + v + "'", r;
            if (dt < kShortestTime)
                return r.error = "--fixed-dt " + v + " is shorter than the shortest time the game counts (0.000001 s)", r;
            o.fixedDt = dt;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            if (!ParseNumber(v, o.seed)) return r.error = "--seed needs a whole number, got '" + v + "'", r;
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--busiest") {
            o.screenshotBusiest = true;
        } else if (a == "--window") {
            if (!value(v)) return r;
            if (!ParseWindowSize(v, o.windowWidth, o.windowHeight))
                return r.error = "--window needs WIDTHxHEIGHT in pixels (each 64..8192), got '" + v + "'", r;
        } else if (a == "--log-level") {
            if (!value(v)) return r;
            if (!engine::ParseLogLevel(v, o.logLevel)) return r.error = "--log-level must be error|warning|info|debug, got '" + v + "'", r;
        } else if (a == "--ads") {
            if (!value(v)) return r;
            if (v != "ready" && v != "not-ready" && v != "not-loaded" && v != "fail" && v != "close")
                return r.error = "--ads must be ready|not-ready|not-loaded|fail|close, got '" + v + "'", r;
            o.ads = v;
        } else if (a == "--enemies") {
            int n = 0;
            if (!value(v)) return r;
            if (!ParseNumber(v, n) || n < 0) return r.error = "--enemies needs a whole number, got '" + v + "'", r;
            o.enemies = n;
        } else if (a == "--character") {
            if (!value(v)) return r;
            if (!game::CharacterCatalog::Find(v)) return r.error = "--character must be a character id, got '" + v + "'", r;
            o.character = v;
        } else if (a == "--skills") {
            if (!value(v)) return r;
            o.skills = SplitList(v);
            for (const std::string& name : o.skills)
                if (!game::SkillIdFromClassName(name)) return r.error = "--skills: no skill is called '" + name + "'", r;
        } else if (a == "--place") {
            if (!value(v)) return r;
            o.place = SplitList(v);
        } else if (a == "--show") {
            if (!value(v)) return r;
            if (!game::LaunchPanel::Parse(v))
                return r.error = "--show must be " + std::string(game::LaunchPanel::kNames) + ", got '" + v + "'", r;
            o.show = v;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    if (o.screenshotBusiest && o.screenshot.empty()) r.error = "--busiest chooses the frame of --screenshot FILE; give both";
    return r;
}

}  // namespace app
