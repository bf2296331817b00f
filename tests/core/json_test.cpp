#include <gtest/gtest.h>

#include "core/json.h"

namespace ostrel {
namespace {

struct Sample {
    std::string name;
    std::int64_t age;
    std::vector<std::int64_t> salary;
};

std::vector<Sample> decodeSamples(std::string_view text) {
    return decodeArray<Sample>(parseJson(text), [](const JsonObjectReader& r) {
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
        {R"([{"name":"A","salary":[]}])", DecodeError::Kind::KeyNotFound, "[0]", "age"},
        {R"([{"name":"A","age":null,"salary":[]}])", DecodeError::Kind::ValueNotFound, "[0].age", "Int"},
        {R"([{"name":"A","age":"old","salary":[]}])", DecodeError::Kind::TypeMismatch, "[0].age", "Int"},
        {R"([{"name":"A","age":2.5,"salary":[]}])", DecodeError::Kind::TypeMismatch, "[0].age", "Int"},
        {R"([{"name":"A","age":1,"salary":[1,"x"]}])", DecodeError::Kind::TypeMismatch, "[0].salary",
         "Array of Int"},
        {R"([{"name":"A","age":1,"salary":[]}, 4])", DecodeError::Kind::TypeMismatch, "[1]", "Object"},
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
    EXPECT_EQ(failureOf(R"([{"age":1,"salary":[]}])").message(), "Key not found: \"name\" is missing at [0].");
}

}  // namespace
}  // namespace ostrel
