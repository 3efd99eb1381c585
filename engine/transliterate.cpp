#include "transliterate.h"

#include "textcase.h"
#include "utf8.h"

#include <array>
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

// What the walk needs of an ASCII character, in one load: its folded form, its mapped form and
// whether the mapped form is a Hawaiian consonant.
struct AsciiLetter
{
    char32_t folded;
    char mapped;
    bool isConsonant;
};

// IsConsonant() of a character that starts with this byte: p k h n l w m, either case.
constexpr std::array<bool, 256> kConsonantBytes = [] {
    std::array<bool, 256> consonants{};
    for (const char c : std::string_view("pkhnlwmPKHNLWM"))
        consonants[static_cast<unsigned char>(c)] = true;
    return consonants;
}();

bool isHawaiianConsonantByte(char c)
{
    return kConsonantBytes[static_cast<unsigned char>(c)];
}

constexpr std::array<AsciiLetter, 128> kAsciiLetters = [] {
    std::array<AsciiLetter, 128> letters{};
    for (std::size_t c = 0; c < letters.size(); ++c) {
        const char mapped = kAsciiMapped[c];
        letters[c] = {kAsciiFolded[c], mapped, kConsonantBytes[static_cast<unsigned char>(mapped)]};
    }
    return letters;
}();

} // namespace

bool IsUppercase(std::string_view text)
{
    return !text.empty() && text[0] >= 'A' && text[0] <= 'Z';
}

bool IsConsonant(std::string_view text)
{
    return !text.empty() && isHawaiianConsonantByte(text[0]);
}

std::size_t TranslateInto(std::string_view name, char *const begin)
{
    // Both passes in one walk over the name. Pass 1 drops a character equal to the one kept
    // before it, ignoring case, so a run of one letter keeps its first character (Aaron → Aron,
    // three spaces → one); pass 2 maps each kept character and puts in the vowels.
    char *out = begin;
    constexpr char32_t kNothingKept = 0xFFFFFFFF; // equals no folded character
    char32_t lastKeptFolded = kNothingKept;
    bool previousIsConsonant = false; // of the mapped form before, never of the input letter
    std::size_t pos = 0;
    while (pos < name.size()) {
        // Plain ASCII, nearly every character of a name, without a branch per character: the
        // vowel and the character are written always and kept or not by how far `out` moves.
        // A dropped character equals the one kept before it, so it leaves lastKeptFolded as
        // it is.
        for (; pos < name.size(); ++pos) {
            const auto byte = static_cast<unsigned char>(name[pos]);
            if (byte >= 0x80U)
                break;
            const AsciiLetter letter = kAsciiLetters[byte];
            const bool keep = letter.folded != lastKeptFolded;
            // The vowel goes between two consonants, and before a space that ends a word on a
            // consonant. A hyphen or an apostrophe is no space: Jean-Paul gives Kean-Paula.
            const bool vowel = keep && previousIsConsonant && (letter.isConsonant || byte == ' ');
            *out = 'a';
            out += vowel ? 1 : 0;
            *out = letter.mapped;
            out += keep ? 1 : 0;
            previousIsConsonant = keep ? letter.isConsonant : previousIsConsonant;
            lastKeptFolded = letter.folded;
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
        previousIsConsonant = false;
    }
    if (previousIsConsonant) // the last character is a consonant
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
