#pragma once

#include "engine/glossary.h"
#include "engine/nametable.h"
#include "engine/pronunciation.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillora {

/// How much a form of the list is worth as the answer, best first.
enum class FormRank {
    HawaiianName,      ///< the name itself, where its line says it is a Hawaiian name (haw:name)
    Established,       ///< a traditional or established form (trad:bible, historic, usage, meaning)
    SourceNotRecorded, ///< a form of a list without provenance: an empty or unknown tag
    ByRule,            ///< a form made by rule (rule:*)
    LetterByLetter,    ///< not in the list: the typed name transliterated letter by letter
};

/// The rank of a form with this provenance tag (white space around it ignored; never
/// LetterByLetter).
FormRank formRank(std::string_view provenanceTag);

/// Where a form comes from, for the answer: sourceInWords(), and for a form made by rule also
/// that it is "not a traditional form" ("made by rule from the English pronunciation; not a
/// traditional form").
std::string answerSourceInWords(std::string_view provenanceTag);

/// One Hawaiian form offered by the answer, with everything it says about itself.
struct AnswerForm
{
    /// The English name of the list line the form comes from (for the letter-by-letter form,
    /// the name as typed, trimmed).
    std::string english;
    /// The form in plain letters, as the list writes it: Kawika.
    std::string hawaiian;
    /// The form with ʻokina and kahakō where the list records it (Kāwika), else empty. Never
    /// guessed.
    std::string modern;
    /// The list's provenance tag, trimmed; empty for the letter-by-letter form.
    std::string provenance;
    FormRank rank = FormRank::LetterByLetter;
    /// Where the form comes from, in words (answerSourceInWords()); for the letter-by-letter form
    /// "made letter by letter from the typed spelling; not a name in use".
    std::string source;
    /// The list's note on one line ("via Elizabeth"), or empty.
    std::string note;
    /// How to say it; none when the form cannot be split into Hawaiian syllables.
    std::optional<Pronunciation> pronunciation;
    /// The form as a Hawaiian word (wordNote()).
    WordNote word;
    /// The list line it comes from; none for the letter-by-letter form.
    std::optional<std::size_t> tableRow;

    /// The spelling to show: the modern one where recorded, else the plain one.
    const std::string &shown() const { return modern.empty() ? hawaiian : modern; }

    bool operator==(const AnswerForm &) const = default;
};

/// Hawaiian to English: the English names a form of the list belongs to.
struct ReverseAnswer
{
    /// The form as the list writes it best (the modern spelling of the best line that records
    /// one, else the plain form), or empty when the typed word is no form of the list.
    std::string shownForm;
    /// One entry per English name whose line has the form (matchKey() equal), best first:
    /// FormRank order, then list order; an English name given twice is listed once, at its best
    /// rank. The entry of the Hawaiian name itself (a haw:name line whose English name is the
    /// form) is among them.
    std::vector<AnswerForm> englishNames;

    bool empty() const { return englishNames.empty(); }

    bool operator==(const ReverseAnswer &) const = default;
};

/// True for the entry of a reverse answer that is the name itself: its English name is the form
/// (matchKey() equal), as on the haw:name line of a Hawaiian name, so it says nothing about
/// English.
bool isTheNameItself(const AnswerForm &entry);

/// The most English names reverseSentence() lists of each kind by default.
inline constexpr std::size_t kSentenceNames = 10;

/// The reverse answer in one sentence, the name itself left out: "Kāwika is the Hawaiian form of
/// Dave, David, Dovid.", "Api is the form made by rule for Abbe, Abbey, Abby; not a traditional
/// form.", both parts joined by "; the form made by rule for" where a form is both. Each part
/// names at most `maxNames` English names and counts the others ("Keli is the form made by rule
/// for Cailee, Cailey and 83 more; ..."). Empty when no other English name has the form.
std::string reverseSentence(const ReverseAnswer &answer, std::size_t maxNames = kSentenceNames);

/// The answer for one name (one word, or the whole text when that is a name of the list).
struct WordAnswer
{
    /// The name as typed, trimmed.
    std::string typed;
    /// The name's forms, best first (FormRank order, then list order); the same form given twice
    /// (matchKey() equal) is listed once, at its best rank. Empty when the list has no line for
    /// the name.
    std::vector<AnswerForm> forms;
    /// Only when the list has no line for the name: the Hawaiian-name and established forms of
    /// the closest names (same phonetic key or one edit away, as the lookup finds them), each
    /// with the English name it belongs to; at most kClosestForms, each form once, best first:
    /// names both of the same key and one edit away, then names one edit away, then names of
    /// the same key; within those by rank, then list order.
    std::vector<AnswerForm> closest;
    /// The typed name, its combining marks dropped, transliterated letter by letter
    /// (Translate()): always filled, to be offered only when `forms` is empty, and never as a name
    /// in use.
    AnswerForm letterByLetter;
    /// The English names the typed word is the Hawaiian form of; often empty.
    ReverseAnswer reverse;

    bool hasLine() const { return !forms.empty(); }
    /// The one form to give when only one is given: the best form of the list, else the
    /// letter-by-letter form.
    const AnswerForm &best() const { return forms.empty() ? letterByLetter : forms.front(); }

    bool operator==(const WordAnswer &) const = default;
};

/// The most forms of closest names a WordAnswer offers.
inline constexpr std::size_t kClosestForms = 5;

/// The most words answered in one text by default: a paste of a whole page is not a name.
inline constexpr std::size_t kMaxAnsweredWords = 12;

/// The answers for a typed text.
struct TextAnswer
{
    std::vector<WordAnswer> words;
    /// Words of the text beyond the limit, not answered.
    std::size_t wordsLeftOut = 0;
};

/// The words of `text` that are answered one by one when the whole text is not one name, in
/// order: the text is split at white space and at , ; / & +, and each word loses the
/// punctuation at its ends (. : ! ? ( ) [ ] { } " “ ” « »), so that "John Smith", "Smith, John"
/// and "(Mary)" give their names. Empty pieces are dropped. Never fails.
std::vector<std::string_view> splitWords(std::string_view text);

/// Answers names typed in any form against a name table: which Hawaiian forms a name has, best
/// first, what each says about itself, and which English names a Hawaiian form belongs to.
///
/// The names and forms are found by matchKey(): trimmed, case-folded, accents and kahakō
/// dropped, the ʻokina and the characters typed for it ignored, so that " josé ", 'Iolani and
/// KĀWIKA find Jose, Iolani and Kawika.
///
/// The indexes of the table's English names and Hawaiian forms are built on the first question,
/// in time linear in the table's size, so that making an object costs nothing. Every member is
/// const and safe to call from several threads at once. The object keeps a copy of the table
/// (which shares its storage) and of the glossary; answers own their text. A moved-from object
/// may only be assigned to or destroyed.
class NameAnswers
{
public:
    NameAnswers(NameTable table, Glossary glossary);
    ~NameAnswers();
    NameAnswers(NameAnswers &&) noexcept;
    NameAnswers &operator=(NameAnswers &&) noexcept;

    const NameTable &table() const;
    const Glossary &glossary() const;

    /// The answer for one name. Never fails; a blank name gets an answer with no forms, no
    /// closest names and an empty letter-by-letter form.
    WordAnswer answerName(std::string_view name) const;

    /// The answers for a typed text: one answer when the whole trimmed text is a name or a form
    /// of the list ("Mary Ann" if the list had it); otherwise one answer per word of
    /// splitWords(), where a hyphenated word that is no name or form of the list is answered
    /// part by part (Mary-Ann gives Mary and Ann). At most `maxWords` answers; the words left
    /// over are counted. A blank text gets no answer. Never fails.
    TextAnswer answerText(std::string_view text, std::size_t maxWords = kMaxAnsweredWords) const;

    /// Hawaiian to English: the English names whose line has the form `form` (compared by
    /// matchKey(): Kāwika, kawika and KAWIKA find Kawika). Never fails.
    ReverseAnswer reverse(std::string_view form) const;

    /// True when `name` is an English name of the table (by matchKey()).
    bool hasName(std::string_view name) const;

    /// True when `form` is a Hawaiian form of the table (by matchKey()).
    bool hasForm(std::string_view form) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace quillora
