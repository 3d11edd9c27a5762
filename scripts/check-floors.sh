#!/usr/bin/env bash
# Checks the floors of the house: a folder includes headers of its own floor and the floors below it, never
# of a floor above. Where a lower floor must call up, it declares a small interface that a higher floor
# fills (FrameServices, FrameHooks, the panel hooks, the table frame link).
#
#   app/                 the program's shell: may include anything
#   tools/               generators and benches: anything but the shell
#   tables/              on games/, world/, club/ and everything below them
#   games/               on players/ and builds/
#   world/, club/        beside games/: they reach the games and tables through links
#   builds/, players/    on engine/
#   engine/              on frame/
#   frame/, platform/    the ground floor, with resources/ (ids and scripts)
#
# Test folders (any .../tests/...) follow the floor of the folder they test and may also use tests/ (the
# fake services and the common entry). Known exceptions stand in scripts/floor-exceptions.txt, one
# "<file> <included header>" per line with the reason above it; each is a debt to pay off, not a licence.
#
#   scripts/check-floors.sh [root]     prints every include that breaks a floor and fails when there is one
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# The folders each top folder may include, its own always among them.
declare -A allowed=(
  [resources]="resources"
  [frame]="frame resources"
  [platform]="platform frame resources"
  [engine]="engine frame platform resources"
  [players]="players engine frame platform resources"
  [builds]="builds players engine frame platform resources"
  [games]="games builds players engine frame platform resources"
  [world]="world club builds players engine frame platform resources"
  [club]="club world builds players engine frame platform resources"
  [tables]="tables games world club builds players engine frame platform resources"
  [scenelib]="scenelib frame platform resources"
  [decklib]="decklib frame platform resources"
  [tests]="tests frame platform resources"
  [tools]="tools tables games world club builds players engine frame platform resources scenelib decklib"
)
# Every folder that is a floor: an include of one of these is checked; others (system headers, generated
# headers in the build folder) are not.
floors="app tools tables games world club builds players engine frame platform resources scenelib decklib tests"

exceptions=scripts/floor-exceptions.txt
[ -f "$exceptions" ] || exceptions=/dev/null

rules=$(for top in "${!allowed[@]}"; do echo "$top ${allowed[$top]}"; done)
dirs=()
for top in "${!allowed[@]}"; do [ -d "$top" ] && dirs+=("$top"); done

# One pass over every include of every source: file:line:#include "header".
grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' --include='*.rc' --include='*.inl' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/' ${dirs[@]+"${dirs[@]}"} |
  awk -v rules="$rules" -v floors="$floors" -v exceptions="$exceptions" '
    BEGIN {
      n = split(rules, lines, "\n")
      for (i = 1; i <= n; i++) {
        m = split(lines[i], words, " ")
        for (j = 2; j <= m; j++) may[words[1], words[j]] = 1
        list[words[1]] = substr(lines[i], length(words[1]) + 2)
      }
      split(floors, f, " ")
      for (i in f) floor[f[i]] = 1
      while ((getline line < exceptions) > 0) {
        if (line ~ /^[[:space:]]*(#|$)/) continue
        split(line, e, " ")
        excepted[e[1], e[2]] = 1
        exceptionLine[e[1] " " e[2]] = 1
      }
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      number = rest; sub(/:.*/, "", number)
      header = rest; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
      top = file; sub(/\/.*/, "", top)
      up = header; sub(/\/.*/, "", up)
      if (!(up in floor) || (top, up) in may) next
      if (file ~ /\/tests\// && up == "tests") next
      if ((file, header) in excepted) { seen[file " " header] = 1; next }
      printf "%s:%s: includes %s: %s/ stands below %s/ (it may include: %s)\n", file, number, header, top, up, list[top]
      broken++
    }
    END {
      for (entry in exceptionLine)
        if (!(entry in seen)) {
          printf "%s: \"%s\" no longer happens: take the line out\n", exceptions, entry
          broken++
        }
      if (broken > 0) {
        printf "check-floors: %d include(s) break the floors of the house (see scripts/check-floors.sh)\n", broken
        exit 1
      }
      print "check-floors: every include keeps to its floor"
    }'
