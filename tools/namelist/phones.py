"""English phones as typed values, and the reading of espeak-ng's English IPA.

A pronunciation is a tuple of `Phone`s: ARPAbet without stress, as the CMU
Pronouncing Dictionary writes it.  Where stress matters (the reading checks),
a reading is a tuple of `Stressed` phones.
"""

from __future__ import annotations

import re
from enum import StrEnum
from typing import NamedTuple


class Phone(StrEnum):
    AA = "AA"
    AE = "AE"
    AH = "AH"
    AO = "AO"
    AW = "AW"
    AY = "AY"
    EH = "EH"
    ER = "ER"
    EY = "EY"
    IH = "IH"
    IY = "IY"
    OW = "OW"
    OY = "OY"
    UH = "UH"
    UW = "UW"
    B = "B"
    CH = "CH"
    D = "D"
    DH = "DH"
    F = "F"
    G = "G"
    HH = "HH"
    JH = "JH"
    K = "K"
    L = "L"
    M = "M"
    N = "N"
    NG = "NG"
    P = "P"
    R = "R"
    S = "S"
    SH = "SH"
    T = "T"
    TH = "TH"
    V = "V"
    W = "W"
    Y = "Y"
    Z = "Z"
    ZH = "ZH"


P = Phone
VOWELS = frozenset({P.AA, P.AE, P.AH, P.AO, P.AW, P.AY, P.EH, P.ER, P.EY,
                    P.IH, P.IY, P.OW, P.OY, P.UH, P.UW})
SIBILANTS = frozenset({P.S, P.Z, P.SH, P.ZH, P.CH, P.JH})
VOICED_STOPS = frozenset({P.D, P.G})
VOICELESS_STOPS = frozenset({P.T, P.K, P.P})
NASALS = frozenset({P.M, P.N, P.NG})
OBSTRUENTS = frozenset({P.P, P.B, P.F, P.V, P.T, P.D, P.K, P.G, P.TH, P.DH, P.S, P.Z,
                        P.SH, P.ZH, P.CH, P.JH, P.HH})

Reading = tuple[Phone, ...]


class Stressed(NamedTuple):
    phone: Phone
    stressed: bool          # in a syllable with primary stress


def parse_arpabet(text: str) -> Reading:
    """Phones written as the CMU dictionary writes them ("K AE1 T"); stress
    digits are dropped.  An unknown phone raises ValueError."""
    try:
        return tuple(Phone(re.sub(r"[012]$", "", p)) for p in text.split())
    except ValueError:
        raise ValueError(f"not ARPAbet phones: {text!r}") from None


def parse_stressed(text: str) -> tuple[Stressed, ...]:
    """Phones with CMU stress digits ("L IH1 L AY0 B EH0 TH"): a vowel marked 1
    has the primary stress, as espeak-ng marks it."""
    return tuple(Stressed(parse_arpabet(t)[0], t.endswith("1")) for t in text.split())


# --------------------------------------------------------------------------
# espeak-ng's English (en-us) IPA, as printed by --ipa --sep=_
# --------------------------------------------------------------------------
# The glottal stop stands for a t (Quinten, Clinton).
_IPA_TO_PHONES: dict[str, Reading] = {
    k: parse_arpabet(v) for k, v in {
        "ə": "AH", "ɐ": "AH", "ʌ": "AH", "ɚ": "ER", "ɜː": "ER", "ɜ": "ER",
        "æ": "AE", "a": "AA", "ɑː": "AA", "ɑ": "AA", "ɔː": "AO", "ɔ": "AO",
        "ɛ": "EH", "e": "EH", "ɪ": "IH", "ᵻ": "IH", "i": "IY", "iː": "IY",
        "ʊ": "UH", "u": "UW", "uː": "UW", "o": "OW", "oː": "OW",
        "eɪ": "EY", "aɪ": "AY", "aʊ": "AW", "oʊ": "OW", "ɔɪ": "OY",
        "iə": "IY AH", "aɪə": "AY AH", "aɪɚ": "AY ER",
        "ɑːɹ": "AA R", "ɔːɹ": "AO R", "oːɹ": "AO R", "ɛɹ": "EH R",
        "ɪɹ": "IH R", "ʊɹ": "UH R", "əl": "AH L", "n̩": "AH N", "l̩": "AH L",
        "p": "P", "b": "B", "t": "T", "d": "D", "k": "K", "ɡ": "G", "g": "G",
        "f": "F", "v": "V", "θ": "TH", "ð": "DH", "s": "S", "z": "Z",
        "ʃ": "SH", "ʒ": "ZH", "tʃ": "CH", "dʒ": "JH", "h": "HH", "x": "HH",
        "ç": "HH", "m": "M", "n": "N", "ŋ": "NG", "l": "L", "ɹ": "R",
        "r": "R", "w": "W", "ʍ": "W", "j": "Y", "ɾ": "T", "ʔ": "T",
    }.items()}

_LANGUAGE_SWITCH = re.compile(r"\([a-z-]+\)")


def ipa_tokens(ipa: str) -> list[str]:
    """The phoneme tokens of an espeak-ng reading, stress and language-switch
    marks removed."""
    ipa = _LANGUAGE_SWITCH.sub("", ipa)
    return [t for t in (x.strip() for x in ipa.replace("ˈ", "").replace("ˌ", "").split("_")) if t]


# American English says no y-glide between these consonants and a stressed /uː/
# or /ʊ/ (Tulip: "toolip", Nuri, Shulem), nor ever after zh, ch or j (Zhuri);
# espeak-ng's rules sometimes give one.
_NO_GLIDE_AFTER = frozenset({P.T, P.D, P.S, P.Z, P.L, P.TH, P.N, P.SH, P.R})
_NEVER_GLIDE_AFTER = frozenset({P.ZH, P.CH, P.JH})
_OO_SOUNDS = ("uː", "u", "ʊ", "ʊɹ")


def english_ipa(ipa: str) -> tuple[Stressed, ...]:
    """The phones of an espeak-ng en-us reading, each with whether its syllable
    has the primary stress.  An unknown token raises ValueError."""
    out: list[Stressed] = []
    tokens = ipa_tokens(ipa)
    stressed = [t.strip().startswith("ˈ") for t in _LANGUAGE_SWITCH.sub("", ipa).split("_")
                if t.replace("ˈ", "").replace("ˌ", "").strip()]
    for k, tok in enumerate(tokens):
        if tok not in _IPA_TO_PHONES:
            raise ValueError(f"unknown espeak phoneme {tok!r} in {ipa!r}")
        if tok == "j" and out and k + 1 < len(tokens) and tokens[k + 1] in _OO_SOUNDS \
                and (out[-1].phone in _NEVER_GLIDE_AFTER or
                     (out[-1].phone in _NO_GLIDE_AFTER and stressed[k + 1])):
            continue
        for ph in _IPA_TO_PHONES[tok]:
            if not (ph == P.R and out and out[-1].phone == P.R):   # "ɑːɹ_ɹ" is one r
                out.append(Stressed(ph, stressed[k]))
    return tuple(out)


def english_ipa_phones(ipa: str) -> Reading:
    return tuple(s.phone for s in english_ipa(ipa))
