"""The units a Hawaiian form is built from: its consonants and vowels, each
with the English sounds and the letters it came from."""

from __future__ import annotations

from dataclasses import dataclass, replace
from enum import Enum

from phones import Phone


class Kind(Enum):
    CONSONANT = "C"
    VOWEL = "V"


@dataclass
class Unit:
    kind: Kind
    h: str                          # Hawaiian letters: one consonant, or one or two vowels
    sounds: tuple[Phone, ...] = ()  # the sounds it stands for (several once merged)
    letters: str = ""               # the spelling it came from
    sounded: bool = False           # an r that is said (Spanish, Portuguese): kept as l
    kept_apart: bool = False        # one of the two sounds of x: not merged with the other

    @property
    def is_vowel(self) -> bool:
        return self.kind is Kind.VOWEL

    @property
    def is_consonant(self) -> bool:
        return self.kind is Kind.CONSONANT

    def sound(self) -> Phone | None:
        """The one sound this unit stands for; None when it stands for none or several."""
        return self.sounds[0] if len(self.sounds) == 1 else None

    def copy(self) -> Unit:
        return replace(self)


def vowel(h: str, sound: Phone | None = None, letters: str = "") -> Unit:
    return Unit(Kind.VOWEL, h, (sound,) if sound else (), letters)


def consonant(h: str, sound: Phone, letters: str = "", *, sounded: bool = False,
              kept_apart: bool = False) -> Unit:
    return Unit(Kind.CONSONANT, h, (sound,), letters, sounded, kept_apart)
