#pragma once

// The letter-by-letter form by its definition, in its two passes over code points, written apart
// from the engine's single walk so that tests and fuzzers can check the one against the other.
// Slow on purpose: clarity over speed.

#include "engine/textcase.h"
#include "engine/utf8.h"
#include "tests/reference/edit_distance.h"

#include <string>
#include <string_view>

namespace quillora::reference {

inline std::string translate(std::string_view name)
{
    // Pass 1: a character equal to the last one kept, ignoring case, is dropped.
    std::u32string kept;
    for (const char32_t c : decodeUtf8(name)) {
        if (kept.empty() || text::foldCase(kept.back()) != text::foldCase(c))
            kept.push_back(c);
    }
    // Pass 2: each character mapped; a vowel between two consonants, before a space after a
    // consonant, and after a final consonant.
    const auto mapped = [](char32_t c) -> char32_t {
        const bool capital = c >= U'A' && c <= U'Z';
        const char32_t lower = capital ? c + 0x20 : c;
        const std::u32string_view groups[]
            = {U"bfp", U"cdgjkqstxz", U"h", U"n", U"lr", U"vw", U"y"};
        constexpr char32_t kHawaiian[] = {U'p', U'k', U'h', U'n', U'l', U'w', U'i'};
        for (std::size_t g = 0; g < std::size(groups); ++g) {
            if (groups[g].find(lower) != std::u32string_view::npos)
                return capital ? kHawaiian[g] - 0x20 : kHawaiian[g];
        }
        return c;
    };
    const auto isConsonant = [](char32_t c) {
        return std::u32string_view(U"pkhnlwmPKHNLWM").find(c) != std::u32string_view::npos;
    };
    std::string out;
    bool previousIsConsonant = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char32_t c = mapped(kept[i]);
        if (previousIsConsonant && (isConsonant(c) || c == U' '))
            out += 'a';
        utf8::append(out, c);
        if (i + 1 == kept.size() && isConsonant(c))
            out += 'a';
        previousIsConsonant = isConsonant(c);
    }
    return out;
}

} // namespace quillora::reference
