"""The schema of every input table: the committed ones load, and a bad line
stops the generator with its file and line."""

import tempfile
import unittest
from pathlib import Path

import inputs
import tables
from tables import TableError

HERE = Path(__file__).resolve().parents[1]

CURATED = "Ann\tAna\ttrad:bible\t\t\n"
RELATED_CURATED = [tables.Curated(1, "Ann", "Ana", "trad:bible", "", ""),
                   tables.Curated(2, "Ann", "Ane", "trad:usage", "", "")]


def load_related(path: Path) -> object:
    return tables.load_related(path, RELATED_CURATED)


# (loader, file name, a good row, a bad row, what the error says)
BAD_LINES = [
    (tables.load_curated, "curated.tsv", CURATED, "Ann\tAna\ttrad:bibel\n", "unknown tag"),
    (tables.load_curated, "curated.tsv", CURATED, "ann\tAna\ttrad:bible\n", "odd English name"),
    (tables.load_curated, "curated.tsv", CURATED, "Ann\tAnat\ttrad:bible\n", "not Hawaiian"),
    (tables.load_curated, "curated.tsv", CURATED, "Ann\tAna\ttrad:bible\t\tAnā\t\n", "fields"),
    (tables.load_curated, "curated.tsv", CURATED, "Ann\tAna\ttrad:bible\t\tĀnaka\n",
     "does not spell"),
    (load_related, "related.tsv", "Anne\tAnn\tspelling\n", "Annie\tAnn\tnickname\n",
     "relation must be"),
    # a source without curated forms lends its line whole, never chosen forms
    (load_related, "related.tsv", "Layla\tLeila\tspelling\n", "Annie\tAnna\tvia\tAna\n",
     "no curated form"),
    (load_related, "related.tsv", "Sione\tAnn\tvia\t\tTongan form of Ann\n",
     "Annie\tAnn\tvia\t\tnickname\n", "which form of Ann"),
    (load_related, "related.tsv", "Anne\tAnn\tspelling\tAna\n", "Annie\tAnn\tvia\tAna Anea\n",
     "no form Anea"),
    (tables.load_hawaiian_names, "hawaiian-names.tsv", "Kai\thaw\t\t\n", "Koa\tyes\t\t\n",
     "verdict"),
    (tables.load_hawaiian_names, "hawaiian-names.tsv", "Kai\thaw\t\t\n", "Kaʻu\thaw\t\t\n",
     "not Hawaiian"),
    # every name that is not Hawaiian says whether it is offered as itself
    (tables.load_hawaiian_names, "hawaiian-names.tsv", "Leila\tnot:other\t\t\tyes: said LAY-la\n",
     "Lane\tnot:english\t\t\t\n", "as itself"),
    (tables.load_hawaiian_names, "hawaiian-names.tsv", "Lee\tnot:english\t\t\tno: said LEE\n",
     "Lane\tnot:english\t\t\tno\n", "as itself"),
    (tables.load_hawaiian_names, "hawaiian-names.tsv", "Kai\thaw\t\t\n", "Koa\thaw\t\t\tyes\n",
     "always offered as itself"),
    (tables.load_shared, "shared-forms.tsv", "Ty\tKai\tsaid TIE\n", "Tate\tSeth\n", "fields"),
    (tables.load_shared, "shared-forms.tsv", "Ty\tKai\tsaid TIE\n", "Ty\tKai\tagain\n",
     "repeated"),
    (tables.load_word_forms, "word-forms.tsv", "Kayla\tKela\tkeep\twhy\n",
     "Cora\tKola\tdrop\twhy\n", "decision"),
    (tables.load_word_forms, "word-forms.tsv", "Kayla\tKela\tkeep\twhy\n",
     "Cora\tKora\tavoid\twhy\n", "not Hawaiian"),
    (tables.load_romance, "romance.tsv", "Juan\tes\n", "Giulia\tit\n", "es or pt"),
    (tables.load_reviewed_readings, "readings.tsv", "Amir\tAH M IY R\twhy\n",
     "Nasir\tN AA S IY RR\twhy\n", "ARPAbet"),
    (tables.load_reviewed_readings, "readings.tsv", "Amir\tAH M IY R\twhy\n",
     "Nasir\tN AA1 S IY R\twhy\n", "ARPAbet"),
    (tables.load_reviewed_readings, "readings.tsv", "Amir\tAH M IY R\twhy\n",
     "Nasir\tK AE T\twhy\n", "does not fit"),
    (tables.load_reviewed_readings, "readings.tsv", "Amir\tAH M IY R\twhy\n",
     "Amir\tAA M IY R\twhy\n", "repeated"),
    (tables.load_screen, "screen.tsv", "kola\tsexual\terect (kola)\tkola\t\n",
     "kula\trude\tschool (kula)\tkula\t\n", "category"),
    (tables.load_screen, "screen.tsv", "kola\tsexual\terect (kola)\tkola\t\n",
     "kuʻi\tother\tto punch\t\t\n", "plain Hawaiian word"),
    (tables.load_screen, "screen.tsv", "kola\tsexual\terect (kola)\tkola\t\n",
     "aka\tgrammar\tbut (akā)\takā\tAdah; Dan\n", "odd English name"),
    (tables.load_top_names, "top-names-2020-2024.txt", "Liam\n", "noah\n", "odd English name"),
    (tables.load_top_without_form, "top-names-without-form.tsv", "Isla\twhy\n", "Maya\n",
     "fields"),
    (inputs.load_espeak_cache, "espeak-cache.tsv", "en-us\tann\tlisted\tˈæ_n\n",
     "en-gb\tann\tlisted\tˈæ_n\n", "voice"),
]


class BadLines(unittest.TestCase):
    def test_a_bad_line_is_named_by_file_and_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            for load, name, good, bad, says in BAD_LINES:
                with self.subTest(table=name, line=bad):
                    path = Path(tmp) / name
                    path.write_text("# a comment\n" + good, encoding="utf-8")
                    load(path)
                    path.write_text("# a comment\n" + good + bad, encoding="utf-8")
                    with self.assertRaises(TableError) as caught:
                        load(path)
                    self.assertRegex(str(caught.exception), rf"^{name}:3: .*{says}")

    def test_births_name_the_bad_line_and_a_stale_file(self):
        header = f"# names given at least {inputs.SSA_MIN_BIRTHS} times in all years\n"
        ann = "ann\t100\t10\t1\n"
        cases = [(header + ann + "bob\tmany\t2\t1\n", "ssa-births.tsv:3: "),
                 (header + ann + ann, "ssa-births.tsv:3: "),
                 (header + ann + "bob\t100\t1\n", "ssa-births.tsv:3: .*three counts"),
                 ("# names given at least 1000 times in all years\n" + ann,
                  "refresh the inputs")]
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "ssa-births.tsv"
            for text, says in cases:
                with self.subTest(text=text):
                    path.write_text(text, encoding="utf-8")
                    with self.assertRaisesRegex(TableError, says):
                        inputs.load_births(path)


class CommittedTables(unittest.TestCase):
    def test_every_table_and_input_loads(self):
        curated = tables.load_curated(HERE / "curated.tsv")
        self.assertTrue(tables.load_related(HERE / "related.tsv", curated))
        self.assertTrue(tables.load_hawaiian_names(HERE / "hawaiian-names.tsv").names)
        self.assertTrue(tables.load_romance(HERE / "romance.tsv"))
        self.assertTrue(tables.load_reviewed_readings(HERE / "readings.tsv"))
        self.assertTrue(tables.load_screen(HERE / "screen.tsv").words)
        self.assertEqual(len(tables.load_top_names(HERE / "top-names-2000-2024.txt")), 1000)
        self.assertEqual(len(tables.load_top_names(HERE / "top-names-2020-2024.txt")), 200)
        self.assertTrue(tables.load_word_forms(HERE / "word-forms.tsv"))
        self.assertTrue(tables.load_shared(HERE / "shared-forms.tsv"))
        self.assertTrue(tables.load_top_without_form(HERE / "top-names-without-form.tsv"))
        births = inputs.load_births(inputs.INPUTS / "ssa-births.tsv")
        cmu = inputs.load_cmudict(inputs.INPUTS / "cmudict-names.txt")
        self.assertLessEqual(set(cmu), set(births.total))
        self.assertTrue(inputs.load_espeak_cache(inputs.INPUTS / "espeak-cache.tsv"))


class ScreenAndGlossary(unittest.TestCase):
    def test_every_screened_word_is_a_sure_word_of_the_glossary(self):
        # the program tells the user what a kept word means from the glossary, and the
        # screen holds only words whose meaning is sure
        glossary = HERE.parents[1] / "resources" / "glossary.tsv"
        sure = {fields[0] for _, fields in tables.read_rows(glossary, 5, 5)
                if fields[4] == "sure"}
        screen = tables.load_screen(HERE / "screen.tsv")
        missing = sorted(w for w in [*screen.words, *screen.fragments] if w not in sure)
        self.assertEqual(missing, [])


if __name__ == "__main__":
    unittest.main()
