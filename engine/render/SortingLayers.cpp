#include "engine/render/SortingLayers.h"

#include <map>
#include <string>

namespace engine::render {
namespace {
std::map<std::string, int, std::less<>>& Table() {
    static std::map<std::string, int, std::less<>> table{{"Default", 0}};
    return table;
}
}  // namespace

void SortingLayers::Define(std::string_view name, int value) { Table()[std::string(name)] = value; }

int SortingLayers::Value(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? 0 : it->second;
}

bool SortingLayers::Has(std::string_view name) { return Table().find(name) != Table().end(); }

}  // namespace engine::render
