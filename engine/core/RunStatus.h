#pragma once
// How the current run stands, for the run summary the binary prints at exit.
#include <string>

namespace engine {

class RunStatus {
public:
    // "running", "completed", "died" or "quit".
    static const std::string& Result();
    static void SetResult(std::string result);
    // Asks the main loop to stop after this frame (window closed, player quit, headless end).
    static void RequestStop();
    static bool StopRequested();
    static void Reset();
};

}  // namespace engine
