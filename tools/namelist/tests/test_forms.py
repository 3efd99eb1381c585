"""How readings and spellings become Hawaiian forms, and what a valid form is."""

import unittest

import align
import forms
import hawaiian
from forms import SecondChoice
from phones import english_ipa, english_ipa_phones, parse_arpabet


class FromAPronunciation(unittest.TestCase):
    def test_forms(self):
        cases = [
            # r after a vowel goes, leaving a; kept where two like syllables would be left
            ("Walter", "W AO1 L T ER0", "Walaka"), ("Margaret", "M AA1 R G ER0 IH0 T", "Makaleka"),
            ("Carter", "K AA1 R T ER0", "Kalaka"),
            # a stop after a nasal, a final d after l
            ("Linda", "L IH1 N D AH0", "Lina"), ("Andrew", "AE1 N D R UW0", "Analu"),
            ("Frank", "F R AE1 NG K", "Palana"), ("Ronald", "R AA1 N AH0 L D", "Lonala"),
            # clusters: a copy of the next vowel before l or r, u before w after k
            ("Christina", "K R IH0 S T IY1 N AH0", "Kilikina"), ("Quinn", "K W IH1 N", "Kuwina"),
            # the vowel of the spelling, not of the sound; no wu
            ("Robert", "R AA1 B ER0 T", "Lopaka"), ("Elwood", "EH1 L W UH2 D", "Elauka"),
            # a final k that stands only for hissing sounds takes i, others a
            ("Grace", "G R EY1 S", "Keleki"), ("George", "JH AO1 R JH", "Koki"),
            ("Max", "M AE1 K S", "Maka"),
        ]
        for name, reading, form in cases:
            with self.subTest(name=name):
                self.assertEqual(forms.pron_form(name, parse_arpabet(reading)), form)

    def test_no_form_where_wu_would_merge_two_syllables(self):
        # Durwood: Kuwuka, and without the w Kuka, one syllable short
        self.assertEqual(forms.pron_form("Durwood", english_ipa_phones("d_j_ˈʊɹ_w_ʊ_d")), "")

    def test_second_choices(self):
        cases = [("Stella", "S T EH1 L AH0", SecondChoice.SPLIT, "Kela", "Kekela"),
                 ("Axel", "AE1 K S AH0 L", SecondChoice.SPLIT, "Akela", "Akekela"),
                 ("Harper", "HH AA1 R P ER0", SecondChoice.KEEP_R, "Hapa", "Halapa"),
                 ("Connor", "K AA1 N ER0", SecondChoice.KEEP_ER, "Kona", "Konola"),
                 # a copy of the vowel before, not a, where a makes a doubled pair
                 ("Jensen", "JH EH1 N S AH0 N", SecondChoice.COPY_BEFORE, "Kenakena", "Kenekena"),
                 # the d of nd only before a vowel: not before r, nor at the end
                 ("Randy", "R AE1 N D IY0", SecondChoice.KEEP_ND, "Lani", "Lanaki"),
                 ("Andrew", "AE1 N D R UW0", SecondChoice.KEEP_ND, "Analu", "Analu"),
                 ("Raymond", "R EY1 M AH0 N D", SecondChoice.KEEP_ND, "Lemona", "Lemona")]
        for name, reading, choice, first, second in cases:
            with self.subTest(name=name):
                phones = parse_arpabet(reading)
                self.assertEqual(forms.pron_form(name, phones), first)
                self.assertEqual(forms.pron_form(name, phones, (choice,)), second)


class FromOtherReadings(unittest.TestCase):
    def test_spanish_readings(self):
        # j said h is h; r sounded, with the vowel before it copied before a
        # consonant; w after a consonant u; b or v as spelled
        cases = [("Juan", "x_w_ˈa_n", "Huana"), ("Fernando", "f_e_ɾ_n_ˈa_n_d_o", "Pelenano"),
                 ("Guadalupe", "ɡ_w_ˌa_ð_a_l_ˈu_p_e", "Kuakalupe"),
                 ("Valentina", "b_ˌa_l_e_n_t_ˈi_n_a", "Walenakina"),
                 ("Roberto", "r_o_β_ˈe_ɾ_t_o", "Lopeleko"), ("Fabio", "f_a_b_ˈiʊ", "Papio")]
        for name, ipa, form in cases:
            with self.subTest(name=name):
                self.assertEqual(forms.romance_form(name, ipa), form)

    def test_spellings(self):
        cases = [("Max", "Makaki"), ("Quentin", "Kuwenakina"), ("Sarah", "Kala"),
                 ("Deborah", "Kepola"), ("Shawn", "Kauna"), ("Xavier", "Kawia")]
        for name, form in cases:
            with self.subTest(name=name):
                self.assertEqual(forms.spell_form(name), form)


class ReadingsAndSpellings(unittest.TestCase):
    def test_alignment_prefers_vowel_letters_that_fit(self):
        # Breeana: bree-a-na, not bre-eana; Reed: r-ee-d, the ed of Reed is no -ed
        self.assertEqual([p.letters for p in align.align("breeana", parse_arpabet("B R IY AE N AH"))],
                         ["b", "r", "ee", "a", "n", "a"])
        self.assertEqual([p.letters for p in align.align("reed", parse_arpabet("R IY D"))],
                         ["r", "ee", "d"])

    def test_readings_that_do_not_belong_to_the_name(self):
        # espeak-ng spells out a name it cannot read; a dictionary entry reads Ai as A.I.
        self.assertFalse(align.fits_spelling(
            "shmuel", english_ipa_phones("ˌɛ_s_ˈeɪ_tʃ_m_j_ˈuː_ə_l")))
        self.assertTrue(align.reads_as_initials("ai", parse_arpabet("EY AY")))
        self.assertFalse(align.reads_as_initials("ai", parse_arpabet("AY")))

    def test_english_ipa(self):
        cases = [("k_w_ˈɪ_n_ʔ_n̩", "K W IH N T AH N"),     # the glottal stop of Quinten is t
                 ("t_j_ˈuː_l_ɪ_p", "T UW L IH P"),       # no y-glide in Tulip
                 ("ʒ_j_ˈʊɹ_ɹ_i", "ZH UH R IY"),          # nor ever after zh (Zhuri)
                 ("m_j_ˈuː", "M Y UW"),                  # but after m
                 ("ˈɑːɹ_ɹ_æ_v", "AA R AE V")]            # ɑːɹ_ɹ is one r
        for ipa, reading in cases:
            with self.subTest(ipa=ipa):
                self.assertEqual(english_ipa_phones(ipa), parse_arpabet(reading))
        self.assertEqual([s.stressed for s in english_ipa("l_ˈɪ_l_aɪ_b_ə_θ")],
                         [False, True, False, False, False, False, False])
        with self.assertRaises(ValueError):
            english_ipa("k_ʀ_a")


class HawaiianForms(unittest.TestCase):
    def test_valid_forms(self):
        cases = [("Kawika", True), ("Keoni Ana", True), ("Mele-Ana", True), ("Ioane", True),
                 ("Kawikat", False), ("Lopaka ", False), ("Keoni  Ana", False),
                 ("Kristina", False), ("kawika", False), ("KaWika", False), ("Wulia", False),
                 ("Makalka", False), ("Kaʻu", False), ("Malīa", False), ("", False),
                 ("Ana-", False)]
        for form, valid in cases:
            with self.subTest(form=form):
                self.assertEqual(hawaiian.problem(form) is None, valid)

    def test_stutters(self):
        cases = [("Kenakena", True), ("Konakona", True), ("Kakaka", True), ("Kekela", False),
                 ("Kamuela", False), ("Lolo", False)]
        for form, stutters in cases:
            with self.subTest(form=form):
                self.assertEqual(hawaiian.stutters(form), stutters)


if __name__ == "__main__":
    unittest.main()
