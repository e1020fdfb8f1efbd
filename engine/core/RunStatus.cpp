/*
 * Keeps the run's result text and stop flag in one function-local static, built on first use, so
 * code running during static initialisation can call in too.
 */
#include "engine/core/RunStatus.h"

namespace engine {
namespace {
struct State {
    std::string result = "running";
    bool stop = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

const std::string& RunStatus::Result() { return S().result; }
void RunStatus::SetResult(std::string result) { S().result = std::move(result); }
void RunStatus::RequestStop() { S().stop = true; }
bool RunStatus::StopRequested() { return S().stop; }
void RunStatus::Reset() { S() = State{}; }

}  // namespace engine
