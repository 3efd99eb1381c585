#pragma once

#include "engine/nametable.h"
#include "engine/nametable_data.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillora {

/// Why a row is in the results.
enum class MatchKind : std::uint8_t {
    Exact,          ///< same key, and the English name equals the typed name ignoring case
    SoundAlike,     ///< same phonetic key
    NearSpelling,   ///< English name at most one edit from the typed name
    LetterByLetter, ///< the typed name with its letter-by-letter form; always the last row
};

/// One row of the results list, as views into the table's text or, for the letter-by-letter row,
/// into the LookupResult it came from (see there for how long they live).
struct ResultRow
{
    std::string_view english;
    std::string_view hawaiian;
    MatchKind kind = MatchKind::SoundAlike;
    /// The table row it shows, whose other fields (provenance, note, modern spelling) the
    /// table gives; none for the letter-by-letter row.
    std::optional<std::size_t> tableRow;

    /// Equal when the texts, the kind and the row are: views are compared by their content.
    bool operator==(const ResultRow &) const = default;
};

/// The row mark the results list keeps with column 0: "+" for an exact match, "-" for the
/// letter-by-letter row, empty for every other row.
std::string_view rowMark(MatchKind kind);

/// The rows of one search: the table rows found, 4 bytes each, and the typed name with its
/// letter-by-letter form. Rows are made when asked for, in constant time, as views.
///
/// Lifetime: the result keeps the storage of the table it searched alive, and owns the text of
/// the letter-by-letter row, which stays in place when the result is moved. So every row read
/// from a result stays valid as long as that result (or the one it was moved into) lives and is
/// not searched into again. A copy of a result owns a copy of that text; its rows view the copy.
class LookupResult
{
public:
    LookupResult() = default;
    LookupResult(const LookupResult &other);
    LookupResult &operator=(const LookupResult &other);
    LookupResult(LookupResult &&) noexcept = default;
    LookupResult &operator=(LookupResult &&) noexcept = default;

    /// The number of rows: the table rows found and the letter-by-letter row; 0 before a
    /// search.
    std::size_t size() const { return m_searched ? m_matches.size() + 1 : 0; }
    bool empty() const { return size() == 0; }

    /// Row `i` of the results, `i` < size(): in table order, then the letter-by-letter row.
    ResultRow operator[](std::size_t i) const;
    ResultRow front() const { return (*this)[0]; }
    ResultRow back() const { return (*this)[size() - 1]; }

    /// The typed name as searched (in NFC), and its letter-by-letter form.
    std::string_view typedName() const;
    std::string_view letterByLetter() const;

    /// The table rows found, in table order, and the kind of match of the `i`th; cheaper than
    /// operator[] for a caller that needs no text.
    std::size_t tableRowCount() const { return m_matches.size(); }
    std::size_t tableRowAt(std::size_t i) const { return m_matches[i] & kRowMask; }
    MatchKind kindAt(std::size_t i) const { return static_cast<MatchKind>(m_matches[i] >> 30U); }

    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ResultRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ResultRow;

        Iterator() = default;
        Iterator(const LookupResult *result, std::size_t i)
            : m_result(result)
            , m_i(i)
        { }
        ResultRow operator*() const { return (*m_result)[m_i]; }
        Iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_i;
            return before;
        }
        bool operator==(const Iterator &other) const { return m_i == other.m_i; }

    private:
        const LookupResult *m_result = nullptr;
        std::size_t m_i = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    friend class LookupWriter;
    ResultRow letterByLetterRow() const;

    static constexpr std::uint32_t kRowMask = (std::uint32_t{1} << 30U) - 1;

    /// Room for `bytes` of text, kept from search to search; what it held is dropped.
    char *textRoom(std::size_t bytes);

    NameTable m_table;                    // shares the storage of the table searched
    std::vector<std::uint32_t> m_matches; // row | kind << 30
    // The typed name, then its letter-by-letter form, in memory that a move leaves in place. It
    // is not cleared when made: the form's room, up to twice the name, is touched only as far
    // as it is written.
    std::unique_ptr<char[]> m_text;
    std::size_t m_textRoom = 0;
    std::unique_ptr<std::string> m_givenTyped; // a typed name given over, in place of a copy
    std::string_view m_typed;
    std::string_view m_letterByLetter;
    bool m_searched = false;
};

inline ResultRow LookupResult::operator[](std::size_t i) const
{
    if (i == m_matches.size()) [[unlikely]]
        return letterByLetterRow();
    const std::size_t row = tableRowAt(i);
    const detail::NameTableData &table = m_table.data();
    const std::string_view english = table.english(row);
    const detail::NameIndexData *index = m_table.indexData();
    const std::string_view hawaiian = index != nullptr
        ? detail::hawaiianOf(table, *index, row, english)
        : m_table.hawaiian(row);
    return {english, hawaiian, kindAt(i), row};
}

/// Searches `table` for `typedName`, taken exactly as typed (spaces and case count) once put in
/// NFC, the form of the table's English names: in table order, every row whose key equals the
/// typed name's key (Exact when its English name equals the typed name ignoring case, else
/// SoundAlike), and every other row whose English name is at most one edit from the typed name
/// (NearSpelling); last, always, the typed name and its Translate() form (LetterByLetter). Each
/// table row is listed at most once.
///
/// With the table's index, the time grows with the typed name's length and the number of rows
/// found, not with the table: the key's rows come from a hash of keys, the near spellings from
/// the one-deletion neighbourhood of the typed name, each candidate verified in linear time.
/// Without one, it is lookupNameByScan().
LookupResult lookupName(const NameTable &table, std::string_view typedName);

/// The same, into `result`, whose storage is reused: a caller that searches many names in turn
/// allocates nothing once it has seen its longest name and largest result.
void lookupName(const NameTable &table, std::string_view typedName, LookupResult &result);

/// The same for a typed name the caller gives over: the result keeps it rather than a copy, so
/// that a name of many megabytes is held once.
void lookupOwnedName(const NameTable &table, std::string &&typedName, LookupResult &result);

/// The same rows, found by walking every row of the table: its key compared, and for the
/// others, those whose length allows it, a linear one-edit test. For tables without an index
/// (lists too large to index within their memory budget), and as the reference the indexed
/// search is checked against.
LookupResult lookupNameByScan(const NameTable &table, std::string_view typedName);
void lookupNameByScan(const NameTable &table, std::string_view typedName, LookupResult &result);

} // namespace quillora
