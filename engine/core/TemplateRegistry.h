#pragma once
// Internal: the engine's table of named object templates and the pools of pooled ones.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace engine::detail {

// The parked objects of one pooled template: inactive roots, handed out last in, first out.
struct ObjectPool {
    std::vector<SceneObject*> parked;
};

struct TemplateEntry {
    ObjectTemplate::Factory factory;
    bool pooled = false;
    // Made once and kept for the engine's life: the objects it built point at it.
    std::unique_ptr<ObjectPool> pool;
};

class TemplateRegistry {
public:
    TemplateEntry& Set(const std::string& name, ObjectTemplate::Factory factory, bool pooled) {
        TemplateEntry& entry = entries_[name];
        entry.factory = std::move(factory);
        entry.pooled = pooled;
        if (pooled && !entry.pool) entry.pool = std::make_unique<ObjectPool>();
        return entry;
    }
    TemplateEntry* Find(std::string_view name) {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

    // The parked objects are being destroyed with their scene: the pools let go of them.
    void ForgetParked() {
        for (auto& [name, entry] : entries_)
            if (entry.pool) entry.pool->parked.clear();
    }

private:
    std::map<std::string, TemplateEntry, std::less<>> entries_;  // nodes stay put: entries are held by address
};

}  // namespace engine::detail
