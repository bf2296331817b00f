// Before a club plays, every one of its nine staff roles must be held: an empty role takes a
// random free agent of that role, or a newly made one when none is left. The market of free
// agents itself is kept stocked for the staff lists.
#pragma once

#include <string>

namespace ostrel {

// Signs a free agent on a one-year contract at his expected terms for each role the club has
// nobody in; a write per signing (and per new member). Call outside any write.
void fillVacantStaffRoles(const std::string& teamName);

// Keeps the staff market stocked: each role without a single active free agent receives six
// new ones, in one write per role. Call outside any write.
void stockFreeAgentStaff();

}  // namespace ostrel
