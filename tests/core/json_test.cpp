/*
 * Checks the path from JSON text to typed values and back. Text goes through parseJson, and a
 * JsonObjectReader then picks fields out of the document, either by direct calls or through a
 * table of keys. A failure on the way arrives as a DecodeException, whose error carries a kind, a
 * path and a detail, and the tests compare these word for word. The later tests hold parsing
 * against the library's own and send a form through its key table in both directions.
 */
#include "core/json.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct Sample {
    std::string name;
    std::int64_t age;
    std::vector<std::int64_t> salary;
};

// The label given to decodeArray becomes the start of each error path, followed by the entry's
// position counted from 1, so a fault in the first object reads "sample 1".
std::vector<Sample> decodeSamples(std::string_view text) {
    return decodeArray<Sample>(parseJson(text), "sample", [](const JsonObjectReader& r) {
        return Sample{r.text("name"), r.integer("age"), r.integers("salary")};
    });
}

// Only a DecodeException is turned into a result; another exception type leaves the helper and
// fails the test. When nothing is thrown, the failure is recorded and a default error returned, so
// the caller's loop still goes through its remaining cases.
DecodeError failureOf(std::string_view text) {
    try {
        decodeSamples(text);
    } catch (const DecodeException& e) {
        return e.error();
    }
    ADD_FAILURE() << "decoded without an error: " << text;
    return {};
}

TEST(Json, DecodesAndIgnoresUnknownKeys) {
    auto rows = decodeSamples(R"([{"name":"A","age":30,"salary":[1,2],"extra":true},
                                  {"name":"B","age":31.0,"salary":[]}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "A");
    EXPECT_EQ(rows[0].salary, (std::vector<std::int64_t>{1, 2}));
    // The text says 31.0: a number written with a fraction still reads as an integer when its
    // value is whole, whereas 2.5 is refused in the next test.
    EXPECT_EQ(rows[1].age, 31);
}

TEST(Json, ClassifiesEveryFailure) {
    struct Case {
        const char* text;
        DecodeError::Kind kind;
        const char* path;
        const char* detail;
    };
    // The path shows how far decoding got. A missing key is reported at its object with the key as
    // detail, while a null or mistyped value is reported at the field with the expected type as
    // detail. A bad list entry is reported at the list, without its index. Failures of the
    // document as a whole, such as an object where the array belongs or text cut short, have an
    // empty path.
    const Case cases[] = {
        {R"([{"name":"A","salary":[]}])", DecodeError::Kind::KeyNotFound, "sample 1", "age"},
        {R"([{"name":"A","age":null,"salary":[]}])", DecodeError::Kind::ValueNotFound,
         "sample 1.age", "Int"},
        {R"([{"name":"A","age":"old","salary":[]}])", DecodeError::Kind::TypeMismatch,
         "sample 1.age", "Int"},
        {R"([{"name":"A","age":2.5,"salary":[]}])", DecodeError::Kind::TypeMismatch, "sample 1.age",
         "Int"},
        {R"([{"name":"A","age":1,"salary":[1,"x"]}])", DecodeError::Kind::TypeMismatch,
         "sample 1.salary", "Array of Int"},
        {R"([{"name":"A","age":1,"salary":[]}, 4])", DecodeError::Kind::TypeMismatch, "sample 2",
         "Object"},
        {R"({"name":"A"})", DecodeError::Kind::TypeMismatch, "", "Array"},
        {R"([{"name":"A",)", DecodeError::Kind::DataCorrupted, "", "the data is not valid JSON"},
    };
    for (const Case& c : cases) {
        DecodeError e = failureOf(c.text);
        EXPECT_EQ(e.kind, c.kind) << c.text;
        EXPECT_EQ(e.path, c.path) << c.text;
        EXPECT_EQ(e.detail, c.detail) << c.text;
        EXPECT_FALSE(e.message().empty());
    }
    EXPECT_EQ(failureOf(R"([{"age":1,"salary":[]}])").message(),
              "Key not found: \"name\" is missing at sample 1.");
}

// A whole number no Int holds is refused as the text writes it, never as its wrap; one no
// double holds stops the parse, quoted the same way.
TEST(Json, NumbersPastAnIntAreQuotedAsWritten) {
    const std::string outside = ", which is outside -9223372036854775808 ... 9223372036854775807";
    struct Case {
        std::string age;
        const char* salary;
        const char* path;
        std::string detail;
    };
    // 18446744073709551623 is 2^64 + 7, so a reader that let it wrap would quietly return 7. A
    // quoted number is cut after 40 characters and ends in three dots, which is why 60 nines come
    // back as 40.
    const Case cases[] = {
        {"18446744073709551615", "[]", "sample 1.age", "18446744073709551615" + outside},
        {"9223372036854775808", "[]", "sample 1.age", "9223372036854775808" + outside},
        {"-9223372036854775809", "[]", "sample 1.age", "-9223372036854775809" + outside},
        {"18446744073709551623", "[]", "sample 1.age", "18446744073709551623" + outside},
        {"1.5E19", "[]", "sample 1.age", "1.5E19" + outside},
        {"1", "[3, 100000000000000000000000]", "sample 1.salary",
         "a list whose entry 100000000000000000000000 is outside -9223372036854775808 ... "
         "9223372036854775807"},
        {std::string(60, '9'), "[]", "sample 1.age", std::string(40, '9') + "..." + outside},
        // Past a double too: named at their field, as written, however long.
        {"-1e400", "[]", "sample 1.age", "-1e400" + outside},
        {"1e999999999", "[]", "sample 1.age", "1e999999999" + outside},
        {std::string(100'000, '7'), "[]", "sample 1.age", std::string(40, '7') + "..." + outside},
        {"1", "[1e999999999]", "sample 1.salary",
         "a list whose entry 1e999999999 is outside -9223372036854775808 ... "
         "9223372036854775807"},
        // Closer to 0 than any double, yet no 0.
        {"25e-999999999", "[]", "sample 1.age", "25e-999999999, which is not a whole number"},
        {"1", "[0, -1e-400]", "sample 1.salary",
         "a list whose entry -1e-400 is not a whole number"},
    };
    for (const Case& c : cases) {
        // The numbers are spliced in as raw text, because building them as Json values would lose
        // the spelling that the messages must quote.
        const std::string text =
            R"([{"name":"A","age":)" + c.age + R"(,"salary":)" + c.salary + "}]";
        const DecodeError e = failureOf(text);
        EXPECT_EQ(e.kind, DecodeError::Kind::DataCorrupted) << text;
        EXPECT_EQ(e.path, c.path) << text;
        EXPECT_EQ(e.detail, c.detail) << text;
    }
    // The edges an Int holds are read exactly, and a number past one is still a number.
    const Json edges = parseJson(
        R"({"low":-9223372036854775808,"high":9223372036854775807,"past":[18446744073709551616, 1e19]})");
    const JsonObjectReader reader(edges, "");
    EXPECT_EQ(reader.integer("low"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(reader.integer("high"), std::numeric_limits<std::int64_t>::max());
    // Both entries are past an Int but within a double, so reading the list as real numbers
    // succeeds; 2^64 is a power of two and therefore exact.
    EXPECT_EQ(reader.numbers("past"), (std::vector<double>{18446744073709551616.0, 1e19}));
    // For a list, the answer is the first entry that no Int holds, as written. The 1e19 after it
    // is past the range too but is not the one named. Where the value fits, there is no answer at
    // all.
    EXPECT_EQ(reader.unheldNumber("past"), "18446744073709551616");
    EXPECT_EQ(reader.unheldNumber("high"), std::nullopt);

    // As a real number, one no double holds is refused as written; a 0 however written is 0.
    const Json reals = parseJson(
        R"({"huge": -1e400, "tiny": 25e-999999999, "list": [1, 1e999999999], "zero": 0e-999999999})");
    const JsonObjectReader real(reals, "sample 1");
    // Returns the message of the refusal, or an empty string when the read went through, so an
    // unexpected success shows up as a mismatch with the expected sentence.
    auto refusal = [&](const char* key, bool list) {
        try {
            if (list)
                real.numbers(key);
            else
                real.number(key);
        } catch (const DecodeException& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(
        refusal("huge", false),
        "Corrupted data at sample 1.huge: -1e400, which is past every number the game holds.");
    EXPECT_EQ(refusal("tiny", false),
              "Corrupted data at sample 1.tiny: 25e-999999999, which is closer to 0 than any "
              "number the game holds.");
    EXPECT_EQ(refusal("list", true),
              "Corrupted data at sample 1.list: a list whose entry 1e999999999 is past every "
              "number the game holds.");
    // Digits that are all 0 make the value exactly 0 whatever the exponent, unlike the 25 with the
    // same exponent above, which is refused as too close to 0.
    EXPECT_EQ(real.number("zero"), 0.0);
}

// The document is read as the library reads it, in one pass and to any depth unless told a
// limit; text that is no JSON document is refused whole.
TEST(Json, ParsesAsTheLibraryDoes) {
    // A depth of 3 gives [[[]]]: each array holds one other, except the innermost, which is empty.
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    for (const std::string& text : {
             std::string(
                 R"({"a": [1, -2, 3.5, true, false, null, "x\"\u00e9"], "b": {}, "c": []})"),
             std::string(" \t\n[ [ ], { \"k\" : { \"n\" : [ { } ] } } ] "),
             std::string("\xEF\xBB\xBF\"a byte-order mark first\""),
             std::string("-0.0e+0"),
             nested(1'000),
         }) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(parseJson(text), Json::parse(text));
    }
    for (const char* text : {"", "[1,]", R"({"a" 1})", R"({"a":1,})", R"({1:2})", "[1] [2]", "[1",
                             R"({"a":1]})", "[01]", "tru", "[1}", "{]"}) {
        SCOPED_TRACE(text);
        // Asking the library first shows that the text is refused by it as well, so parseJson is
        // not merely stricter here.
        EXPECT_FALSE(Json::accept(text));
        EXPECT_THROW(parseJson(text), DecodeException);
    }
    // Comparing documents recurses; reading one does not.
    const std::string deep = nested(100'000);
    EXPECT_EQ(parseJson(deep).size(), 1u);
    try {
        parseJson(deep, 32);
        ADD_FAILURE() << "read past its depth";
    } catch (const DecodeException& e) {
        EXPECT_EQ(e.error().detail, "the data is nested more than 32 deep");
    }
}

// The fields cover the value shapes a key table handles: text, integer, real, flag, lists of
// these, a list of lists and a map of lists.
struct Form {
    std::string name;
    std::int64_t age = 0;
    double weight = 0;
    bool active = false;
    std::vector<std::string> parts;
    std::vector<std::int64_t> salary;
    std::vector<double> shares;
    std::vector<std::vector<std::int64_t>> boxScore;
    std::map<std::string, std::vector<std::int64_t>> teamStats;
};
// The order of the rows is the order in which the keys are written, so moving a row changes the
// output. The age row also carries bounds, which are enforced on reading: 61 is refused below.
constexpr JsonKey<Form> formKeys[] = {
    OSTREL_JSON_KEY(Form, name),      OSTREL_JSON_KEY_IN(Form, age, 16, 60),
    OSTREL_JSON_KEY(Form, weight),    OSTREL_JSON_KEY(Form, active),
    OSTREL_JSON_KEY(Form, parts),     OSTREL_JSON_KEY(Form, salary),
    OSTREL_JSON_KEY(Form, shares),    OSTREL_JSON_KEY(Form, boxScore),
    OSTREL_JSON_KEY(Form, teamStats),
};

TEST(Json, OneKeyTableWritesAndReadsAForm) {
    const Form form{"A", 30, 2.5, true, {"x"}, {1, 2}, {0.5}, {{7, 14}, {3}}, {{"HBR", {300}}}};
    // ordered_json keeps keys in the order they were inserted, which lets the next check see the
    // table's own order.
    const auto written = encodeJsonForm<nlohmann::ordered_json>(form, formKeys);
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "age", "weight", "active", "parts", "salary",
                                              "shares", "boxScore", "teamStats"}));

    const Json document = Json::parse(written.dump());
    const Form back = decodeJsonForm<Form>(JsonObjectReader(document, "[0]"), formKeys);
    // Form has no equality operator, so the two forms are compared through their encodings. A new
    // field takes part in this check only once it has a row in the table.
    EXPECT_EQ(encodeJsonForm<Json>(back, formKeys), encodeJsonForm<Json>(form, formKeys));

    // Each call damages its own copy of the document, so the cases don't affect each other. A null
    // value means that the key is removed, not that it is set to null.
    auto failure = [&](const char* key, Json value) {
        Json broken = document;
        if (value.is_null())
            broken.erase(key);
        else
            broken[key] = value;
        try {
            decodeJsonForm<Form>(JsonObjectReader(broken, "[0]"), formKeys);
        } catch (const DecodeException& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(failure("age", 61), "Corrupted data at [0].age: a whole number from 16 to 60.");
    EXPECT_EQ(failure("teamStats", nullptr), "Key not found: \"teamStats\" is missing at [0].");
    EXPECT_EQ(failure("active", 1), "Type mismatch at [0].active: expected Bool.");
    // Inside a form, rows of a nested list are counted from 0, so the text entry in the second row
    // is reported at boxScore[1].
    EXPECT_NE(failure("boxScore", Json::array({Json::array({1}), Json::array({"x"})}))
                  .find("[0].boxScore[1]"),
              std::string::npos);
    // In a map the path goes on with the entry's own key, HBR here.
    EXPECT_EQ(failure("teamStats", Json::object({{"HBR", 3}})),
              "Type mismatch at [0].teamStats.HBR: expected Array of Int.");
}

}  // namespace
}  // namespace ostrel
