"""How a Hawaiian form is made: units from an English pronunciation aligned
with the spelling, from a Spanish or Portuguese reading, or from the spelling
alone; then the passes of `finish` that turn units into a Hawaiian word."""

from __future__ import annotations

import re
from enum import StrEnum

import hawaiian
import rules
from align import align
from phones import (NASALS, OBSTRUENTS, SIBILANTS, VOICED_STOPS, VOICELESS_STOPS, VOWELS, Phone,
                    Reading, ipa_tokens)
from rules import FullR, Said, Segment, SoundAt
from units import Kind, Unit, consonant, vowel

P = Phone

# --------------------------------------------------------------------------
# From an English pronunciation
# --------------------------------------------------------------------------
CONSONANT_TO_HAWAIIAN = {P(k): v for k, v in {
    "P": "p", "B": "p", "F": "p", "V": "w", "W": "w", "M": "m", "N": "n", "NG": "n",
    "L": "l", "R": "l", "HH": "h",
    "T": "k", "D": "k", "S": "k", "Z": "k", "SH": "k", "ZH": "k", "CH": "k",
    "JH": "k", "TH": "k", "DH": "k", "K": "k", "G": "k",
}.items()}

# Diphthongs and the r-coloured vowel follow the sound.
_VOWEL_BY_SOUND = {P.AY: "ai", P.AW: "au", P.OY: "oi", P.EY: "e", P.OW: "o", P.ER: "a"}
# A vowel written without a vowel letter (a sound without a letter).
_VOWEL_WITHOUT_LETTER = {P.AA: "a", P.AE: "a", P.AH: "a", P.AO: "o", P.EH: "e", P.IH: "i",
                         P.IY: "i", P.UH: "u", P.UW: "u"}
# Vowel letters whose sound the spelling alone does not tell: (sounds, the
# vowel letters of the piece, how they are written).  Otherwise the first
# vowel letter is written (Robert -> Lopaka, not Lapaka).
_VOWEL_SPELLINGS: tuple[tuple[frozenset[Phone], frozenset[str], str], ...] = tuple(
    (frozenset(P(s) for s in sounds.split()), frozenset(letters.split()), h)
    for sounds, letters, h in (
        ("IY IH", "ee ea ie ei ii ae oe", "i"),      # Phoenix -> Pinika
        ("UW UH", "oo ou ue eu ui oe au", "u"),      # Beauty -> Piuki
        ("AO AA AH", "au", "au"),
        ("AE AA AO", "ea", "a"),                     # Roseann (Rose's e, Ann's a), the French Jean
        ("EH AE", "ai ei ea ae", "e"),               # Baer -> Pea
        ("AH", "ou", "u"),
        (" ".join(VOWELS), "oa", "o"),
        ("AH", "ia", "a"),
    ))


def spelled_vowel(ph: Phone, letters: str) -> str:
    """Hawaiian vowel(s) for a vowel sound, from its spelling where the
    spelling is clear, else from the sound."""
    if ph in _VOWEL_BY_SOUND:
        return _VOWEL_BY_SOUND[ph]
    v = "".join(c for c in letters if c in "aeiouy")
    if len(v) > 1 and "y" in v[:-1]:     # a glide before the vowel (Aaliyah,
        v = v[v.rindex("y") + 1:] or v   # Anaiyah: the a of -iyah)
    v = v.replace("y", "i")
    if not v:
        return _VOWEL_WITHOUT_LETTER[ph]
    if ph == P.UW and letters == "ew":
        return "u"
    for sounds, spellings, h in _VOWEL_SPELLINGS:
        if ph in sounds and v in spellings:
            return h
    return v[0]


def units_from_pron(word: str, phones: Reading) -> list[Unit]:
    """The units of `word` (lower case) said as `phones`."""
    sounds = tuple((piece.letters, ph) for piece in align(word, phones) for ph in piece.phones)
    units: list[Unit] = []
    for k, (letters, ph) in enumerate(sounds):
        rewritten = rules.reading_rewrite(SoundAt(sounds, k))
        if rewritten is not None:
            units += rewritten
        elif ph in VOWELS:
            units.append(vowel(spelled_vowel(ph, letters), ph, letters))
        elif ph == P.Y:
            units.append(vowel("i", P.Y, letters))
        else:
            units.append(consonant(CONSONANT_TO_HAWAIIAN[ph], ph, letters))
    return units


# --------------------------------------------------------------------------
# From the spelling
# --------------------------------------------------------------------------
# Graphemes, tried longest first: (letters, Hawaiian consonant, sound).  gh
# is silent except at the start (Ghislaine).
_GRAPHEMES: tuple[tuple[str, str, Phone | None], ...] = tuple(
    (g, h, P(s) if s else None) for g, h, s in (
        ("tch", "k", "CH"), ("sch", "k", "SH"), ("ch", "k", "CH"),
        ("sh", "k", "SH"), ("th", "k", "TH"), ("zh", "k", "ZH"),
        ("ph", "p", "F"), ("ck", "k", "K"), ("gh", "", ""),
        ("kh", "k", "K"), ("dh", "k", "D"), ("bh", "p", "B"),
        ("rh", "l", "R"), ("jh", "k", "JH"),
        ("wh", "w", "W"), ("kn", "n", "N"), ("wr", "l", "R"),
        ("b", "p", "B"), ("c", "k", "K"), ("d", "k", "D"),
        ("f", "p", "F"), ("g", "k", "G"), ("h", "h", "HH"),
        ("k", "k", "K"), ("l", "l", "L"), ("m", "m", "M"),
        ("n", "n", "N"), ("p", "p", "P"), ("r", "l", "R"),
        ("s", "k", "S"), ("t", "k", "T"), ("v", "w", "V"),
        ("w", "w", "W"), ("z", "k", "Z"),
    ))


def _is(segment: Segment | None, letters: str) -> bool:
    """`segment` is a plain letter among `letters`."""
    return isinstance(segment, str) and segment != "" and segment in letters


def _written_once(segments: list[Segment]) -> list[Segment]:
    """Doubled letters (and a said vowel twice) written once."""
    out: list[Segment] = []
    for s in segments:
        if not (out and out[-1] == s):
            out.append(s)
    return out


def _spelled_units(w: list[Segment]) -> list[Unit]:
    units: list[Unit] = []
    i, n = 0, len(w)
    while i < n:
        c = w[i]
        nxt = w[i + 1] if i + 1 < n else None
        if isinstance(c, Said):
            units.append(vowel(c.vowel))
            i += 1
        elif isinstance(c, FullR):
            units.append(consonant("l", P.R, "r", sounded=True))
            i += 1
        elif c in "aeiou" or (c == "y" and (nxt is None or not _is(nxt, "aeiou") or i > 0)):
            # a vowel; y is a vowel except word-initially before a vowel
            units.append(vowel("i" if c == "y" else c, None, c))
            i += 1
        elif c == "y":                           # initial y before a vowel: a glide
            units.append(vowel("i", P.Y, c))
            i += 1
        elif c == "j":                           # an English j-sound: k
            units.append(consonant("k", P.JH, c))
            i += 1
        elif c == "q":
            if nxt == "u" and i + 2 < n and _is(w[i + 2], "aeioy"):
                units += [consonant("k", P.K, "q"), consonant("w", P.W, "u")]
                i += 2
            else:
                units.append(consonant("k", P.K, "q"))
                i += 2 if nxt == "u" else 1
        elif c == "x":
            if i == 0:
                units.append(consonant("k", P.Z, "x"))
            else:
                units += [consonant("k", P.K, "x", kept_apart=True),
                          consonant("k", P.S, "x", kept_apart=True)]
            i += 1
        else:
            for g, h, sound in _GRAPHEMES:
                if all(_is(w[i + k] if i + k < n else None, g[k]) for k in range(len(g))):
                    if g == "gh" and i == 0:
                        units.append(consonant("k", P.G, g))
                    elif sound is not None:
                        units.append(consonant(h, sound, g))
                    i += len(g)
                    break
            else:
                i += 1                           # not a letter: ignore
    return units


def _w_and_h_after_vowel(units: list[Unit]) -> list[Unit]:
    """w after a vowel and not before one is part of the vowel (aw, ew, ow);
    h there is silent (Sarah, Deborah)."""
    out: list[Unit] = []
    for k, u in enumerate(units):
        prev = out[-1] if out else None
        nxt = units[k + 1] if k + 1 < len(units) else None
        closes = prev is not None and prev.is_vowel and (nxt is None or nxt.is_consonant)
        if u.is_consonant and u.letters == "w" and closes:
            assert prev is not None
            if prev.h == "e":
                prev.h = "u"
            elif prev.h == "a":
                prev.h = "au"
            continue
        if u.is_consonant and u.letters == "h" and closes:
            continue
        out.append(u)
    return out


def _vowel_before_closing_r(units: list[Unit]) -> list[Unit]:
    """ar and er before a consonant or at the end leave a (Carter, Herman)."""
    for k, u in enumerate(units):
        if u.is_consonant and u.sound() == P.R and k > 0 and units[k - 1].is_vowel:
            nxt = units[k + 1] if k + 1 < len(units) else None
            if (nxt is None or nxt.is_consonant) and units[k - 1].h in ("a", "e"):
                units[k - 1].h = "a"
    return units


def units_from_spelling(word: str) -> list[Unit]:
    segments = _written_once(rules.respelled(word.lower()))
    return _vowel_before_closing_r(_w_and_h_after_vowel(_spelled_units(segments)))


# --------------------------------------------------------------------------
# From a Spanish or Portuguese reading (espeak-ng es-419 and pt-br phonemes)
# --------------------------------------------------------------------------
# Vowels are written as they sound, which is mostly as they are spelled; the
# Portuguese reduced final o and e (ʊ, ɨ) are written as spelled.
_ROMANCE_VOWELS = {
    "a": "a", "ɐ": "a", "e": "e", "ɛ": "e", "i": "i", "ɪ": "i", "o": "o", "ɔ": "o",
    "u": "u", "ʊ": "o", "ɨ": "e", "ɐ̃": "a", "ẽ": "e", "ĩ": "i", "õ": "o", "ũ": "u",
    "aɪ": "ai", "aʊ": "au", "eɪ": "ei", "eʊ": "eu", "ɛʊ": "eu", "iʊ": "iu", "oɪ": "oi",
    "ɔɪ": "oi", "uɪ": "ui", "ɐ̃ʊ̃": "ao", "ẽɪ̃": "ei", "õɪ̃": "oi", "ɐ̃ɪ̃": "ai",
}
# Consonants: (Hawaiian letter, sound).  j and g before e or i sound as h in
# Spanish (x), so they are written h: Juan -> Huana, Jose -> Hoke.  An r is
# sounded and kept as l.
_ROMANCE_CONSONANTS = {tok: (h, P(s)) for tok, (h, s) in {
    "p": ("p", "P"), "b": ("p", "B"), "β": ("p", "B"), "f": ("p", "F"), "v": ("w", "V"),
    "t": ("k", "T"), "d": ("k", "D"), "ð": ("k", "D"), "k": ("k", "K"), "ɡ": ("k", "G"),
    "g": ("k", "G"), "ɣ": ("k", "G"), "s": ("k", "S"), "z": ("k", "Z"), "θ": ("k", "S"),
    "ʃ": ("k", "SH"), "ʒ": ("k", "ZH"), "tʃ": ("k", "CH"), "dʒ": ("k", "JH"),
    "x": ("h", "HH"), "h": ("h", "HH"), "χ": ("h", "HH"), "ʁ": ("h", "HH"),
    "m": ("m", "M"), "n": ("n", "N"), "ŋ": ("n", "NG"), "ɲ": ("n", "N"),
    "l": ("l", "L"), "ʎ": ("l", "L"), "ɾ": ("l", "R"), "r": ("l", "R"), "ɹ": ("l", "R"),
    "w": ("w", "W"),
}.items()}
_ROMANCE_GLIDES = {"j", "ʝ"}
_ROMANCE_SILENT = {"ə"}       # pt-br breaks clusters with it; the rules here do that


def units_from_romance(word: str, ipa: str) -> list[Unit]:
    """Units of a Spanish or Portuguese reading.  b and v sound alike there; the
    spelling tells which (Valentina -> Walenekina, Roberto -> Lopeleko)."""
    bv_letters = [c for c in word.lower() if c in "bv"]
    units: list[Unit] = []
    for tok in ipa_tokens(ipa):
        if tok in _ROMANCE_SILENT:
            continue
        if tok in _ROMANCE_VOWELS:
            v = _ROMANCE_VOWELS[tok]
            if tok == "iʊ" and word.lower().endswith("io"):
                v = "io"                             # Fabio, Marcio: final -io
            units.append(vowel(v, None, tok))
        elif tok in _ROMANCE_GLIDES:
            if not (units and units[-1].is_vowel and units[-1].h.endswith("i")):
                units.append(vowel("i", P.Y, tok))
        elif tok == "w" and units and (units[-1].is_consonant or units[-1].h[-1] in "ao"):
            units.append(vowel("u", P.W, tok))      # Juan -> Huana, Lourdes
        elif tok in _ROMANCE_CONSONANTS:
            h, sound = _ROMANCE_CONSONANTS[tok]
            if sound in (P.B, P.V) and bv_letters:
                h = "w" if bv_letters.pop(0) == "v" else "p"
            units.append(consonant(h, sound, tok, sounded=True))
            if tok == "ɲ":                           # ñ: n and a glide
                units.append(vowel("i", P.Y, tok))
        else:
            raise ValueError(f"unknown espeak phoneme {tok!r} in {ipa!r}")
    return units


# --------------------------------------------------------------------------
# Units to a Hawaiian word
# --------------------------------------------------------------------------
class SecondChoice(StrEnum):
    """Rules used only when every first-choice form of a name is screened or
    is another name's established form."""
    SPLIT = "split"       # two like consonants both kept, the next vowel between
                          # them (Stella: Kekela, Axel: Akakela)
    KEEP_R = "keep_r"     # an r after a vowel kept as l, as Bible forms keep it
                          # (Harper: Halapa)
    KEEP_ER = "keep_er"   # an r-coloured vowel keeps its r as l (Connor: Konola)
    COPY_BEFORE = "copy_before"   # a cluster broken by a copy of the vowel before
                                  # it, as Alapaki (Albert) is (Jensen: Kenekena)
    KEEP_ND = "keep_nd"   # the d of nd before a vowel kept, as the Bible's forms
                          # keep a d after n (Andrew: Anekelea): Randy: Lanaki,
                          # where Lani is a Hawaiian name of its own


# Tried in this order.  Writing /eɪ/ as ei or /oʊ/ as ou is not among them:
# it is not how Hawaiian writes those sounds, and it only respells the word it
# avoids (Kela as Keila, Kena as Keina, Seth's Keka as Keika).
SECOND_CHOICES: tuple[tuple[SecondChoice, ...], ...] = (
    (SecondChoice.SPLIT,), (SecondChoice.KEEP_R,), (SecondChoice.KEEP_ER,),
    (SecondChoice.KEEP_R, SecondChoice.KEEP_ER), (SecondChoice.SPLIT, SecondChoice.KEEP_R),
    (SecondChoice.COPY_BEFORE,), (SecondChoice.KEEP_ND,))


def _keep_r(units: list[Unit], options: tuple[SecondChoice, ...]) -> list[Unit]:
    """The second choices that say an r: as a sounded l."""
    out: list[Unit] = []
    for x in units:
        if x.is_vowel and x.sounds == (P.ER,) and SecondChoice.KEEP_ER in options:
            v = [c for c in x.letters if c in "aeiou"]
            out += [vowel(v[0] if v else "e", P.EH, x.letters),
                    consonant("l", P.R, x.letters, sounded=True)]
        elif x.is_consonant and x.sounds == (P.R,) and SecondChoice.KEEP_R in options:
            x.sounded = True
            x.h = "l"
            out.append(x)
        else:
            out.append(x)
    return out


def _drop_r_after_vowel(units: list[Unit]) -> list[Unit]:
    """r after a vowel and before a consonant or at the end is dropped (a
    final one leaves a), unless that would make two like syllables of two
    (Carter: Kalaka, not Kaka); a sounded r is kept."""
    out: list[Unit] = []
    for k, x in enumerate(units):
        if x.is_consonant and x.sounds == (P.R,) and not x.sounded and out and out[-1].is_vowel:
            nxt = units[k + 1] if k + 1 < len(units) else None
            if nxt is None:
                if out[-1].sounds != (P.ER,) and out[-1].h[-1:] != "a":
                    out.append(Unit(Kind.VOWEL, "a", (P.R,), x.letters))
                continue
            if nxt.is_consonant:
                before = out[-2] if len(out) > 1 and out[-2].is_consonant else None
                after = units[k + 2] if k + 2 < len(units) else None
                if not (before and after and after.is_vowel and before.h == nxt.h
                        and out[-1].h == after.h):
                    continue
        out.append(x)
    return out


def _drop_stop_after_nasal(units: list[Unit], keep_nd: bool = False) -> list[Unit]:
    """A nasal before a stop: voiced stops go, voiceless ones go before a
    consonant or at the end (Frank, Andrew, Linda); a final d after l goes
    too (Ronald: Lonala, as Donald: Konala).  With `keep_nd` the d of nd
    before a vowel stays (Linda: Linaka)."""
    out: list[Unit] = []
    for k, x in enumerate(units):
        prev = out[-1] if out else None
        nxt = units[k + 1] if k + 1 < len(units) else None
        if x.is_consonant and prev and prev.is_consonant and prev.sound() in NASALS:
            kept_d = keep_nd and x.sound() == P.D and prev.sound() == P.N \
                and nxt is not None and nxt.is_vowel
            if x.sound() in VOICED_STOPS and not kept_d:
                continue
            if x.sound() in VOICELESS_STOPS and (nxt is None or nxt.is_consonant):
                continue
        if x.is_consonant and x.sound() == P.D and nxt is None and prev and prev.is_consonant \
                and prev.sound() == P.L:
            continue
        out.append(x)
    return out


def _merge_like_consonants(units: list[Unit]) -> list[Unit]:
    """The same consonant twice in a row is written once (st, ks, ts)."""
    out: list[Unit] = []
    for x in units:
        if x.is_consonant and out and out[-1].is_consonant and out[-1].h == x.h \
                and not (x.kept_apart and out[-1].kept_apart):
            out[-1].sounds += x.sounds
            continue
        out.append(x)
    return out


def _vowel_after(units: list[Unit], k: int, options: tuple[SecondChoice, ...]) -> str:
    """The vowel written after consonant units[k] to keep it off the next one
    (clusters) or off the end of the word."""
    x = units[k]
    nxt = units[k + 1] if k + 1 < len(units) else None
    following = next((y for y in units[k + 1:] if y.is_vowel), None)
    if nxt is None:
        return "i" if x.h == "k" and set(x.sounds) <= SIBILANTS else "a"
    if nxt.is_vowel:
        return ""
    if nxt.sounds == (P.W,) and x.h == "k":
        return "u"                               # qu, gu, dw: kuw
    if x.sounded and x.sounds in ((P.R,), (P.L,)) and k > 0 and units[k - 1].is_vowel:
        return units[k - 1].h[-1]                # Fernando: Pelenano
    if SecondChoice.SPLIT in options and nxt.h == x.h:
        return following.h[0] if following else "a"
    if nxt.sounds in ((P.R,), (P.L,)):             # a copy of the next vowel: Kilikina
        return following.h[0] if x.sounds[0] in OBSTRUENTS and following else "a"
    if SecondChoice.COPY_BEFORE in options and k > 0 and units[k - 1].is_vowel:
        return units[k - 1].h[-1]
    return "a"


_DOUBLED_VOWEL = re.compile(r"([aeiou])\1+")


def _letters(units: list[Unit], options: tuple[SecondChoice, ...]) -> str:
    """The letters of the units, every consonant followed by a vowel; doubled
    vowels once and no "wu".  Where dropping the w of "wu" would merge two
    syllables (Durwood: Kuwuka, Kuka) there is no form ("")."""
    out = "".join(x.h + (_vowel_after(units, k, options) if x.is_consonant else "")
                  for k, x in enumerate(units))
    out = _DOUBLED_VOWEL.sub(r"\1", out)
    if "uwu" in out:
        return ""
    return _DOUBLED_VOWEL.sub(r"\1", out.replace("wu", "u"))


def finish(units: list[Unit], options: tuple[SecondChoice, ...] = ()) -> str:
    """Turn units into a Hawaiian word (lower case; "" when there is none)."""
    u = [x.copy() for x in units]
    if SecondChoice.KEEP_R in options or SecondChoice.KEEP_ER in options:
        u = _keep_r(u, options)
    u = _drop_r_after_vowel(u)
    u = _drop_stop_after_nasal(u, keep_nd=SecondChoice.KEEP_ND in options)
    if SecondChoice.SPLIT not in options:
        u = _merge_like_consonants(u)
    return _letters(u, options)


def pron_form(word: str, phones: Reading, options: tuple[SecondChoice, ...] = ()) -> str:
    return hawaiian.capitalised(finish(units_from_pron(word.lower(), phones), options))


def spell_form(word: str) -> str:
    return hawaiian.capitalised(finish(units_from_spelling(word)))


def romance_form(word: str, ipa: str) -> str:
    return hawaiian.capitalised(finish(units_from_romance(word, ipa)))
