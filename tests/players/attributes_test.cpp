// Attribute sets by key, and their exchange with skill sheets.
#include "players/attributes.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Attributes, KeysAndSheets) {
    AttributeSet fresh = AttributeSet::newPlayer();
    EXPECT_EQ(fresh.size(), 36u);
    EXPECT_EQ(fresh.at("stamina"), 0);
    EXPECT_FALSE(fresh.contains("ALLavg"));
    EXPECT_DEATH(fresh.at("ALLavg"), "Wrong property name - ALLavg");
    EXPECT_DEATH(fresh.set("salary", 1), "Wrong property name - salary");

    // Every key but the four technical and mental aggregates is a field of the sheet.
    Skill row;
    for (std::size_t i = 0; i < attributeCount; ++i) {
        const auto a = static_cast<Attribute>(i);
        const bool aggregate =
            attributeKey(a).starts_with("Tech") || attributeKey(a).starts_with("Ment");
        EXPECT_EQ(skillMemberOf(a) == nullptr, aggregate) << attributeKey(a);
        EXPECT_EQ(attributeNamed(attributeKey(a)), a);
        if (!aggregate) row.*skillMemberOf(a) = static_cast<Int>(i) + 1;
    }
    EXPECT_EQ(row.kickAccuracy, 36);
    EXPECT_EQ(row.Kleg, 55);

    AttributeSet read = attributesOf(row);
    EXPECT_EQ(read.size(), 58u);
    EXPECT_EQ(read.at("potential"), 1);
    EXPECT_EQ(read.at("STret"), 58);
    read.set("Techmax", 70);
    read.set(Attribute::speed, 91);
    Skill written;
    writeAttributes(written, read);
    EXPECT_EQ(written.speed, 91);
    EXPECT_EQ(written.ALLavg, row.ALLavg);
    EXPECT_EQ(written.injuryProne, row.injuryProne);
}

}  // namespace
}  // namespace ostrel
