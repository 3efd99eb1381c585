/*
 * Answers typed names and texts from a NameTable and a Glossary. Two sorted indexes of (match key,
 * row), built on the first lookup, give the rows of an English name or of a Hawaiian form, and
 * formOfRow() turns each row into an AnswerForm with rank, source in words, pronunciation and
 * glossary note. answerName() gathers a name's listed forms and adds closest forms when there are
 * none, plus a letter-by-letter form and the reverse answer. answerText() answers the whole text
 * as one name when it is known, and otherwise answers its words up to a limit.
 */
#include "engine/answer.h"

#include "engine/lookup.h"
#include "engine/matchkey.h"
#include "engine/rowdetails.h"
#include "engine/stringutils.h"
#include "engine/textcase.h"
#include "engine/transliterate.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <span>
#include <unordered_set>

namespace quillora {

namespace {

constexpr std::string_view kLetterByLetterSource
    = "made letter by letter from the typed spelling; not a name in use";

// A hyphen is not a separator: answerText() splits hyphenated words only when the whole word is
// unknown.
bool isWordSeparator(char32_t cp)
{
    return text::isWhiteSpace(cp) || std::u32string_view(U",;/&+").find(cp) != std::u32string::npos;
}

// Punctuation around a pasted name that no name has: "(Mary)", "John," or a quoted "Kai".
bool isPunctuationAroundWord(char32_t cp)
{
    return std::u32string_view(U".:!?()[]{}\"\u201C\u201D\u00AB\u00BB").find(cp)
        != std::u32string::npos;
}

// Strips punctuation characters from both ends, so "(Mary)" becomes Mary, while punctuation inside
// a word stays.
std::string_view withoutPunctuationAround(std::string_view word)
{
    while (!word.empty()) {
        const utf8::Decoded first = utf8::decodeFirst(word);
        if (!isPunctuationAroundWord(first.codePoint))
            break;
        word.remove_prefix(first.size);
    }
    while (!word.empty()) {
        // The characters stripped at the end are one byte, or the three of “ ” or two of « ».
        std::size_t start = word.size() - 1;
        // The loop steps back over UTF-8 continuation bytes (10xxxxxx) to the first byte of the
        // last character.
        while (start > 0 && (static_cast<unsigned char>(word[start]) & 0xC0U) == 0x80U)
            --start;
        const utf8::Decoded last = utf8::decodeFirst(word.substr(start));
        // When the decoded character does not end exactly at the end of the word (a malformed
        // tail), stripping stops instead of cutting bytes.
        if (start + last.size != word.size() || !isPunctuationAroundWord(last.codePoint))
            break;
        word.remove_suffix(last.size);
    }
    return word;
}

// The typed name written as the list writes names: marks dropped, each word (after a space or
// a hyphen) starting with a capital and the rest in lower case. The lookup's near spellings
// count case, so this finds Dora for "cora" as for "Cora", and the letter-by-letter form of
// "JAY" is Kai, as for "Jay". The English names of the list have no ʻokina: the lookup is asked
// without it.
enum class Okina { Keep, Drop };
// A word starts after a space or a hyphen, so "mary-ann" becomes Mary-Ann, and every other
// character is case-folded.
std::string asListWritesIt(std::string_view typed, Okina okina)
{
    std::string out;
    bool wordStart = true;
    for (const char32_t cp : utf8::decode(text::withoutMarks(typed))) {
        if (okina == Okina::Drop && text::isOkinaOrStandIn(cp))
            continue;
        utf8::append(out, wordStart ? text::toUpper(cp) : text::foldCase(cp));
        wordStart = cp == U' ' || cp == U'-';
    }
    return out;
}

// The rows of `key` in a sorted index of (key, row).
struct KeyRow
{
    std::string key;
    std::uint32_t row = 0;

    auto operator<=>(const KeyRow &) const = default;
};

// equal_range requires the index sorted by key, which buildIndexes() ensures. The span views the
// index and stays valid while the index lives.
std::span<const KeyRow> rowsOf(const std::vector<KeyRow> &index, std::string_view key)
{
    struct ByKey
    {
        bool operator()(const KeyRow &a, std::string_view b) const { return a.key < b; }
        bool operator()(std::string_view a, const KeyRow &b) const { return a < b.key; }
    };
    const auto [first, last] = std::equal_range(index.begin(), index.end(), key, ByKey{});
    return {first, last};
}

// Sorts the forms by rank, keeping list order within a rank, and keeps the first of those that
// share a key.
template <typename KeyOf>
void rankAndDropRepeats(std::vector<AnswerForm> &forms, KeyOf keyOf)
{
    std::stable_sort(forms.begin(), forms.end(),
        [](const AnswerForm &a, const AnswerForm &b) { return a.rank < b.rank; });
    std::unordered_set<std::string> seen;
    // seen.insert() returns false for a key already seen, so a form whose key repeats is erased.
    std::erase_if(forms, [&](const AnswerForm &form) { return !seen.insert(keyOf(form)).second; });
}

// The names joined by commas, the first `most` of them; the others are counted.
std::string join(const std::vector<std::string_view> &names, std::size_t most)
{
    // With three names and most 2, the result is "A, B and 1 more".
    std::string out;
    for (std::size_t i = 0; i < names.size() && i < most; ++i) {
        if (i > 0)
            out += ", ";
        out += names[i];
    }
    if (names.size() > most) {
        out += " and ";
        out += std::to_string(names.size() - most);
        out += " more";
    }
    return out;
}

} // namespace

FormRank formRank(std::string_view provenanceTag)
{
    // The tag is trimmed, so callers may pass it raw. An empty or unknown tag ranks as
    // SourceNotRecorded.
    const std::string_view tag = text::trimmed(provenanceTag);
    if (tag == "haw:name")
        return FormRank::HawaiianName;
    if (tag == "trad:bible" || tag == "trad:historic" || tag == "trad:usage"
        || tag == "trad:meaning")
        return FormRank::Established;
    if (tag.starts_with("rule:"))
        return FormRank::ByRule;
    return FormRank::SourceNotRecorded;
}

std::string answerSourceInWords(std::string_view provenanceTag)
{
    std::string words = sourceInWords(provenanceTag);
    if (formRank(provenanceTag) == FormRank::ByRule)
        words += "; not a traditional form";
    return words;
}

// True when the form is the English name itself by match key, as for a name the Hawaiian leaves
// unchanged.
bool isTheNameItself(const AnswerForm &entry)
{
    return text::matchKey(entry.english) == text::matchKey(entry.hawaiian);
}

// Self-forms are skipped. With nothing left the sentence is empty; otherwise, with established A
// and by-rule B it reads "X is the Hawaiian form of A; the form made by rule for B."
std::string reverseSentence(const ReverseAnswer &answer, std::size_t maxNames)
{
    std::vector<std::string_view> established;
    std::vector<std::string_view> byRule;
    for (const AnswerForm &entry : answer.englishNames) {
        if (isTheNameItself(entry))
            continue;
        (entry.rank == FormRank::ByRule ? byRule : established).push_back(entry.english);
    }
    if (established.empty() && byRule.empty())
        return {};
    std::string sentence = answer.shownForm + " is ";
    if (!established.empty())
        sentence += "the Hawaiian form of " + join(established, maxNames);
    if (!byRule.empty()) {
        if (!established.empty())
            sentence += "; ";
        sentence += "the form made by rule for " + join(byRule, maxNames);
        // The "not traditional" remark is added only when every remaining form was made by rule.
        if (established.empty())
            sentence += "; not a traditional form";
    }
    sentence += '.';
    return sentence;
}

// Each separator ends a word. A piece left empty by two separators in a row, or by stripping, is
// dropped, and the text after the last separator is ended after the loop.
std::vector<std::string_view> splitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    std::size_t pos = 0;
    const auto endWord = [&](std::size_t end) {
        const std::string_view word = withoutPunctuationAround(text.substr(start, end - start));
        if (!word.empty())
            words.push_back(word);
    };
    while (pos < text.size()) {
        const utf8::Decoded d = utf8::decodeFirst(text.substr(pos));
        if (isWordSeparator(d.codePoint)) {
            endWord(pos);
            start = pos + d.size;
        }
        pos += d.size;
    }
    endWord(pos);
    return words;
}

struct NameAnswers::Impl
{
    NameTable table;
    Glossary glossary;

    // The indexes are mutable because they are built lazily inside const lookups; call_once builds
    // them exactly once, even when threads race.
    mutable std::once_flag indexed;
    mutable std::vector<KeyRow> byEnglish;  // matchKey() of each row's English name
    mutable std::vector<KeyRow> byHawaiian; // matchKey() of each row's form

    void buildIndexes() const
    {
        std::call_once(indexed, [this] {
            byEnglish.reserve(table.size());
            byHawaiian.reserve(table.size());
            for (std::size_t row = 0; row < table.size(); ++row) {
                const auto r = static_cast<std::uint32_t>(row);
                byEnglish.push_back({text::matchKey(table.english(row)), r});
                byHawaiian.push_back({text::matchKey(table.hawaiian(row)), r});
            }
            // Sorting by key then row puts equal keys together in row order, which rowsOf() and
            // the list-order tie-breaking rely on.
            std::sort(byEnglish.begin(), byEnglish.end());
            std::sort(byHawaiian.begin(), byHawaiian.end());
        });
    }

    std::span<const KeyRow> englishRows(std::string_view key) const
    {
        buildIndexes();
        // An empty key answers no rows, instead of every row whose key is empty.
        return key.empty() ? std::span<const KeyRow>() : rowsOf(byEnglish, key);
    }

    std::span<const KeyRow> hawaiianRows(std::string_view key) const
    {
        buildIndexes();
        return key.empty() ? std::span<const KeyRow>() : rowsOf(byHawaiian, key);
    }

    AnswerForm formOfRow(std::size_t row) const
    {
        const NameRecord record = table[row];
        // The row's details clean the list's note and modern spelling for one line.
        const RowDetails details = rowDetails(
            MatchKind::Exact, record.hawaiian, record.provenance, record.note, record.modern);
        AnswerForm form;
        form.english = record.english;
        form.hawaiian = record.hawaiian;
        form.modern = details.modernSpelling;
        // The rank and the source are derived from the raw tag, which formRank() trims itself.
        form.provenance = text::trimmed(record.provenance);
        form.rank = formRank(record.provenance);
        form.source = answerSourceInWords(record.provenance);
        form.note = details.note;
        form.pronunciation = pronounce(form.hawaiian, form.modern);
        form.word = wordNote(glossary, form.hawaiian);
        form.tableRow = row;
        return form;
    }

    AnswerForm letterByLetter(std::string_view typed) const
    {
        AnswerForm form;
        form.english = typed;
        // The typed name is written in list style first, keeping the ʻokina, and then
        // transliterated.
        form.hawaiian = Translate(asListWritesIt(typed, Okina::Keep));
        form.rank = FormRank::LetterByLetter;
        form.source = kLetterByLetterSource;
        form.pronunciation = pronounce(form.hawaiian);
        form.word = wordNote(glossary, form.hawaiian);
        return form;
    }

    std::vector<AnswerForm> closestForms(std::string_view typed) const
    {
        // The ʻokina is dropped because the English names of the list have none. A query left
        // empty gives no closest forms.
        const std::string query = asListWritesIt(typed, Okina::Drop);
        if (query.empty())
            return {};
        const std::u32string queryChars = utf8::decode(query);
        enum class Closeness { SameKeyAndOneEdit, OneEdit, SameKey };
        struct Candidate
        {
            Closeness closeness;
            FormRank rank;
            std::size_t row;
        };
        std::vector<Candidate> candidates;
        for (const ResultRow &found : lookupName(table, query)) {
            // Rows with no table row, such as the lookup's letter-by-letter row, are skipped, and
            // only Hawaiian names and established forms are offered.
            if (!found.tableRow)
                continue;
            const FormRank rank = formRank(table[*found.tableRow].provenance);
            if (rank != FormRank::HawaiianName && rank != FormRank::Established)
                continue;
            // A near-spelling row counts as one edit. Any other found row shares the key, and
            // ranks best when it is also within one edit. The order follows the enum:
            // SameKeyAndOneEdit, then OneEdit, then SameKey, then rank, then row.
            Closeness closeness = Closeness::OneEdit;
            if (found.kind != MatchKind::NearSpelling) {
                const bool oneEdit
                    = StringUtils::isWithinOneEdit(queryChars, utf8::decode(found.english));
                closeness = oneEdit ? Closeness::SameKeyAndOneEdit : Closeness::SameKey;
            }
            candidates.push_back({closeness, rank, *found.tableRow});
        }
        std::stable_sort(
            candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
                return std::tie(a.closeness, a.rank, a.row) < std::tie(b.closeness, b.rank, b.row);
            });
        std::vector<AnswerForm> forms;
        std::vector<std::string> seen;
        for (const Candidate &candidate : candidates) {
            // At most kClosestForms forms are kept, one per Hawaiian match key.
            if (forms.size() == kClosestForms)
                break;
            std::string key = text::matchKey(table.hawaiian(candidate.row));
            if (std::find(seen.begin(), seen.end(), key) != seen.end())
                continue;
            seen.push_back(std::move(key));
            forms.push_back(formOfRow(candidate.row));
        }
        return forms;
    }

    ReverseAnswer reverseOfKey(std::string_view key) const
    {
        ReverseAnswer answer;
        // An unknown key gives an answer with no names and an empty shown form.
        for (const KeyRow &found : hawaiianRows(key))
            answer.englishNames.push_back(formOfRow(found.row));
        rankAndDropRepeats(answer.englishNames,
            [](const AnswerForm &form) { return text::matchKey(form.english); });
        // The shown form is the first modern spelling among the ranked names; failing that, it is
        // the first name's Hawaiian form.
        for (const AnswerForm &entry : answer.englishNames) {
            if (!entry.modern.empty()) {
                answer.shownForm = entry.modern;
                break;
            }
        }
        if (answer.shownForm.empty() && !answer.englishNames.empty())
            answer.shownForm = answer.englishNames.front().hawaiian;
        return answer;
    }
};

NameAnswers::NameAnswers(NameTable table, Glossary glossary)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->table = std::move(table);
    m_impl->glossary = std::move(glossary);
}

NameAnswers::~NameAnswers() = default;
NameAnswers::NameAnswers(NameAnswers &&) noexcept = default;
NameAnswers &NameAnswers::operator=(NameAnswers &&) noexcept = default;

const NameTable &NameAnswers::table() const
{
    return m_impl->table;
}

const Glossary &NameAnswers::glossary() const
{
    return m_impl->glossary;
}

bool NameAnswers::hasName(std::string_view name) const
{
    return !m_impl->englishRows(text::matchKey(name)).empty();
}

bool NameAnswers::hasForm(std::string_view form) const
{
    return !m_impl->hawaiianRows(text::matchKey(form)).empty();
}

ReverseAnswer NameAnswers::reverse(std::string_view form) const
{
    return m_impl->reverseOfKey(text::matchKey(form));
}

WordAnswer NameAnswers::answerName(std::string_view name) const
{
    WordAnswer answer;
    answer.typed = text::trimmed(name);
    const std::string key = text::matchKey(name);
    for (const KeyRow &found : m_impl->englishRows(key))
        answer.forms.push_back(m_impl->formOfRow(found.row));
    rankAndDropRepeats(
        answer.forms, [](const AnswerForm &form) { return text::matchKey(form.hawaiian); });
    // Closest forms are sought only when the name has no listed form. The letter-by-letter form
    // and the reverse answer are always filled.
    if (answer.forms.empty())
        answer.closest = m_impl->closestForms(answer.typed);
    answer.letterByLetter = m_impl->letterByLetter(answer.typed);
    answer.reverse = m_impl->reverseOfKey(key);
    return answer;
}

TextAnswer NameAnswers::answerText(std::string_view text, std::size_t maxWords) const
{
    TextAnswer answer;
    const std::string_view whole = text::trimmed(text);
    if (whole.empty())
        return answer;
    std::vector<std::string_view> names;
    // A known name or form is kept whole even when it contains spaces or separators.
    if (hasName(whole) || hasForm(whole)) {
        names.push_back(whole);
    } else {
        for (const std::string_view word : splitWords(whole)) {
            // A word is kept whole when it has no hyphen or is known as a whole; otherwise it is
            // split at hyphens and empty parts are dropped, so "a--b" gives a and b.
            if (word.find('-') == std::string_view::npos || hasName(word) || hasForm(word)) {
                names.push_back(word);
                continue;
            }
            std::string_view rest = word;
            while (!rest.empty()) {
                const std::size_t hyphen = rest.find('-');
                const std::string_view part = rest.substr(0, hyphen);
                if (!part.empty())
                    names.push_back(part);
                rest.remove_prefix(hyphen == std::string_view::npos ? rest.size() : hyphen + 1);
            }
        }
    }
    // Names beyond maxWords are counted in wordsLeftOut, not answered.
    for (const std::string_view name : names) {
        if (answer.words.size() < maxWords)
            answer.words.push_back(answerName(name));
        else
            ++answer.wordsLeftOut;
    }
    return answer;
}

} // namespace quillora
