// Input bindings read from any bytes: no crash, no exception.
#include "engine/input/InputActions.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    std::string error;
    auto actions = engine::input::InputActions::FromJson(fuzz::Text(data, size), error, "input/PlayerControls.json");
    // Accepted bindings are also looked up, enabled and disabled, so the run goes beyond parsing.
    // A null result must come with an error text.
    if (actions) {
        (void)actions->FindAction("Move/Input");
        actions->Enable();
        actions->Disable();
    } else if (error.empty()) {
        fuzz::Broken("a refused description without a reason");
    }
    return 0;
}
