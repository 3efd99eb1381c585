"""What a Hawaiian form looks like as the list writes it: plain letters
a e i o u h k l m n p w, (C)V syllables, each word capitalised."""

from __future__ import annotations

import re

_WORD = re.compile(r"(?:[hklmnpw]?[aeiou])+")
_TRIPLED_SYLLABLE = re.compile(r"([hklmnpw]?[aeiou])\1\1")
_DOUBLED_PAIR = re.compile(r"([hklmnpw]?[aeiou][hklmnpw][aeiou])\1")
_FOUR_VOWELS = re.compile(r"[aeiou]{4,}")


def problem(form: str) -> str | None:
    """None when `form` is valid Hawaiian as this list writes it, else why not."""
    if not form or form != form.strip():
        return "empty or padded"
    for word in re.split(r"[ -]", form):
        if not word:
            return "empty word"
        if not word[0].isupper() or word[1:] != word[1:].lower():
            return "not capitalised"
        low = word.lower()
        if not _WORD.fullmatch(low):
            return "letters or syllables not Hawaiian"
        if "wu" in low:
            return "contains wu"
    return None


def stutters(form: str) -> bool:
    """The same syllable three times in a row (Kakaka), or the same two
    syllables twice (Jensen: Kenakena, Johnson: Konakona): no name is made so,
    and a doubled pair reads as a reduplicated Hawaiian word."""
    low = form.lower()
    return _TRIPLED_SYLLABLE.search(low) is not None or _DOUBLED_PAIR.search(low) is not None


def many_vowels(form: str) -> bool:
    """Four vowels or more in a row: kept, but reported for a second look."""
    return _FOUR_VOWELS.search(form.lower()) is not None


def capitalised(form: str) -> str:
    """Each word of `form` capitalised, the rest lower case."""
    return "-".join(" ".join(w[:1].upper() + w[1:] for w in part.split(" "))
                    for part in form.lower().split("-"))


def plain_vowels(form: str) -> str:
    """`form` read with e for ei and o for ou: a rule form that is an avoided
    word this way only respells it (Maiya: Meia for mea)."""
    return form.lower().replace("ei", "e").replace("ou", "o")


_MARKS = str.maketrans("āēīōūĀĒĪŌŪ", "aeiouAEIOU", "ʻ")
MODERN_LETTERS = re.compile(r"[A-Za-zĀĒĪŌŪāēīōūʻ -]+")


def without_marks(modern: str) -> str:
    """A modern spelling without ʻokina and kahakō."""
    return modern.translate(_MARKS)
