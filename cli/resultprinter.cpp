/*
 * Formats search rows in two ways. TsvWriter appends each escaped record straight into the
 * Output's buffer. TableWriter keeps every escaped cell until print(), because column widths need
 * all rows first. printTable() and printTsv() pick the basic or the detailed columns; in detailed
 * mode they call rowDetails() once per row to fill the extra fields.
 */
#include "cli/resultprinter.h"

#include "engine/rowdetails.h"
#include "engine/utf8.h"

#include <algorithm>

namespace quillora::cli {

void TsvWriter::record(std::initializer_list<std::string_view> fields)
{
    // The record is built in the Output's own buffer and checked for flushing once per line, not
    // once per field.
    std::string &line = m_out.buffer();
    bool first = true;
    for (const std::string_view field : fields) {
        // A tab goes only between fields, so n fields give n - 1 tabs and one line.
        if (!first)
            line.push_back('\t');
        appendEscaped(line, field);
        first = false;
    }
    line.push_back('\n');
    m_out.flushIfFull();
}

TableWriter::TableWriter(std::vector<std::string> headers)
    : m_headers(std::move(headers))
{ }

void TableWriter::addRow(std::initializer_list<std::string_view> cells)
{
    // Cells are stored already escaped, so widths are measured on the text that is printed.
    std::vector<std::string> &row = m_rows.emplace_back();
    for (const std::string_view cell : cells)
        appendEscaped(row.emplace_back(), cell);
}

void TableWriter::print(Output &out) const
{
    constexpr std::size_t kGap = 2;
    // Width counts code points: near enough for the Latin names that fill the list.
    std::vector<std::size_t> widths;
    for (const std::string &header : m_headers)
        widths.push_back(utf8::length(header));
    for (const std::vector<std::string> &row : m_rows) {
        // A row with more cells than there are headers widens no column past the last header.
        for (std::size_t column = 0; column < row.size() && column < widths.size(); ++column) {
            const std::size_t width = utf8::length(row[column]);
            // A cell wider than kMaxPaddedWidth code points does not widen its column, so one huge
            // cell does not pad every other line.
            if (width <= kMaxPaddedWidth)
                widths[column] = std::max(widths[column], width);
        }
    }
    const auto printLine = [&](const std::vector<std::string> &cells) {
        // Empty cells at the end of a line leave no padding behind.
        const auto filled = std::find_if(
            cells.rbegin(), cells.rend(), [](const std::string &cell) { return !cell.empty(); });
        // count ends at the last non-empty cell; a line whose cells are all empty prints only its
        // line feed.
        const std::size_t count = static_cast<std::size_t>(cells.rend() - filled);
        for (std::size_t column = 0; column < count; ++column) {
            out.write(cells[column]);
            // The last printed cell gets no padding after it.
            if (column + 1 == count)
                break;
            const std::size_t width = utf8::length(cells[column]);
            // Padding is zero when the cell is wider than its column, so an over-long cell shifts
            // the rest of its line. For a column 7 wide holding "Kai", 4 spaces of padding plus
            // the 2 of kGap follow it.
            const std::size_t padding = width < widths[column] ? widths[column] - width : 0;
            out.write(std::string(padding + kGap, ' '));
        }
        out.put('\n');
    };
    printLine(m_headers);
    for (const std::vector<std::string> &row : m_rows)
        printLine(row);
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
    // Reached only for a value outside the listed kinds; it gives an empty label.
    return {};
}

void printTable(
    Output &out, const NameTable &table, const std::vector<ResultRow> &rows, Columns columns)
{
    if (columns == Columns::Basic) {
        TableWriter basic({"English", "Hawaiian", "Match"});
        for (const ResultRow &row : rows)
            basic.addRow({row.english, row.hawaiian, kindLabel(row.kind)});
        basic.print(out);
        return;
    }
    TableWriter detailed({"English", "Hawaiian", "Match", "Source", "Note", "Modern", "Guide",
        "Syllables", "Respelling"});
    for (const ResultRow &row : rows) {
        const RowDetails details = rowDetails(table, row);
        detailed.addRow({row.english, row.hawaiian, kindLabel(row.kind), details.source,
            details.note, details.modernSpelling, details.syllableGuide, details.syllables,
            details.respelling});
    }
    detailed.print(out);
}

void printTsv(Output &out, std::string_view query, const NameTable &table,
    const std::vector<ResultRow> &rows, Columns columns)
{
    TsvWriter tsv(out);
    for (const ResultRow &row : rows) {
        if (columns == Columns::Basic) {
            // A basic record has four fields; the detailed one adds the match label and the seven
            // details.
            tsv.record({query, rowMark(row.kind), row.english, row.hawaiian});
            continue;
        }
        const RowDetails details = rowDetails(table, row);
        tsv.record({query, rowMark(row.kind), row.english, row.hawaiian, kindLabel(row.kind),
            details.source, details.note, details.modernSpelling, details.syllableGuide,
            details.syllables, details.respelling});
    }
}

} // namespace quillora::cli
