#include "core/initial.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

#include "core/fatal.h"

namespace ostrel {

std::string_view initialOf(std::string_view text) {
    if (text.empty()) return text;
    // One break iterator a thread: making one costs far more than a name, and lists take the
    // initial of every row.
    thread_local std::unique_ptr<icu::BreakIterator> characters = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) OSTREL_FATAL(u_errorName(status));
        return made;
    }();
    UErrorCode status = U_ZERO_ERROR;
    UText utf8 = UTEXT_INITIALIZER;
    utext_openUTF8(&utf8, text.data(), static_cast<int64_t>(text.size()), &status);
    characters->setText(&utf8, status);
    const int32_t end = characters->next();
    utext_close(&utf8);
    // Only a failed allocation can fail here.
    if (U_FAILURE(status)) OSTREL_FATAL(u_errorName(status));
    return text.substr(0, end > 0 ? static_cast<std::size_t>(end) : text.size());
}

}  // namespace ostrel
