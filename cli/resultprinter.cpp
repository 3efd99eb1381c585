#include "resultprinter.h"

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
    m_query = escaped(query);
    const std::string_view q = m_query;
    if (m_columns == Columns::Basic) {
        // The rows of a plain list are copied straight from its text: the query, its mark and
        // the line's "English<TAB>Hawaiian", in one piece each.
        for (std::size_t i = 0; i < result.tableRowCount(); ++i) {
            const std::size_t row = result.tableRowAt(i);
            const std::string_view mark = rowMark(result.kindAt(i));
            if (const auto pair = m_table.plainPair(row);
                pair && q.size() + pair->size() + 4 <= Output::kBlock) {
                char *line = m_out.reserve(q.size() + mark.size() + pair->size() + 3);
                char *at = line;
                std::memcpy(at, q.data(), q.size());
                at += q.size();
                *at++ = '\t';
                std::memcpy(at, mark.data(), mark.size());
                at += mark.size();
                *at++ = '\t';
                std::memcpy(at, pair->data(), pair->size());
                at += pair->size();
                *at++ = '\n';
                m_out.commit(static_cast<std::size_t>(at - line));
                continue;
            }
            m_out.write(q);
            m_out.put('\t');
            m_out.write(mark);
            m_out.put('\t');
            writeEscaped(m_out, m_table.english(row));
            m_out.put('\t');
            writeEscaped(m_out, m_table.hawaiian(row));
            m_out.put('\n');
        }
        m_out.write(q);
        m_out.write("\t-\t");
        writeEscaped(m_out, result.typedName());
        m_out.put('\t');
        writeEscaped(m_out, result.letterByLetter());
        m_out.put('\n');
        return;
    }
    for (std::size_t i = 0; i < result.size(); ++i) {
        const Cells cells = cellsOf(result, i);
        m_out.write(q);
        m_out.put('\t');
        m_out.write(rowMark(result[i].kind));
        for (const std::string_view cell : cells) {
            m_out.put('\t');
            writeEscaped(m_out, cell);
        }
        m_out.put('\n');
    }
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
