#pragma once
// Named layers 0..31 of scene objects, shared by physics masks and queries. The names belong to
// the current engine: the game declares its layers once at start-up, and a new engine starts
// again from the built-in ones.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class Layers {
public:
    static constexpr int kCount = 32;
    // Layer 0 is "Default". Unnamed layers return -1 from NameToLayer.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // Names a layer of the current engine.
    static void Define(int layer, std::string name);
    // Mask of the named layers; unknown names are ignored.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);

private:
    friend class Engine;
    static void InitNames(std::array<std::string, kCount>& names);
};

}  // namespace engine
