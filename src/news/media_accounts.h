// The 35 social-media accounts that author the feed's posts: 19 fans, 5 physios and 11
// influencers, seeded into a save once, after its league is built.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/news.h"
#include "store/store.h"

namespace ostrel {

struct MediaAccountRow {
    std::string_view type;
    std::string_view imageRef;
    Int followers;
    std::string_view name;
    std::string_view handle;
};

extern const std::array<MediaAccountRow, 35> mediaAccountTable;

// A new unsaved account.
Media makeMedia(std::string type, std::string name, std::string handle, Int followers,
                std::string expertise, std::string imageRef);

// Adds the 35 accounts in table order inside the caller's write.
void seedMediaAccounts(WriteTx& tx);

}  // namespace ostrel
