/*
 * Reads checked values out of a JSON object and reports what it could not accept. Mean decides
 * which number a value stands for, CheckWhole and CheckNumber turn that into a Verdict, and Reason
 * words it for the LoadReport. A missing field gives the fallback silently; a present but unfit
 * one is reported and then replaced, clamped or left out. Readers keep pointers to the JSON and
 * the report, so both must outlive them, and child readers share the parent's report.
 */
#include "engine/platform/JsonReader.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"

namespace engine {

// Logs the problem and keeps the same line in problems_, for example: config.json: "speed" is a
// list, not a number. An empty field leaves the quoted part out.
void LoadReport::Reject(std::string_view field, std::string_view why) {
    std::string line = file_ + ": ";
    if (!field.empty()) line += "\"" + std::string(field) + "\" ";
    line += why;
    Log::Write(level_, line);
    problems_.push_back(std::move(line));
}

namespace {

// What number a value means, if any.
struct Meaning {
    bool number = false;
    bool exact = false;  // `whole` holds the value exactly
    long long whole = 0;
    double real = 0;
};

// Numbers written as text count if the whole string is used. "12" is exact; "12.0" stops the
// integer parse at the dot and becomes a real 12; "12abc", " 12" and an empty string are no
// number.
Meaning FromText(const std::string& s) {
    Meaning m;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    long long i = 0;
    if (auto [p, ec] = std::from_chars(first, last, i); ec == std::errc() && p == last && p != first)
        return {true, true, i, static_cast<double>(i)};
    double d = 0;
    if (auto [p, ec] = std::from_chars(first, last, d); ec == std::errc() && p == last && p != first)
        return {true, false, 0, d};
    return m;
}

template <typename J>
Meaning Mean(const J& v) {
    // Unsigned is tested first because is_number_integer is true for unsigned values too. Above
    // LLONG_MAX only the rounded double is kept, with exact false.
    if (v.is_number_unsigned()) {
        const auto u = v.template get<unsigned long long>();
        if (u <= static_cast<unsigned long long>(LLONG_MAX))
            return {true, true, static_cast<long long>(u), static_cast<double>(u)};
        return {true, false, 0, static_cast<double>(u)};
    }
    if (v.is_number_integer()) {
        const auto i = v.template get<long long>();
        return {true, true, i, static_cast<double>(i)};
    }
    if (v.is_number_float()) return {true, false, 0, v.template get<double>()};
    if (v.is_string()) return FromText(v.template get_ref<const typename J::string_t&>());
    return {};
}

// Gives the shortest text that reads back as the same value.
std::string Num(double d) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(d);
}
// A separate overload because 0.1f widened to double would print as 0.10000000149011612 instead of
// 0.1.
std::string Num(float f) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(f);
}
std::string Num(long long i) { return std::to_string(i); }

template <typename T>
std::string RangeText(T min, T max) {
    return Num(min) + " ... " + Num(max);
}

// OutOfRange is the one failure that still carries a usable value, the nearest end, which makes
// clamping possible.
enum class Verdict { Ok, WrongType, NotFinite, NotWhole, OutOfRange };

// The whole number a value means; `out` set to the nearest end when out of range.
template <typename J>
Verdict CheckWhole(const J& v, long long min, long long max, long long& out) {
    const Meaning m = Mean(v);
    if (!m.number) return Verdict::WrongType;
    // Exact values are compared as integers, since a double cannot hold each whole number above
    // 2^53.
    if (m.exact) {
        out = m.whole < min ? min : m.whole > max ? max : m.whole;
        return m.whole < min || m.whole > max ? Verdict::OutOfRange : Verdict::Ok;
    }
    if (!std::isfinite(m.real)) return Verdict::NotFinite;
    // A real such as 3.0 or 1e3 is accepted as whole; 3.5 is not.
    if (m.real != std::floor(m.real)) return Verdict::NotWhole;
    if (m.real < static_cast<double>(min)) return out = min, Verdict::OutOfRange;
    // 2^63 itself is past the largest long long, so the top end is compared with >=.
    if (m.real > static_cast<double>(max) || m.real >= 9223372036854775808.0) return out = max, Verdict::OutOfRange;
    out = static_cast<long long>(m.real);
    return Verdict::Ok;
}

template <typename J>
Verdict CheckNumber(const J& v, double min, double max, double& out) {
    const Meaning m = Mean(v);
    if (!m.number) return Verdict::WrongType;
    // Must come before the range test: comparisons with NaN are false, so NaN would pass as Ok.
    if (!std::isfinite(m.real)) return Verdict::NotFinite;
    out = m.real < min ? min : m.real > max ? max : m.real;
    return m.real < min || m.real > max ? Verdict::OutOfRange : Verdict::Ok;
}

// Builds the text after the field name, such as "is 150, outside 0 ... 100". T must be a type Num
// takes exactly; a plain int would be ambiguous between its overloads, so callers widen it to long
// long.
template <typename J, typename T>
std::string Reason(Verdict verdict, const J& v, T min, T max) {
    const std::string is = "is " + json::Describe(v);
    switch (verdict) {
        case Verdict::WrongType: return is + ", not a number";
        case Verdict::NotFinite: return is + ", not a finite number";
        case Verdict::NotWhole: return is + ", not a whole number";
        case Verdict::OutOfRange: return is + ", outside " + RangeText(min, max);
        case Verdict::Ok: break;
    }
    return is;
}

}  // namespace

namespace json {
// Names objects and lists by kind only and shows other values, so a message stays short whatever
// the file holds.
template <typename J>
std::string Describe(const J& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    if (value.is_string()) {
        const auto& s = value.template get_ref<const typename J::string_t&>();
        constexpr size_t kShown = 40;
        // Shown as JSON, so control characters and quotes stay on one line.
        J shown = s.size() > kShown ? s.substr(0, kShown) : s;
        return shown.dump(-1, ' ', true, J::error_handler_t::replace) + (s.size() > kShown ? "..." : "");
    }
    // dump would print a non-finite number as null, while Num shows what it is.
    if (value.is_number_float()) return Num(value.template get<double>());
    return value.dump();
}
// The template bodies are in this file, so other files can link only against the types
// instantiated here. The same holds for the reader at the end.
template std::string Describe(const Json&);
template std::string Describe(const OrderedJson&);
}  // namespace json

template <typename J>
BasicJsonReader<J>::BasicJsonReader(const J& object, LoadReport& report, std::string path)
    : object_(&object), report_(&report), path_(std::move(path)) {}

// Checks a lone value without touching any report: the reason goes to `why`, which is left as it
// was on success.
template <typename J>
std::optional<long long> BasicJsonReader<J>::WholeNumber(const J& value, long long min, long long max, std::string& why) {
    long long out = 0;
    const Verdict v = CheckWhole(value, min, max, out);
    if (v == Verdict::Ok) return out;
    why = Reason(v, value, min, max);
    return std::nullopt;
}

template <typename J>
std::optional<double> BasicJsonReader<J>::Number(const J& value, double min, double max, std::string& why) {
    double out = 0;
    const Verdict v = CheckNumber(value, min, max, out);
    if (v == Verdict::Ok) return out;
    why = Reason(v, value, min, max);
    return std::nullopt;
}

template <typename J>
bool BasicJsonReader<J>::IsObject() const {
    return object_->is_object();
}

// The pointer leads into the JSON itself and holds only while that object is unchanged. A field
// holding null is found, so it counts as present and not as missing.
template <typename J>
const J* BasicJsonReader<J>::Find(std::string_view field) const {
    if (!object_->is_object()) return nullptr;
    const auto it = object_->find(field);
    return it == object_->end() ? nullptr : &*it;
}

template <typename J>
bool BasicJsonReader<J>::Has(std::string_view field) const {
    return Find(field) != nullptr;
}

// Joins the path for messages: reader "waves[2]" and field "count" give "waves[2].count". An empty
// field names the object itself.
template <typename J>
std::string BasicJsonReader<J>::FieldName(std::string_view field) const {
    if (path_.empty()) return std::string(field);
    if (field.empty()) return path_;
    return path_ + "." + std::string(field);
}

// With range 0 to 100, a value of 150 gives 100 under Clamp and the fallback otherwise. Clamp
// helps only with range: 3.5 or a list still gives the fallback. The fallback itself is not
// checked against min and max.
template <typename J>
int BasicJsonReader<J>::Int(std::string_view field, int fallback, int min, int max, OutOfRange range) {
    const J* v = Find(field);
    if (!v) return fallback;
    long long out = 0;
    const Verdict verdict = CheckWhole(*v, min, max, out);
    // The cast loses nothing, because out lies between two int bounds.
    if (verdict == Verdict::Ok) return static_cast<int>(out);
    if (verdict == Verdict::OutOfRange && range == OutOfRange::Clamp) {
        Reject(field, Reason(verdict, *v, static_cast<long long>(min), static_cast<long long>(max)) +
                          "; clamped to " + Num(out));
        return static_cast<int>(out);
    }
    Reject(field, Reason(verdict, *v, static_cast<long long>(min), static_cast<long long>(max)) + "; using " +
                      Num(static_cast<long long>(fallback)));
    return fallback;
}

// Works as Int does, but checks in double and narrows to float only once the value is known to be
// in range.
template <typename J>
float BasicJsonReader<J>::Float(std::string_view field, float fallback, float min, float max, OutOfRange range) {
    const J* v = Find(field);
    if (!v) return fallback;
    double out = 0;
    const Verdict verdict = CheckNumber(*v, min, max, out);
    if (verdict == Verdict::Ok) return static_cast<float>(out);
    if (verdict == Verdict::OutOfRange && range == OutOfRange::Clamp) {
        Reject(field, Reason(verdict, *v, min, max) + "; clamped to " + Num(static_cast<float>(out)));
        return static_cast<float>(out);
    }
    Reject(field, Reason(verdict, *v, min, max) + "; using " + Num(fallback));
    return fallback;
}

// Numbers are not turned into text: 5 is reported and the fallback used.
template <typename J>
std::string BasicJsonReader<J>::String(std::string_view field, std::string fallback) {
    const J* v = Find(field);
    if (!v) return fallback;
    if (v->is_string()) return v->template get<std::string>();
    Reject(field, "is " + json::Describe(*v) + ", not a text; using \"" + fallback + "\"");
    return fallback;
}

// nullopt comes from a missing field, silently, or from a value of another type, with a report.
template <typename J>
std::optional<BasicJsonReader<J>> BasicJsonReader<J>::Object(std::string_view field) {
    const J* v = Find(field);
    if (!v) return std::nullopt;
    if (!v->is_object()) {
        Reject(field, "is " + json::Describe(*v) + ", not an object; left out");
        return std::nullopt;
    }
    return BasicJsonReader(*v, *report_, FieldName(field));
}

template <typename J>
std::vector<BasicJsonReader<J>> BasicJsonReader<J>::Objects(std::string_view field) {
    std::vector<BasicJsonReader> out;
    const J* v = Find(field);
    if (!v) return out;
    if (!v->is_array()) {
        Reject(field, "is " + json::Describe(*v) + ", not a list; left out");
        return out;
    }
    for (size_t i = 0; i < v->size(); ++i) {
        // The index is the place in the file's list, not in the result: from {}, 5, {} come two
        // readers, named [0] and [2].
        const std::string name = FieldName(field) + "[" + std::to_string(i) + "]";
        const J& e = (*v)[i];
        if (e.is_object()) out.emplace_back(e, *report_, name);
        else report_->Reject(name, "is " + json::Describe(e) + ", not an object; left out");
    }
    return out;
}

// Unfit entries are dropped, so positions in the result may differ from those in the file.
template <typename J>
std::vector<std::string> BasicJsonReader<J>::Strings(std::string_view field) {
    std::vector<std::string> out;
    const J* v = Find(field);
    if (!v) return out;
    if (!v->is_array()) {
        Reject(field, "is " + json::Describe(*v) + ", not a list; left out");
        return out;
    }
    for (size_t i = 0; i < v->size(); ++i) {
        const J& e = (*v)[i];
        if (e.is_string()) out.push_back(e.template get<std::string>());
        else
            report_->Reject(FieldName(field) + "[" + std::to_string(i) + "]",
                            "is " + json::Describe(e) + ", not a text; left out");
    }
    return out;
}

// Takes each key whose value is a text. OrderedJson gives them in file order, Json sorted by key.
// A value that is not an object gives an empty list without a report.
template <typename J>
std::vector<std::pair<std::string, std::string>> BasicJsonReader<J>::StringEntries() {
    std::vector<std::pair<std::string, std::string>> out;
    if (!object_->is_object()) return out;
    for (auto it = object_->begin(); it != object_->end(); ++it) {
        if (it.value().is_string()) out.emplace_back(it.key(), it.value().template get<std::string>());
        else Reject(it.key(), "is " + json::Describe(it.value()) + ", not a text; left out");
    }
    return out;
}

template class BasicJsonReader<Json>;
template class BasicJsonReader<OrderedJson>;

}  // namespace engine
