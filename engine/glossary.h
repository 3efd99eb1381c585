#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillora {

/// One line of the glossary: a Hawaiian word that a name form may also be.
struct GlossaryEntry
{
    /// The comparison key: lower-case a e i o u h k l m n p w, without ʻokina and kahakō.
    std::string plain;
    /// The word as the dictionaries spell it, with ʻokina and kahakō; empty when its marks are
    /// not known for certain.
    std::string word;
    /// Short English glosses: "erect, lustful".
    std::string meaning;
    /// What kind of word it is (see isUnwantedCategory()).
    std::string category;
    /// True when the line is known to be right; an unsure line tells the user nothing.
    bool sure = false;

    /// The word to show: the word column where it is filled, else the plain spelling.
    std::string_view shown() const { return word.empty() ? plain : word; }

    bool operator==(const GlossaryEntry &) const = default;
};

/// True for the categories of a sense a parent would not want a child's name to carry: grammar,
/// body, function, sexual, filth, insult, illness, death, ethnic, social, religious, food,
/// other. False for everything else, the neutral categories included.
bool isUnwantedCategory(std::string_view category);

/// True for every category a glossary line may have: the unwanted ones above and the neutral
/// nature, plant, animal, person, quality, action, object, place, time, number, other-neutral.
bool isKnownCategory(std::string_view category);

/// The Hawaiian words a name form may collide with, sorted by plain spelling, then word.
/// Copies are cheap enough for the few hundred lines it holds; the bundled one is shared.
class Glossary
{
public:
    Glossary() = default;
    explicit Glossary(std::vector<GlossaryEntry> entries);

    /// Every line, sure or not, whose plain spelling is `plain` (as given: the caller folds),
    /// in file order. Logarithmic in the glossary's size.
    std::span<const GlossaryEntry> entries(std::string_view plain) const;

    const std::vector<GlossaryEntry> &all() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

private:
    std::vector<GlossaryEntry> m_entries;
};

/// A line of glossary text that parseGlossary() could not take, and why.
struct GlossaryProblem
{
    std::size_t line = 0; ///< counted from 1
    std::string message;

    bool operator==(const GlossaryProblem &) const = default;
};

struct ParsedGlossary
{
    Glossary glossary;                     ///< the good lines
    std::vector<GlossaryProblem> problems; ///< the bad ones, in file order; empty when none
};

/// Reads glossary text. A line is
///
///     plain<TAB>word<TAB>meaning<TAB>category<TAB>status
///
/// and is bad, named in the problems and left out, when it has not exactly five fields; its
/// plain spelling is empty or has a letter other than a e i o u h k l m n p w; its word, where
/// filled, is not the plain spelling once its ʻokina, kahakō and spaces are taken away (case
/// aside) or holds a character that is none of those letters, the vowels with kahakō, the
/// ʻokina (U+02BB) and the space; its meaning is empty or has a control character; its category
/// is not isKnownCategory(); its status is neither `sure` nor `unsure`; it repeats the plain
/// spelling and word of an earlier line; or it comes before the line above it in the order of
/// plain spelling, then word (byte order). Lines starting with # and blank lines are comments;
/// a UTF-8 byte-order mark at the start, the white space around each field and CR line ends are
/// ignored. Never fails; linear in the text's length, apart from sorting nothing.
ParsedGlossary parseGlossary(std::string_view text);

/// What a name form says as a Hawaiian word.
struct WordNote
{
    /// One line for the user, empty when the form is no word of the glossary:
    /// `Also a Hawaiian word: kola "erect, lustful"`,
    /// `Also a Hawaiian word: lolo "brains"; lōlō "crazy"` (several words of one spelling),
    /// `Also Hawaiian words: ...` when several words of a form are words.
    std::string text;
    /// True when one of those words has a category a parent would not want.
    bool unwanted = false;

    bool operator==(const WordNote &) const = default;
};

/// The note on `form`, checked word by word (words are separated by spaces and hyphens): a word
/// is a glossary word when its matchKey() equals the plain spelling of a sure line; unsure lines
/// are ignored. Never fails.
WordNote wordNote(const Glossary &glossary, std::string_view form);

} // namespace quillora
