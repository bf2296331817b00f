#include "core/text_case.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include "core/fatal.h"

namespace ostrel {
namespace {

// ICU's case mappings and normal forms straight from UTF-8 to UTF-8; ill-formed bytes pass
// through unchanged.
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

std::string searchForm(std::string_view text) {
    const auto normalized = [](std::string in, auto instance) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* form = instance(status);
        const icu::StringPiece piece(in.data(), static_cast<int32_t>(in.size()));
        // Most names are in either form already: no copy for them.
        const bool already = U_SUCCESS(status) && form->isNormalizedUTF8(piece, status);
        // Only missing data or a failed allocation can fail here.
        if (U_FAILURE(status)) OSTREL_FATAL(u_errorName(status));
        if (already) return in;
        return mapped(in, [form](icu::StringPiece all, icu::ByteSink& sink, UErrorCode& failed) {
            form->normalizeUTF8(0, all, sink, nullptr, failed);
        });
    };
    // Unicode's canonical caseless match: folded once decomposed, as some letters fold
    // differently with their marks apart, then composed again (equal exactly when decomposed).
    const std::string folded =
        mapped(normalized(std::string(text), icu::Normalizer2::getNFDInstance),
               [](icu::StringPiece in, icu::ByteSink& sink, UErrorCode& status) {
                   icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, in, sink, nullptr, status);
               });
    return normalized(folded, icu::Normalizer2::getNFCInstance);
}

}  // namespace ostrel
