#pragma once
// A reference to one localised text: a table and an entry in it. Empty when no entry is set.
#include <string>

#include "engine/platform/Localization.h"

namespace engine {

struct LocalizedString {
    std::string table = Localization::kDefaultTable;
    std::string entry;

    bool IsEmpty() const { return entry.empty(); }
    // The text in the selected locale (the entry key when it is missing).
    std::string GetLocalizedString() const { return IsEmpty() ? std::string() : Localization::GetString(table, entry); }
    bool operator==(const LocalizedString&) const = default;
};

}  // namespace engine
