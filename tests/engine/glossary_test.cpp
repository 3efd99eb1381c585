/*
 * Tests reading the tab-separated glossary and using it. parseGlossary turns text into a Glossary
 * and a list of problems, each bad line being reported by its number and left out while the rest
 * are read. entries() gives the lines of one plain spelling, wordNote builds the note saying which
 * glossary words a name form spells, and rowDetails carries that note into the details of a result
 * row. glossary() parses the shared kGlossary afresh for each test.
 */
#include "engine/glossary.h"
#include "engine/rowdetails.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace quillora;

namespace {

// A few words of the kinds the glossary holds: two words of one spelling, one word with two
// senses on lines of their own, a neutral word, a word whose marks are not known, and a line
// left to a reviewer.
constexpr std::string_view kGlossary = "# plain\tword\tmeaning\tcategory\tstatus\n"
                                       "kola\t\terect, lustful\tsexual\tsure\n"
                                       "kuli\tkuli\tdeaf\tillness\tsure\n"
                                       "kuli\tkuli\tknee\tbody\tsure\n"
                                       "lani\tlani\tsky, heaven\tnature\tsure\n"
                                       "lolo\tlolo\tbrains\tbody\tsure\n"
                                       "lolo\tlōlō\tcrazy\tinsult\tsure\n"
                                       "mana\tmana\tsupernatural power\tquality\tunsure\n";

// The first line of a plain spelling; throws, failing the test, when there is none.
GlossaryEntry firstEntry(const Glossary &words, std::string_view plain)
{
    const auto entries = words.entries(plain);
    if (entries.empty())
        throw std::out_of_range("no glossary line for " + std::string(plain));
    return entries.front();
}

Glossary glossary()
{
    // EXPECT rather than ASSERT, so the glossary is still returned and the problem is recorded
    // against whichever test called it.
    ParsedGlossary parsed = parseGlossary(kGlossary);
    EXPECT_TRUE(parsed.problems.empty());
    return parsed.glossary;
}

TEST(ParseGlossary, ReadsEveryLineWithItsFields)
{
    const Glossary words = glossary();
    // Seven data lines; the line starting with # is not counted, and kuli's two lines stay two
    // entries under one plain spelling.
    EXPECT_EQ(words.size(), 7u);
    EXPECT_EQ(words.entries("kuli").size(), 2u);
    const auto lolo = words.entries("lolo");
    ASSERT_EQ(lolo.size(), 2u);
    // The second lolo line keeps its macrons in the word, and the status "sure" reads as true.
    EXPECT_EQ(lolo[1], (GlossaryEntry{"lolo", "lōlō", "crazy", "insult", true}));
    // kola's word field is empty, yet it shows "kola": the plain spelling stands in for the
    // missing word.
    EXPECT_EQ(firstEntry(words, "kola").shown(), "kola");
    EXPECT_FALSE(firstEntry(words, "mana").sure);
    EXPECT_TRUE(words.entries("kala").empty());
}

TEST(ParseGlossary, ReadsTheTextAsEditorsSaveIt)
{
    // The text starts with a byte order mark and has CRLF endings, a blank line, spaces around a
    // word, macrons written as a vowel plus a combining mark, and no final newline; all of it must
    // be read without a problem.
    const ParsedGlossary parsed = parseGlossary("\xEF\xBB\xBF# header\r\n"
                                                "\r\n"
                                                "kuli\t kuli \tdeaf; knee\tillness\tsure\r\n"
                                                "lolo\tlo\u0304lo\u0304\tcrazy\tinsult\tsure");
    EXPECT_TRUE(parsed.problems.empty());
    ASSERT_EQ(parsed.glossary.size(), 2u);
    EXPECT_EQ(firstEntry(parsed.glossary, "kuli").word, "kuli");
    EXPECT_EQ(firstEntry(parsed.glossary, "lolo").word, "lōlō"); // kept in NFC
}

TEST(ParseGlossary, NamesEachBadLineAndLeavesItOut)
{
    // Each case is one bad line and a fragment that must appear in its problem message.
    struct Case
    {
        const char *line;
        const char *problem;
    };
    // clang-format off
    const Case cases[] = {
        {"kuli\tkuli\tdeaf; knee\tillness", "expected 5 tab-separated fields"},
        {"kuli\tkuli\tdeaf; knee\tillness\tsure\textra", "expected 5 tab-separated fields"},
        {"Kuli\tkuli\tdeaf; knee\tillness\tsure", "is not lower-case a e i o u h k l m n p w only"},
        {"kuri\t\tdeaf; knee\tillness\tsure", "is not lower-case a e i o u h k l m n p w only"},
        {"\tkuli\tdeaf; knee\tillness\tsure", "is not lower-case a e i o u h k l m n p w only"},
        {"kuli\tkula\tdeaf; knee\tillness\tsure", "does not spell \"kuli\""},
        {"kuli\tku'li\tdeaf; knee\tillness\tsure", "has a character other than"},
        {"kuli\tkuli\t\tillness\tsure", "meaning is empty"},
        {"kuli\tkuli\tdeaf;\x01 knee\tillness\tsure", "meaning has a control character"},
        {"kuli\tkuli\tdeaf; knee\tsickness\tsure", "unknown category \"sickness\""},
        {"kuli\tkuli\tdeaf; knee\tunsure\tsure", "unknown category \"unsure\""},
        {"kuli\tkuli\tdeaf; knee\tillness\tyes", "neither sure nor unsure"},
        {"lani\tlani\tsky, heaven\tnature\tsure", "repeats the line of \"lani\" \"lani\""},
        {"kola\t\terect, lustful\tsexual\tsure", "out of order"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = "# header\n"
                                 "kala\t\tsun\tnature\tsure\n"
                                 "lani\tlani\tsky, heaven\tnature\tsure\n"
            + std::string(c.line) + "\nmake\tmake\tdead, death, to die\tdeath\tsure\n";
        const ParsedGlossary parsed = parseGlossary(text);
        // Exactly one problem: the good lines around the bad one must raise none.
        ASSERT_EQ(parsed.problems.size(), 1u);
        EXPECT_EQ(parsed.problems[0].line, 4u);
        EXPECT_NE(parsed.problems[0].message.find(c.problem), std::string::npos)
            << parsed.problems[0].message;
        // Even the repeated lani line is dropped rather than added, and make, after the bad line,
        // is still read.
        EXPECT_EQ(parsed.glossary.size(), 3u); // the lines around it are read
        EXPECT_EQ(parsed.glossary.entries("make").size(), 1u);
    }
}

TEST(WordNote, SaysWhichWordsAFormIsAndWhatTheyMean)
{
    struct Case
    {
        // form is the name form to look up; text and unwanted are the expected note and flag.
        const char *form;
        const char *text;
        bool unwanted;
    };
    // clang-format off
    const Case cases[] = {
        {"Kola", "Also a Hawaiian word: kola \"erect, lustful\"", true},
        {"Lolo", "Also a Hawaiian word: lolo \"brains\"; lōlō \"crazy\"", true},
        {"Lōlō", "Also a Hawaiian word: lolo \"brains\"; lōlō \"crazy\"", true},
        {"Lani", "Also a Hawaiian word: lani \"sky, heaven\"", false},
        {"Lani Kuli", "Also Hawaiian words: lani \"sky, heaven\"; kuli \"deaf; knee\"", true},
        {"Kuli-Kalani", "Also a Hawaiian word: kuli \"deaf; knee\"", true},
        {"Kalani", "", false},   // a word inside a form is not the form
        {"Mana", "", false},     // unsure: tells nothing
        {"", "", false},
    };
    // clang-format on
    const Glossary words = glossary();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        // Forms match glossary lines by plain spelling regardless of case and macrons, so "Lōlō"
        // gives both lolo lines. Two lines of one word join their meanings with "; ", as kuli's
        // "deaf; knee". Words split at spaces and hyphens, and several words give "Also Hawaiian
        // words". Lani, the one neutral word, gives a note without the unwanted flag.
        EXPECT_EQ(wordNote(words, c.form), (WordNote{c.text, c.unwanted}));
    }
}

TEST(WordNote, ReachesEveryRowsDetailsAfterTheNote)
{
    const Glossary words = glossary();
    // A letter-by-letter row with no table still gets its note, placed after the kind and source
    // lines and before the pronunciation.
    const RowDetails details = rowDetails(MatchKind::LetterByLetter, "Kola", "", "", "", &words);
    EXPECT_EQ(formatRowDetails(details),
        "Letter by letter, by rule\nNot in the list: made by rule from the typed spelling\n"
        "Also a Hawaiian word: kola \"erect, lustful\"\nSay it: KO·la (KOH-lah)");
    const NameTable table = parseNameList("Dinah\tKina\ttrad:bible\tHawaiian Bible\t\n");
    const std::vector<ResultRow> rows = lookupName(table, "Dinah");
    // Kina has no line in the shared glossary, so no note.
    EXPECT_EQ(rowDetails(table, rows[0], &words).wordNote, "");
    EXPECT_EQ(rowDetails(table, rows[0]).wordNote, "") << "no glossary, no note";
    const ParsedGlossary kina = parseGlossary("kina\tkīnā\tblemish, flaw\tillness\tsure\n");
    // With a glossary holding kina, the row's note shows the word with its macrons, kīnā, though
    // the form is written Kina.
    EXPECT_EQ(formatRowDetails(rowDetails(table, rows[0], &kina.glossary)),
        "Exact match\nTraditional form, from the Hawaiian Bible\nHawaiian Bible\n"
        "Also a Hawaiian word: kīnā \"blemish, flaw\"\nSay it: KI·na (KEE-nah)");
}

} // namespace
