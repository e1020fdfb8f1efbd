/*
 * Stores layer names and their numbers in a table owned by the current engine and answers lookups
 * from it.
 */
#include "engine/render/SortingLayers.h"

#include <map>
#include <string>

#include "engine/core/Engine.h"

namespace engine::render {
namespace {
// The current engine's sorting layers; only "Default" while no engine exists.
struct SortingTable {
    std::map<std::string, int, std::less<>> values{{"Default", 0}};
};

SortingTable* Current() {
    Engine* e = Engine::Instance();
    return e ? &e->Owned<SortingTable>() : nullptr;
}
}  // namespace

void SortingLayers::Define(std::string_view name, int value) {
    // Defining a name again replaces its value, "Default" included; without an engine the call
    // does nothing.
    if (SortingTable* table = Current()) table->values[std::string(name)] = value;
}

int SortingLayers::Value(std::string_view name) {
    const SortingTable* table = Current();
    if (!table) return 0;
    auto it = table->values.find(name);
    // A result of 0 can mean an unknown name or a layer defined as 0; Has tells them apart.
    return it == table->values.end() ? 0 : it->second;
}

bool SortingLayers::Has(std::string_view name) {
    const SortingTable* table = Current();
    return table ? table->values.find(name) != table->values.end() : name == "Default";
}

}  // namespace engine::render
