#include "engine/transliterate.h"
#include "tests/reference/translate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using quillora::Translate;

namespace {

TEST(Translate, GivesTheLetterByLetterForm)
{
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        // worked examples
        {"Barbara", "Palapala"}, {"BARBARA", "PALaPALA"}, {"Robert", "Lopelaka"},
        {"Mark", "Malaka"}, {"Aaron", "Alona"}, {"Jackson", "Kakakakona"},
        {"Christopher", "Kahalikakopahela"}, {"Kimberly", "Kimapelali"},
        {"Matthew", "Makahewa"}, {"Yvonne", "Iwone"}, {"Emma", "Ema"},
        {"Mary Ann", "Mali Ana"}, {"Jean Paul", "Keana Paula"}, {"O'Neil", "O'Neila"},
        {"Bob", "Popa"}, {"Kathy", "Kakahi"},
        // edges
        {"", ""}, {"   ", " "}, {"MARK", "MALaKa"}, {"Zz", "Ka"}, {"x", "ka"},
        {" John", " Kohana"}, {"Jean-Paul", "Kean-Paula"}, {"D'Arcy", "K'Alaki"},
        {"Kathy ", "Kakahi "},
        // after y (mapped to i) no vowel goes in; after m (unmapped, but a consonant) one does
        {"Myra", "Mila"}, {"Amy", "Ami"}, {"Tom", "Koma"},
        // characters outside A-Z pass through exactly; é is not a capital even as É
        {"José", "Koké"}, {"ÉMILE", "ÉMILE"}, {"Zoë", "Koë"}, {"a\xFF" "b", "a\xFFpa"},
    };
    // clang-format on
    for (const auto &[name, form] : cases)
        EXPECT_EQ(Translate(name), form) << "name: \"" << name << '"';
}

TEST(Translate, CollapsesDoubledLettersIgnoringCaseBeforeMapping)
{
    EXPECT_EQ(Translate("AAron"), "Alona");
    EXPECT_EQ(Translate("aAron"), "alona");
    EXPECT_EQ(Translate("Éé"), "É");    // case folding reaches accented letters
    EXPECT_EQ(Translate("Ck"), "Kaka"); // c and k differ before mapping: both stay
    EXPECT_EQ(Translate("Sſ"), "Ka");   // the long s folds to s, so it doubles an s
    EXPECT_EQ(Translate("ſ"), "ſ");     // but it is no letter A-Z and is not mapped
}

TEST(Translate, AnswersAVeryLongNameInOnePass)
{
    const std::string name(100000, 'b');
    EXPECT_EQ(Translate(name), "pa");
    EXPECT_EQ(Translate(std::string(50000, 'k') + std::string(50000, 'a')).size(), 2U);
}

TEST(Translate, GivesTheFormOfItsDefinitionForEveryShortName)
{
    // Every name of up to four characters of an alphabet with letters of each group in both
    // cases, m, y, blanks, a hyphen, accented letters, the Kelvin sign (which folds to k) and
    // the long s (to s), an invalid byte: the single walk against the two passes.
    const std::vector<std::string> alphabet = {"a", "A", "b", "B", "k", "K", "m", "y", "h", " ",
        "-", "\xC3\xA9", "\xC3\x89", "\xE2\x84\xAA", "\xC5\xBF", "s", "\xFF"};
    std::vector<std::string> names{""};
    for (std::size_t begin = 0, length = 0; length < 4; ++length) {
        const std::size_t end = names.size();
        for (std::size_t i = begin; i < end; ++i) {
            for (const std::string &c : alphabet)
                names.push_back(names[i] + c);
        }
        begin = end;
    }
    for (const std::string &name : names)
        ASSERT_EQ(Translate(name), quillora::reference::translate(name))
            << "name: \"" << name << '"';
    // Long runs of plain ASCII, where the walk goes by pairs, broken now and then.
    std::string longName;
    for (std::size_t i = 0; longName.size() < 20000; ++i)
        longName += alphabet[(i * 7 + i / 13) % alphabet.size()] + std::string("rstlnae", i % 7);
    EXPECT_EQ(Translate(longName), quillora::reference::translate(longName));
}

} // namespace
