"""How a pronunciation lines up with a spelling: which letters spell which
phones, and whether the pronunciation belongs to the spelling at all."""

from __future__ import annotations

import re
from functools import lru_cache
from typing import NamedTuple

from phones import VOWELS, Phone, Reading, parse_arpabet

P = Phone


class Piece(NamedTuple):
    letters: str            # may be empty: a sound without a letter
    phones: Reading         # may be empty: a silent letter


# Spellings a consonant phone may come from.
_CONSONANT_SPELLINGS: dict[Phone, frozenset[str]] = {P(k): frozenset(v.split()) for k, v in {
    "B": "b bb bh", "CH": "ch tch t c cz tsch tj", "D": "d dd ed dh t",
    "DH": "th", "F": "f ff ph gh pph", "G": "g gg gh gu gue",
    "HH": "h wh j g x jh kh", "JH": "j g gg dg dge ge gi d dj jj",
    "K": "k c ck ch q qu cc kh cq x g kk que cqu", "L": "l ll lh",
    "M": "m mm mb mn mh", "N": "n nn kn gn mn nh", "NG": "ng n",
    "P": "p pp ph", "R": "r rr rh wr rrh", "S": "s ss c sc ce x z ps sch ts sz zz",
    "SH": "sh ch s ti ci ss sch sc si x sz", "T": "t tt th ed pt bt dt tte",
    "TH": "th", "V": "v vv f w ph", "W": "w u o wh ou",
    "Y": "y i j ll e ie", "Z": "z zz s ss x es tz",
    "ZH": "s g z j si ge",
}.items()}
# Letters that spell two phones at once.
_PAIR_SPELLINGS: dict[tuple[Phone, Phone], frozenset[str]] = {
    parse_arpabet(k): frozenset(v.split()) for k, v in {
        "K S": "x cc xx", "G Z": "x", "K SH": "x", "Y UW": "u ew eu ue ugh iu", "Y UH": "u",
        "Y AH": "ia ya i", "K W": "qu q", "G W": "gu", "W AH": "o", "HH W": "wh j ju",
        "AH L": "le l", "AH N": "n", "AH M": "m", "T S": "z", "IY AH": "ia ea",
    }.items()}
_VOWEL_CHUNK = re.compile(r"^[aeiouy][aeiouywh]{0,3}$|^[aeiouy]+gh$")
_ER_CHUNK = re.compile(r"^[aeiouy]{0,3}r{1,2}e?h?$")

# The letters a vowel sound's spelling usually starts with.  Between two
# alignments of the same cost the one whose vowel letters fit the sounds wins
# (Breeana: ee-a, not e-ea).
_VOWEL_FIRST_LETTERS = {P(k): v for k, v in {
    "AA": "ao", "AE": "a", "AO": "ao", "AW": "ao", "AY": "iyae", "EH": "ea", "EY": "ae",
    "IH": "iye", "IY": "eiy", "OW": "oe", "OY": "o", "UH": "uo", "UW": "uoe",
}.items()}

# The costs of the alignment: a letter left silent, a sound without a letter,
# a consonant spelled in a way not listed above.
_SOUND_WITHOUT_LETTER = 1.5
_UNUSUAL_SPELLING = 2.5
_PAIR = 0.2

# A pronunciation whose alignment costs more than this per letter does not
# belong to the spelling (espeak-ng spells out names it cannot read: Shmuel).
MAX_COST_PER_LETTER = 0.6


def _vowel_letter_cost(chunk: str, ph: Phone) -> float:
    fits = _VOWEL_FIRST_LETTERS.get(ph)
    return 0.0 if fits is None or chunk[0] in fits else 0.15


def _vowel_chunk_ok(chunk: str, ph: Phone) -> bool:
    if ph == P.ER:
        return bool(_ER_CHUNK.match(chunk)) or bool(_VOWEL_CHUNK.match(chunk))
    return bool(_VOWEL_CHUNK.match(chunk))


def _silent_cost(ch: str, at_end: bool) -> float:
    if ch == "e":
        return 0.3 if at_end else 0.6
    if ch == "h":
        return 0.4
    if ch in "aiouy":
        return 0.8
    if ch == "w":
        return 0.6
    return 1.0


@lru_cache(maxsize=None)
def align_with_cost(word: str, phones: Reading) -> tuple[tuple[Piece, ...], float]:
    """The cheapest alignment of the letters of `word` (lower case) with
    `phones`, and its cost."""
    n, m = len(word), len(phones)
    inf = float("inf")
    best = [[inf] * (m + 1) for _ in range(n + 1)]
    back: list[list[tuple[int, int] | None]] = [[None] * (m + 1) for _ in range(n + 1)]
    best[0][0] = 0.0
    for i in range(n + 1):
        for j in range(m + 1):
            cur = best[i][j]
            if cur == inf:
                continue

            def relax(ni: int, nj: int, cost: float) -> None:
                c = cur + cost
                if c < best[ni][nj] - 1e-9:
                    best[ni][nj] = c
                    back[ni][nj] = (i, j)

            if i < n:                                    # silent letter
                relax(i + 1, j, _silent_cost(word[i], i == n - 1))
            if j < m:                                    # sound without a letter
                relax(i, j + 1, _SOUND_WITHOUT_LETTER)
            if j < m:
                ph = phones[j]
                for k in range(1, min(4, n - i) + 1):
                    chunk = word[i:i + k]
                    if ph in VOWELS:
                        if _vowel_chunk_ok(chunk, ph):
                            relax(i + k, j + 1, 0.1 * (k - 1) + _vowel_letter_cost(chunk, ph))
                    elif chunk in _CONSONANT_SPELLINGS.get(ph, ()) and \
                            not (chunk == "ed" and (i + k < n or (i > 0 and word[i - 1] in "aeiouy"))):
                        # -ed only at the end, and not after a vowel letter (Reed: r-ee-d)
                        relax(i + k, j + 1, 0.05 * (k - 1))
                    elif k == 1 and chunk not in "aeiouy":
                        relax(i + 1, j + 1, _UNUSUAL_SPELLING)
            if j + 1 < m:
                pair = (phones[j], phones[j + 1])
                for k in range(1, min(3, n - i) + 1):
                    if word[i:i + k] in _PAIR_SPELLINGS.get(pair, ()):
                        relax(i + k, j + 2, _PAIR)
    pieces: list[Piece] = []
    i, j = n, m
    while (i, j) != (0, 0):
        step = back[i][j]
        assert step is not None
        pi, pj = step
        pieces.append(Piece(word[pi:i], phones[pj:j]))
        i, j = pi, pj
    pieces.reverse()
    return tuple(pieces), best[n][m]


def align(word: str, phones: Reading) -> tuple[Piece, ...]:
    return align_with_cost(word, phones)[0]


def fits_spelling(word: str, phones: Reading) -> bool:
    """The reading belongs to the spelling: its alignment costs at most
    MAX_COST_PER_LETTER a letter."""
    return align_with_cost(word, phones)[1] <= MAX_COST_PER_LETTER * len(word)


# What each letter is called, as the dictionary writes it.  Some short names
# have a second entry that reads them as initials ("AI" as "EY AY", like A.I.),
# which is no way to say the name.
_LETTER_NAMES = {k: parse_arpabet(v) for k, v in {
    "a": "EY", "b": "B IY", "c": "S IY", "d": "D IY", "e": "IY", "f": "EH F", "g": "JH IY",
    "h": "EY CH", "i": "AY", "j": "JH EY", "k": "K EY", "l": "EH L", "m": "EH M", "n": "EH N",
    "o": "OW", "p": "P IY", "q": "K Y UW", "r": "AA R", "s": "EH S", "t": "T IY", "u": "Y UW",
    "v": "V IY", "w": "D AH B AH L Y UW", "x": "EH K S", "y": "W AY", "z": "Z IY",
}.items()}


def reads_as_initials(word: str, phones: Reading) -> bool:
    """True when `phones` says the letters of `word` one by one (an initialism)."""
    if len(word) < 2 or not all(ch in _LETTER_NAMES for ch in word):
        return False
    return phones == tuple(p for ch in word for p in _LETTER_NAMES[ch])
