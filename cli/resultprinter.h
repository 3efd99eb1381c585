#pragma once

#include "cli/output.h"
#include "engine/lookup.h"
#include "engine/rowdetails.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillora::cli {

/// Writes `fields` as one line of tab-separated fields, each escaped by writeEscaped(), so that
/// the line has exactly as many fields as it was given.
void writeRecord(Output &out, std::initializer_list<std::string_view> fields);

/// The words the table uses for each kind of row.
std::string_view kindLabel(MatchKind kind);

/// What the search prints of each row.
enum class Columns {
    Basic,   ///< the English name, the Hawaiian form and the kind of match
    Details, ///< those, then the row's details: source, note, modern spelling, pronunciation
};

/// Prints the rows of searches in `table`, as TSV or as a table, straight from each
/// LookupResult: nothing is copied, so that printing takes no memory of its own beyond one row's
/// details, however many rows a search finds.
class ResultPrinter
{
public:
    /// The longest Hawaiian form or modern spelling whose pronunciation the details give: a
    /// name is far shorter, and the pronunciation of a text takes many times its size.
    static constexpr std::size_t kMaxPronouncedBytes = 1000;

    ResultPrinter(Output &out, const NameTable &table, Columns columns)
        : m_out(out)
        , m_table(table)
        , m_columns(columns)
    { }

    /// One line per row: QUERY, MARK, ENGLISH, HAWAIIAN; with Columns::Details, then MATCH,
    /// SOURCE, NOTE, MODERN, GUIDE, SYLLABLES, RESPELLING (see the usage text). MARK is "+" for
    /// an exact match, "-" for the letter-by-letter row, else empty.
    void printTsv(std::string_view query, const LookupResult &result);

    /// An aligned table: a header line, then one line per row, columns two spaces apart, with
    /// the columns English, Hawaiian and Match, and with Columns::Details, Source, Note, Modern,
    /// Guide, Syllables and Respelling. A column is as wide as its widest cell, counting only
    /// cells of up to kMaxPaddedWidth characters (the longest source in words fits): a longer
    /// cell (a name of a megabyte) is printed whole and pushes the rest of its own line right,
    /// but pads no other line. Empty cells at the end of a line are left out, padding and all.
    void printTable(const LookupResult &result);

    static constexpr std::size_t kMaxPaddedWidth = 60;
    /// The longest query printTsv() keeps an escaped copy of, to start each row with.
    static constexpr std::size_t kMaxCachedQueryBytes = 4096;

private:
    static constexpr std::size_t kColumns = 9;
    using Cells = std::array<std::string_view, kColumns>;

    /// The cells of row `i` of `result`; the details' cells view m_details, valid until the
    /// next call.
    Cells cellsOf(const LookupResult &result, std::size_t i);
    const RowDetails &detailsOf(const ResultRow &row, const NameRecord &record);
    static bool isLarge(const ResultRow &row, const NameRecord &record);
    void printTableLine(const Cells &cells, const std::array<std::size_t, kColumns> &widths);
    void printBasicTsv(const LookupResult &result);

    Output &m_out;
    const NameTable &m_table;
    Columns m_columns;
    std::string m_query;                    // the query of the last TSV rows, escaped
    std::array<std::string, 2> m_rowStarts; // its rows' starts: QUERY, empty or + mark

    // The details of the last row asked for, and what they were made of: rows of one name
    // repeated in a list share them.
    struct DetailsOf
    {
        MatchKind kind;
        std::string_view hawaiian, provenance, note, modern;
        bool operator==(const DetailsOf &) const = default;
    };
    std::optional<DetailsOf> m_detailsOf;
    RowDetails m_details;
};

} // namespace quillora::cli
