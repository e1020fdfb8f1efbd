/*
 * Maps layer names to indices 0..31 and back, and folds sets of names into 32-bit masks. Lookups
 * read the table of the current engine, or the built-in table while there is no engine, so they
 * also work before start-up. Define writes to an engine's table and nowhere else. InitNames copies
 * the built-in table into the array it is given, which leaves the built-in one unchanged by later
 * Define calls.
 */
#include "engine/core/Layers.h"

#include <array>
#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
using Names = std::array<std::string, Layers::kCount>;

const Names& BuiltInNames() {
    static const Names names = [] {
        Names n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        // The game's physics layers.
        n[8] = "Enemy";
        n[9] = "FrozenEnemies";
        n[10] = "Boss";
        n[11] = "Destructible";  // rocks the hero's weapons break
        return n;
    }();
    return names;
}

// The current engine's names; the built-in ones while no engine exists.
const Names& CurrentNames() {
    const Engine* e = Engine::Instance();
    return e ? e->LayerNames() : BuiltInNames();
}
}  // namespace

void Layers::InitNames(std::array<std::string, kCount>& names) { names = BuiltInNames(); }

int Layers::NameToLayer(std::string_view name) {
    const auto& n = CurrentNames();
    // The lowest index wins when two layers share a name. Unnamed slots such as 3 are skipped, so
    // an empty name gives -1.
    for (int i = 0; i < kCount; ++i)
        if (!n[static_cast<size_t>(i)].empty() && n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return CurrentNames()[static_cast<size_t>(layer)];
}

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return;
    Engine* e = Engine::Instance();
    if (!e) {
        Log::Error("Layer " + name + " was defined with no engine to hold it");
        return;
    }
    e->layerNames_[static_cast<size_t>(layer)] = std::move(name);
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        int l = NameToLayer(name);
        // "Enemy" (8) and "Boss" (10) give 0x100 | 0x400 = 0x500. The unsigned 1 keeps the shift
        // for layer 31 well defined.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

}  // namespace engine
