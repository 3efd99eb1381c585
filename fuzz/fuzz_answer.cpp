// The answer to arbitrary typed text, from a table and a glossary parsed from arbitrary text:
// it never fails, and what it gives keeps its contract: forms ranked best first, each once, of
// the typed name; closest forms few and established; English names of a form each once; every
// bad glossary line named, every good one well formed.
//
// Input: the first byte gives the length of the typed text (capped by what is left), the rest
// is read both as a name list and as a glossary.
#include "engine/answer.h"
#include "engine/glossary.h"
#include "engine/matchkey.h"
#include "engine/nametable.h"
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

using quillora::fuzz::require;

namespace {

void checkGlossary(const quillora::ParsedGlossary &parsed, std::string_view text)
{
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const quillora::GlossaryProblem &problem : parsed.problems)
        require(problem.line >= 1 && problem.line <= lines && !problem.message.empty(),
            "a problem names a line of the text");
    for (const quillora::GlossaryEntry &entry : parsed.glossary.all()) {
        require(!entry.plain.empty()
                && entry.plain.find_first_not_of("aeiouhklmnpw") == std::string::npos,
            "a plain spelling has Hawaiian letters only");
        require(quillora::isKnownCategory(entry.category), "a category is known");
        require(!entry.meaning.empty(), "a meaning is given");
    }
}

template <typename KeyOf>
void requireRankedAndOnce(
    const std::vector<quillora::AnswerForm> &forms, KeyOf keyOf, const char *property)
{
    std::set<std::string> keys;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        require(i == 0 || forms[i - 1].rank <= forms[i].rank, property);
        require(forms[i].rank != quillora::FormRank::LetterByLetter && forms[i].tableRow, property);
        require(keys.insert(keyOf(forms[i])).second, property);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto [typed, text] = quillora::fuzz::splitInput(data, size);
    quillora::ParsedGlossary parsed = quillora::parseGlossary(text);
    checkGlossary(parsed, text);
    const quillora::NameAnswers answers(
        quillora::parseNameList(std::string(text)), std::move(parsed.glossary));

    const quillora::TextAnswer answer = answers.answerText(typed);
    require(answer.words.size() <= quillora::kMaxAnsweredWords, "at most the limit of words");
    for (const quillora::WordAnswer &word : answer.words) {
        const std::string key = quillora::text::matchKey(word.typed);
        requireRankedAndOnce(
            word.forms,
            [](const quillora::AnswerForm &f) { return quillora::text::matchKey(f.hawaiian); },
            "a name's forms are its rows, ranked, each form once");
        for (const quillora::AnswerForm &form : word.forms)
            require(quillora::text::matchKey(form.english) == key, "a form is of the typed name");
        require(word.forms.empty() || word.closest.empty(), "closest names only without a line");
        require(word.closest.size() <= quillora::kClosestForms, "a handful of closest forms");
        for (const quillora::AnswerForm &form : word.closest)
            require(form.rank == quillora::FormRank::HawaiianName
                    || form.rank == quillora::FormRank::Established,
                "closest forms are established");
        require(word.letterByLetter.rank == quillora::FormRank::LetterByLetter
                && !word.letterByLetter.tableRow,
            "the letter-by-letter form is no row");
        requireRankedAndOnce(
            word.reverse.englishNames,
            [](const quillora::AnswerForm &f) { return quillora::text::matchKey(f.english); },
            "a form's English names are its rows, ranked, each name once");
        for (const quillora::AnswerForm &entry : word.reverse.englishNames)
            require(
                quillora::text::matchKey(entry.hawaiian) == key, "a reverse entry has the form");
        quillora::reverseSentence(word.reverse);
    }
    return 0;
}
