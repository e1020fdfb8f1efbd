// The command line from any bytes (arguments split at NUL): no crash; what it accepts is sane.
#include <cmath>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Starts with one empty argument, so empty input still passes one; a NUL between "a" and "b"
    // gives two, and a trailing NUL adds an empty one.
    std::vector<std::string> args(1);
    for (char c : fuzz::Text(data, size)) {
        if (c == '\0') args.emplace_back();
        else args.back() += c;
    }
    const app::ParseResult r = app::ParseCommandLine(args);
    if (!r.error.empty()) return 0;
    const app::Options& o = r.options;
    if (o.seconds && (!std::isfinite(*o.seconds) || *o.seconds < 0)) fuzz::Broken("--seconds out of range");
    // Checked after narrowing to float, because a tiny positive double such as 1e-60 becomes 0
    // there.
    if (o.fixedDt && (!std::isfinite(*o.fixedDt) || static_cast<float>(*o.fixedDt) <= 0)) fuzz::Broken("--fixed-dt out of range");
    for (const std::string* v : {&o.scene, &o.dataDir, &o.screenshot})
        if (v->rfind("--", 0) == 0) fuzz::Broken("an option taken as a value");
    return 0;
}
