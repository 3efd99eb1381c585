/*
 * Loads a --names list: readListFile() supplies the bytes, parseNameList() builds a table without
 * its index, refusal() rejects a table that holds no name pairs, and emptyEnglishNote() reports
 * lines whose English name is empty. Last, it works out how much memory an index may take. The
 * parsed table keeps the text, and each English field is a view into it, which lets a row be
 * traced back to its line number.
 */
#include "cli/namelist.h"

#include "cli/listfile.h"
#include "engine/lines.h"

#include <algorithm>
#include <stdexcept>

namespace quillora::cli {

namespace {

std::string shownPath(const std::string &path)
{
    return path == "-" ? std::string("standard input") : path;
}

/// The number of the line (from 1) on which the text at `offset` lies.
std::size_t lineNumberAt(std::string_view text, std::size_t offset)
{
    // Counts the line ends before offset; for an offset on the third line, two ends precede it,
    // giving 3.
    return lines::countLineEnds(text.substr(0, offset)) + 1;
}

/// Why the table is no list of name pairs, or empty when it is one.
std::string refusal(const NameTable &table)
{
    bool anyName = false;
    // The loop stops at the first row with an English name.
    for (std::size_t row = 0; row < table.size() && !anyName; ++row)
        anyName = !table.english(row).empty();
    if (!anyName)
        return "holds no names: a name list has one English<TAB>Hawaiian pair a line";
    // One tab anywhere in the text is enough to pass this check.
    if (table.text().find('\t') == std::string_view::npos)
        return "no line has a tab between an English name and its Hawaiian form: not a name "
               "list (one English<TAB>Hawaiian pair a line)";
    return {};
}

std::optional<std::string> emptyEnglishNote(const std::string &path, const NameTable &table)
{
    std::size_t count = 0;
    std::size_t first = 0;
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (!table.english(row).empty())
            continue;
        // Only the first empty row is kept for the message; the rest are only counted.
        if (count++ == 0)
            first = row;
    }
    if (count == 0)
        return std::nullopt;
    const std::string_view text = table.text();
    // english(first) views the table's own text, so the pointer difference is its byte offset in
    // the file.
    const auto offset = static_cast<std::size_t>(table.english(first).data() - text.data());
    std::string note = shownPath(path) + ": line " + std::to_string(lineNumberAt(text, offset))
        + " has an empty English name";
    if (count > 1)
        note += " (as have " + std::to_string(count - 1) + " more)";
    return note
        + "; such a line is an exact match of an empty NAME and a near spelling of "
          "every one-letter NAME";
}

} // namespace

LoadedList loadNameList(const std::string &path)
{
    LoadedList loaded;
    auto text = readListFile(path, loaded.error);
    if (!text)
        return loaded;
    // The size is taken before the text is moved into the parser.
    const std::size_t listBytes = text->size();
    NameTable table;
    try {
        table = parseNameList(std::move(*text), Indexing::Skip);
    } catch (const std::length_error &) {
        // Only a list converted from UTF-16 or UTF-32 can grow past what the table holds.
        loaded.error = shownPath(path) + ": is too large once read as UTF-8";
        return loaded;
    }
    if (std::string reason = refusal(table); !reason.empty()) {
        loaded.error = shownPath(path) + ": " + reason;
        return loaded;
    }
    if (auto note = emptyEnglishNote(path, table))
        loaded.notes.push_back(std::move(*note));

    // For a 10 MiB list, 3 × 10 MiB = 30 MiB is below the 64 MiB floor, so the memory is 64 MiB;
    // the table and 4 bytes per row are subtracted from it.
    const std::size_t memory = std::max(kListMemoryPerByte * listBytes, kListMemoryFloor);
    const std::size_t taken = table.tableBytes() + 4 * table.size();
    // The difference is taken only when it stays positive, since unsigned subtraction would
    // otherwise wrap to a huge budget.
    loaded.indexBudget = taken < memory ? memory - taken : 0;
    loaded.table = std::move(table);
    return loaded;
}

} // namespace quillora::cli
