#include "core/json.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct Sample {
    std::string name;
    std::int64_t age;
    std::vector<std::int64_t> salary;
};

std::vector<Sample> decodeSamples(std::string_view text) {
    return decodeArray<Sample>(parseJson(text), "sample", [](const JsonObjectReader& r) {
        return Sample{r.text("name"), r.integer("age"), r.integers("salary")};
    });
}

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
    EXPECT_EQ(rows[1].age, 31);
}

TEST(Json, ClassifiesEveryFailure) {
    struct Case {
        const char* text;
        DecodeError::Kind kind;
        const char* path;
        const char* detail;
    };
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
constexpr JsonKey<Form> formKeys[] = {
    OSTREL_JSON_KEY(Form, name),      OSTREL_JSON_KEY_IN(Form, age, 16, 60),
    OSTREL_JSON_KEY(Form, weight),    OSTREL_JSON_KEY(Form, active),
    OSTREL_JSON_KEY(Form, parts),     OSTREL_JSON_KEY(Form, salary),
    OSTREL_JSON_KEY(Form, shares),    OSTREL_JSON_KEY(Form, boxScore),
    OSTREL_JSON_KEY(Form, teamStats),
};

TEST(Json, OneKeyTableWritesAndReadsAForm) {
    const Form form{"A", 30, 2.5, true, {"x"}, {1, 2}, {0.5}, {{7, 14}, {3}}, {{"HBR", {300}}}};
    const auto written = encodeJsonForm<nlohmann::ordered_json>(form, formKeys);
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "age", "weight", "active", "parts", "salary",
                                              "shares", "boxScore", "teamStats"}));

    const Json document = Json::parse(written.dump());
    const Form back = decodeJsonForm<Form>(JsonObjectReader(document, "[0]"), formKeys);
    EXPECT_EQ(encodeJsonForm<Json>(back, formKeys), encodeJsonForm<Json>(form, formKeys));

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
    EXPECT_NE(failure("boxScore", Json::array({Json::array({1}), Json::array({"x"})}))
                  .find("[0].boxScore[1]"),
              std::string::npos);
    EXPECT_EQ(failure("teamStats", Json::object({{"HBR", 3}})),
              "Type mismatch at [0].teamStats.HBR: expected Array of Int.");
}

}  // namespace
}  // namespace ostrel
