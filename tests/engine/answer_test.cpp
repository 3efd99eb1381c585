/*
 * Tests the name-answer engine on a small list of five-field lines (English, Hawaiian, source tag,
 * note, modern spelling) and a two-entry glossary. They check how a name's forms are ranked by
 * their source tag and described, and how a typed name is trimmed and folded before lookup. They
 * also check what is offered when no line matches, how pasted text is split into names, and how a
 * Hawaiian form is looked up back to its English names. formsOf turns each form into an
 * English:Hawaiian string so a whole ranking is compared in one assertion.
 */
#include "engine/answer.h"
#include "engine/textcase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillora;

namespace {

// Lines of the bundled list, enough for every kind of answer.
constexpr std::string_view kList = "Ann\tAna\ttrad:usage\t\t\n"
                                   "Anna\tAna\ttrad:bible\t\t\n"
                                   "Dave\tKawika\ttrad:bible\tvia David\tKāwika\n"
                                   "David\tKawika\ttrad:bible\tHawaiian Bible: Davida\tKāwika\n"
                                   "Davie\tKewi\trule:pron\t\t\n"
                                   "Davy\tKewi\trule:pron\t\t\n"
                                   "Dovid\tKawika\ttrad:bible\tvia David\tKāwika\n"
                                   "Iolani\tIolani\thaw:name\tname of the royal palace\tʻIolani\n"
                                   "Joe\tIokepa\ttrad:bible\tvia Joseph\t\n"
                                   "Joi\tHauoli\ttrad:meaning\tspelling of Joy\tHauʻoli\n"
                                   "John\tKeoni\ttrad:usage\t\t\n"
                                   "John\tIoane\ttrad:bible\t\t\n"
                                   "Jose\tHoke\ttrad:usage\t\t\n"
                                   "Joy\tHauoli\ttrad:meaning\tmeaning: joy\tHauʻoli\n"
                                   "Joye\tHauoli\ttrad:meaning\tspelling of Joy\tHauʻoli\n"
                                   "Kawika\tKawika\thaw:name\tHawaiian form of David\tKāwika\n"
                                   "Kay\tKakalina\ttrad:usage\tvia Katherine\t\n"
                                   "Keoni\tKeoni\thaw:name\tHawaiian form of John\t\n"
                                   "Mary\tMalia\ttrad:bible\t\t\n"
                                   "May\tMei\ttrad:usage\tmonth name\t\n"
                                   "Ray\tLe\trule:pron\t\t\n"
                                   "Ryan\tLaiana\trule:pron\t\t\n";

// The glossary's kai and kakalina are what produce the Also a Hawaiian word lines below.
NameAnswers answers(std::string_view list = kList)
{
    return NameAnswers(parseNameList(std::string(list)),
        parseGlossary("kai\tkai\tsea\tnature\tsure\n"
                      "kakalina\t\tgasoline\tobject\tsure\n")
            .glossary);
}

std::vector<std::string> formsOf(const std::vector<AnswerForm> &forms)
{
    std::vector<std::string> out;
    for (const AnswerForm &form : forms)
        out.push_back(form.english + ":" + form.hawaiian);
    return out;
}

using Forms = std::vector<std::string>;

TEST(FormRank, OrdersTheKindsOfSource)
{
    // Spaces around a tag are ignored. An unknown trad: tag ranks like an empty one, and every
    // rule: tag, even an unknown one, ranks as made by rule.
    const std::pair<std::string_view, FormRank> cases[] = {
        {"haw:name", FormRank::HawaiianName},
        {"trad:bible", FormRank::Established},
        {"trad:historic", FormRank::Established},
        {"trad:usage", FormRank::Established},
        {" trad:meaning ", FormRank::Established},
        {"", FormRank::SourceNotRecorded},
        {"trad:chant", FormRank::SourceNotRecorded}, // a tag this program does not know
        {"rule:pron", FormRank::ByRule},
        {"rule:spell", FormRank::ByRule},
        {"rule:new", FormRank::ByRule},
    };
    for (const auto &[tag, rank] : cases) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(formRank(tag), rank);
    }
}

TEST(AnswerName, RanksANamesFormsBestFirst)
{
    const NameAnswers lani
        = answers("Lani\tLane\trule:pron\t\t\n"                // made by rule: last
                  "Lani\tLani\trule:spell\t\t\n"               // the same form as its haw:name line
                  "Lani\tLana\t\t\t\n"                         // no provenance
                  "Lani\tLeilani\ttrad:usage\tvia Leilani\t\n" //
                  "Lani\tLanikai\ttrad:chant\t\t\n"            // an unknown tag
                  "Lani\tLani\thaw:name\tlani: sky, heaven\t\n" //
                  "Lani\tKalani\ttrad:bible\t\t\n"              //
                  "Lani\tLĀNI\ttrad:usage\t\t\n"                // the same form, folded
                  "Lanie\tLani\trule:pron\t\t\n");
    const WordAnswer answer = lani.answerName("Lani");
    // Hawaiian name first, then established forms in list order, then forms without a known
    // source, then rule-made ones. The rule:spell Lani and the folded LĀNI repeat forms already
    // present and are dropped; the Lanie line is another English name.
    ASSERT_EQ(formsOf(answer.forms),
        (Forms{
            "Lani:Lani", "Lani:Leilani", "Lani:Kalani", "Lani:Lana", "Lani:Lanikai", "Lani:Lane"}));
    EXPECT_EQ(answer.forms[0].source, "already a Hawaiian name");
    EXPECT_EQ(answer.forms[0].note, "lani: sky, heaven");
    EXPECT_EQ(answer.forms[1].source, "in established use");
    EXPECT_EQ(answer.forms[3].source, "source not recorded");
    EXPECT_EQ(answer.forms[4].source, "source: trad:chant");
    EXPECT_EQ(answer.forms[5].source,
        "made by rule from the English pronunciation; not a traditional form");
    // closest stays empty whenever the name has lines of its own.
    EXPECT_TRUE(answer.closest.empty());
    // Comparing addresses shows best() returns a reference into forms, here its first element.
    EXPECT_EQ(&answer.best(), &answer.forms[0]);
}

TEST(AnswerName, SaysWhereEachFormComesFrom)
{
    const NameAnswers list = answers();
    const AnswerForm david = list.answerName("David").best();
    EXPECT_EQ(david.hawaiian, "Kawika");
    EXPECT_EQ(david.modern, "Kāwika");
    // shown() gives the modern spelling when there is one; the Ryan line has none, so it shows the
    // plain form.
    EXPECT_EQ(david.shown(), "Kāwika");
    EXPECT_EQ(david.source, "traditional form, from the Hawaiian Bible");
    EXPECT_EQ(david.note, "Hawaiian Bible: Davida");
    ASSERT_TRUE(david.pronunciation);
    EXPECT_EQ(david.pronunciation->guide, "ˌkā·WI·ka"); // read with its kahakō

    const AnswerForm ryan = list.answerName("Ryan").best();
    EXPECT_EQ(ryan.rank, FormRank::ByRule);
    EXPECT_EQ(ryan.source, "made by rule from the English pronunciation; not a traditional form");
    EXPECT_EQ(ryan.modern, "");
    EXPECT_EQ(ryan.shown(), "Laiana");

    const WordAnswer john = list.answerName("John");
    // Forms of equal rank keep the list's order.
    EXPECT_EQ(formsOf(john.forms), (Forms{"John:Keoni", "John:Ioane"})); // list order
    EXPECT_EQ(
        list.answerName("Kay").best().word.text, "Also a Hawaiian word: kakalina \"gasoline\"");
}

TEST(AnswerName, FindsANameHoweverItIsTyped)
{
    const NameAnswers list = answers();
    // Surrounding spaces, letter case, accents (precomposed or combining) and a leading
    // apostrophe, turned quote or ʻokina are all ignored when looking up a line.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Jose", "Jose:Hoke"},
        {"José", "Jose:Hoke"},
        {" jose\u0301 ", "Jose:Hoke"},
        {"RYAN", "Ryan:Laiana"},
        {"'Iolani", "Iolani:Iolani"},
        {"‘iolani", "Iolani:Iolani"},
        {"ʻIolani", "Iolani:Iolani"},
        {"Kāwika", "Kawika:Kawika"},
        {"KAWIKA", "Kawika:Kawika"},
    };
    for (const auto &[typed, best] : cases) {
        SCOPED_TRACE(typed);
        const WordAnswer answer = list.answerName(typed);
        ASSERT_TRUE(answer.hasLine());
        EXPECT_EQ(formsOf({answer.best()}), Forms{std::string(best)});
        // typed keeps the query as written apart from trimming, not its folded form.
        EXPECT_EQ(answer.typed, text::trimmed(typed));
    }
}

TEST(AnswerName, OffersTheClosestNamesEstablishedFormsWhenTheListHasNoLine)
{
    const NameAnswers list = answers();
    for (const std::string_view typed : {"Jay", "jay", " JAY "}) {
        SCOPED_TRACE(typed);
        const WordAnswer answer = list.answerName(typed);
        EXPECT_FALSE(answer.hasLine());
        // Joy is both of Jay's key and one letter from it; Kay and May are one letter away; Joe
        // has its key; Joi and Joye give Joy's form again; Ray's form is made by rule.
        ASSERT_EQ(formsOf(answer.closest),
            (Forms{"Joy:Hauoli", "Kay:Kakalina", "May:Mei", "Joe:Iokepa"}));
        EXPECT_EQ(answer.closest[0].shown(), "Hauʻoli");
        // With no line, the letter-by-letter form is still made from the query, and it too is
        // checked against the glossary.
        EXPECT_EQ(answer.letterByLetter.hawaiian, "Kai");
        EXPECT_EQ(answer.letterByLetter.rank, FormRank::LetterByLetter);
        EXPECT_EQ(answer.letterByLetter.source,
            "made letter by letter from the typed spelling; not a name in use");
        EXPECT_EQ(answer.letterByLetter.word.text, "Also a Hawaiian word: kai \"sea\"");
        // best() falls back to the letter-by-letter form when forms is empty.
        EXPECT_EQ(&answer.best(), &answer.letterByLetter);
    }
    EXPECT_EQ(list.answerName("Zoë").letterByLetter.hawaiian, "Koe"); // marks dropped first
    // A blank query yields no forms, no neighbours and an empty letter-by-letter form.
    const WordAnswer blank = list.answerName(" ");
    EXPECT_TRUE(blank.forms.empty());
    EXPECT_TRUE(blank.closest.empty());
    EXPECT_EQ(blank.letterByLetter.hawaiian, "");
}

TEST(AnswerText, AnswersEachNameOfSeveral)
{
    // The added line makes Mary Ann a two-word name of the list.
    const NameAnswers list = answers("Mary Ann\tMeleana\trule:spell\t\t\n" + std::string(kList));
    struct Case
    {
        std::string_view text;
        std::vector<std::string_view> names;
    };
    // The whole text is tried as one name first, and only otherwise split into words. Punctuation
    // around words is dropped, and text with no letters gives no words.
    const Case cases[] = {
        {"Mary Ann", {"Mary Ann"}}, // a name of the list, whole
        {" mary   ann ", {"mary   ann"}},
        {"Mary Joe", {"Mary", "Joe"}},
        {"John Smith", {"John", "Smith"}},
        {"Smith, John", {"Smith", "John"}},
        {"(Mary) & Ann.", {"Mary", "Ann"}},
        {"Mary-Joe", {"Mary", "Joe"}}, // a hyphenated name without a line, in parts
        {"Mary-", {"Mary"}},
        {"", {}},
        {" , ", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const TextAnswer answer = list.answerText(c.text);
        std::vector<std::string_view> names;
        for (const WordAnswer &word : answer.words)
            names.push_back(word.typed);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(answer.wordsLeftOut, 0u);
    }
    const TextAnswer smith = list.answerText("John Smith");
    ASSERT_EQ(smith.words.size(), 2u);
    EXPECT_EQ(smith.words[0].best().hawaiian, "Keoni");
    EXPECT_FALSE(smith.words[1].hasLine());

    // Mary Ann John is no line, so it becomes three words. With a limit of 2, two are answered and
    // one is counted as left out.
    const TextAnswer limited = list.answerText("Mary Ann John", 2);
    EXPECT_EQ(limited.words.size(), 2u);
    EXPECT_EQ(limited.wordsLeftOut, 1u);
}

TEST(SplitWords, SeparatesPastedNames)
{
    // Splits at curly quotes, commas, semicolons, slashes, plus signs and tabs. A leading
    // apostrophe stays part of the word.
    EXPECT_EQ(splitWords("“Kai”, Keoni;Malia/Ann + Joe\t'Iolani"),
        (std::vector<std::string_view>{"Kai", "Keoni", "Malia", "Ann", "Joe", "'Iolani"}));
    // Hyphens and apostrophes inside a word keep it whole.
    EXPECT_EQ(splitWords("Mary-Ann O'Neil"), (std::vector<std::string_view>{"Mary-Ann", "O'Neil"}));
    EXPECT_TRUE(splitWords(" ?! ").empty());
}

TEST(Reverse, GivesEveryEnglishNameOfAFormEstablishedFirst)
{
    const NameAnswers list = answers("Davi\tKawika\trule:spell\t\t\n" + std::string(kList));
    for (const std::string_view typed : {"Kawika", "kāwika", "KĀWIKA"}) {
        SCOPED_TRACE(typed);
        const ReverseAnswer answer = list.reverse(typed);
        EXPECT_EQ(answer.shownForm, "Kāwika");
        // The name's own haw:name line comes first, then established names in list order, then the
        // rule-made Davi. The sentence below leaves out the form itself.
        EXPECT_EQ(formsOf(answer.englishNames),
            (Forms{"Kawika:Kawika", "Dave:Kawika", "David:Kawika", "Dovid:Kawika", "Davi:Kawika"}));
        EXPECT_EQ(reverseSentence(answer),
            "Kāwika is the Hawaiian form of Dave, David, Dovid; the form made by rule for Davi.");
    }
    EXPECT_EQ(reverseSentence(list.reverse("kewi")),
        "Kewi is the form made by rule for Davie, Davy; not a traditional form.");
    EXPECT_EQ(reverseSentence(list.reverse("Hauʻoli")),
        "Hauʻoli is the Hawaiian form of Joi, Joy, Joye.");
    // With a limit of 2, the third established name is counted as and 1 more.
    EXPECT_EQ(reverseSentence(list.reverse("Kawika"), 2),
        "Kāwika is the Hawaiian form of Dave, David and 1 more; the form made by rule for Davi.");
    EXPECT_TRUE(list.reverse("Kamika").empty());
    // A form whose only line is its own haw:name line has nothing to report, so the sentence is
    // empty.
    EXPECT_EQ(reverseSentence(list.reverse("Iolani")), ""); // only the name itself
}

TEST(Reverse, ListsAnEnglishNameOnceAtItsBestRank)
{
    // John now maps to Keoni both by rule and by trad:usage.
    const NameAnswers list = answers("John\tKeoni\trule:pron\t\t\n" + std::string(kList));
    const ReverseAnswer keoni = list.reverse("Keoni");
    ASSERT_EQ(formsOf(keoni.englishNames), (Forms{"Keoni:Keoni", "John:Keoni"}));
    // The duplicate keeps the better of its two ranks, Established.
    EXPECT_EQ(keoni.englishNames[1].rank, FormRank::Established);
}

TEST(Reverse, AnswersBesideTheNamesOwnForms)
{
    const NameAnswers list = answers();
    const WordAnswer keoni = list.answerName("keoni");
    EXPECT_EQ(formsOf(keoni.forms), Forms{"Keoni:Keoni"});
    // A query that is itself a Hawaiian form also gets the reverse answer.
    EXPECT_EQ(reverseSentence(keoni.reverse), "Keoni is the Hawaiian form of John.");
    // John is no Hawaiian form, so its reverse stays empty.
    EXPECT_TRUE(list.answerName("John").reverse.empty());
}

} // namespace
