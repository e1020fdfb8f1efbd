#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace app {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

bool ParseDouble(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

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
           "  --log-level LEVEL     error|warning|info|debug\n"
           "  --ads MODE            simulated ads: ready|not-ready|not-loaded|fail|close\n"
           "  --enemies N           spawn cap of the Arena scene\n"
           "  --skills A,B,...      take these skills at the start (e.g. HoneyPot,BirdSummon)\n"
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
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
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
            o.seconds = s;
        } else if (a == "--fixed-dt") {
            double dt = 0;
            if (!value(v)) return r;
            if (!ParseDouble(v, dt) || dt <= 0 || dt > 1) return r.error = "--fixed-dt needs seconds in (0, 1], got '" + v + "'", r;
            o.fixedDt = dt;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            if (!ParseNumber(v, o.seed)) return r.error = "--seed needs a whole number, got '" + v + "'", r;
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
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
        } else if (a == "--skills") {
            if (!value(v)) return r;
            for (size_t start = 0; start <= v.size();) {
                const size_t comma = std::min(v.find(',', start), v.size());
                if (comma > start) o.skills.push_back(v.substr(start, comma - start));
                start = comma + 1;
            }
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    return r;
}

}  // namespace app
