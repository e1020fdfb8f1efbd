#pragma once
// Checked reading of the game's data files: every loader (preference store, save file,
// level files, input bindings, string tables, catalogues) reads its values through here, so
// a damaged or hostile file is reported field by field instead of crashing, wrapping or
// loading as silent zeros.
//
// A value is taken when it has the right type, is finite and lies in the field's range. A
// value of another type that still means an in-range number is read as that number: 150.0
// for a whole number, "500" for a number, 5 for a decimal. Anything else is rejected: the
// field keeps its fallback and the report gets a line naming the file and the field.
//
//   LoadReport report("levels/level03.json");
//   JsonReader level(*parsed, report);
//   d.levelDuration = level.Float("levelDuration", 60, 1, 3600);
//   for (JsonReader s : level.Objects("spawners"))
//       sp.maxEnemies = s.Int("maxEnemies", 10, 0, 500);   // "spawners[2].maxEnemies" in reports
//   if (!report.Clean()) ...
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// What one load rejected. Each rejection is logged when it is made, as a warning where the
// load goes on without the value, as an error where the loader refuses the file
// ("levels/level03.json: \"spawners[2].maxEnemies\" is 1e+30, outside 0 ... 500; using 10").
class LoadReport {
public:
    explicit LoadReport(std::string file, LogLevel level = LogLevel::Warning) : file_(std::move(file)), level_(level) {}
    const std::string& File() const { return file_; }
    // `field` empty for the file as a whole.
    void Reject(std::string_view field, std::string_view why);
    bool Clean() const { return problems_.empty(); }
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::string file_;
    LogLevel level_;
    std::vector<std::string> problems_;
};

// What a number outside its field's range becomes: rejected (the fallback) or the nearest
// end of the range. Both are reported.
enum class OutOfRange { Reject, Clamp };

template <typename JsonT>
class BasicJsonReader {
public:
    // `object` must outlive the reader; `path` prefixes field names in reports.
    BasicJsonReader(const JsonT& object, LoadReport& report, std::string path = {});

    // The value, if it is one: the reasons say what it is instead ("is \"five\", not a number").
    static std::optional<long long> WholeNumber(const JsonT& value, long long min, long long max, std::string& why);
    static std::optional<double> Number(const JsonT& value, double min, double max, std::string& why);

    bool IsObject() const;
    bool Has(std::string_view field) const;
    // A missing field reads as the fallback without a report.
    int Int(std::string_view field, int fallback, int min, int max, OutOfRange range = OutOfRange::Reject);
    float Float(std::string_view field, float fallback, float min, float max, OutOfRange range = OutOfRange::Reject);
    std::string String(std::string_view field, std::string fallback = {});
    // A nested object; nothing (reported unless missing) when the field is not one.
    std::optional<BasicJsonReader> Object(std::string_view field);
    // The objects of a list, each reading as "field[i]"; other entries are reported and skipped.
    std::vector<BasicJsonReader> Objects(std::string_view field);
    // The strings of a list; other entries are reported and skipped.
    std::vector<std::string> Strings(std::string_view field);
    // Every key of this object whose value is a string; other values are reported and skipped.
    std::vector<std::pair<std::string, std::string>> StringEntries();

    // "spawners[2].maxEnemies": how a field of this object is named in reports.
    std::string FieldName(std::string_view field) const;
    void Reject(std::string_view field, std::string_view why) { report_->Reject(FieldName(field), why); }
    LoadReport& Report() const { return *report_; }
    const JsonT& Value() const { return *object_; }

private:
    const JsonT* Find(std::string_view field) const;

    const JsonT* object_;
    LoadReport* report_;
    std::string path_;
};

extern template class BasicJsonReader<nlohmann::json>;
extern template class BasicJsonReader<nlohmann::ordered_json>;
using JsonReader = BasicJsonReader<nlohmann::ordered_json>;

namespace json {
// A value as it appears in a report: short, one line ("1e+39", "\"five\"", "an object").
template <typename JsonT>
std::string Describe(const JsonT& value);
}  // namespace json

}  // namespace engine
