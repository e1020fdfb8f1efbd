#pragma once
// Internal: the engine's table of named object templates.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ObjectTemplate.h"

namespace engine::detail {

struct TemplateEntry {
    ObjectTemplate::Factory factory;
};

class TemplateRegistry {
public:
    TemplateEntry& Set(const std::string& name, ObjectTemplate::Factory factory) {
        TemplateEntry& entry = entries_[name];
        entry.factory = std::move(factory);
        return entry;
    }
    TemplateEntry* Find(std::string_view name) {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, TemplateEntry, std::less<>> entries_;  // nodes stay put: entries are held by address
};

}  // namespace engine::detail
