#include "engine/lookup.h"

#include "engine/keycode.h"
#include "engine/nameindex.h"
#include "engine/nametable_data.h"
#include "engine/normalize.h"
#include "engine/stringutils.h"
#include "engine/textcase.h"
#include "engine/transliterate.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cstring>

namespace quillora {

std::string_view rowMark(MatchKind kind)
{
    switch (kind) {
    case MatchKind::Exact:
        return "+";
    case MatchKind::LetterByLetter:
        return "-";
    case MatchKind::SoundAlike:
    case MatchKind::NearSpelling:
        break;
    }
    return {};
}

namespace {

/// Copies `from` to `to`; an empty view may hold no pointer at all, which memcpy may not be
/// given.
void copyText(char *to, std::string_view from)
{
    if (!from.empty())
        std::memcpy(to, from.data(), from.size());
}

} // namespace

ResultRow LookupResult::letterByLetterRow() const
{
    return {typedName(), letterByLetter(), MatchKind::LetterByLetter, std::nullopt};
}

std::string_view LookupResult::typedName() const
{
    return m_typed;
}

std::string_view LookupResult::letterByLetter() const
{
    return m_letterByLetter;
}

LookupResult::LookupResult(const LookupResult &other)
    : m_table(other.m_table)
    , m_matches(other.m_matches)
    , m_searched(other.m_searched)
{
    // The texts are copied and the views pointed at the copies.
    if (other.m_givenTyped)
        m_givenTyped = std::make_unique<std::string>(*other.m_givenTyped);
    const std::size_t typedHere = m_givenTyped ? 0 : other.m_typed.size();
    char *text = textRoom(typedHere + other.m_letterByLetter.size());
    copyText(text, other.m_typed.substr(0, typedHere));
    copyText(text + typedHere, other.m_letterByLetter);
    m_typed = m_givenTyped ? std::string_view(*m_givenTyped) : std::string_view(text, typedHere);
    m_letterByLetter = {text + typedHere, other.m_letterByLetter.size()};
}

LookupResult &LookupResult::operator=(const LookupResult &other)
{
    if (this != &other) {
        LookupResult copy(other);
        *this = std::move(copy);
    }
    return *this;
}

char *LookupResult::textRoom(std::size_t bytes)
{
    if (m_textRoom < bytes || !m_text) {
        const std::size_t room = std::max(bytes, 2 * m_textRoom);
        m_text.reset(new char[std::max<std::size_t>(room, 1)]);
        m_textRoom = std::max<std::size_t>(room, 1);
    }
    return m_text.get();
}

/// Fills a LookupResult: the table it searches, the typed name in NFC with its letter-by-letter
/// form, and the rows found.
class LookupWriter
{
public:
    /// `typed` is copied into the result, or, with `given`, the string it views is taken over.
    LookupWriter(LookupResult &result, const NameTable &table, std::string_view typed,
        std::string *given = nullptr)
        : m_result(result)
    {
        // Assigning the same table again would cost four atomic counts for nothing.
        if (&result.m_table.data() != &table.data()
            || result.m_table.indexData() != table.indexData())
            result.m_table = table;
        result.m_matches.clear();
        result.m_searched = true;
        result.m_givenTyped.reset();
        std::string normalised;
        if (text::mayChangeUnderNfc(typed)) {
            normalised = text::toNfc(typed);
            typed = normalised;
            given = &normalised;
        }
        if (given != nullptr) {
            result.m_givenTyped = std::make_unique<std::string>(std::move(*given));
            result.m_typed = *result.m_givenTyped;
            typed = result.m_typed;
        }
        // The typed name unless given over, then room for its letter-by-letter form, at most
        // twice as long and one more.
        const std::size_t typedHere = given != nullptr ? 0 : typed.size();
        char *text = result.textRoom(typedHere + typed.size() * 2 + 1);
        if (given == nullptr) {
            copyText(text, typed);
            result.m_typed = {text, typed.size()};
        }
        result.m_letterByLetter = {text + typedHere, TranslateInto(typed, text + typedHere)};
    }
    std::string_view typed() const { return m_result.typedName(); }

    /// Room for `rows` more rows, written with put() and kept with done().
    void reserve(std::size_t rows)
    {
        m_result.m_matches.resize(rows);
        m_next = m_result.m_matches.data();
    }
    void put(std::uint32_t row, MatchKind kind)
    {
        *m_next++ = row | static_cast<std::uint32_t>(kind) << 30U;
    }
    void done()
    {
        m_result.m_matches.resize(static_cast<std::size_t>(m_next - m_result.m_matches.data()));
    }
    /// One row more, when their number is not known beforehand.
    void add(std::uint32_t row, MatchKind kind)
    {
        m_result.m_matches.push_back(row | static_cast<std::uint32_t>(kind) << 30U);
    }

private:
    LookupResult &m_result;
    std::uint32_t *m_next = nullptr;
};

namespace {

/// The typed name as a lookup compares it.
class Query
{
public:
    explicit Query(std::string_view name)
        : m_name(name)
        , m_key(keyCodeOfName(name))
        , m_keyTag(detail::keyTag(m_key))
        , m_isAscii(utf8::isAscii(name))
        , m_length(m_isAscii ? name.size() : utf8::length(name))
    { }

    std::string_view name() const { return m_name; }
    std::uint32_t key() const { return m_key; }
    std::uint16_t keyTag() const { return m_keyTag; }
    bool isAscii() const { return m_isAscii; }
    std::size_t length() const { return m_length; }

    const std::u32string &chars()
    {
        if (m_chars.size() != m_length)
            utf8::decodeInto(m_chars, m_name);
        return m_chars;
    }

    /// True when `english` is at most one edit away, counted in code points.
    bool isNear(std::string_view english, bool englishIsAscii)
    {
        // A name has at most as many characters as bytes: one far shorter needs no decoding,
        // and neither does one of plain ASCII whose length is too far off.
        if (english.size() + 1 < m_length)
            return false;
        if (englishIsAscii) {
            if (english.size() > m_length + 1)
                return false;
            if (m_isAscii)
                return StringUtils::isWithinOneEditAscii(m_name, english);
        }
        utf8::decodeInto(m_english, english);
        return StringUtils::isWithinOneEdit(chars(), m_english);
    }

    /// True when `english`, a name with the typed name's key, equals it ignoring case. Two
    /// names of plain ASCII of different sizes never do, which settles most rows at once.
    bool isExact(std::string_view english, bool englishIsAscii) const
    {
        if (!englishIsAscii || !m_isAscii)
            return text::equalsIgnoringCase(english, m_name);
        if (english.size() != m_name.size())
            return false;
        // Eight bytes at a time: letters that differ in more than their case bit are not the
        // same letter, which settles nearly every name of the key that is not the typed one.
        constexpr std::uint64_t kCaseBits = 0x2020202020202020ULL;
        std::size_t i = 0;
        for (; i + 8 <= english.size(); i += 8) {
            std::uint64_t a = 0;
            std::uint64_t b = 0;
            std::memcpy(&a, english.data() + i, 8);
            std::memcpy(&b, m_name.data() + i, 8);
            if (((a ^ b) & ~kCaseBits) != 0)
                return false;
        }
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::memcpy(&a, english.data() + i, english.size() - i);
        std::memcpy(&b, m_name.data() + i, english.size() - i);
        if (((a ^ b) & ~kCaseBits) != 0)
            return false;
        return text::equalsIgnoringCase(english, m_name);
    }

private:
    std::string_view m_name;
    std::uint32_t m_key;
    std::uint16_t m_keyTag;
    bool m_isAscii;
    std::size_t m_length;
    std::u32string m_chars;
    std::u32string m_english; // reused for every name that needs decoding
};

/// Sorts the rows of the near spellings: a handful, by insertion.
void sortFew(std::vector<std::uint32_t> &rows)
{
    constexpr std::size_t kFew = 32;
    if (rows.size() > kFew) {
        std::sort(rows.begin(), rows.end());
        return;
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::uint32_t value = rows[i];
        std::size_t j = i;
        for (; j > 0 && rows[j - 1] > value; --j)
            rows[j] = rows[j - 1];
        rows[j] = value;
    }
}

inline MatchKind keyKind(const detail::NameTableData &table, std::size_t row, const Query &query)
{
    // Two names of plain ASCII of different sizes are not equal ignoring case: most rows of a
    // key are settled by their size alone.
    const detail::RowSpan span = table.rows[row];
    if (query.isAscii() && span.englishIsAscii() && span.sizeField() != query.name().size()
        && span.sizeField() != detail::RowSpan::kLongName)
        return MatchKind::SoundAlike;
    return query.isExact(table.english(row), span.englishIsAscii()) ? MatchKind::Exact
                                                                    : MatchKind::SoundAlike;
}

/// Whether a row's key is the typed name's, from its tag and, where the tags agree, the key
/// itself; the last name checked is remembered, for lists that repeat a name many times.
class KeyCheck
{
public:
    explicit KeyCheck(const Query &query)
        : m_query(query)
    { }

    bool sameKey(const detail::NameTableData &table, std::size_t row)
    {
        if (table.rows[row].keyTag != m_query.keyTag())
            return false;
        const std::string_view english = table.english(row);
        if (english != m_lastName || m_lastName.data() == nullptr) {
            m_lastName = english;
            m_lastSame = keyCodeOfName(english) == m_query.key();
        }
        return m_lastSame;
    }

private:
    const Query &m_query;
    std::string_view m_lastName;
    bool m_lastSame = false;
};

} // namespace

namespace {

void scanInto(const NameTable &table, LookupWriter &writer)
{
    Query query(writer.typed());
    KeyCheck keys(query);
    const detail::NameTableData &data = table.data();
    for (std::size_t row = 0; row < data.rows.size(); ++row) {
        const auto r = static_cast<std::uint32_t>(row);
        if (keys.sameKey(data, row))
            writer.add(r, keyKind(data, row, query));
        else if (query.isNear(data.english(row), data.rows[row].englishIsAscii()))
            writer.add(r, MatchKind::NearSpelling);
    }
}

void searchInto(const NameTable &table, LookupWriter &writer)
{
    const detail::NameIndexData *index = table.indexData();
    if (index == nullptr) {
        scanInto(table, writer);
        return;
    }
    Query query(writer.typed());
    const detail::NameTableData &data = table.data();
    const std::span<const std::uint32_t> keyRows = detail::rowsWithKey(*index, query.key());

    // Near spellings: every row of each English name that shares a variant with the typed name
    // and is one edit away. A name with the typed name's key is listed by its key already; all
    // rows of one name share its key, which the key's rows (in table order) show.
    thread_local std::vector<std::uint32_t> candidates;
    thread_local std::vector<std::uint32_t> nearRows;
    candidates.clear();
    nearRows.clear();
    if (query.length() <= std::size_t{data.maxEnglishChars} + 1) {
        if (query.isAscii())
            detail::nearSpellingCandidates(*index, query.name(), candidates);
        else
            detail::nearSpellingCandidates(*index, std::u32string_view(query.chars()), candidates);
        for (const std::uint32_t first : candidates) {
            if (data.rows[first].keyTag == query.keyTag()
                && std::binary_search(keyRows.begin(), keyRows.end(), first))
                continue;
            if (!query.isNear(data.english(first), data.rows[first].englishIsAscii()))
                continue;
            nearRows.push_back(first);
            const std::span<const std::uint32_t> repeats = index->repeatsOf(first);
            nearRows.insert(nearRows.end(), repeats.begin(), repeats.end());
        }
        if (candidates.size() > 1)
            sortFew(nearRows);
    }

    // Both lists are in table order: merge them.
    writer.reserve(keyRows.size() + nearRows.size());
    std::size_t k = 0;
    std::size_t n = 0;
    while (k < keyRows.size() || n < nearRows.size()) {
        if (n == nearRows.size() || (k < keyRows.size() && keyRows[k] < nearRows[n])) {
            const std::uint32_t row = keyRows[k++];
            writer.put(row, keyKind(data, row, query));
        } else {
            writer.put(nearRows[n++], MatchKind::NearSpelling);
        }
    }
    writer.done();
}

} // namespace

void lookupNameByScan(const NameTable &table, std::string_view typedName, LookupResult &result)
{
    LookupWriter writer(result, table, typedName);
    scanInto(table, writer);
}

void lookupName(const NameTable &table, std::string_view typedName, LookupResult &result)
{
    LookupWriter writer(result, table, typedName);
    searchInto(table, writer);
}

void lookupOwnedName(const NameTable &table, std::string &&typedName, LookupResult &result)
{
    LookupWriter writer(result, table, typedName, &typedName);
    searchInto(table, writer);
}

LookupResult lookupName(const NameTable &table, std::string_view typedName)
{
    LookupResult result;
    lookupName(table, typedName, result);
    return result;
}

LookupResult lookupNameByScan(const NameTable &table, std::string_view typedName)
{
    LookupResult result;
    lookupNameByScan(table, typedName, result);
    return result;
}

} // namespace quillora
