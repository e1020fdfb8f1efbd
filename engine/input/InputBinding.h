#pragma once
// One binding of an action as the description spells it: a control path, or a composite
// ("2DVector" with the parts up, down, left and right; "1DAxis" with negative and positive)
// whose parts may each list several controls.
#include <string>
#include <utility>
#include <vector>

namespace engine::input {

struct InputBinding {
    std::string path;  // "<Keyboard>/space", or the composite kind
    bool isComposite = false;
    std::vector<std::pair<std::string, std::string>> parts;  // (part name, control path), in order
};

}  // namespace engine::input
