// Checks of the shipped name list (resources/namelist.txt, embedded into the program): its
// size and line format, that every Hawaiian form is written with Hawaiian letters and
// syllables, and that the forms follow the list's rules: names that are already Hawaiian are
// offered as themselves, no form is a screened word, no rule form passes for another name's
// established form, the frequent names are all present, and the well-known pairs stay.
// The reviewed tables (screen, frequent names) are read from the generator's folder.

#include "engine/bundled.h"
#include "engine/nametable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef QUILLORA_NAMELIST_TABLES_DIR
#error "QUILLORA_NAMELIST_TABLES_DIR must name the folder of the name list's reviewed tables"
#endif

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

bool isVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool isConsonant(char c)
{
    return c == 'h' || c == 'k' || c == 'l' || c == 'm' || c == 'n' || c == 'p' || c == 'w';
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = lower(c);
    return out;
}

/// Why `form` is not Hawaiian as the list writes it, or an empty string when it is: words
/// separated by one space or hyphen, each capitalised, only a e i o u h k l m n p w, every
/// consonant followed by a vowel, no "wu".
std::string hawaiianProblem(std::string_view form)
{
    if (form.empty())
        return "empty";
    std::size_t start = 0;
    while (start <= form.size()) {
        std::size_t end = form.find_first_of(" -", start);
        if (end == std::string_view::npos)
            end = form.size();
        const std::string_view word = form.substr(start, end - start);
        if (word.empty())
            return "empty word";
        if (!(word[0] >= 'A' && word[0] <= 'Z'))
            return "word not capitalised";
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = word[i];
            if (i > 0 && c >= 'A' && c <= 'Z')
                return "capital inside a word";
            const char l = lower(c);
            if (!isVowel(l) && !isConsonant(l))
                return std::string("letter '") + c + "' is not Hawaiian";
            if (isConsonant(l) && (i + 1 == word.size() || !isVowel(lower(word[i + 1]))))
                return "consonant not followed by a vowel";
            if (l == 'w' && lower(word[i + 1]) == 'u')
                return "contains wu";
        }
        start = end + 1;
    }
    return {};
}

/// One line of the list: English, Hawaiian, provenance, note, modern spelling.
struct Line
{
    std::string english, hawaiian, tag, note, modern;
};

/// The lines of the bundled list, parsed once.
const std::vector<Line> &listLines()
{
    static const std::vector<Line> lines = [] {
        std::vector<Line> out;
        for (const std::string_view text : split(quillora::bundledNameList(), '\n')) {
            std::vector<std::string_view> f = split(text, '\t');
            f.resize(5);
            out.push_back({std::string(f[0]), std::string(f[1]), std::string(f[2]),
                std::string(f[3]), std::string(f[4])});
        }
        return out;
    }();
    return lines;
}

/// The data rows of a reviewed table beside the generator ("#" lines are comments).
std::vector<std::vector<std::string>> readTable(const std::string &file)
{
    std::ifstream in(std::string(QUILLORA_NAMELIST_TABLES_DIR) + "/" + file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::vector<std::vector<std::string>> rows;
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text.starts_with('#'))
            continue;
        std::vector<std::string> row;
        for (const std::string_view field : split(text, '\t'))
            row.emplace_back(field);
        row.resize(5);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool isRuleTag(std::string_view tag)
{
    return tag.starts_with("rule:");
}

/// The name whose form a line borrows ("via Elizabeth", "spelling of Catherine"), or the
/// line's own English name.
std::string formOwner(const Line &line)
{
    for (const std::string_view prefix : {"via ", "spelling of "})
        if (line.note.starts_with(prefix))
            return line.note.substr(prefix.size());
    return line.english;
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

TEST(NameListContent, EveryHawaiianFormIsHawaiian)
{
    std::size_t bad = 0;
    for (const Line &line : listLines()) {
        // The Hawaiian Bible keeps the s of Iesū; every other form uses Hawaiian letters.
        if (line.english == "Jesus" && line.hawaiian == "Iesu")
            continue;
        const std::string problem = hawaiianProblem(line.hawaiian);
        if (!problem.empty() && ++bad <= 20)
            ADD_FAILURE() << line.english << " -> \"" << line.hawaiian << "\": " << problem;
    }
    EXPECT_EQ(bad, 0u);
}

TEST(NameListContent, PhonotacticCheckRejectsNonHawaiianForms)
{
    // The check above is only as good as this function: it must catch each kind of fault.
    // clang-format off
    const std::pair<std::string_view, bool> cases[] = {
        {"Kawika", true},     {"Keoni Ana", true},  {"Mele-Ana", true},   {"Ioane", true},
        {"Kawikat", false},   {"Lopaka ", false},   {"Keoni  Ana", false}, {"Kristina", false},
        {"kawika", false},    {"KaWika", false},    {"Wulia", false},      {"Makalka", false},
        {"Ka\xCA\xBB" "u", false}, {"Mal\xC4\xAB" "a", false}, {"", false}, {"Ana-", false},
    };
    // clang-format on
    for (const auto &[form, valid] : cases)
        EXPECT_EQ(hawaiianProblem(form).empty(), valid) << '"' << form << '"';
}

TEST(NameListContent, HawaiianNamesAreOfferedAsThemselvesFirstAndNotReRendered)
{
    std::map<std::string, std::vector<const Line *>> byName;
    for (const Line &line : listLines())
        byName[line.english].push_back(&line);
    std::size_t hawaiianNames = 0;
    for (const auto &[english, lines] : byName) {
        const bool hawaiian = std::any_of(
            lines.begin(), lines.end(), [](const Line *l) { return l->tag == "haw:name"; });
        if (!hawaiian)
            continue;
        ++hawaiianNames;
        EXPECT_EQ(lines.front()->tag, "haw:name") << english << ": not offered first";
        EXPECT_EQ(lines.front()->hawaiian, english) << english << ": not offered as itself";
        for (const Line *l : lines)
            EXPECT_FALSE(isRuleTag(l->tag)) << english << " re-rendered as " << l->hawaiian;
    }
    EXPECT_GT(hawaiianNames, 100u);
    for (const std::string_view name : {"Kai", "Malia", "Kalani", "Leilani", "Keoni", "Keanu",
             "Noelani", "Maile", "Kalei", "Koa", "Makai", "Kainoa"}) {
        const auto it = byName.find(std::string(name));
        ASSERT_NE(it, byName.end()) << name << " has no line";
        EXPECT_EQ(it->second.front()->tag, "haw:name") << name;
    }
}

TEST(NameListContent, NoFormIsAScreenedWord)
{
    std::map<std::string, std::set<std::string>> allowed; // screened word -> names allowed
    std::vector<std::string> fragments;
    for (const std::vector<std::string> &row : readTable("screen.tsv")) {
        if (row[1] == "unsure")
            continue;
        if (row[0].starts_with('~')) {
            fragments.push_back(row[0].substr(1));
            continue;
        }
        std::set<std::string> &names = allowed[row[0]];
        std::string name;
        std::istringstream allow(row[4]);
        while (std::getline(allow, name, ','))
            names.insert(name.substr(name.find_first_not_of(' ')));
    }
    ASSERT_GT(allowed.size(), 100u) << "screen.tsv looks empty";

    for (const Line &line : listLines()) {
        std::string form = lowered(line.hawaiian);
        std::replace(form.begin(), form.end(), '-', ' ');
        for (const std::string &fragment : fragments)
            EXPECT_EQ(form.find(fragment), std::string::npos)
                << line.english << " -> " << line.hawaiian << " contains " << fragment;
        for (const std::string_view word : split(form, ' ')) {
            const auto it = allowed.find(std::string(word));
            if (it == allowed.end())
                continue;
            EXPECT_FALSE(isRuleTag(line.tag)) << line.english << " -> " << line.hawaiian;
            EXPECT_TRUE(it->second.contains(line.english) || it->second.contains(formOwner(line)))
                << line.english << " -> " << line.hawaiian << " is screened and not allowed";
        }
    }
}

TEST(NameListContent, NoRuleFormIsAnotherNamesEstablishedForm)
{
    std::map<std::string, std::set<std::string>> owners; // established form -> its names
    for (const Line &line : listLines())
        if (!isRuleTag(line.tag))
            owners[lowered(line.hawaiian)].insert(line.english);
    for (const Line &line : listLines()) {
        if (!isRuleTag(line.tag))
            continue;
        const auto it = owners.find(lowered(line.hawaiian));
        EXPECT_TRUE(it == owners.end() || it->second.contains(line.english))
            << line.english << " -> " << line.hawaiian << " is the established form of "
            << *it->second.begin();
    }
}

TEST(NameListContent, NoRuleFormRespellsOrDoublesItsWay)
{
    // A rule form is not a screened word or another name's form respelled with ei for e or ou
    // for o (Taylor: Keila for kela), does not say two syllables twice (Jensen: Kenakena) and
    // does not end in the nursery word kaka (Beauregard: Polekaka).
    std::set<std::string> avoided; // screened words and established forms
    for (const std::vector<std::string> &row : readTable("screen.tsv"))
        if (row[1] != "unsure" && !row[0].starts_with('~'))
            avoided.insert(row[0]);
    for (const Line &line : listLines())
        if (!isRuleTag(line.tag))
            avoided.insert(lowered(line.hawaiian));

    // The form read with e for ei and o for ou.
    const auto plainVowels = [](std::string_view form) {
        std::string out;
        for (std::size_t i = 0; i < form.size(); ++i) {
            out += form[i];
            if ((form[i] == 'e' && i + 1 < form.size() && form[i + 1] == 'i')
                || (form[i] == 'o' && i + 1 < form.size() && form[i + 1] == 'u'))
                ++i;
        }
        return out;
    };
    // Two syllables said twice in a row (Kenakena): a stretch of [C]VCV followed by itself.
    const auto saysTwoSyllablesTwice = [](std::string_view form) {
        for (std::size_t start = 0; start < form.size(); ++start) {
            for (const std::size_t length : {std::size_t{3}, std::size_t{4}}) {
                if (start + 2 * length > form.size())
                    continue;
                const std::string_view unit = form.substr(start, length);
                const std::size_t vowelAt = length - 3; // after the optional consonant
                const bool shaped = (length == 3 || isConsonant(unit[0])) && isVowel(unit[vowelAt])
                    && isConsonant(unit[vowelAt + 1]) && isVowel(unit[vowelAt + 2]);
                if (shaped && form.substr(start + length, length) == unit)
                    return true;
            }
        }
        return false;
    };
    for (const Line &line : listLines()) {
        if (!isRuleTag(line.tag))
            continue;
        const std::string form = lowered(line.hawaiian);
        const std::string plain = plainVowels(form);
        // a reviewed reading says ei as two vowels (Keiko is ke-i-ko), so it respells nothing
        EXPECT_FALSE(line.tag != "rule:reviewed" && plain != form && avoided.contains(plain))
            << line.english << " -> " << line.hawaiian << " respells " << plain;
        EXPECT_FALSE(form.ends_with("kaka")) << line.english << " -> " << line.hawaiian;
        EXPECT_FALSE(saysTwoSyllablesTwice(form))
            << line.english << " -> " << line.hawaiian << " says two syllables twice";
    }
}

TEST(NameListContent, EveryFrequentNameHasALine)
{
    std::set<std::string> present;
    for (const Line &line : listLines())
        present.insert(line.english);
    std::set<std::string> exempt;
    for (const std::vector<std::string> &row : readTable("top-names-without-form.tsv"))
        exempt.insert(row[0]);
    const std::vector<std::vector<std::string>> top = readTable("top-names-2020-2024.txt");
    ASSERT_EQ(top.size(), 200u);
    for (const std::vector<std::string> &row : top)
        EXPECT_TRUE(present.contains(row[0]) || exempt.contains(row[0]))
            << row[0] << " has no line";
    for (const std::string &name : exempt)
        EXPECT_FALSE(present.contains(name)) << name << " has a line now; drop its exemption";
}

TEST(NameListContent, WellKnownPairsArePresent)
{
    // English, Hawaiian, provenance, note, modern ("*" matches anything)
    // clang-format off
    const Line lines[] = {
        {"Michael", "Mikala", "trad:usage", "", ""},
        {"David", "Kawika", "trad:bible", "*", "K\xC4\x81wika"},
        {"John", "Keoni", "trad:usage", "", ""},
        {"John", "Ioane", "trad:bible", "", ""},
        {"Mary", "Malia", "trad:bible", "", ""},
        {"Robert", "Lopaka", "trad:usage", "", ""},
        {"James", "Kimo", "trad:usage", "", ""},
        {"William", "Wiliama", "trad:usage", "", ""},
        {"Peter", "Pekelo", "trad:bible", "*", ""},
        {"Joseph", "Iokepa", "trad:bible", "*", ""},
        {"Samuel", "Kamuela", "trad:bible", "", ""},
        {"Margaret", "Makaleka", "trad:usage", "", ""},
        {"Katherine", "Kakalina", "trad:usage", "", ""},
        {"Christopher", "Kilikikopa", "trad:usage", "", ""},
        {"Frank", "Palani", "trad:usage", "", ""},
        {"Christina", "Kilikina", "trad:usage", "", ""},
        {"Walter", "Walaka", "trad:usage", "", ""},
        {"Albert", "Alapaki", "trad:usage", "*", "\xCA\xBB" "Alapaki"},
        // the curated fixes
        {"Jesus", "Iesu", "trad:bible", "", "Ies\xC5\xAB"},
        {"Bartholomew", "Palekolomaio", "trad:bible", "Hawaiian Bible: Baretolomaio", ""},
        {"Julia", "Iulia", "trad:bible", "", ""},
        {"Raphael", "Lapaela", "trad:usage", "source kind not recorded", ""},
        {"Joe", "Iokepa", "trad:bible", "via Joseph", ""},
        {"Hope", "Manaolana", "trad:meaning", "meaning: hope", "Mana\xCA\xBBolana"},
        {"Joy", "Hauoli", "trad:meaning", "meaning: joy", "Hau\xCA\xBBoli"},
        {"Pearl", "Momi", "trad:meaning", "meaning: pearl", ""},
        {"Jasmine", "Pikake", "trad:meaning", "meaning: jasmine", "P\xC4\xAB" "kake"},
        {"Betty", "Elikapeka", "trad:bible", "via Elizabeth", ""},
        // frequent names that take the form of the name they come from, and spellings
        {"Liam", "Wiliama", "trad:usage", "via William", ""},
        {"Mateo", "Makaio", "trad:bible", "via Matthew", ""},
        {"Ian", "Keoni", "trad:usage", "via John", ""},
        {"Catharine", "Kakalina", "trad:usage", "spelling of Catherine", ""},
        {"Johnathon", "Ionakana", "trad:bible", "spelling of Jonathan", ""},
        {"Rebeca", "Lepeka", "trad:bible", "spelling of Rebecca", ""},
        {"Racheal", "Lahela", "trad:bible", "spelling of Rachel", ""},
        {"Jhon", "Keoni", "trad:usage", "spelling of John", ""},
        {"Sadie", "Kala", "trad:bible", "via Sarah", ""},
        // rule forms that follow the spelling where a machine reading did not
        {"Tameka", "Kameka", "rule:spell", "", ""},
        {"Breeana", "Piliana", "rule:espeak", "", ""},
        {"Samual", "Kamuela", "trad:bible", "spelling of Samuel", ""},
        // Spanish readings
        {"Juan", "Huana", "rule:es", "", ""},
        {"Eriberto", "Elipeleko", "rule:es", "", ""},
        {"Jose", "Hoke", "trad:usage", "", ""},
        {"Joaquin", "Hoakina", "rule:es", "", ""},
        // reviewed readings: a respelling read as the name it spells, a name of another
        // language as its bearers say it, a Japanese name in its own letters
        {"Kaileigh", "Keli", "rule:reviewed", "", ""},
        {"Amaia", "Amaia", "rule:reviewed", "", ""},
        {"Keiko", "Keiko", "rule:reviewed", "", ""},
        {"Anaiyah", "Anaia", "rule:reviewed", "", ""},
        {"Moshe", "Moke", "trad:bible", "via Moses", ""},
        // the vowel before an r that opens a syllable is the spelled one; oe said ee is i, ea
        // said as in "cat" a, au said oo u, the French oi wa; the ee of -eed is i; a Spanish
        // name the review found read the English way
        {"Kameron", "Kamelona", "rule:espeak", "", ""},
        {"Frederick", "Pelekelika", "rule:pron", "", ""},
        {"Phoenix", "Pinika", "rule:pron", "", ""},
        {"Roseanne", "Lokana", "rule:pron", "", ""},
        {"Beauty", "Piuki", "rule:pron", "", ""},
        {"Benoit", "Penawa", "rule:espeak", "", ""},
        {"Reed", "Lika", "rule:pron", "", ""},
        {"Fortino", "Polokino", "rule:es", "", ""},
    };
    // clang-format on
    const std::vector<Line> &all = listLines();
    for (const Line &want : lines) {
        const bool found = std::any_of(all.begin(), all.end(), [&](const Line &l) {
            return l.english == want.english && l.hawaiian == want.hawaiian && l.tag == want.tag
                && (want.note == "*" || l.note == want.note) && l.modern == want.modern;
        });
        EXPECT_TRUE(found) << want.english << " -> " << want.hawaiian << " " << want.tag << " \""
                           << want.note << "\" \"" << want.modern << '"';
    }
}

TEST(NameListContent, FaultyFormsAreGone)
{
    // Forms that were once offered and are wrong: a surname or dated reading (Isla, Mila),
    // another name's form (John -> Iona is Jonah's), a screened word, a vowel heard instead of
    // spelled (Lapaka), a patched last vowel (Kake), an English reading of a Spanish name.
    // clang-format off
    const std::pair<std::string_view, std::string_view> gone[] = {
        {"Jesus", "Ieku"},   {"Julia", "Kulia"},   {"Rhoda", "Loka"},    {"Joe", "Keo"},
        {"Isla", "Ila"},     {"Mila", "Maila"},    {"John", "Iona"},     {"Jackson", "Iakona"},
        {"Ava", "Ewa"},      {"Harper", "Hapa"},   {"Julie", "Kuli"},    {"Cecil", "Kikala"},
        {"Robert", "Lapaka"}, {"Carter", "Kake"},  {"Scott", "Kake"},    {"Carter", "Kaka"},
        {"Juan", "Wana"},    {"Fernando", "Panano"}, {"Leilani", "Lelani"}, {"Keoni", "Kioni"},
        {"Jake", "Iake"},    {"Jenna", "Iena"},    {"Bree", "Pele"},     {"Arthur", "Akua"},
        // a vowel respelled ei or ou to pass the checks, a cluster split to dodge a clash
        {"Klay", "Kelei"},   {"De", "Kei"},        {"Gino", "Kinou"},    {"Darrow", "Kalou"},
        {"Saint", "Keina"},  {"Taylor", "Keila"},  {"Christin", "Kilikikina"},
        // machine readings that do not fit the spelling, a Hawaiian name read the English way
        {"Emerie", "Emalai"}, {"Marye", "Malai"},  {"Ryu", "Laiu"},      {"Zhuri", "Kiuli"},
        {"Ahuva", "Ahiuwa"}, {"Neveah", "Newi"},   {"Tameka", "Kemaka"}, {"Kaci", "Kakai"},
        {"Jaelynn", "Ielina"}, {"Charlize", "Kalaiki"}, {"Leilany", "Lelani"},
        {"Meilani", "Melani"}, {"Danial", "Keniala"}, {"Hugo", "Hiuko"},
        {"Lilibeth", "Lilaipeka"}, {"Rosine", "Lokaina"}, {"Jadiel", "Kekila"},
        {"Deshaun", "Kekahauna"}, {"Freeda", "Peleka"}, {"Babyboy", "Pepipoi"},
        // a syllable lost or doubled, an unfortunate word
        {"Durwood", "Kuka"}, {"Jensen", "Kenakena"}, {"Natasha", "Nakaka"}, {"Henna", "Hena"},
        // a short name read as its initials (Ai as "A.I.")
        {"Ai", "Eai"},       {"Sai", "Ekeai"},
        // ie between consonants read as "eye-uh", a Japanese name read the English way, the
        // vowel of ae heard as a
        {"Kieth", "Kaieka"}, {"Aiko", "Eko"},      {"Baer", "Pa"},
        // the -aden names read with a short a, -aiden with "eye"
        {"Jaden", "Kakena"}, {"Caden", "Kakena"},  {"Kaiden", "Kaikena"}, {"Ayden", "Aikena"},
        {"Jadyn", "Kakina"}, {"Bradon", "Palakona"},
        // ou read as in "out", a surname's reading, a sounded final e lost, j in -nja, a short a
        // in -acee
        {"Louetta", "Laueka"}, {"Yousuf", "Iaukupa"}, {"Yousif", "Iaukipa"}, {"Delise", "Kelaiki"},
        {"Devonte", "Kewona"}, {"Tonja", "Konaka"},  {"Kacee", "Kaki"},    {"Staci", "Kaki"},
        // the Italian gi read with its i
        {"Giada", "Kaiaka"},   {"Giulio", "Kiulio"}, {"Giovanny", "Kiowani"},
        // Nevaeh read "nev-ee", Tyshawn "tish-awn", Frieda "free-eh-da"
        {"Nevaeh", "Newi"},    {"Tyshawn", "Kikana"}, {"Frieda", "Pilieka"},
        // an r-coloured vowel before r written a, a respelling read apart from its name, an
        // English reading of another language's name, a loaded word
        {"Teresa", "Kaleka"},  {"Kameron", "Kamalona"}, {"Erynn", "Alina"}, {"Kaileigh", "Kaili"},
        {"Ayva", "Aiwa"},      {"Breanna", "Pilina"}, {"Amaia", "Amea"},    {"Trine", "Kalaina"},
        {"Keiko", "Keko"},     {"Danae", "Kane"},     {"Janay", "Kane"},    {"Eiden", "Aikena"},
        {"Jeanpaul", "Kinapaula"}, {"Jeanpierre", "Kenapiea"}, {"Sharline", "Kalaina"},
        {"Reed", "Leka"},      {"Fortino", "Pokino"}, {"Macon", "Makona"},
    };
    // clang-format on
    for (const Line &line : listLines())
        for (const auto &[english, hawaiian] : gone)
            EXPECT_FALSE(line.english == english && line.hawaiian == hawaiian)
                << english << " -> " << hawaiian;
}

} // namespace
