#pragma once
// JSON on nlohmann-json. ordered_json keeps key order for files whose order matters.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace json {
// Parses text; returns nullopt (no exception) when it is not valid JSON.
std::optional<Json> Parse(std::string_view text);
std::optional<OrderedJson> ParseOrdered(std::string_view text);
// Pretty-printed with four spaces, as the game's files are written.
std::string Pretty(const OrderedJson& value);
std::string Pretty(const Json& value);
}  // namespace json

}  // namespace engine
