#include "core/text_case.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>

#include "core/fatal.h"

namespace ostrel {
namespace {

// ICU's case mappings straight from UTF-8 to UTF-8; ill-formed bytes pass through unchanged.
template <class Map>
std::string mapped(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    icu::StringByteSink<std::string> sink(&out);
    UErrorCode status = U_ZERO_ERROR;
    map(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink, status);
    // Only a failed allocation or a text past 2 GB can fail here.
    if (U_FAILURE(status)) OSTREL_FATAL(u_errorName(status));
    return out;
}

}  // namespace

std::string upperCase(std::string_view text) {
    return mapped(text, [](icu::StringPiece in, icu::ByteSink& sink, UErrorCode& status) {
        // "" is the root locale: no language's special rules.
        icu::CaseMap::utf8ToUpper("", 0, in, sink, nullptr, status);
    });
}

std::string foldCase(std::string_view text) {
    return mapped(text, [](icu::StringPiece in, icu::ByteSink& sink, UErrorCode& status) {
        icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, in, sink, nullptr, status);
    });
}

}  // namespace ostrel
