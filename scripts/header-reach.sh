#!/usr/bin/env bash
# How far a header's change spreads: counts the source files (.cpp) of src/
# that reach the header through #include "..." lines, directly or through
# other headers. A quoted name is looked up beside the including file first,
# then under src/.
#
#   bash scripts/header-reach.sh reading/Reading.h [--list]
set -euo pipefail

src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src"
header="${1:?usage: header-reach.sh <header under src/> [--list]}"
cd "$src"
[ -f "$header" ] || { echo "header-reach: no '$header' under src/" >&2; exit 2; }

grep -rHE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . |
  sed -E 's|^\./||; s|^([^:]+):.*"([^"]+)".*$|\1 \2|' |
  while read -r from to; do
    beside="$(dirname "$from")/$to"
    [ -f "$beside" ] && to="$(realpath -m --relative-to=. "$beside")"
    echo "$from $to"
  done |
  awk -v header="$header" -v list="${2:-}" '
    { from[NR] = $1; to[NR] = $2 }
    END {
      reached[header] = 1
      do {
        grown = 0
        for (i = 1; i <= NR; i++)
          if ((to[i] in reached) && !(from[i] in reached)) { reached[from[i]] = 1; grown = 1 }
      } while (grown)
      for (f in reached) if (f ~ /\.cpp$/) { n++; if (list == "--list") print f }
      print n + 0
    }'
