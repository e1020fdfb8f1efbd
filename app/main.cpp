// Swarmbound: command line in, one JSON run summary out.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "swarmbound: %s\n\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    app::RunOutcome outcome = app::RunGame(parsed.options);
    if (!outcome.error.empty()) std::fprintf(stderr, "%s\n", outcome.error.c_str());
    if (!outcome.summary.is_null()) std::printf("%s\n", outcome.summary.dump().c_str());
    return outcome.exitCode;
}
