// Before a club plays, every one of its nine staff roles must be held: an empty role takes a
// random free agent of that role, or a newly made one when none is left.
#pragma once

#include <string>

namespace ostrel {

// Signs a free agent on a one-year contract at his expected terms for each role the club has
// nobody in; a write per signing (and per new member). Call outside any write.
void fillVacantStaffRoles(const std::string& teamName);

}  // namespace ostrel
