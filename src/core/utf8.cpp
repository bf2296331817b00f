/*
 * Decodes UTF-8 one code point at a time and checks whole texts with the same decoder. The lead
 * byte gives the length, each further byte adds six bits, and the finished value is tested last;
 * ASCII takes a shorter way.
 */
#include "core/utf8.h"

#include <cstdint>
#include <cstring>

namespace ostrel {

std::optional<char32_t> takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    char32_t point = lead;
    char32_t lowest = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, so they end in the refusal below, as do stray
    // continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        lowest = 0x10000;
    } else if (lead >= 0x80) {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // For "ñ", C3 B1: 0x03 shifted by six is 0xC0, and 0x31 added gives 0xF1.
        point = (point << 6) | (next & 0x3F);
    }
    // The bytes E0 80 80 decode to 0, below the lowest of 0x800, and are refused as overlong.
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    text.remove_prefix(length);
    return point;
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        // Saves are mostly ASCII: eight bytes at a time while none has its high bit.
        while (text.size() >= 8) {
            std::uint64_t word;
            // Copied, as the text need not be aligned for a 64-bit read.
            std::memcpy(&word, text.data(), sizeof word);
            if (word & 0x8080808080808080ULL) break;
            text.remove_prefix(8);
        }
        if (text.empty()) break;
        if (static_cast<unsigned char>(text.front()) < 0x80)
            text.remove_prefix(1);
        else if (!takeCodePoint(text))
            return false;
    }
    return true;
}

}  // namespace ostrel
