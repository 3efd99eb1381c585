"""Checks of the committed list, resources/namelist.txt, against the rules it
is made by: what a reviewer of the list would look for first."""

import re
import unittest
from pathlib import Path

import hawaiian
import tables

HERE = Path(__file__).resolve().parents[1]
LIST = HERE.parents[1] / "resources" / "namelist.txt"


class Line:
    def __init__(self, text: str) -> None:
        self.english, self.hawaiian, self.tag, self.note, self.modern = text.split("\t")

    @property
    def by_rule(self) -> bool:
        return self.tag.startswith("rule:")

    @property
    def form_owner(self) -> str:
        """The name whose form the line borrows ("via Elizabeth", "Tongan form
        of David"), or its own."""
        m = re.fullmatch(r"(?:via|spelling of|.* form of) ([A-Z][a-z]+)", self.note)
        return m.group(1) if m else self.english

    @property
    def itself(self) -> bool:
        """The name offered as itself, as it is given in Hawaii."""
        return self.tag == "rule:spell" and self.hawaiian == self.english


def read_list() -> list[Line]:
    return [Line(t) for t in LIST.read_text(encoding="utf-8").split("\n")]


class TheList(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lines = read_list()
        cls.by_name = {}
        for line in cls.lines:
            cls.by_name.setdefault(line.english, []).append(line)
        cls.established = {}
        for line in cls.lines:
            if not line.by_rule:
                cls.established.setdefault(line.hawaiian.lower(), set()).add(line.english)
        cls.screen = tables.load_screen(HERE / "screen.tsv")
        cls.kept = {(w.english, w.form) for w in tables.load_word_forms(HERE / "word-forms.tsv")
                    if w.decision == "keep"}

    def test_every_form_is_hawaiian_and_its_modern_spelling_spells_it(self):
        bad = [(x.english, x.hawaiian, p) for x in self.lines
               if (p := tables.form_problem(x.hawaiian, x.modern))]
        self.assertEqual(bad, [])

    def test_hawaiian_names_come_first_as_themselves_and_are_not_re_rendered(self):
        hawaiian_names = [n for n, lines in self.by_name.items()
                          if any(x.tag == "haw:name" for x in lines)]
        self.assertGreater(len(hawaiian_names), 100)
        for name in hawaiian_names:
            lines = self.by_name[name]
            with self.subTest(name=name):
                self.assertEqual((lines[0].tag, lines[0].hawaiian), ("haw:name", name))
                self.assertFalse(any(x.by_rule for x in lines))
        for name in ("Kai", "Malia", "Kalani", "Leilani", "Keoni", "Keanu", "Noelani", "Maile",
                     "Kalei", "Koa", "Makai", "Kainoa"):
            self.assertEqual(self.by_name[name][0].tag, "haw:name", name)

    def test_no_form_is_a_screened_word_unless_decided_for_its_name(self):
        # the screen allows an established form; word-forms.tsv keeps a word for a name
        for x in self.lines:
            word = self.screen.hit(x.hawaiian)
            if word and (x.english, x.hawaiian) not in self.kept:
                with self.subTest(line=(x.english, x.hawaiian)):
                    self.assertFalse(x.by_rule or word.startswith("~"))
                    self.assertTrue(self.screen.allows(word, x.english, x.form_owner))

    def test_no_rule_form_is_another_names_established_form_unless_it_says_so(self):
        for x in self.lines:
            owners = self.established.get(x.hawaiian.lower(), {x.english})
            if x.by_rule and x.english not in owners and not x.itself:
                with self.subTest(line=(x.english, x.hawaiian)):
                    self.assertRegex(x.note, r"^same form as ")
                    self.assertIn(x.note.removeprefix("same form as "), owners)

    def test_no_rule_form_respells_an_avoided_word_stutters_or_ends_in_kaka(self):
        for x in self.lines:
            if not x.by_rule or x.itself:
                continue
            low, plain = x.hawaiian.lower(), hawaiian.plain_vowels(x.hawaiian)
            with self.subTest(line=(x.english, x.hawaiian)):
                # a reviewed reading says ei as two vowels (Keiko is ke-i-ko)
                if x.tag != "rule:reviewed" and plain != low:
                    self.assertFalse(self.screen.hit(plain) or plain in self.established)
                self.assertFalse(low.endswith("kaka"))
                self.assertFalse(hawaiian.stutters(x.hawaiian))

    def test_every_frequent_name_has_a_line_or_a_reason(self):
        top = tables.load_top_lists(HERE)
        self.assertEqual(len(top), len(set(top)))
        self.assertGreaterEqual(len(top), 1000)
        exempt = tables.load_top_without_form(HERE / "top-names-without-form.tsv")
        self.assertEqual([n for n in top if n not in self.by_name and n not in exempt], [])
        self.assertEqual([n for n in exempt if n in self.by_name], [], "exemptions no longer needed")

    def test_well_known_pairs(self):
        # English, Hawaiian, provenance, note, modern ("*": any note)
        pairs = [
            ("Michael", "Mikala", "trad:usage", "", ""),
            ("David", "Kawika", "trad:bible", "*", "Kāwika"),
            ("John", "Keoni", "trad:usage", "", ""), ("John", "Ioane", "trad:bible", "", ""),
            ("Mary", "Malia", "trad:bible", "", ""), ("Robert", "Lopaka", "trad:usage", "", ""),
            ("James", "Kimo", "trad:usage", "", ""), ("William", "Wiliama", "trad:usage", "", ""),
            ("Peter", "Pekelo", "trad:bible", "*", ""), ("Joseph", "Iokepa", "trad:bible", "*", ""),
            ("Samuel", "Kamuela", "trad:bible", "", ""),
            ("Margaret", "Makaleka", "trad:usage", "", ""),
            ("Katherine", "Kakalina", "trad:usage", "", ""),
            ("Christopher", "Kilikikopa", "trad:usage", "", ""),
            ("Frank", "Palani", "trad:usage", "", ""),
            ("Christina", "Kilikina", "trad:usage", "", ""),
            ("Walter", "Walaka", "trad:usage", "", ""),
            ("Albert", "Alapaki", "trad:usage", "*", "ʻAlapaki"),
            # the curated fixes
            ("Jesus", "Iesu", "trad:bible", "", "Iesū"),
            ("Bartholomew", "Palekolomaio", "trad:bible", "Hawaiian Bible: Baretolomaio", ""),
            ("Julia", "Iulia", "trad:bible", "", ""),
            ("Raphael", "Lapaela", "trad:usage", "source kind not recorded", ""),
            ("Joe", "Iokepa", "trad:bible", "via Joseph", ""),
            ("Hope", "Manaolana", "trad:meaning", "meaning: hope", "Manaʻolana"),
            ("Joy", "Hauoli", "trad:meaning", "meaning: joy", "Hauʻoli"),
            ("Pearl", "Momi", "trad:meaning", "meaning: pearl", ""),
            ("Jasmine", "Pikake", "trad:meaning", "meaning: jasmine", "Pīkake"),
            ("Betty", "Elikapeka", "trad:bible", "via Elizabeth", ""),
            # frequent names that take the form of the name they come from, and spellings
            ("Liam", "Wiliama", "trad:usage", "via William", ""),
            ("Mateo", "Makaio", "trad:bible", "via Matthew", ""),
            ("Ian", "Keoni", "trad:usage", "via John", ""),
            ("Catharine", "Kakalina", "trad:usage", "spelling of Catherine", ""),
            ("Johnathon", "Ionakana", "trad:bible", "spelling of Jonathan", ""),
            ("Rebeca", "Lepeka", "trad:bible", "spelling of Rebecca", ""),
            ("Racheal", "Lahela", "trad:bible", "spelling of Rachel", ""),
            ("Jhon", "Keoni", "trad:usage", "spelling of John", ""),
            ("Sadie", "Kala", "trad:bible", "via Sarah", ""),
            ("Samual", "Kamuela", "trad:bible", "spelling of Samuel", ""),
            ("Moshe", "Moke", "trad:bible", "via Moses", ""),
            ("Sean", "Keoni", "trad:usage", "via John", ""),
            ("Daniela", "Kaniela", "trad:bible", "via Daniel", ""),
            ("Natasha", "Nakalia", "rule:es", "via Natalia", ""),
            # rule forms that follow the spelling where a machine reading did not
            ("Tameka", "Kameka", "rule:spell", "", ""),
            ("Breeana", "Piliana", "rule:espeak", "", ""),
            # Spanish readings
            ("Juan", "Huana", "rule:es", "", ""), ("Eriberto", "Elipeleko", "rule:es", "", ""),
            ("Jose", "Hoke", "trad:usage", "", ""), ("Joaquin", "Hoakina", "rule:es", "", ""),
            ("Fortino", "Polokino", "rule:es", "", ""),
            # reviewed readings: a respelling read as the name it spells, a name of another
            # language as its bearers say it, a Japanese name in its own letters
            ("Kaileigh", "Keli", "rule:reviewed", "", ""),
            ("Amaia", "Amaia", "rule:reviewed", "", ""),
            ("Keiko", "Keiko", "rule:reviewed", "", ""),
            ("Anaiyah", "Anaia", "rule:reviewed", "", ""),
            # the vowel before an r that opens a syllable is the spelled one; oe said ee is
            # i, ea said as in "cat" a, au said oo u, the French oi wa; the ee of -eed is i
            ("Kameron", "Kamelona", "rule:espeak", "", ""),
            ("Frederick", "Pelekelika", "rule:pron", "", ""),
            ("Phoenix", "Pinika", "rule:pron", "", ""), ("Roseanne", "Lokana", "rule:pron", "", ""),
            ("Beauty", "Piuki", "rule:pron", "", ""), ("Benoit", "Penawa", "rule:espeak", "", ""),
            ("Reed", "Lika", "rule:pron", "", ""),
            # established forms a check had lost or the list lacked
            ("Barbara", "Palapala", "trad:usage", "", ""),
            ("Damien", "Kamiano", "trad:historic", "Saint Damien of Molokaʻi", ""),
            ("Damian", "Kamiano", "trad:historic", "spelling of Damien", ""),
            ("Lincoln", "Linekona", "trad:usage", "*", ""),
            # Pacific Islander forms take the Hawaiian form of the name they are a form of
            ("Sione", "Keoni", "trad:usage", "Tongan form of John", ""),
            ("Siaosi", "Keoki", "trad:usage", "Tongan and Samoan form of George", ""),
            ("Tevita", "Kawika", "trad:bible", "Tongan form of David", "Kāwika"),
            ("Viliami", "Wiliama", "trad:usage", "Tongan form of William", ""),
            # a form shared with a name that sounds alike says so
            ("Aiden", "Ekena", "rule:pron", "same form as Eden", ""),
            ("Ty", "Kai", "rule:pron", "same form as Kai", ""),
        ]
        have = {(x.english, x.hawaiian, x.tag, x.modern): x.note for x in self.lines}
        for eng, haw, tag, note, modern in pairs:
            with self.subTest(pair=(eng, haw)):
                self.assertIn((eng, haw, tag, modern), have)
                if note != "*":
                    self.assertEqual(have[(eng, haw, tag, modern)], note)

    def test_names_given_in_hawaii_in_hawaiian_letters_come_first_as_themselves(self):
        # and are not re-rendered (Leila was Lila, Aila Ela, Kailee Keli); the forms of
        # the name they come from follow (Malakai: Malaki, Malachi's Bible form)
        for name in ("Leila", "Laila", "Aila", "Kailee", "Malakai", "Leia", "Kane", "Aiko"):
            lines = self.by_name[name]
            with self.subTest(name=name):
                self.assertTrue(lines[0].itself)
                self.assertEqual([x for x in lines[1:] if x.by_rule], [])
        self.assertEqual([x.hawaiian for x in self.by_name["Malakai"]], ["Malakai", "Malaki"])
        # another spelling of such a name takes its form (Layla was Lela)
        self.assertEqual((self.by_name["Layla"][0].hawaiian, self.by_name["Layla"][0].note),
                         ("Leila", "spelling of Leila"))

    def test_every_curated_form_is_in_the_list(self):
        # no check made for rule forms removes an established form (Barbara keeps
        # Palapala, which says two syllables twice; Catherine keeps Kakalina, a word)
        have = {(x.english, x.hawaiian, x.tag) for x in self.lines}
        missing = [(c.english, c.hawaiian) for c in tables.load_curated(HERE / "curated.tsv")
                   if (c.english, c.hawaiian, c.tag) not in have]
        self.assertEqual(missing, [])

    def test_a_names_own_form_comes_before_a_short_forms(self):
        # William: Wiliama, then Bill's Pila; a short form given in its own right says
        # its own sound before the form it borrows (Liam: Liama, then Wiliama)
        firsts = {"William": ["Wiliama", "Pila"], "Benjamin": ["Peniamina", "Peni"],
                  "Liam": ["Liama", "Wiliama"], "Lisa": ["Lika", "Elikapeka"],
                  "Ellie": ["Eli", "Helena"], "Gail": ["Kela", "Apikaila"]}
        for name, forms in firsts.items():
            with self.subTest(name=name):
                self.assertEqual([x.hawaiian for x in self.by_name[name]][:2], forms)

    def test_faulty_forms_are_gone(self):
        # Forms once offered and wrong: a surname or dated reading (Isla, Mila), another
        # name's form (John -> Iona is Jonah's), a screened word, a vowel heard instead of
        # spelled (Lapaka), a patched vowel (Kelei, Keila), a machine reading that does not
        # fit the spelling, a syllable lost or doubled, initials (Ai as "A.I."), the -aden
        # names read with a short a, ou read as in "out", a loaded word.
        gone = """Jesus Ieku, Julia Kulia, Rhoda Loka, Joe Keo, Isla Ila, Mila Maila, John Iona,
            Jackson Iakona, Harper Hapa, Julie Kuli, Cecil Kikala, Robert Lapaka,
            Carter Kake, Scott Kake, Carter Kaka, Juan Wana, Fernando Panano, Leilani Lelani,
            Keoni Kioni, Jake Iake, Jenna Iena, Bree Pele, Arthur Akua, Klay Kelei, De Kei,
            Gino Kinou, Darrow Kalou, Saint Keina, Taylor Keila, Christin Kilikikina,
            Emerie Emalai, Marye Malai, Ryu Laiu, Zhuri Kiuli, Ahuva Ahiuwa, Neveah Newi,
            Tameka Kemaka, Kaci Kakai, Jaelynn Ielina, Charlize Kalaiki, Leilany Lelani,
            Meilani Melani, Danial Keniala, Hugo Hiuko, Lilibeth Lilaipeka, Rosine Lokaina,
            Jadiel Kekila, Deshaun Kekahauna, Freeda Peleka, Babyboy Pepipoi, Durwood Kuka,
            Jensen Kenakena, Natasha Nakaka, Henna Hena, Ai Eai, Sai Ekeai, Kieth Kaieka,
            Aiko Eko, Baer Pa, Jaden Kakena, Caden Kakena, Kaiden Kaikena, Ayden Aikena,
            Jadyn Kakina, Bradon Palakona, Louetta Laueka, Yousuf Iaukupa, Yousif Iaukipa,
            Delise Kelaiki, Devonte Kewona, Tonja Konaka, Kacee Kaki, Staci Kaki, Giada Kaiaka,
            Giulio Kiulio, Giovanny Kiowani, Nevaeh Newi, Tyshawn Kikana, Frieda Pilieka,
            Teresa Kaleka, Kameron Kamalona, Erynn Alina, Kaileigh Kaili, Ayva Aiwa,
            Breanna Pilina, Amaia Amea, Trine Kalaina, Keiko Keko, Danae Kane, Janay Kane,
            Eiden Aikena, Jeanpaul Kinapaula, Jeanpierre Kenapiea, Sharline Kalaina, Reed Leka,
            Fortino Pokino, Macon Makona"""
        pairs = {tuple(p.split()) for p in gone.split(",")}
        self.assertEqual(sorted(pairs & {(x.english, x.hawaiian) for x in self.lines}), [])


if __name__ == "__main__":
    unittest.main()
