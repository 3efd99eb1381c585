/*
 * Reads tab-separated glossary text into a Glossary, checks each line and reports the bad ones
 * with their line numbers, and builds a user note on the glossary words a name form also spells.
 * parseGlossary() splits each line with splitFields(), judges the fields with problemOf(), and
 * then compares each good line with the last good line before it. Because the entries arrive in
 * order and the constructor sorts them stably by plain spelling, Glossary::entries() can find one
 * spelling's lines by binary search. wordNote() looks up each word of a form and joins the sure
 * senses into one line, marking the note when any of them has an unwanted category.
 */
#include "engine/glossary.h"

#include "engine/matchkey.h"
#include "engine/normalize.h"
#include "engine/textcase.h"
#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace quillora {

namespace {

// Names are compared byte for byte and case matters, so "other" is unwanted while "other-neutral"
// is in the neutral list.
constexpr std::array<std::string_view, 13> kUnwantedCategories{"grammar", "body", "function",
    "sexual", "filth", "insult", "illness", "death", "ethnic", "social", "religious", "food",
    "other"};
constexpr std::array<std::string_view, 11> kNeutralCategories{"nature", "plant", "animal", "person",
    "quality", "action", "object", "place", "time", "number", "other-neutral"};

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool isPlainLetter(char c)
{
    // Only lower-case letters pass, so a plain spelling with a capital letter is rejected.
    return std::string_view("aeiouhklmnpw").find(c) != std::string_view::npos;
}

// A letter of a word as the dictionaries write it: the plain letters in either case, the
// vowels with kahakō in either case, the ʻokina and the space of a word written in two.
bool isWordCharacter(char32_t cp)
{
    // Folding first lets upper-case letters and upper-case vowels with kahakō pass the same tests
    // as lower-case ones.
    const char32_t folded = text::foldCase(cp);
    if (folded < 0x80)
        return isPlainLetter(static_cast<char>(folded)) || folded == U' ';
    return std::u32string_view(U"āēīōū\u02BB").find(folded) != std::u32string_view::npos;
}

bool hasControlCharacter(std::string_view text)
{
    for (const char32_t cp : utf8::decode(text)) {
        // This covers C0 controls, DEL and the C1 range; a tab can never reach here because the
        // fields were already split at tabs, but a stray CR in the middle of a line is caught.
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0))
            return true;
    }
    return false;
}

// The text in double quotes, for a message.
std::string quoted(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

// The pieces of a message joined.
std::string message(std::initializer_list<std::string_view> pieces)
{
    std::string out;
    for (const std::string_view piece : pieces)
        out += piece;
    return out;
}

// Each field is trimmed, and n tabs give n+1 fields, so a trailing tab adds an empty last field:
// "a\tb\t" gives three fields.
std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        fields.push_back(text::trimmed(line.substr(0, tab)));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

// Why the fields of a line do not make a glossary line, or nothing when they do.
std::string problemOf(const std::vector<std::string_view> &fields)
{
    // The count is checked first because the checks below index fields[0] to fields[4].
    if (fields.size() != 5) {
        return message({"expected 5 tab-separated fields (plain, word, meaning, category, "
                        "status), found ",
            std::to_string(fields.size())});
    }
    const std::string_view plain = fields[0];
    const std::string_view word = fields[1];
    if (plain.empty() || !std::all_of(plain.begin(), plain.end(), isPlainLetter))
        return message(
            {"plain spelling ", quoted(plain), " is not lower-case a e i o u h k l m n p w only"});
    if (!word.empty()) {
        // NFC turns a vowel followed by a combining macron into the single precomposed letter that
        // isWordCharacter() accepts.
        const std::u32string letters = utf8::decode(text::toNfc(word));
        if (!std::all_of(letters.begin(), letters.end(), isWordCharacter))
            return message({"word ", quoted(word),
                " has a character other than Hawaiian letters, kahakō and ʻokina (U+02BB)"});
        // matchKey() folds case and drops kahakō and ʻokina but keeps spaces, so spaces are erased
        // before comparing: "lōlō" gives "lolo", which must equal the plain field.
        std::string key = text::matchKey(word);
        std::erase(key, ' ');
        if (key != plain)
            return message(
                {"word ", quoted(word), " does not spell ", quoted(plain), " without its marks"});
    }
    if (fields[2].empty())
        return "meaning is empty";
    if (hasControlCharacter(fields[2]))
        return "meaning has a control character";
    if (!isKnownCategory(fields[3]))
        return message({"unknown category ", quoted(fields[3])});
    if (fields[4] != "sure" && fields[4] != "unsure")
        return message({"status ", quoted(fields[4]), " is neither sure nor unsure"});
    // An empty string is how this function says the line is good.
    return {};
}

} // namespace

bool isUnwantedCategory(std::string_view category)
{
    return std::find(kUnwantedCategories.begin(), kUnwantedCategories.end(), category)
        != kUnwantedCategories.end();
}

bool isKnownCategory(std::string_view category)
{
    return isUnwantedCategory(category)
        || std::find(kNeutralCategories.begin(), kNeutralCategories.end(), category)
        != kNeutralCategories.end();
}

Glossary::Glossary(std::vector<GlossaryEntry> entries)
    : m_entries(std::move(entries))
{
    // The sort is stable, so lines with the same plain spelling keep their order; wordNote()
    // relies on that order to merge one word's senses.
    std::stable_sort(m_entries.begin(), m_entries.end(),
        [](const GlossaryEntry &a, const GlossaryEntry &b) { return a.plain < b.plain; });
}

std::span<const GlossaryEntry> Glossary::entries(std::string_view plain) const
{
    // equal_range compares in both directions, entry against key and key against entry, so both
    // overloads are needed.
    struct ByPlain
    {
        bool operator()(const GlossaryEntry &a, std::string_view b) const { return a.plain < b; }
        bool operator()(std::string_view a, const GlossaryEntry &b) const { return a < b.plain; }
    };
    const auto [first, last]
        = std::equal_range(m_entries.begin(), m_entries.end(), plain, ByPlain{});
    return {first, last};
}

ParsedGlossary parseGlossary(std::string_view text)
{
    if (text.starts_with(kUtf8ByteOrderMark))
        text.remove_prefix(kUtf8ByteOrderMark.size());
    ParsedGlossary parsed;
    std::vector<GlossaryEntry> entries;
    // Blank and comment lines are counted too, so every problem names the line as it is numbered
    // in the file.
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is consumed whole, and text ending in "\n" yields no extra
        // empty line because the loop stops once the text is empty.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // A comment must have # at its very start; an indented # line is parsed as data.
        if (text::trimmed(line).empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string_view> fields = splitFields(line);
        std::string problem = problemOf(fields);
        // The word is stored and compared in NFC, so two spellings that differ only in how a
        // kahakō is encoded compare equal.
        const std::string word = problem.empty() ? text::toNfc(fields[1]) : std::string();
        // The comparison is with the last accepted line, so a rejected line never affects the
        // order checks of the lines after it.
        if (problem.empty() && !entries.empty()) {
            const GlossaryEntry &before = entries.back();
            // Homographs (kuli "knee", kuli "deaf") are lines of their own, told apart by meaning.
            using Key = std::tuple<std::string_view, std::string_view, std::string_view>;
            // The tuples compare byte by byte on plain, then word, then meaning: kuli "deaf" must
            // come before kuli "knee", and reversing the two gives "out of order".
            const auto order = Key(fields[0], word, fields[2])
                <=> Key(before.plain, before.word, before.meaning);
            if (order == 0)
                problem = message({"repeats the line of ", quoted(fields[0]), " ",
                    fields[1].empty() ? "without a word" : quoted(fields[1])});
            else if (order < 0)
                problem = message({"out of order: ", quoted(fields[0]),
                    " comes before the line above it (sorted by plain spelling, then word, then "
                    "meaning)"});
        }
        if (!problem.empty()) {
            parsed.problems.push_back({lineNumber, std::move(problem)});
            continue;
        }
        // Only the exact status "sure" sets sure; "unsure" passed the check above and stores
        // false.
        entries.push_back({std::string(fields[0]), word, std::string(fields[2]),
            std::string(fields[3]), fields[4] == "sure"});
    }
    parsed.glossary = Glossary(std::move(entries));
    return parsed;
}

WordNote wordNote(const Glossary &glossary, std::string_view form)
{
    WordNote note;
    std::string senses;
    int wordsFound = 0;
    std::string_view rest = form;
    while (!rest.empty()) {
        const std::size_t separator = rest.find_first_of(" -");
        const std::string_view word = rest.substr(0, separator);
        // A form with no separator is taken whole as one word; each separator, a space or a
        // hyphen, starts the next word.
        rest.remove_prefix(separator == std::string_view::npos ? rest.size() : separator + 1);
        bool found = false;
        std::string_view lastShown;
        for (const GlossaryEntry &entry : glossary.entries(text::matchKey(word))) {
            if (!entry.sure)
                continue;
            // The senses of one word, on lines of their own, are told as one: kuli "deaf; knee".
            // Lines of one spelling are sorted by word, so a word's senses come together.
            if (found && entry.shown() == lastShown) {
                // The closing quote is dropped so the next sense joins the same quotes: kuli
                // "deaf" followed by kuli "knee" becomes kuli "deaf; knee".
                senses.pop_back();
                senses += "; ";
            } else {
                if (!senses.empty())
                    senses += "; ";
                senses += entry.shown();
                senses += " \"";
            }
            senses += entry.meaning;
            senses += '"';
            lastShown = entry.shown();
            // A single unwanted sense of any word is enough to mark the whole note.
            note.unwanted = note.unwanted || isUnwantedCategory(entry.category);
            found = true;
        }
        // This counts words that have at least one sure line, not lines, so "lolo" with both lolo
        // and lōlō still counts as one word.
        wordsFound += found ? 1 : 0;
    }
    if (wordsFound > 0) {
        note.text = wordsFound == 1 ? "Also a Hawaiian word: " : "Also Hawaiian words: ";
        note.text += senses;
    }
    return note;
}

} // namespace quillora
