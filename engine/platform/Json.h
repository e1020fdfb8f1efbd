#pragma once
// JSON on nlohmann-json. ordered_json keeps key order for files whose order matters.
// Loaders read values through JsonReader (checked types, ranges, finite numbers), not with
// get<T>() on what the file holds.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace json {
// No file of the game nests anywhere near this deep; deeper text is refused before it is
// parsed, so nothing later (printing, copying, destroying) recurses that far.
inline constexpr int kMaxDepth = 64;

// Parses text; nullopt (no exception) when it is not valid JSON or nests deeper than
// maxDepth. `why` (if given) then says which, fit for a log line.
std::optional<Json> Parse(std::string_view text, std::string* why = nullptr, int maxDepth = kMaxDepth);
std::optional<OrderedJson> ParseOrdered(std::string_view text, std::string* why = nullptr, int maxDepth = kMaxDepth);
// The deepest nesting of arrays and objects in the text (0 for a bare value), counted
// without parsing; stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit = kMaxDepth);
// Pretty-printed with four spaces, as the game's files are written.
std::string Pretty(const OrderedJson& value);
std::string Pretty(const Json& value);
}  // namespace json

}  // namespace engine
