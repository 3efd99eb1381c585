/*
 * PrintTo overloads that gtest finds by argument-dependent lookup, so a failing EXPECT_EQ on
 * MatchKind, ResultRow or reference::Row shows readable rows. Both row types print through one
 * template, which needs english, hawaiian, kind and tableRow members.
 */
#pragma once

// How a failing comparison of search results shows its rows: as text, not as bytes.

#include "engine/lookup.h"
#include "tests/reference/lookup.h"

#include <ostream>
#include <string_view>

namespace quillora {

inline void PrintTo(MatchKind kind, std::ostream *out)
{
    // The names follow the enum's order, since its value is used as the index.
    constexpr std::string_view kNames[] = {"Exact", "SoundAlike", "NearSpelling", "LetterByLetter"};
    *out << kNames[static_cast<std::size_t>(kind)];
}

namespace printing {

inline void printText(std::string_view text, std::ostream *out)
{
    *out << '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes, DEL, the quote and the backslash print as \x and two hex digits (a tab,
        // 0x09, prints \x09); bytes from 0x80 up pass through, so UTF-8 shows as its characters.
        if (byte < 0x20 || byte == 0x7F || c == '"' || c == '\\') {
            constexpr std::string_view kDigits = "0123456789ABCDEF";
            *out << "\\x" << kDigits[byte >> 4U] << kDigits[byte & 0xFU];
        } else {
            *out << c;
        }
    }
    *out << '"';
}

template <typename Row>
void printRow(const Row &row, std::ostream *out)
{
    *out << '{';
    printText(row.english, out);
    *out << ", ";
    printText(row.hawaiian, out);
    *out << ", ";
    PrintTo(row.kind, out);
    *out << ", ";
    // The letter-by-letter row has no table row.
    if (row.tableRow)
        *out << "row " << *row.tableRow;
    else
        *out << "no row";
    *out << '}';
}

} // namespace printing

inline void PrintTo(const ResultRow &row, std::ostream *out)
{
    printing::printRow(row, out);
}

namespace reference {
// Declared in the Row's own namespace so argument-dependent lookup finds it.
inline void PrintTo(const Row &row, std::ostream *out)
{
    printing::printRow(row, out);
}
} // namespace reference

} // namespace quillora
