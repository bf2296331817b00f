// One game per data directory: a second lock on the directory is refused and names the first
// one's address; a directory that cannot be written is told apart.
#include "core/instance_lock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_store.h"

namespace ostrel {
namespace {

using Outcome = InstanceLock::Outcome;

TEST(InstanceLock, OneGamePerDataDirectory) {
    testing::TempDataDir dir;
    {
        InstanceLock first(dir.path());
        ASSERT_EQ(first.outcome(), Outcome::Held);
        {
            InstanceLock early(dir.path());  // before the first one knows its address
            EXPECT_EQ(early.outcome(), Outcome::Busy);
            EXPECT_EQ(early.detail(), "");
        }
        ASSERT_TRUE(first.setAddress("http://127.0.0.1:8123/"));
        InstanceLock second(dir.path());
        EXPECT_EQ(second.outcome(), Outcome::Busy);
        EXPECT_EQ(second.detail(), "http://127.0.0.1:8123/");
        EXPECT_FALSE(second.setAddress("http://127.0.0.1:9999/"));  // the first one's stays
        EXPECT_EQ(InstanceLock(dir.path()).detail(), "http://127.0.0.1:8123/");
    }
    // The lock goes with its holder.
    EXPECT_EQ(InstanceLock(dir.path()).outcome(), Outcome::Held);
}

TEST(InstanceLock, ADirectoryThatCannotBeMadeIsUnwritable) {
    testing::TempDataDir dir;
    std::ofstream(dir.path() / "file") << "in the way";
    InstanceLock lock(dir.path() / "file" / "ostrel");
    EXPECT_EQ(lock.outcome(), Outcome::Unwritable);
    EXPECT_FALSE(lock.detail().empty());
    EXPECT_FALSE(lock.setAddress("http://127.0.0.1:8123/"));
}

}  // namespace
}  // namespace ostrel
