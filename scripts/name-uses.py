#!/usr/bin/env python3
"""Ranks the main window's numbered controls by how often the code names them.

    python3 scripts/name-uses.py [--top N] [--all] [--words] [source folder]

A use is a whole-word identifier in a .cpp or .h under the source folder (the
project's src by default), with comments, string literals and character
literals taken out first, so that a caption, a log line ("Label49") or a note
does not count. The two tables that define the controls
(mainwindow/ControlNames.h, mainwindow/ControlTable.cpp) do not count either.
The names are the numbered ones of mainwindow/ControlNames.h.

It prints the rows of the table "A key to the names" in ARCHITECTURE.md, most
used first (ties by name), ready to paste: the third column is taken from the
table as it stands, and is "?" for a control the table does not explain yet.
--top N gives the first N rows (25 by default) and any row tied with the
last of them, --all every control named at least once. --words counts instead, for each recurring word of the names
(SupMenu, InfMenu, ...), the distinct identifiers that hold it and their uses.
"""

import argparse
import pathlib
import re
import sys

from cpp_code import code_only

PROJECT = pathlib.Path(__file__).resolve().parent.parent
DEFINING_TABLES = {"mainwindow/ControlNames.h", "mainwindow/ControlTable.cpp"}
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# The recurring words of the given names that the key explains.
WORDS = ["SupMenu", "InfMenu", "SupInf", "SecondMenu", "OpenMenu", "FirstMenu", "SecondMenu", "ThirdMenu",
         "FourthMenu", "Hovered", "Light"]


def control_names(source):
    """The numbered names of the controls, from the X-lists of ControlNames.h."""
    text = code_only((source / "mainwindow/ControlNames.h").read_text(encoding="utf-8"))
    names = set()
    for block in re.finditer(r"#define\s+FORM1_(\w+)\(X\)((?:[^\n]*\\\n)*[^\n]*)", text):
        if block.group(1) == "TIMERS":
            continue
        names.update(re.findall(r"X\((\w+\d)\)", block.group(2)))
    return names


def identifier_uses(source):
    """How many times each identifier stands in the code of the source folder."""
    counts = {}
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        if path.relative_to(source).as_posix() in DEFINING_TABLES:
            continue
        for name in IDENTIFIER.findall(code_only(path.read_text(encoding="utf-8"))):
            counts[name] = counts.get(name, 0) + 1
    return counts


def described(architecture):
    """The third column of the key's table as ARCHITECTURE.md has it now."""
    meaning = {}
    if not architecture.is_file():
        return meaning
    for row in re.finditer(r"^\| `(\w+)` \| \d+ \| (.*) \|$", architecture.read_text(encoding="utf-8"), re.M):
        meaning.setdefault(row.group(1), row.group(2))
    return meaning


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", nargs="?", default=str(PROJECT / "src"))
    parser.add_argument("--top", type=int, default=25)
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--words", action="store_true")
    args = parser.parse_args()
    source = pathlib.Path(args.source)
    if not (source / "mainwindow/ControlNames.h").is_file():
        print(f"name-uses: no mainwindow/ControlNames.h under '{source}'", file=sys.stderr)
        return 2
    counts = identifier_uses(source)

    if args.words:
        print("| word | identifiers | uses |")
        print("|---|---|---|")
        for word in dict.fromkeys(WORDS):
            # The word as a part of a name: Second in SelectSecondMenu, not
            # in LastWorkSeconds.
            part = re.compile(r"(?:^|(?<=[a-z0-9_]))" + word + r"(?=[A-Z0-9_]|$)")
            holders = [name for name in counts if part.search(name)]
            print(f"| `{word}` | {len(holders)} | {sum(counts[name] for name in holders)} |")
        return 0

    ranked = sorted(((counts.get(name, 0), name) for name in control_names(source)), key=lambda r: (-r[0], r[1]))
    ranked = [r for r in ranked if r[0] > 0]
    if not args.all and len(ranked) > args.top:
        last = ranked[args.top - 1][0]
        ranked = [r for r in ranked if r[0] >= last]
    meaning = described(PROJECT / "ARCHITECTURE.md")
    print("| control | uses | what the user sees |")
    print("|---|---|---|")
    for uses, name in ranked:
        print(f"| `{name}` | {uses} | {meaning.get(name, '?')} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
