#!/usr/bin/env python3
"""Build resources/namelist.txt, the bundled English-Hawaiian name list.

Inputs, all committed beside this file (README.md describes them):
  * inputs/: the Social Security name counts, the CMU Pronouncing
    Dictionary's entries for those names and espeak-ng's readings of them
    (missing readings are read by espeak-ng and added);
  * the reviewed tables: curated.tsv, related.tsv, hawaiian-names.tsv,
    romance.tsv, readings.tsv, screen.tsv, shared-forms.tsv, word-forms.tsv,
    the lists of the most given names
    (top-names-2000-2024.txt, top-names-2020-2024.txt) and
    top-names-without-form.tsv.

The passes: names -> established lines -> readings -> rule forms -> checks
-> choice -> the list.  The output is a pure function of the inputs.

    generate.py [--out FILE] [--explain FILE]   write the list (and the
                                                reading of every rule line)
    generate.py --check FILE                    make the list in a temporary
                                                folder and compare it with FILE
"""

from __future__ import annotations

import argparse
import shutil
import sys
import tempfile
from collections import Counter
from pathlib import Path

import checks
import inputs
import listing
import readings
import tables
from inputs import ESPEAK_VOICES, EspeakCache
from tables import ROMANCE_VOICE, TableError

HERE = Path(__file__).resolve().parent
LIST = HERE.parents[1] / "resources" / "namelist.txt"


def espeak_readings(path: Path, selected: list[str], romance: dict[str, str], refresh: bool,
                    offline: bool) -> EspeakCache:
    """espeak-ng's readings: English for every name, Spanish or Portuguese for
    the names read that way; the ones the cache lacks are read and added."""
    wanted = {("en-us", n) for n in selected} | \
        {(ROMANCE_VOICE[lang], n) for n, lang in romance.items()}
    cache = {} if refresh else inputs.load_espeak_cache(path)
    missing = sorted(wanted - set(cache))
    if missing and (offline or shutil.which("espeak-ng") is None):
        raise SystemExit(f"{path.name} lacks {len(missing)} readings (the first: {missing[0][1]}, "
                         f"{missing[0][0]}); run generate.py with espeak-ng installed "
                         "(apt-get install espeak-ng) to add them")
    for voice in ESPEAK_VOICES:
        names = [n for v, n in missing if v == voice]
        if names:
            print(f"espeak-ng {voice}: reading {len(names)} names", file=sys.stderr)
            cache.update({(voice, n): e for n, e in inputs.run_espeak(voice, names).items()})
    if missing or refresh:
        inputs.write_espeak_cache(path, {k: cache[k] for k in sorted(wanted)})
    return cache


def build(inputs_dir: Path, tables_dir: Path, refresh_espeak: bool = False,
          offline: bool = False) -> tuple[listing.NameList, list[str], list[str]]:
    """The list, the report of the run and its warnings."""
    t = tables_dir
    births = inputs.load_births(inputs_dir / "ssa-births.tsv")
    cmu = inputs.load_cmudict(inputs_dir / "cmudict-names.txt")
    curated = tables.load_curated(t / "curated.tsv")
    related = tables.load_related(t / "related.tsv", curated)
    haw = tables.load_hawaiian_names(t / "hawaiian-names.tsv")
    romance = tables.load_romance(t / "romance.tsv")
    reviewed = tables.load_reviewed_readings(t / "readings.tsv")
    screen = tables.load_screen(t / "screen.tsv")
    top_names = tables.load_top_lists(t)
    top_without_form = tables.load_top_without_form(t / "top-names-without-form.tsv")
    words = tables.load_word_forms(t / "word-forms.tsv")
    exceptions = checks.Exceptions.of(tables.load_shared(t / "shared-forms.tsv"), words)

    selected = listing.select_names(births, cmu, top_names, romance)
    espeak = espeak_readings(inputs_dir / "espeak-cache.tsv", selected, romance,
                             refresh_espeak, offline)
    stats: Counter[str] = Counter()
    nl = listing.NameList()
    borrowed = listing.add_established(nl, haw, curated, related, stats)
    errors = listing.screened_established(nl, screen, exceptions)
    src = readings.Sources(cmu, espeak, romance, haw.japanese, reviewed)
    unused = listing.add_rule_forms(nl, selected, haw, src, screen, exceptions, borrowed, stats)
    errors += listing.add_late_related(nl, borrowed, stats)
    errors += listing.list_errors(nl, top_names, top_without_form, unused, reviewed, exceptions,
                                  words)
    if errors:
        raise SystemExit("\n".join(errors))
    report, warnings = listing.report(nl, births, selected, haw, top_names, stats)
    return nl, report, warnings


def first_difference(a: bytes, b: bytes) -> str:
    la, lb = a.split(b"\n"), b.split(b"\n")
    for k, (x, y) in enumerate(zip(la, lb), 1):
        if x != y:
            return f"line {k}: made {x.decode(errors='replace')!r}, " \
                   f"file has {y.decode(errors='replace')!r}"
    return f"made {len(la)} lines, file has {len(lb)}"


def main(argv: list[str] | None = None) -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--inputs", type=Path, default=inputs.INPUTS,
                    help="folder of the counts, the dictionary and the espeak-ng cache")
    ap.add_argument("--tables", type=Path, default=HERE, help="folder of the reviewed tables")
    ap.add_argument("--out", type=Path, default=LIST)
    ap.add_argument("--explain", type=Path,
                    help="also write, for every rule line, the reading it was made from")
    ap.add_argument("--refresh-espeak", action="store_true",
                    help="read every needed name anew with espeak-ng and rewrite the cache")
    ap.add_argument("--check", type=Path, metavar="FILE",
                    help="make the list offline in a temporary folder and compare it with FILE")
    args = ap.parse_args(argv)

    try:
        nl, report, warnings = build(args.inputs, args.tables, args.refresh_espeak, offline=bool(args.check))
    except TableError as e:
        raise SystemExit(str(e)) from None
    if args.check:
        with tempfile.TemporaryDirectory() as tmp:
            made = Path(tmp) / "namelist.txt"
            inputs.write_atomically(made, nl.text())
            ok = made.read_bytes() == args.check.read_bytes()
            if not ok:
                print(f"{args.check} is not what the generator makes: "
                      f"{first_difference(made.read_bytes(), args.check.read_bytes())}",
                      file=sys.stderr)
                return 1
        print(f"{args.check}: the generator makes it byte for byte")
        return 0
    inputs.write_atomically(args.out, nl.text())
    if args.explain:
        inputs.write_atomically(args.explain, "\n".join(nl.explain) + "\n")
    print("\n".join(report))
    for w in warnings:
        print(f"  warning: {w}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
