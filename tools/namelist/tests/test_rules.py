"""Every rule's examples, and the shape of the rule table."""

import unittest

import forms
import rules
from phones import parse_arpabet, parse_stressed
from rules import Fits, Misreads, Says, Spells


def flagged(rule: rules.Rule, name: str, reading: str) -> bool:
    return rule in rules.misfits(name.lower(), parse_stressed(reading), (rule,))


class RuleExamples(unittest.TestCase):
    def test_every_example(self):
        for rule in rules.RULES:
            for ex in rule.examples:
                with self.subTest(rule=rule.name, example=ex):
                    if isinstance(ex, Misreads):
                        self.assertTrue(flagged(rule, ex.name, ex.reading))
                    elif isinstance(ex, Fits):
                        self.assertFalse(flagged(rule, ex.name, ex.reading))
                    elif isinstance(ex, Spells):
                        self.assertEqual(forms.spell_form(ex.name), ex.form)
                    else:
                        self.assertEqual(forms.pron_form(ex.name, parse_arpabet(ex.reading)),
                                         ex.form)

    def test_every_rule_shows_what_it_does(self):
        # a misfit is shown on a reading it rejects and one it lets pass; a
        # respelling on a spelled form; a reading rule on a reading's form
        for rule in rules.RULES:
            kinds = {type(ex) for ex in rule.examples}
            with self.subTest(rule=rule.name):
                self.assertTrue(rule.misfit or rule.respell or rule.reading, "does nothing")
                if rule.misfit:
                    self.assertLessEqual({Misreads, Fits}, kinds)
                if rule.respell:
                    self.assertIn(Spells, kinds)
                if rule.reading:
                    self.assertIn(Says, kinds)
                if rule.convention:
                    self.assertIsNotNone(rule.misfit, "a convention is checked by its misfit")

    def test_rule_names_are_unique(self):
        names = [r.name for r in rules.RULES]
        self.assertEqual(len(names), len(set(names)))


class ReadingChecks(unittest.TestCase):
    def test_conventions_reject_a_dictionary_surname_reading(self):
        # the dictionary's entry for Yousif is a surname's ("yow-sif"); Louden
        # keeps the ou of "out" before d
        cases = [("yousif", "Y AW1 S IH0 F", "ou_says_oo"), ("delise", "D AH0 L AY1 Z", "final_ise"),
                 ("louden", "L AW1 D AH0 N", None), ("valentine", "V AE1 L AH0 N T AY2 N", None)]
        for name, reading, rule in cases:
            with self.subTest(name=name):
                found = rules.convention_misfit(name, parse_arpabet(reading))
                self.assertEqual(found.name if found else None, rule)

    def test_stress_decides_the_unstressed_i(self):
        # the same phones with the stress on the i are a fair reading
        self.assertEqual(rules.first_misfit("lilibeth", parse_stressed("L IH1 L AY0 B EH0 TH")),
                         rules.BY_NAME["unstressed_i"])
        self.assertIsNone(rules.first_misfit("lilibeth", parse_stressed("L IH0 L AY1 B EH0 TH")))


class Respelling(unittest.TestCase):
    def test_later_respellings_see_what_earlier_ones_said(self):
        # Kaylee: the final ee is said i, then ay before it says e; Aayden: the
        # -aden rule takes the a before the ay already said e; Anyae: y before
        # the said ae is no longer a y before a vowel letter, so not "eye"
        said = rules.Said
        cases = [("kaylee", ["k", said("e"), "l", said("i")]),
                 ("aayden", [said("e"), "d", "e", "n"]),
                 ("anyae", ["a", "n", "y", said("e")])]
        for name, segments in cases:
            with self.subTest(name=name):
                self.assertEqual(rules.respelled(name), segments)

    def test_a_said_vowel_is_a_hawaiian_vowel(self):
        with self.assertRaises(ValueError):
            rules.Said("y")


if __name__ == "__main__":
    unittest.main()
