// The season preview's headlines: each rank band has its own, and each one's picture is art the
// browser has.
#include "ui/between/phase_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace ostrel {
namespace {

TEST(SeasonPreview, EveryRankBandHasItsHeadlineWithAPictureTheBrowserHas) {
    std::set<std::string> headlines;
    for (std::optional<Int> rank : {std::optional<Int>{}, {1}, {2}, {9}, {20}, {30}}) {
        const Headline h = seasonPreviewHeadline("ASP", rank);
        headlines.insert(h.headline);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(OSTREL_WEB_DIR) / "images" /
                                            (h.image + ".svg")))
            << h.image;
    }
    EXPECT_EQ(headlines.size(), 6u);
}

}  // namespace
}  // namespace ostrel
