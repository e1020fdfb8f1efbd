/*
 * Parses JSON text into either nlohmann type and prints it back. Both parsers share ParseAs, which
 * measures nesting first and turns parser exceptions into nullopt and a reason.
 */
#include "engine/platform/Json.h"

namespace engine::json {
namespace {

template <typename J>
std::optional<J> ParseAs(std::string_view text, std::string* why, int maxDepth) {
    if (NestingDepth(text, maxDepth) > maxDepth) {
        if (why) *why = "nests deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        if (why) *why = text.empty() ? std::string("is empty") : "is not valid JSON (byte " + std::to_string(e.byte) + ")";
    } catch (const nlohmann::json::exception&) {
        if (why) *why = "is not valid JSON";
    }
    return std::nullopt;
}

}  // namespace

// Brackets inside strings do not count, and a backslash hides the quote after it. With limit 2,
// "[[[1" returns 3 at the third bracket. Kinds of brackets are not matched; that is left to the
// parser.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> Parse(std::string_view text, std::string* why, int maxDepth) {
    return ParseAs<Json>(text, why, maxDepth);
}

std::optional<OrderedJson> ParseOrdered(std::string_view text, std::string* why, int maxDepth) {
    return ParseAs<OrderedJson>(text, why, maxDepth);
}

// Text that is not UTF-8 is written with replacement characters rather than throwing.
std::string Pretty(const OrderedJson& value) { return value.dump(4, ' ', false, OrderedJson::error_handler_t::replace); }
std::string Pretty(const Json& value) { return value.dump(4, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine::json
