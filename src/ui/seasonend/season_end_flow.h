// The flag the awards raise so that the development review that follows them shows its
// end-of-season form once.
#pragma once

namespace ostrel {

bool& seasonEndReviewFlag();

}  // namespace ostrel
