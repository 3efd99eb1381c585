// Checks of the shipped name list (resources/namelist.txt, embedded into the program) that the
// program relies on: it loads into more than twelve thousand rows, every line has the format
// the table reader and the row details expect, and a lookup answers from it. What the list
// holds (valid Hawaiian forms, the screen, the frequent names, well-known pairs) is checked
// with the generator, by its own tests in tools/namelist/tests.

#include "engine/bundled.h"
#include "engine/lookup.h"
#include "engine/nametable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The pieces of `text` between `separator`s; an empty text is one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

TEST(NameListContent, ParsesIntoMoreThanTwelveThousandRows)
{
    const quillora::NameTable table
        = quillora::parseNameList(std::string(quillora::bundledNameList()));
    EXPECT_GT(table.size(), 12000u);
}

TEST(NameListContent, EveryLineHasFiveFieldsAndAKnownProvenance)
{
    const std::string_view text = quillora::bundledNameList();
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n') << "line end after the last line";
    EXPECT_EQ(text.find('\r'), std::string::npos) << "lines must end in LF only";
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF")) << "byte-order mark";

    // clang-format off
    const std::set<std::string_view> knownTags = {
        "haw:name",  "trad:bible", "trad:historic", "trad:usage", "trad:meaning",
        "rule:pron", "rule:espeak", "rule:es",      "rule:pt",    "rule:reviewed",
        "rule:spell"};
    // clang-format on
    std::set<std::string_view> seen;
    std::size_t number = 0;
    for (const std::string_view line : split(text, '\n')) {
        ++number;
        SCOPED_TRACE(testing::Message() << "line " << number << ": " << line);
        ASSERT_FALSE(line.empty()) << "empty line";
        EXPECT_TRUE(seen.insert(line).second) << "duplicate line";
        const std::vector<std::string_view> fields = split(line, '\t');
        ASSERT_EQ(fields.size(), 5u) << "expected English, Hawaiian, provenance, note, modern";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i < 3) {
                ASSERT_FALSE(fields[i].empty()) << "empty field " << i + 1;
            }
            if (!fields[i].empty()) {
                EXPECT_FALSE(isSpace(fields[i].front()) || isSpace(fields[i].back()))
                    << "space around \"" << fields[i] << '"';
            }
        }
        EXPECT_TRUE(knownTags.contains(fields[2])) << "unknown provenance";
    }
}

TEST(NameListContent, AnswersFromTheBundledList)
{
    // Established forms (Barbara's is the one the help teaches) and a name that is already
    // Hawaiian, found as exact matches.
    const std::pair<std::string_view, std::string_view> pairs[]
        = {{"David", "Kawika"}, {"Barbara", "Palapala"}, {"Kai", "Kai"}};
    const quillora::NameTable &table = quillora::bundledNameTable();
    for (const auto &[english, hawaiian] : pairs) {
        const quillora::LookupResult rows = quillora::lookupName(table, english);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const quillora::ResultRow &row) {
            return row.kind == quillora::MatchKind::Exact && row.english == english
                && row.hawaiian == hawaiian;
        })) << english;
    }
}

} // namespace
