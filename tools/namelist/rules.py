"""The rules for reading a name: one `Rule` per phenomenon, in one table.

A rule may do any of three things, and its examples show each:
  * `misfit`: detect a machine reading that breaks it, piece by piece of the
    reading aligned with the spelling.  Such a reading is not used (Tameka read
    "taym-ka" loses a syllable).  A rule marked `convention` is one of a given
    name's spelling conventions: a dictionary entry that breaks it is usually a
    surname's reading and is not used either (Yousif read "yow-sif").
  * `respell`: say how letters of the spelling sound, for a name read from its
    spelling alone (ou says oo: Yousuf -> Iukupa).  The respellings run in
    table order, each at every place its pattern matches the lower-case
    spelling as the ones before left it; there, letters an earlier rule has
    said appear as SAID ("·"), so later patterns neither match them again nor
    take them for vowel letters unless they say so.
  * `reading`: write a sound of a pronunciation other than the plain way
    (the French oi is wa: Benoit -> Penawa).  The first rule that answers wins.

Examples are checked by tests/test_rules.py: `Misreads` and `Fits` against the
rule's own misfit, `Spells` and `Says` against the whole form.  Readings in
examples are ARPAbet with the CMU dictionary's stress digits (1 marks the
stressed vowel).
"""

from __future__ import annotations

import re
from collections.abc import Callable, Iterator
from dataclasses import dataclass
from typing import NamedTuple

from align import Piece, align
from phones import VOWELS, Phone, Reading, Stressed
from units import Unit, consonant, vowel

P = Phone
VOWEL_LETTERS = "aeiouy"


# --------------------------------------------------------------------------
# What a rule sees
# --------------------------------------------------------------------------
@dataclass(frozen=True)
class Said:
    """Letters of a spelling that a rule says as a Hawaiian vowel."""
    vowel: str              # i, u, e, o or ai

    def __post_init__(self) -> None:
        if not re.fullmatch(r"[aeiou]{1,2}", self.vowel):
            raise ValueError(f"not a Hawaiian vowel: {self.vowel!r}")


@dataclass(frozen=True)
class FullR:
    """An r a rule says in full where English drops it (the r of Amir): it is
    kept as l."""


# A stretch of a respelled spelling: a plain letter, a vowel a rule says, or a
# full r.
Segment = str | Said | FullR
# Where a respelling pattern meets letters an earlier rule has respelled, it
# sees this character.
SAID = "·"


@dataclass(frozen=True)
class Respell:
    """Letters of the spelling and what they become: the pattern's group
    "part" if it has one, else the whole match."""
    pattern: re.Pattern[str]
    becomes: tuple[Segment, ...] | Callable[[re.Match[str]], tuple[Segment, ...]]

    def segments(self, m: re.Match[str]) -> tuple[Segment, ...]:
        return self.becomes(m) if callable(self.becomes) else self.becomes


def respell(pattern: str, *becomes: Segment) -> Respell:
    return Respell(re.compile(pattern), tuple(becomes))


@dataclass(frozen=True)
class PieceAt:
    """One piece of a reading aligned with the spelling, with what surrounds it."""
    pieces: tuple[Piece, ...]
    index: int
    stressed: bool                  # the piece has the primary stress
    primary: int | None             # the index of the first stressed vowel piece
    first_vowel: int | None         # the index of the first piece with a vowel

    @property
    def letters(self) -> str:
        return self.pieces[self.index].letters

    @property
    def phones(self) -> Reading:
        return self.pieces[self.index].phones

    @property
    def before(self) -> str:
        return "".join(p.letters for p in self.pieces[:self.index])

    @property
    def after(self) -> str:
        return "".join(p.letters for p in self.pieces[self.index + 1:])

    @property
    def next(self) -> Piece | None:
        return self.pieces[self.index + 1] if self.index + 1 < len(self.pieces) else None

    def says(self, *phones: Phone) -> bool:
        return self.phones == phones

    @property
    def before_stress(self) -> bool:
        return self.primary is not None and self.index < self.primary

    @property
    def after_stress(self) -> bool:
        return self.primary is not None and self.index > self.primary


class SoundAt(NamedTuple):
    """One sound of a pronunciation, with the letters that spell it."""
    sounds: tuple[tuple[str, Phone], ...]     # (letters, phone) of every sound
    index: int

    @property
    def letters(self) -> str:
        return self.sounds[self.index][0]

    @property
    def phone(self) -> Phone:
        return self.sounds[self.index][1]

    def phone_after(self, steps: int = 1) -> Phone | None:
        k = self.index + steps
        return self.sounds[k][1] if k < len(self.sounds) else None

    @property
    def previous(self) -> tuple[str, Phone] | None:
        return self.sounds[self.index - 1] if self.index > 0 else None

    @property
    def last(self) -> bool:
        return self.index == len(self.sounds) - 1


# --------------------------------------------------------------------------
# Examples
# --------------------------------------------------------------------------
class Misreads(NamedTuple):
    """The rule's misfit rejects this reading of the name."""
    name: str
    reading: str


class Fits(NamedTuple):
    """The rule's misfit lets this reading of the name pass."""
    name: str
    reading: str


class Spells(NamedTuple):
    """The name read from its spelling alone gives this form."""
    name: str
    form: str


class Says(NamedTuple):
    """The name read with this pronunciation gives this form."""
    name: str
    reading: str
    form: str


Example = Misreads | Fits | Spells | Says


@dataclass(frozen=True)
class Rule:
    name: str
    summary: str                    # what a misfit breaks, or what the rule does
    examples: tuple[Example, ...]
    misfit: Callable[[PieceAt], bool] | None = None
    convention: bool = False
    respell: tuple[Respell, ...] = ()
    reading: Callable[[SoundAt], list[Unit] | None] | None = None


def _has_vowel_letter(text: str) -> bool:
    return any(c in VOWEL_LETTERS for c in text)


# --------------------------------------------------------------------------
# Patterns that a rule's misfit and its respelling share
# --------------------------------------------------------------------------
# ou keeps the sound of "out" before these (Louden, Scout, Doug, Mount).
_OU_SAYS_OUT_BEFORE = r"d|t|g|nd|nt|nc"
# the endings after the a of -acy, -acey, -acie, -aci, -acee
_ACY_ENDING = r"c(?:ee|ey|ie|i|y)"
# after an initial gi: a, o or u, and a consonant later (Giada; not Gia, Gioia)
_GI_BEFORE = r"[aou][a-z]*[^aeiouy][a-z]*"
# after the a of -aden, -adin, -adon, -adyn
_ADEN_ENDING = r"d[aeioy]n"
# the spellings of a final ee sound that the respelling says i; a reading may
# also misread a final i, ae or ea as "eye", whose letters other rules write
_FINAL_EE = r"ey|ie|ee|ye|y"
_FINAL_EE_READ_AS_EYE = {"i", "ie", "ye", "y", "ee", "ey", "ae", "ea"}
# a lengthening final e: the vowel before one consonant (Kate, Bryce, Jude)
_LENGTHENED = {"a": Said("e"), "e": Said("i"), "i": Said("ai"),
               "y": Said("ai"), "o": "o", "u": "u"}


def _lengthening_e(m: re.Match[str]) -> tuple[Segment, ...]:
    return (_LENGTHENED[m.group("part")],)


def _final_ise_ine(m: re.Match[str]) -> tuple[Segment, ...]:
    v, c = m.group("part")[0], m.group("part")[1]
    return (Said("i") if v == "i" else "i", c)


def _r_coloured_before_vowel(s: SoundAt) -> list[Unit] | None:
    nxt, nxt2 = s.phone_after(1), s.phone_after(2)
    if s.phone != P.ER or not (nxt in VOWELS or (nxt == P.R and nxt2 in VOWELS)):
        return None
    v = [c for c in s.letters if c in "aeiou"]
    units = [vowel(v[0] if v else "e", P.EH, s.letters)]
    if nxt != P.R:
        units.append(consonant("l", P.R, s.letters))
    return units


def _full_r_of_final_ir(s: SoundAt) -> list[Unit] | None:
    if s.phone == P.R and s.last and s.letters == "r" and s.previous is not None \
            and s.previous[0] == "i" and s.previous[1] in (P.IH, P.IY):
        return [consonant("l", P.R, s.letters, sounded=True)]
    return None


# --------------------------------------------------------------------------
# The rules.  The order matters to the respellings (each sees what the ones
# before it did) and to the reading rules (the first that answers wins).
# --------------------------------------------------------------------------
RULES: tuple[Rule, ...] = (
    # French -que(s) is k (Jacques).
    Rule("french_que", "the French -que(s) says k",
         (Spells("Jacques", "Kaka"),),
         respell=(respell(r"ques?$", "k"),)),

    # A final -aeh or -eah says "ay-ah" (Nevaeh, heaven spelled backwards).
    Rule("final_aeh", "a final -aeh or -eah read as one vowel",
         (Misreads("Nevaeh", "N EH1 V IY0"), Fits("Nevaeh", "N AH0 V EY1 AH0"),
          Spells("Nevaeh", "Newea")),
         misfit=lambda p: not p.after and p.letters in ("aeh", "eah")
         and sum(ph in VOWELS for ph in p.phones) < 2,
         respell=(respell(r"aeh$", Said("e"), "a"),)),

    # An initial Ty before a consonant says "tie" (Tyshawn, Tyrese).
    Rule("initial_ty", "the y of an initial Ty read short",
         (Misreads("Tyshawn", "T IH0 SH AO1 N"), Fits("Tyshawn", "T AY0 SH AO1 N"),
          Spells("Tyshawn", "Kaikauna")),
         misfit=lambda p: p.letters == "y" and p.before == "t" and bool(p.phones)
         and p.phones[0] in (P.IH, P.IY),
         respell=(respell(r"(?<=^t)y(?=[^aeiouy])", Said("ai")),)),

    # The ie of -ieda says ee (Frieda, Frida's sound).
    Rule("ieda", "the ie of -ieda read as two vowels",
         (Misreads("Frieda", "F R IY1 EH0 D AH0"), Fits("Frieda", "F R IY1 D AH0"),
          Spells("Frieda", "Pilika")),
         misfit=lambda p: p.letters == "i" and p.says(P.IY) and p.next is not None
         and p.next.letters == "e" and p.next.phones in ((P.EH,), (P.EY,)) and p.after == "eda",
         respell=(respell(r"ie(?=da$)", Said("i")),)),

    # An initial gi before a, o or u is the Italian j, its i silent (Giada,
    # Giulia, Giorgio); Gia and Gioia, with no consonant after it, say the i.
    Rule("italian_gi", "the i of an initial gi read before a vowel",
         (Misreads("Giada", "JH IY0 AA1 D AH0"), Fits("Giada", "JH AA1 D AH0"),
          Fits("Gia", "JH IY1 AH0"), Spells("Giovanny", "Kowani")),
         misfit=lambda p: p.letters == "i" and p.before == "g"
         and any(ph in VOWELS for ph in p.phones) and re.fullmatch(_GI_BEFORE, p.after) is not None,
         respell=(respell(rf"^gi(?={_GI_BEFORE}$)", "j"),)),

    # The a of a final -acy, -acey, -acie, -aci or -acee says ay (Lacey, Kaci,
    # Stacee).
    Rule("acy", "the a of -acy or -acee read short",
         (Misreads("Kacee", "K AE1 S IY0"), Fits("Kacee", "K EY1 S IY0"), Spells("Kaci", "Keki")),
         misfit=lambda p: p.letters == "a" and p.says(P.AE)
         and re.fullmatch(_ACY_ENDING, p.after) is not None
         and p.before[-1:] not in tuple(VOWEL_LETTERS),
         respell=(respell(rf"(?:(?<=^)|(?<=[^aeiouy]))a(?={_ACY_ENDING}$)", Said("e")),)),

    # eau says o, eigh e, igh ai (Beau, Leigh, Wright).
    Rule("eau_eigh_igh", "eau says o, eigh says e, igh says ai",
         (Spells("Beau", "Po"), Spells("Leigh", "Le"), Spells("Wright", "Laika")),
         respell=(respell(r"eau", Said("o")), respell(r"eigh", Said("e")),
                  respell(r"igh", Said("ai")))),

    # A y that is the word's only vowel says "eye" (Ty, Skye).
    Rule("only_vowel_y", "a y that is the only vowel says eye",
         (Spells("Skye", "Kai"), Spells("Ty", "Kai")),
         respell=(respell(rf"^[^aeiou{SAID}]*(?P<part>ye?)$", Said("ai")),)),

    # A final ee sound is i however it is spelled (Bree, Geoffrey, Jodie,
    # Kelly, Billye); a reading of a final i, ie, y or ee as "eye" after an
    # earlier vowel is wrong (Kaci, Emerie, Marye).
    Rule("final_ee", "a final ee sound read as eye",
         (Misreads("Emerie", "EH1 M ER0 AY0"), Fits("Emerie", "EH1 M ER0 IY0"),
          Fits("Marie", "M AA0 R IY1"), Spells("Billye", "Pili"), Spells("Bree", "Pili")),
         misfit=lambda p: p.says(P.AY) and not p.after and p.letters in _FINAL_EE_READ_AS_EYE
         and p.first_vowel is not None and p.first_vowel != p.index,
         respell=(respell(rf"(?<=[^aeiou])(?:{_FINAL_EE})$", Said("i")),)),

    # ee says i, oo says u (Reese, Brooke).
    Rule("ee_oo", "ee says i, oo says u",
         (Spells("Reese", "Liki"), Spells("Brooke", "Puluka")),
         respell=(respell(r"ee", Said("i")), respell(r"oo", Said("u")))),

    # ou says oo in names (Lou, Yousuf, Louella, Moussa, Fatoumata), except
    # before d, t, g or n and a consonant, where it keeps the sound of "out"
    # (Louden, Scout, Doug, Mount).
    Rule("ou_says_oo", "ou read as in out",
         (Misreads("Yousuf", "Y AW1 S AH0 F"), Fits("Yousuf", "Y UW1 S AH0 F"),
          Fits("Louden", "L AW1 D AH0 N"), Spells("Yousuf", "Iukupa"), Spells("Louden", "Loukena")),
         misfit=lambda p: p.letters == "ou" and p.says(P.AW)
         and re.match(_OU_SAYS_OUT_BEFORE, p.after) is None,
         convention=True,
         respell=(respell(rf"ou(?!{_OU_SAYS_OUT_BEFORE})", Said("u")),)),

    # ae says ay (Jaelynn, Raegan, Janae), except in a final -ael (Rafael,
    # Ismael); a reading of it as ee is wrong (Brae, Janae).
    Rule("ae_says_ay", "ae read as ee",
         (Misreads("Janae", "JH AH0 N IY1"), Fits("Janae", "JH AH0 N EY1"),
          Spells("Jaelynn", "Kelina"), Spells("Rafael", "Lapaela")),
         misfit=lambda p: p.letters == "ae" and p.says(P.IY),
         respell=(respell(r"ae(?!l$)", Said("e")),)),

    # ay and ey before a consonant or at the end say e (Kayley, Peyton).
    Rule("ay_ey", "ay and ey say e",
         (Spells("Peyton", "Pekona"), Spells("Kayley", "Keli")),
         respell=(respell(r"[ae]y(?=[^aeiou]|$)", Said("e")),)),

    # j after n, l or y before a final a says y (Tonja, Anja, Lilja).
    Rule("nja", "j read as in English in -nja, -lja",
         (Misreads("Tonja", "T AA1 N JH AH0"), Fits("Benjamin", "B EH1 N JH AH0 M IH0 N"),
          Spells("Tonja", "Konia")),
         misfit=lambda p: p.letters == "j" and p.says(P.JH) and p.after == "a"
         and p.before[-1:] in ("n", "l", "y"),
         convention=True,
         respell=(respell(r"(?<=[nly])j(?=a$)", "i"),)),

    # The -aden names (-adin, -adon, -adyn after a consonant) and -aiden say
    # ay (Jaden, Jadyn, Braden, Kaiden); Adan, Adin and Adon, from other
    # languages, keep their a.
    Rule("aden", "the a of -aden or -aiden not read as ay",
         (Misreads("Jaden", "JH AE1 D AH0 N"), Misreads("Kaiden", "K AY1 D AH0 N"),
          Fits("Jaden", "JH EY1 D AH0 N"), Spells("Jaden", "Kekena"), Spells("Adan", "Akana")),
         misfit=lambda p: re.fullmatch(_ADEN_ENDING, p.after) is not None and (
             (p.letters == "a" and p.phones in ((P.AE,), (P.AA,)) and p.before != ""
              and p.before[-1] not in VOWEL_LETTERS)
             or (p.letters == "aa" and not p.before and p.phones in ((P.AE,), (P.AA,)))
             or (p.letters in ("ai", "ay") and p.says(P.AY))),
         convention=True,
         respell=(respell(rf"^aa(?={_ADEN_ENDING}$)|^a{SAID}(?=den$)"
                          rf"|(?<=[^aeiouy])a(?={_ADEN_ENDING}$)|^a(?=den$)"
                          rf"|ai(?={_ADEN_ENDING}$)", Said("e")),)),

    # A final -ise or -ize after another vowel says "eez" (Charlize, Alize, as
    # Elise and Louise do); -ine, -ile and -ime say "een", "eel" (Rosine,
    # Lucile, Yasmine) and -yle says "il" (Cheryle), but -line keeps its
    # "line" (Adaline).  Names made of English words keep their "eye"
    # (Valentine, Sunshine, Carlyle), so only the -ise reading is a convention.
    Rule("final_ise", "a final -ise or -ize read as eyes",
         (Misreads("Charlize", "SH AA1 R L AY0 Z"), Fits("Charlize", "SH AA1 R L IY0 Z"),
          Spells("Charlize", "Kaliki")),
         misfit=lambda p: p.says(P.AY) and p.letters == "i" and p.after in ("se", "ze")
         and _has_vowel_letter(p.before),
         convention=True,
         respell=(Respell(re.compile(r"^(?!.*line$).*[aeiouy][^aeiouy]+"
                                     r"(?P<part>(?:i[szmnl]|yl)e)$"), _final_ise_ine),)),
    Rule("final_ine", "a final -ine or -ile read with eye",
         (Misreads("Rosine", "R OW0 Z AY1 N"), Fits("Adaline", "AE1 D AH0 L AY0 N"),
          Spells("Rosine", "Lokina"), Spells("Adaline", "Akalaina")),
         misfit=lambda p: p.says(P.AY) and p.letters in ("i", "y") and p.after in ("ne", "le", "me")
         and not (p.after == "ne" and p.before.endswith("l")) and _has_vowel_letter(p.before)),

    # A final e after one consonant lengthens the vowel before it (Kate, Bryce,
    # Jude); after other letters it is silent, except in -nte, which names
    # sound (Devonte, Dante: "tay").
    Rule("lengthening_e", "a final e after one consonant lengthens the vowel",
         (Spells("Kate", "Keka"), Spells("Bryce", "Palaika"), Spells("Jude", "Kuka")),
         respell=(Respell(re.compile(r"(?<=[^aeiouy])(?P<part>[aeiouy])(?=[^aeiouyhw]e$)"),
                          _lengthening_e),)),
    Rule("nte", "the final e of -nte not read",
         (Misreads("Devonte", "D EH1 V AA0 N T"), Fits("Devonte", "D EH0 V AA1 N T EY0"),
          Spells("Devonte", "Kewonake")),
         misfit=lambda p: p.letters == "e" and not p.phones and not p.after
         and p.before.endswith("nt"),
         respell=(respell(r"(?<=nt)e$", Said("e")),)),
    Rule("silent_e", "a final e after other letters is silent",
         (Spells("Harriette", "Halieka"),),
         respell=(respell(rf"[aeiouy{SAID}].*[^aeiouy](?P<part>e)$"),)),

    # y between a consonant and a vowel says "eye" (Ryan, Bryan); before u it
    # is a glide (Ryu).
    Rule("y_says_eye", "y before u read as eye",
         (Misreads("Ryu", "R AY1 UW0"), Fits("Ryu", "R IY0 UW1"), Spells("Ryan", "Laiana"),
          Spells("Ryu", "Liu")),
         misfit=lambda p: p.says(P.AY) and p.letters == "y" and p.after.startswith("u"),
         respell=(respell(rf"(?<=[^aeiou{SAID}])y(?=[aeio])", Said("ai")),)),

    # ---- Readings that do not fit the spelling (espeak-ng guesses them) ----
    # A vowel letter between consonants left silent loses a syllable of the
    # spelling (Tameka read "taym-ka", Salena "sayl-na").
    Rule("silent_syllable", "a syllable of the spelling is silent",
         (Misreads("Tameka", "T EY1 M K AH0"), Fits("Tameka", "T AH0 M IY1 K AH0")),
         misfit=lambda p: not p.phones and p.letters != "" and all(c in VOWEL_LETTERS for c in p.letters)
         and p.before != "" and p.after != "" and p.before[-1] not in VOWEL_LETTERS
         and p.after[0] not in VOWEL_LETTERS and _has_vowel_letter(p.after)
         and _has_vowel_letter(p.before)),
    # j said as y (Jaelynn read "yay-lin").
    Rule("j_as_y", "j read as y",
         (Misreads("Jaelynn", "Y EY1 L IH0 N"), Fits("Jaelynn", "JH EY1 L IH0 N")),
         misfit=lambda p: "j" in p.letters and p.says(P.Y)),
    # An unstressed i before a consonant read as "eye" ahead of the stress
    # (Lizette read "lye-zet", Ivette), or an unstressed i or y read as "eye"
    # after it other than in a final -ine, -ile or the like (Lilibeth read
    # "lil-eye-beth", Josefina, Trinitee).
    Rule("unstressed_i", "an unstressed i read as eye",
         (Misreads("Lizette", "L AY0 Z EH1 T"), Misreads("Lilibeth", "L IH1 L AY0 B EH0 TH"),
          Fits("Lizette", "L IH0 Z EH1 T"), Fits("Caroline", "K EH1 R AH0 L AY0 N")),
         misfit=lambda p: p.says(P.AY) and (
             (p.letters == "i" and p.after[:1] not in VOWEL_LETTERS and p.before_stress)
             or (p.letters in ("i", "y") and not p.stressed and p.after_stress and p.after != ""
                 and re.fullmatch(r"[^aeiouy]e", p.after) is None))),
    # i, u or y before a single r and a vowel read as in "fur" (Suri read
    # "sur-ee", Amirah, Kiran): the vowel keeps its own sound.
    Rule("vowel_before_r", "a vowel before r and a vowel read as in fur",
         (Misreads("Suri", "S ER1 R IY0"), Fits("Suri", "S UH1 R IY0")),
         misfit=lambda p: p.says(P.ER) and p.letters in ("i", "u", "y")
         and re.match(r"r[aeiouy]", p.after) is not None),
    # A final -iel read as one syllable (Jadiel read "jay-deel": it says
    # "ee-el", as Daniel and Gabriel do).
    Rule("final_iel", "a final -iel read as one syllable",
         (Misreads("Jadiel", "JH EY1 D IY0 L"), Fits("Jadiel", "JH AA0 D IY0 EH1 L")),
         misfit=lambda p: p.letters == "ie" and p.says(P.IY) and p.after in ("l", "ll")),
    # s and h read apart (Deshaun read "des-hawn": sh is one sound).
    Rule("sh_apart", "sh read as s and h",
         (Misreads("Deshaun", "D EH1 S HH AO0 N"), Fits("Deshaun", "D AH0 SH AO1 N")),
         misfit=lambda p: p.letters == "s" and p.says(P.S) and p.next == Piece("h", (P.HH,))),
    # ie between consonants read as "eye-uh" (Kieth read "kye-uth", Dieter,
    # Pieter: the names say "ee").
    Rule("ie_as_eye_uh", "ie between consonants read as eye-uh",
         (Misreads("Kieth", "K AY1 AH0 TH"), Fits("Kieth", "K IY1 TH")),
         misfit=lambda p: p.says(P.AY) and p.letters == "i" and p.after.startswith("e")
         and p.before != "" and p.before[-1] not in VOWEL_LETTERS
         and p.next == Piece("e", (P.AH,)) and p.after[1:2] not in ("", *VOWEL_LETTERS),
         convention=True),
    # A final a or ah swallowed by the vowel before it (Neveah read "nev-ee").
    Rule("final_a_lost", "the final a is not read",
         (Misreads("Neveah", "N EH1 V IY0"), Fits("Neveah", "N EH0 V EY1 AH0")),
         misfit=lambda p: not p.after and re.fullmatch(r"[aeiouy]+ah?", p.letters) is not None
         and len(p.letters.rstrip("h")) > 1 and bool(p.phones)
         and p.phones[-1] not in (P.AH, P.AA, P.AE, P.AO, P.ER)),

    # ---- How the sounds of a reading are written ----
    # An r-coloured vowel before a vowel keeps its r (Katherine); before an r
    # that opens the next syllable it is just the spelled vowel (Teresa:
    # Keleka, as Teressa; not Kaleka).
    Rule("r_coloured_vowel", "an r-coloured vowel before a vowel keeps its r",
         (Says("Katherine", "K AE1 TH ER0 IH0 N", "Kakelina"),
          Says("Teresa", "T ER0 R IY1 S AH0", "Keleka"),
          Says("Kameron", "K AE1 M ER0 R AH0 N", "Kamelona")),
         reading=_r_coloured_before_vowel),
    # A final ee sound is i, however it is spelled (Kacee, Angie, Daphne).
    Rule("final_ee_sound", "a final ee sound is i",
         (Says("Daphne", "D AE1 F N IY0", "Kapani"),),
         reading=lambda s: [vowel("i", s.phone, s.letters)]
         if s.phone == P.IY and s.last else None),
    # The French oi is wa (Benoit, Antoine).
    Rule("french_oi", "the French oi is wa",
         (Says("Benoit", "B EH0 N W AA1", "Penawa"),),
         reading=lambda s: [vowel("a", s.phone, s.letters)]
         if s.phone in (P.AA, P.AH) and s.letters == "i" and s.previous == ("o", P.W) else None),
    # The glide of a spelled u is not written (Samuel: Kamuela, Hugo: Huko).
    Rule("glide_of_u", "the glide of a spelled u is not written",
         (Says("Samuel", "S AE1 M Y UW0 AH0 L", "Kamuela"), Says("Hugo", "HH Y UW1 G OW0", "Huko")),
         reading=lambda s: [] if s.phone == P.Y and s.letters == "u" else None),
    # The r of a final -ir said "eer" is a full r, as in the Arabic, Hebrew and
    # Slavic names that end so (Amir, Nasir, Meir, Vladimir): it is kept as l.
    # The American names made on Amir keep its r too (Jamir, Zymir, Tymir), and
    # so does Zaire, said as the French Zaïre.  An -ir after another vowel
    # letter keeps the English r (Weir).
    Rule("final_ir", "the r of a final -ir said eer is kept",
         (Says("Amir", "AH0 M IH1 R", "Amila"), Says("Nasir", "N AE1 S IH0 R", "Nakila"),
          Says("Jamir", "JH AH0 M IH1 R", "Kamila"), Says("Zaire", "Z AY0 IH1 R", "Kaila"),
          Says("Weir", "W IH1 R", "Wia"), Spells("Nadir", "Nakila"), Spells("Weir", "Weia")),
         respell=(respell(r"(?<=[^aeiouy]i)r$", FullR()),),
         reading=_full_r_of_final_ir),
)

BY_NAME = {r.name: r for r in RULES}
_MISFITS = tuple(r for r in RULES if r.misfit)
_CONVENTIONS = tuple(r for r in RULES if r.misfit and r.convention)
_READINGS = tuple(r for r in RULES if r.reading)


# --------------------------------------------------------------------------
# Applying the rules
# --------------------------------------------------------------------------
def pieces_of(word: str, reading: tuple[Stressed, ...]) -> Iterator[PieceAt]:
    """The pieces of `reading` aligned with `word` (lower case)."""
    pieces = align(word, tuple(s.phone for s in reading))
    stress: list[bool] = []
    k = 0
    for piece in pieces:
        stress.append(any(s.stressed for s in reading[k:k + len(piece.phones)]))
        k += len(piece.phones)
    has_vowel = [any(ph in VOWELS for ph in piece.phones) for piece in pieces]
    primary = next((i for i in range(len(pieces)) if stress[i] and has_vowel[i]), None)
    first_vowel = next((i for i in range(len(pieces)) if has_vowel[i]), None)
    for i in range(len(pieces)):
        yield PieceAt(pieces, i, stress[i], primary, first_vowel)


def misfits(word: str, reading: tuple[Stressed, ...],
            rules: tuple[Rule, ...] = _MISFITS) -> Iterator[Rule]:
    """Every rule that `reading` of `word` (lower case) breaks, piece by piece."""
    for piece in pieces_of(word, reading):
        for rule in rules:
            assert rule.misfit is not None
            if rule.misfit(piece):
                yield rule


def first_misfit(word: str, reading: tuple[Stressed, ...]) -> Rule | None:
    """The first rule a machine reading of `word` breaks, or None."""
    return next(misfits(word, reading), None)


def convention_misfit(word: str, phones: Reading) -> Rule | None:
    """The first spelling convention a dictionary reading breaks, or None.
    These rules do not look at stress."""
    return next(misfits(word, tuple(Stressed(p, True) for p in phones), _CONVENTIONS), None)


def respelled(word: str) -> list[Segment]:
    """The lower-case spelling `word` as the respellings leave it: plain
    letters, one a segment, and the vowels the rules say."""
    segments: list[Segment] = list(word)
    for rule in RULES:
        for rewrite in rule.respell:
            view = "".join(s if isinstance(s, str) else SAID for s in segments)
            out: list[Segment] = []
            k = 0
            for m in rewrite.pattern.finditer(view):
                start, end = m.span("part") if "part" in rewrite.pattern.groupindex else m.span()
                out += segments[k:start]
                out += rewrite.segments(m)
                k = end
            segments = out + segments[k:]
    return segments


def reading_rewrite(sound: SoundAt) -> list[Unit] | None:
    """The units the first reading rule that answers writes for `sound`, or None."""
    for rule in _READINGS:
        assert rule.reading is not None
        units = rule.reading(sound)
        if units is not None:
            return units
    return None
