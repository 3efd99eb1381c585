#!/usr/bin/env python3
"""Write top-names-2020-2024.txt: the 200 names most given in the U.S. in
2020-2024, both sexes together, from the committed Social Security counts
(inputs/ssa-births.tsv).  Every one of them must have a line in the name list;
the generator checks that.

Usage: top_names.py [--births inputs/ssa-births.tsv] [--out FILE]
"""

from __future__ import annotations

import argparse
from pathlib import Path

from inputs import INPUTS, RECENT_YEARS, capitalise, load_births, ranked, write_atomically

COUNT = 200


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--births", type=Path, default=INPUTS / "ssa-births.tsv")
    ap.add_argument("--out", type=Path,
                    default=Path(__file__).resolve().parent / "top-names-2020-2024.txt")
    args = ap.parse_args()
    recent = load_births(args.births).recent
    first, last = RECENT_YEARS
    write_atomically(args.out, "".join(
        [f"# The {COUNT} names most given in the U.S. in {first}-{last} (Social Security "
         "counts,\n# both sexes together), most given first. Written by top_names.py.\n"]
        + [capitalise(name) + "\n" for name in ranked(recent)[:COUNT]]))


if __name__ == "__main__":
    main()
