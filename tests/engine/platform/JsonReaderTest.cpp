// Checked reading of data files: what a value means, what is refused, and how it is reported.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonReader.h"

namespace {

using engine::JsonReader;
using engine::LoadReport;
using engine::OrderedJson;

// Feeds small JSON texts through ParseOrdered and JsonReader and checks both the value that comes
// back and the problem written to the LoadReport. A field that can't be used does not stop the
// reading: the caller gets its fallback, a clamped value or a shorter list, and the report gets
// one line naming file, field and reason. Texts that are too deep, empty or broken are refused
// earlier, by the parser, with the reason in a string.
TEST(JsonReaderTest, AValueIsReadAsTheNumberItMeansOrRefusedWithItsReason) {
    struct Case {
        const char* value;       // JSON text of the field's value
        int expected;            // the int read (fallback -1)
        const char* reasonPart;  // empty: taken without a report
    };
    // 4294967295 cut to 32 bits would be -1, the same as the fallback, so the value alone can't
    // show a refusal. The expected reason does.
    const Case cases[] = {
        {"150", 150, ""},
        {"150.0", 150, ""},                     // a whole decimal is that number
        {"\"500\"", 500, ""},                   // so is a text holding exactly one
        {"-7", -7, ""},
        {"150.5", -1, "is 150.5, not a whole number; using -1"},
        {"1e300", -1, "is 1e+300, outside -2147483648 ... 2147483647"},
        {"4294967295", -1, "is 4294967295, outside"},  // not -1 by wrapping: the fallback
        {"18446744073709551615", -1, "outside"},
        {"9223372036854775808.0", -1, "outside"},
        {"\"nan\"", -1, "is \"nan\", not a finite number"},
        {"\"inf\"", -1, "not a finite number"},
        {"\" 5\"", -1, "is \" 5\", not a number"},
        {"\"five\"", -1, "is \"five\", not a number"},
        {"true", -1, "is true, not a number"},
        {"null", -1, "is null, not a number"},
        {"[1]", -1, "is a list, not a number"},
        {"{}", -1, "is an object, not a number"},
    };
    for (const Case& c : cases) {
        // Made before anything is read, so that warnings logged during the read are captured.
        engine::LogCapture log;
        LoadReport report("data/thing.json");
        // Dereferenced without a check because each value in the table makes a valid JSON object.
        const OrderedJson object = *engine::json::ParseOrdered(std::string("{\"Coins\": ") + c.value + "}");
        JsonReader reader(object, report);
        EXPECT_EQ(reader.Int("Coins", -1, INT_MIN, INT_MAX), c.expected) << c.value;
        if (*c.reasonPart == '\0') {
            EXPECT_TRUE(report.Clean()) << c.value;
            continue;
        }
        // Stops the test if there is no problem line, since the next statement indexes the first
        // one.
        ASSERT_EQ(report.Problems().size(), 1u) << c.value;
        const std::string& line = report.Problems()[0];
        // Finding the prefix at position 0 means that the line starts with file and field.
        EXPECT_EQ(line.rfind("data/thing.json: \"Coins\" ", 0), 0u) << line;
        EXPECT_NE(line.find(c.reasonPart), std::string::npos) << line;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, line));
    }
}

TEST(JsonReaderTest, RangesRejectOrClampAndNestedFieldsAreNamedByTheirPath) {
    LoadReport report("levels/level03.json");
    const OrderedJson level = *engine::json::ParseOrdered(R"({
        "levelDuration": 1e30, "speed": -4, "spawners": [{"maxEnemies": 5}, 7, {"maxEnemies": -1}],
        "lines": ["a", 2, "b"], "hint": "no object"})");
    JsonReader j(level, report);
    EXPECT_EQ(j.Float("levelDuration", 60, 1, 3600), 60);
    // Clamping gives the nearest bound, 0, and not the fallback of 1.
    EXPECT_EQ(j.Float("speed", 1, 0, 10, engine::OutOfRange::Clamp), 0);
    // A missing field takes its fallback silently: the expected list below has no line for it.
    EXPECT_EQ(j.Float("missing", 3, 0, 10), 3);
    std::vector<int> counts;
    // The 7 is skipped, but the entry after it is still reported as spawners[2], its place in the
    // file. Its -1 becomes the fallback, hence {5, 10}.
    for (JsonReader s : j.Objects("spawners")) counts.push_back(s.Int("maxEnemies", 10, 0, 500));
    EXPECT_EQ(counts, (std::vector<int>{5, 10}));
    EXPECT_EQ(j.Strings("lines"), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(j.Object("hint"));
    const std::vector<std::string> expected = {
        "levels/level03.json: \"levelDuration\" is 1e+30, outside 1 ... 3600; using 60",
        "levels/level03.json: \"speed\" is -4, outside 0 ... 10; clamped to 0",
        "levels/level03.json: \"spawners[1]\" is 7, not an object; left out",
        "levels/level03.json: \"spawners[2].maxEnemies\" is -1, outside 0 ... 500; using 10",
        "levels/level03.json: \"lines[1]\" is 2, not a text; left out",
        "levels/level03.json: \"hint\" is \"no object\", not an object; left out",
    };
    // Comparing the whole list also proves that problems keep the order of the reads and that
    // nothing else was reported.
    EXPECT_EQ(report.Problems(), expected);
}

TEST(JsonReaderTest, TextNestedDeeperThanAnyGameFileIsRefusedBeforeParsing) {
    // The brackets balance, so depth is the only reason to refuse this text.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    std::string why;
    EXPECT_FALSE(engine::json::ParseOrdered(deep, &why));
    EXPECT_EQ(why, "nests deeper than 64 levels");
    // Brackets inside texts are not nesting.
    const std::string inText = "{\"a\": \"" + std::string(1000, '[') + "\\\"\"}";
    // The text holds 1000 brackets, far above the limit of 64, and an escaped quote that must not
    // end it.
    EXPECT_TRUE(engine::json::ParseOrdered(inText, &why)) << why;
    EXPECT_FALSE(engine::json::Parse("", &why));
    EXPECT_EQ(why, "is empty");
    EXPECT_FALSE(engine::json::Parse("{\"a\": 1", &why));
    // Only the start of the message is fixed here; what follows it is left open.
    EXPECT_EQ(why.rfind("is not valid JSON", 0), 0u) << why;
}

}  // namespace
