#include "engine/platform/Json.h"

namespace engine::json {

std::optional<Json> Parse(std::string_view text) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::optional<OrderedJson> ParseOrdered(std::string_view text) {
    OrderedJson j = OrderedJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::string Pretty(const OrderedJson& value) { return value.dump(4); }
std::string Pretty(const Json& value) { return value.dump(4); }

}  // namespace engine::json
