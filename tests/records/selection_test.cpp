/*
 * Checks the shared selection: players are filed under tab keys, one is picked as current, and
 * resetSelection() must clear both the tabs and that pick for whoever calls selection() next.
 */
#include "records/selection.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Selection, EachTabKeepsItsOwnPlayerAndAResetBlanksThem) {
    PlayerNew first, second;
    first.surname = "First";
    second.surname = "Second";
    Selection& s = selection();
    s.selectedPlayerByTab[0] = first;
    s.selectedPlayerByTab[2] = second;
    s.selectedPlayer = s.selectedPlayerByTab.at(0);
    EXPECT_EQ(s.selectedPlayer.surname, "First");
    resetSelection();
    EXPECT_TRUE(selection().selectedPlayerByTab.empty());
    EXPECT_TRUE(selection().selectedPlayer.surname.empty());
}

}  // namespace
}  // namespace ostrel
