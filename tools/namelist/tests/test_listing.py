"""The list's own checks of the reviewed decisions: a decision the list does not
bear out stops the generator, so that stale rows do not pile up."""

import unittest

import checks
import listing
from listing import Line, NameList
from readings import Reading, Source
from tables import Screen, Shared, WordForm


def errors(lines: list[Line], shared: dict[str, Shared], words: list[WordForm]) -> list[str]:
    nl = NameList()
    for x in lines:
        nl.add(x)
    return listing.list_errors(nl, [], {}, set(), {}, checks.Exceptions.of(shared, words), words)


class Decisions(unittest.TestCase):
    def test_a_decision_the_list_does_not_bear_out_is_an_error(self):
        tessa = Line("Tessa", "Keka", "rule:pron", "same form as Seth")
        kayla = Line("Kayla", "Kela", "rule:pron")
        cases = [
            # (lines, shared, words, what the error says, or None)
            ([tessa], {"Tessa": Shared(3, "Seth", "why")}, [], None),
            ([], {"Tessa": Shared(3, "Seth", "why")}, [], "shared-forms.tsv:3: Tessa"),
            ([kayla], {}, [WordForm(4, "Kayla", "Kela", "keep", "why")], None),
            ([], {}, [WordForm(4, "Kayla", "Kela", "keep", "why")], "word-forms.tsv:4: Kayla lacks"),
            ([kayla], {}, [WordForm(5, "Kayla", "Kela", "avoid", "why")],
             "word-forms.tsv:5: Kayla has"),
        ]
        for lines, shared, words, says in cases:
            with self.subTest(says=says):
                found = errors(lines, shared, words)
                if says is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1)
                    self.assertTrue(found[0].startswith(says), found)


class Exceptions(unittest.TestCase):
    def test_a_decision_overrules_a_check_for_its_name_only(self):
        screen = Screen(words={"kela": "that"})
        owners = {"keka": {"Seth"}}
        ex = checks.Exceptions.of({"Tessa": Shared(1, "Seth", "why")},
                                  [WordForm(1, "Kayla", "Kela", "keep", "why"),
                                   WordForm(2, "Heber", "Hepa", "avoid", "why")])
        cases = [("Kayla", "Kela", None), ("Jayla", "Kela", checks.Fault.SCREENED),
                 ("Tessa", "Keka", None), ("Tate", "Keka", checks.Fault.CLASHES),
                 ("Heber", "Hepa", checks.Fault.SCREENED), ("Hepa", "Hepa", None)]
        for name, form, fault in cases:
            with self.subTest(name=name):
                r = Reading(Source.PRON, form)
                self.assertEqual(checks.fault(r, screen, owners, name, ex), fault)


if __name__ == "__main__":
    unittest.main()
