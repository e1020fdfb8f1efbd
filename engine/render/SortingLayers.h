#pragma once
// Named sorting layers: renderers on a higher layer draw over lower ones, whatever their order.
// "Default" is 0. The game names its layers once at start-up, e.g. Define("Ground", -10); the
// names belong to the current engine.
#include <string_view>

namespace engine::render {

class SortingLayers {
public:
    static void Define(std::string_view name, int value);
    // The layer's value; unknown names read as "Default" (0).
    static int Value(std::string_view name);
    static bool Has(std::string_view name);
};

}  // namespace engine::render
