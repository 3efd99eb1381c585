#include "cli/resultprinter.h"

#include "engine/utf8.h"

#include <algorithm>
#include <cstring>

namespace quillora::cli {

void writeRecord(Output &out, std::initializer_list<std::string_view> fields)
{
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first)
            out.put('\t');
        writeEscaped(out, field);
        first = false;
    }
    out.put('\n');
}

std::string_view kindLabel(MatchKind kind)
{
    switch (kind) {
    case MatchKind::Exact:
        return "exact";
    case MatchKind::SoundAlike:
        return "sound-alike";
    case MatchKind::NearSpelling:
        return "near spelling";
    case MatchKind::LetterByLetter:
        return "letter-by-letter";
    }
    return {};
}

const RowDetails &ResultPrinter::detailsOf(const ResultRow &row, const NameRecord &record)
{
    const DetailsOf what{row.kind, row.hawaiian, record.provenance, record.note, record.modern};
    if (m_detailsOf == what)
        return m_details;
    m_detailsOf = what;
    if (isLarge(row, record)) {
        // A text of that size is no name: the source in words, without the pronunciation; the
        // note and the modern spelling are shown from the list as they stand.
        m_details = rowDetails(row.kind, {}, record.provenance, {}, {});
        return m_details;
    }
    m_details = rowDetails(m_table, row);
    return m_details;
}

bool ResultPrinter::isLarge(const ResultRow &row, const NameRecord &record)
{
    return row.hawaiian.size() > kMaxPronouncedBytes || record.modern.size() > kMaxPronouncedBytes
        || record.note.size() > kMaxPronouncedBytes;
}

ResultPrinter::Cells ResultPrinter::cellsOf(const LookupResult &result, std::size_t i)
{
    const ResultRow row = result[i];
    Cells cells{row.english, row.hawaiian, kindLabel(row.kind)};
    if (m_columns == Columns::Details) {
        NameRecord record;
        if (row.tableRow)
            record = m_table[*row.tableRow];
        const RowDetails &details = detailsOf(row, record);
        const bool large = isLarge(row, record);
        cells[3] = details.source;
        cells[4] = large ? record.note : std::string_view(details.note);
        cells[5] = large ? record.modern : std::string_view(details.modernSpelling);
        cells[6] = details.syllableGuide;
        cells[7] = details.syllables;
        cells[8] = details.respelling;
    }
    return cells;
}

void ResultPrinter::printTsv(std::string_view query, const LookupResult &result)
{
    m_detailsOf.reset();
    // The query starts every row: escaped once, unless it is so long that a copy would cost
    // memory of its size.
    const bool cached = query.size() <= kMaxCachedQueryBytes;
    if (cached) {
        m_query.clear();
        appendEscaped(m_query, query);
        if (m_columns == Columns::Basic) {
            printBasicTsv(result);
            return;
        }
    }
    const std::size_t fields = m_columns == Columns::Details ? kColumns : 2;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (cached)
            m_out.write(m_query);
        else
            writeEscaped(m_out, query);
        m_out.put('\t');
        m_out.write(rowMark(result[i].kind));
        const Cells cells = cellsOf(result, i);
        for (std::size_t field = 0; field < fields; ++field) {
            m_out.put('\t');
            writeEscaped(m_out, cells[field]);
        }
        m_out.put('\n');
    }
}

namespace {

constexpr std::size_t kWide = 32;

/// Copies `size` bytes from `from` to `to`, as one copy of kWide bytes when `size` is at most
/// that and `readable` bytes (at least kWide) may be read from `from`: a fixed size the compiler
/// turns into two vector moves. The bytes after `size` at `to` are scratch; `to` has room.
void copyPiece(char *to, const char *from, std::size_t size, std::size_t readable)
{
    if (size <= kWide && readable >= kWide)
        std::memcpy(to, from, kWide);
    else
        std::memcpy(to, from, size);
}

} // namespace

void ResultPrinter::printBasicTsv(const LookupResult &result)
{
    // Each row starts "QUERY<TAB>MARK<TAB>": one of two starts, made once, with room to be
    // copied wide. The rows of a plain list follow as the line's own "English<TAB>Hawaiian",
    // in one piece. They are written straight into the output's buffer, a block at a time.
    const std::array<std::string_view, 2> marks{"\t\t", "\t+\t"};
    for (std::size_t i = 0; i < 2; ++i) {
        m_rowStarts[i].assign(m_query.size() + marks[i].size() + kWide, '\0');
        std::memcpy(m_rowStarts[i].data(), m_query.data(), m_query.size());
        std::memcpy(m_rowStarts[i].data() + m_query.size(), marks[i].data(), marks[i].size());
    }
    const std::array<const char *, 2> starts{m_rowStarts[0].data(), m_rowStarts[1].data()};
    const std::size_t startSize = m_query.size() + marks[0].size();
    const std::size_t startRoom = m_rowStarts[0].size();
    const detail::NameIndexData *index = m_table.indexData();
    const detail::NameTableData &table = m_table.data();
    const char *textEnd = table.text.data() + table.text.size();
    char *block = m_out.reserve(Output::kBlock);
    char *at = block;
    const char *limit = block + Output::kBlock;
    for (std::size_t i = 0; i < result.tableRowCount(); ++i) {
        const std::size_t row = result.tableRowAt(i);
        const std::size_t exact = result.kindAt(i) == MatchKind::Exact ? 1 : 0;
        const std::size_t size = startSize + exact;
        const std::string_view pair
            = index != nullptr ? detail::plainPairOf(table, *index, row) : std::string_view();
        const std::size_t needed = size + pair.size() + 1 + 2 * kWide;
        if (pair.data() != nullptr && needed <= Output::kBlock) {
            if (static_cast<std::size_t>(limit - at) < needed) {
                m_out.commit(static_cast<std::size_t>(at - block));
                block = m_out.reserve(Output::kBlock);
                at = block;
                limit = block + Output::kBlock;
            }
            copyPiece(at, starts[exact], size, startRoom);
            at += size;
            copyPiece(
                at, pair.data(), pair.size(), static_cast<std::size_t>(textEnd - pair.data()));
            at += pair.size();
            *at++ = '\n';
            continue;
        }
        m_out.commit(static_cast<std::size_t>(at - block));
        m_out.write(std::string_view(starts[exact], size));
        writeEscaped(m_out, table.english(row));
        m_out.put('\t');
        writeEscaped(m_out, m_table.hawaiian(row));
        m_out.put('\n');
        block = m_out.reserve(Output::kBlock);
        at = block;
        limit = block + Output::kBlock;
    }
    m_out.commit(static_cast<std::size_t>(at - block));
    m_out.write(m_query);
    m_out.write("\t-\t");
    writeEscaped(m_out, result.typedName());
    m_out.put('\t');
    writeEscaped(m_out, result.letterByLetter());
    m_out.put('\n');
}

void ResultPrinter::printTable(const LookupResult &result)
{
    m_detailsOf.reset();
    static constexpr Cells kHeaders{"English", "Hawaiian", "Match", "Source", "Note", "Modern",
        "Guide", "Syllables", "Respelling"};
    const std::size_t columns = m_columns == Columns::Details ? kColumns : 3;
    // Two passes over the rows, which are made again for each: one for the widths, one to print.
    std::array<std::size_t, kColumns> widths{};
    for (std::size_t column = 0; column < columns; ++column)
        widths[column] = kHeaders[column].size();
    for (std::size_t i = 0; i < result.size(); ++i) {
        const Cells cells = cellsOf(result, i);
        for (std::size_t column = 0; column < columns; ++column) {
            const std::size_t width = escapedWidth(cells[column]);
            if (width <= kMaxPaddedWidth)
                widths[column] = std::max(widths[column], width);
        }
    }
    Cells headers{};
    std::copy_n(kHeaders.begin(), columns, headers.begin());
    printTableLine(headers, widths);
    for (std::size_t i = 0; i < result.size(); ++i)
        printTableLine(cellsOf(result, i), widths);
}

void ResultPrinter::printTableLine(
    const Cells &cells, const std::array<std::size_t, kColumns> &widths)
{
    constexpr std::size_t kGap = 2;
    // Empty cells at the end of a line leave no padding behind.
    std::size_t count = cells.size();
    while (count > 0 && cells[count - 1].empty())
        --count;
    for (std::size_t column = 0; column < count; ++column) {
        writeEscaped(m_out, cells[column]);
        if (column + 1 == count)
            break;
        const std::size_t width = escapedWidth(cells[column]);
        const std::size_t padding = width < widths[column] ? widths[column] - width : 0;
        for (std::size_t i = 0; i < padding + kGap; ++i)
            m_out.put(' ');
    }
    m_out.put('\n');
}

} // namespace quillora::cli
