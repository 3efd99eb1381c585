#include "engine/transliterate.h"

#include "engine/textcase.h"
#include "engine/utf8.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quillora {

namespace {

// The mapped form of each ASCII character: the Hawaiian letter of a letter A-Z, capital when
// it is (the case test looks at the character itself), or the character as it is. Letters
// outside A-Z are never mapped, not even those that fold to one (the long s ſ stays ſ).
constexpr std::array<char, 128> kAsciiMapped = [] {
    std::array<char, 128> mapped{};
    for (std::size_t c = 0; c < mapped.size(); ++c)
        mapped[c] = static_cast<char>(c);
    const auto map = [&](std::string_view english, char hawaiian) {
        for (const char c : english) {
            mapped[static_cast<std::size_t>(c)] = hawaiian;
            const auto capital = static_cast<std::size_t>(c - 'a' + 'A');
            mapped[capital] = static_cast<char>(hawaiian - 'a' + 'A');
        }
    };
    map("bfp", 'p');
    map("cdgjkqstxz", 'k');
    map("h", 'h');
    map("n", 'n');
    map("lr", 'l');
    map("vw", 'w');
    map("y", 'i');
    return mapped;
}();

// ASCII characters compared ignoring case.
constexpr std::array<char32_t, 128> kAsciiFolded = [] {
    std::array<char32_t, 128> folded{};
    for (char32_t c = 0; c < folded.size(); ++c)
        folded[c] = (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
    return folded;
}();

// What the walk needs of an ASCII character, in one load: its folded form (bits 0-7), its
// mapped form (8-15), whether the mapped form is a Hawaiian consonant (16) and whether it is one
// or a space (17), before which a consonant takes its vowel.
constexpr unsigned kMappedShift = 8;
constexpr unsigned kConsonantShift = 16;
constexpr unsigned kEndsWordShift = 17;

// Whether a mapped character that starts with this byte is a Hawaiian consonant: p k h n l w m,
// either case.
constexpr std::array<bool, 256> kConsonantBytes = [] {
    std::array<bool, 256> consonants{};
    for (const char c : std::string_view("pkhnlwmPKHNLWM"))
        consonants[static_cast<unsigned char>(c)] = true;
    return consonants;
}();

constexpr std::array<std::uint32_t, 128> kAsciiLetters = [] {
    std::array<std::uint32_t, 128> letters{};
    for (std::size_t c = 0; c < letters.size(); ++c) {
        const auto mapped = static_cast<unsigned char>(kAsciiMapped[c]);
        const std::uint32_t consonant = kConsonantBytes[mapped] ? 1U : 0U;
        const std::uint32_t endsWord = consonant | (c == ' ' ? 1U : 0U);
        letters[c] = static_cast<std::uint32_t>(kAsciiFolded[c])
            | std::uint32_t{mapped} << kMappedShift | consonant << kConsonantShift
            | endsWord << kEndsWordShift;
    }
    return letters;
}();

// What an ASCII character adds after another ASCII character, when the walk's state is that
// character's own: its mapped form (bits 0-7), whether it is kept (8), and whether a vowel goes
// before it (9).
constexpr unsigned kPairKeepShift = 8;
constexpr unsigned kPairVowelShift = 9;
constexpr std::array<std::uint16_t, 128 * 128> kAsciiPairs = [] {
    std::array<std::uint16_t, 128 * 128> pairs{};
    for (std::size_t previous = 0; previous < 128; ++previous) {
        const std::uint32_t before = kAsciiLetters[previous];
        for (std::size_t c = 0; c < 128; ++c) {
            const std::uint32_t letter = kAsciiLetters[c];
            const std::uint32_t keep = (letter & 0xFFU) != (before & 0xFFU) ? 1U : 0U;
            const std::uint32_t vowel
                = keep & (before >> kConsonantShift) & (letter >> kEndsWordShift) & 1U;
            pairs[previous << 7U | c]
                = static_cast<std::uint16_t>(((letter >> kMappedShift) & 0xFFU)
                    | keep << kPairKeepShift | vowel << kPairVowelShift);
        }
    }
    return pairs;
}();

} // namespace

std::size_t TranslateInto(std::string_view name, char *const begin)
{
    // Both passes in one walk over the name. Pass 1 drops a character equal to the one kept
    // before it, ignoring case, so a run of one letter keeps its first character (Aaron → Aron,
    // three spaces → one); pass 2 maps each kept character and puts in the vowels.
    char *out = begin;
    constexpr char32_t kNothingKept = 0xFFFFFFFF; // equals no folded character
    char32_t lastKeptFolded = kNothingKept;
    std::uint32_t previousIsConsonant = 0; // of the mapped form before, never of the input letter
    std::size_t pos = 0;
    while (pos < name.size()) {
        bool ownState = false; // the state is the last character's own
        // Plain ASCII, nearly every character of a name. One character at a time while the
        // state of the walk may hold something else than the character before (at the start,
        // after a character outside ASCII); then, once it is that character's own, by pairs.
        for (; pos < name.size(); ++pos) {
            const auto byte = static_cast<unsigned char>(name[pos]);
            if (byte >= 0x80U)
                break;
            const std::uint32_t letter = kAsciiLetters[byte];
            const std::uint32_t folded = letter & 0xFFU;
            // Bitwise, not logical, operations: no branch for the compiler to mispredict. The
            // vowel and the character are written always and kept by how far `out` moves.
            const std::uint32_t keep = folded != lastKeptFolded ? 1U : 0U;
            // The vowel goes between two consonants, and before a space that ends a word on a
            // consonant. A hyphen or an apostrophe is no space: Jean-Paul gives Kean-Paula.
            const std::uint32_t vowel = keep & previousIsConsonant & (letter >> kEndsWordShift);
            out[0] = 'a';
            out[vowel] = static_cast<char>(letter >> kMappedShift);
            out += vowel + keep;
            previousIsConsonant
                = keep != 0 ? (letter >> kConsonantShift) & 1U : previousIsConsonant;
            lastKeptFolded = folded;
            if (previousIsConsonant == ((letter >> kConsonantShift) & 1U)) {
                ++pos;
                ownState = true; // pairs from here on
                break;
            }
        }
        // A dropped character equals the one kept before it, and so does its state: what a
        // character adds depends on it and the character before alone, one load of a table of
        // pairs. `out` is all that one step hands the next.
        if (ownState) {
            std::uint32_t previous = static_cast<unsigned char>(name[pos - 1]);
            for (; pos < name.size(); ++pos) {
                const auto byte = static_cast<unsigned char>(name[pos]);
                if (byte >= 0x80U)
                    break;
                const std::uint32_t step = kAsciiPairs[previous << 7U | byte];
                const std::uint32_t vowel = step >> kPairVowelShift;
                out[0] = 'a';
                out[vowel] = static_cast<char>(step);
                out += vowel + ((step >> kPairKeepShift) & 1U);
                previous = byte;
            }
            const std::uint32_t letter = kAsciiLetters[previous];
            lastKeptFolded = letter & 0xFFU;
            previousIsConsonant = (letter >> kConsonantShift) & 1U;
        }
        if (pos == name.size())
            break;
        const utf8::Decoded decoded = utf8::decodeFirst(name.substr(pos));
        const char *typed = name.data() + pos;
        pos += decoded.size;
        const char32_t folded = text::foldCase(decoded.codePoint);
        if (folded == lastKeptFolded)
            continue;
        lastKeptFolded = folded;
        // No letter outside A-Z is mapped, and none is a consonant or a space.
        for (std::size_t i = 0; i < decoded.size; ++i)
            *out++ = typed[i];
        previousIsConsonant = 0;
    }
    if (previousIsConsonant != 0) // the last character is a consonant
        *out++ = 'a';
    return static_cast<std::size_t>(out - begin);
}

std::string Translate(std::string_view name)
{
    std::string result(name.size() * 2 + 1, '\0');
    result.resize(TranslateInto(name, result.data()));
    return result;
}

} // namespace quillora
