// The answers of the bundled name list and glossary, for names users type: their best form and
// where it comes from, and every form of the list read back to its English names.

#include "engine/bundled.h"
#include "engine/bundledanswers.h"
#include "engine/matchkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace quillora;

namespace {

// True when any of the answer's English names equals the given one in full, so "Dave" is not found
// by "David".
bool hasEnglish(const ReverseAnswer &answer, std::string_view english)
{
    return std::any_of(answer.englishNames.begin(), answer.englishNames.end(),
        [&](const AnswerForm &entry) { return entry.english == english; });
}

TEST(BundledAnswers, GiveTheBestFormOfNamesUsersType)
{
    // Each case gives a typed spelling, the list name the best form must come from, that form's
    // rank and the text it shows. The cases cover case, surrounding spaces and accents ("José"
    // finds the list's "Jose"), and an apostrophe typed for the ʻokina.
    struct Case
    {
        std::string_view typed;
        std::string_view english; // the list's name it finds
        FormRank rank;
        std::string_view shown;
    };
    const Case cases[] = {
        {"David", "David", FormRank::Established, "Kāwika"},
        {"david", "David", FormRank::Established, "Kāwika"},
        {"Mary", "Mary", FormRank::Established, "Malia"},
        {" Kathy ", "Kathy", FormRank::Established, "Kakalina"},
        {"José", "Jose", FormRank::Established, "Hoke"},
        {"Kawika", "Kawika", FormRank::HawaiianName, "Kāwika"},
        {"Kāwika", "Kawika", FormRank::HawaiianName, "Kāwika"},
        {"'Iolani", "Iolani", FormRank::HawaiianName, "ʻIolani"},
        {"Ryan", "Ryan", FormRank::ByRule, "Laiana"},
    };
    for (const Case &c : cases) {
        // The trace names the typed text, so a failure can be told apart among the nine cases.
        SCOPED_TRACE(c.typed);
        const WordAnswer answer = bundledNameAnswers().answerName(c.typed);
        // An ASSERT failing here ends the whole test, not just this case, before best() is read on
        // an answer with no line.
        ASSERT_TRUE(answer.hasLine());
        EXPECT_EQ(answer.best().english, c.english);
        EXPECT_EQ(answer.best().rank, c.rank);
        EXPECT_EQ(answer.best().shown(), c.shown);
    }
    // Ryan's form ranks ByRule, and its source text must say in words that it is not a traditional
    // form.
    EXPECT_NE(bundledNameAnswers().answerName("Ryan").best().source.find("not a traditional form"),
        std::string::npos);
}

TEST(BundledAnswers, ReadAHawaiianFormBackToEnglish)
{
    // One Hawaiian form reads back to several English names: both David and Dave are expected, and
    // the shown form keeps its macron.
    const ReverseAnswer kawika = bundledNameAnswers().reverse("Kāwika");
    EXPECT_EQ(kawika.shownForm, "Kāwika");
    EXPECT_TRUE(hasEnglish(kawika, "David"));
    EXPECT_TRUE(hasEnglish(kawika, "Dave"));
    EXPECT_TRUE(reverseSentence(kawika).starts_with("Kāwika is the Hawaiian form of "));

    // A typed Hawaiian name gives its own form as the best, ranked HawaiianName, and carries its
    // reading back to English as well.
    const WordAnswer keoni = bundledNameAnswers().answerName("Keoni");
    EXPECT_EQ(keoni.best().rank, FormRank::HawaiianName);
    EXPECT_TRUE(hasEnglish(keoni.reverse, "John"));
}

TEST(BundledAnswers, AnswerEachNameOfSeveral)
{
    // answerText splits at the space and answers each word on its own, so Mary's best form is
    // Malia here just as when it is typed alone.
    const TextAnswer maryAnn = bundledNameAnswers().answerText("Mary Ann");
    ASSERT_EQ(maryAnn.words.size(), 2u);
    EXPECT_EQ(maryAnn.words[0].best().hawaiian, "Malia");
    EXPECT_EQ(maryAnn.words[1].best().english, "Ann");
}

TEST(BundledAnswers, WarnOfALetterByLetterFormThatIsAnUnwantedWord)
{
    // Cora has no line: its letter-by-letter form is kola.
    const WordAnswer cora = bundledNameAnswers().answerName("Cora");
    // Without a line, the answer still holds the letter-by-letter form, flagged unwanted because
    // it spells a glossary word.
    ASSERT_FALSE(cora.hasLine());
    EXPECT_EQ(cora.letterByLetter.hawaiian, "Kola");
    EXPECT_TRUE(cora.letterByLetter.word.unwanted);
    EXPECT_TRUE(cora.letterByLetter.word.text.starts_with("Also a Hawaiian word: kola "));
    for (const AnswerForm &form : cora.closest) {
        SCOPED_TRACE(form.english);
        // The closest forms offered in its place may only be HawaiianName or Established, never a
        // by-rule guess.
        EXPECT_TRUE(form.rank == FormRank::HawaiianName || form.rank == FormRank::Established);
    }
}

TEST(BundledAnswers, FindEveryLineFromEitherSide)
{
    const NameAnswers &answers = bundledNameAnswers();
    const NameTable &table = bundledNameTable();
    // The English names of each form (and of its modern spelling), as the list has them.
    std::map<std::string, std::vector<std::string_view>> namesOfForm;
    std::map<std::string, std::vector<std::string_view>> namesOfModern;
    for (const NameRecord record : table) {
        namesOfForm[std::string(record.hawaiian)].push_back(record.english);
        if (!record.modern.empty())
            namesOfModern[std::string(record.modern)].push_back(record.english);
    }
    // Misses from both directions add up here; only the first ten are reported, so a broken list
    // does not flood the output, and the final check fails on the total.
    std::size_t missed = 0;
    // A generic lambda runs the same check over both maps.
    const auto check = [&](const auto &namesOf) {
        for (const auto &[form, names] : namesOf) {
            const ReverseAnswer answer = answers.reverse(form);
            for (const std::string_view english : names) {
                if (!hasEnglish(answer, english) && ++missed <= 10)
                    ADD_FAILURE() << form << " does not find " << english;
            }
        }
    };
    check(namesOfForm);
    check(namesOfModern);
    // And each line is offered for its English name.
    for (std::size_t row = 0; row < table.size(); ++row) {
        const WordAnswer answer = answers.answerName(table.english(row));
        const std::string form = text::matchKey(table.hawaiian(row));
        const bool offered = std::any_of(answer.forms.begin(), answer.forms.end(),
            [&](const AnswerForm &f) { return text::matchKey(f.hawaiian) == form; });
        if (!offered && ++missed <= 10)
            ADD_FAILURE() << table.english(row) << " does not offer " << table.hawaiian(row);
    }
    EXPECT_EQ(missed, 0u);
}

} // namespace
