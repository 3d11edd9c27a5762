#!/usr/bin/env bash
# Measures how much stronger each computer player of the program is than another, by the benchmarks'
# duplicate deals, and writes the table that the strength comparison shows (its pictures and the manual's
# comparison page are made from it at build time):
#   scripts/strength-comparison.sh [--deals-skat N] [--deals-four N] [--jobs N] [--out FILE]
# It builds the three benchmarks in the native build (build/native, or $TISCH_BUILD_ROOT/native), plays
# the pairings below, JOBS at a time (default 2), and writes FILE (default manual/strength_comparison.txt).
# Run it again when a player's play changed and commit the table; the builds only read it.
# Skat: the simple player, the main engine, the V4 build and build B against each other; Doppelkopf: the
# main engine and the V4 build against random play and against each other; Schafkopf: the engine against
# random play.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deals_skat=30000
deals_four=10000
jobs=2
out=$root/manual/strength_comparison.txt
while [ $# -gt 0 ]; do
  case "$1" in
    --deals-skat) deals_skat=$2; shift ;;
    --deals-four) deals_four=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --out) out=$2; shift ;;
    *) echo "usage: $0 [--deals-skat N] [--deals-four N] [--jobs N] [--out FILE]" >&2; exit 2 ;;
  esac
  shift
done
build=${TISCH_BUILD_ROOT:-$root/build}/native
seed=1

# game, player A (name:code), player B, the bench's words for them. Each player plays the "Normal" style
# that the rules dialogs offer for it: Skat 10 "Normal (Heimspieler)" (the simple player), 20 "Normal
# (Expert)" (the main engine, every seat's default), 40 "Dreier 6: Normal (P)" (the V4 build), 50 "Dreier 6
# Gold: Normal (P)" (build B); Doppelkopf 22 "Normal (P-langfr.-A)" (the main engine, the default), 37
# "Vierer 3: Normal (P-LA.)" (the V4 build); Schafkopf 7 "Normal (E)" (the default).
pairings=(
  "skat main:20 simple:10 20,10"
  "skat v4:40 simple:10 40,10"
  "skat b:50 simple:10 50,10"
  "skat main:20 v4:40 20,40"
  "skat main:20 b:50 20,50"
  "skat v4:40 b:50 40,50"
  "doko main:22 random:0 22,random"
  "doko v4:37 random:0 37,random"
  "doko main:22 v4:37 22,37"
  "schaf main:7 random:0 7,random"
)

# A tree made the way scripts/build.sh makes it (its generator programs only), then the three benches.
[ -f "$build/build.ninja" ] || JOBS=$jobs "$root/scripts/build.sh" host-tools >/dev/null
cmake --build "$build" --target skatbench dokobench schafbench -j "$jobs" >/dev/null
bench() { # game -> the bench's path
  case "$1" in
    skat) echo "$build/tools/skatbench/skatbench" ;;
    doko) echo "$build/tools/dokobench/dokobench" ;;
    schaf) echo "$build/tools/schafbench/schafbench" ;;
  esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$(date +%s)
running=0
for i in "${!pairings[@]}"; do
  read -r game a b codes <<<"${pairings[$i]}"
  deals=$deals_four
  [ "$game" = skat ] && deals=$deals_skat
  (
    if ! "$(bench "$game")" --duplicate "$codes" --games "$deals" --seed "$seed" >"$work/$i.out" 2>&1; then
      echo "strength-comparison: $game $codes failed (rule breaches or misses):" >&2
      tail -n 20 "$work/$i.out" >&2
      exit 1
    fi
  ) &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || { wait; exit 1; }
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || { wait; exit 1; }
  running=$((running - 1))
done

commit=$(git -C "$root" rev-parse --short HEAD)
git -C "$root" diff --quiet HEAD -- . ':!manual/strength_comparison.txt' || commit="$commit+changes"
{
  echo "# How much more each computer player wins per seat and game than another, by duplicate deals:"
  echo "# every deal is played at several tables with the same cards, each player holding each seat's"
  echo "# cards in turn. Made by scripts/strength-comparison.sh ($(( $(date +%s) - started )) s with $jobs jobs)."
  echo "#   row <game> <player A>:<code> <player B>:<code> <tables> <deals> <first seed> <mean> <low> <high>"
  echo "commit $commit"
  echo "date $(date +%F)"
  for i in "${!pairings[@]}"; do
    read -r game a b codes <<<"${pairings[$i]}"
    deals=$deals_four
    [ "$game" = skat ] && deals=$deals_skat
    figure() { # the output's line name -> "mean low high"
      awk -v name="$1" '$1 == name && $3 == "ci95" { print $2, $4, $5 }' "$work/$i.out" | tail -n 1
    }
    if [ "$game" = skat ]; then
      echo "row $game $a $b three $deals $seed $(figure duplicate_mean)"
    else
      echo "row $game $a $b pairs $deals $seed $(figure duplicate_mean)"
      echo "row $game $a $b alone $deals $seed $(figure duplicate_alone_mean)"
    fi
  done
} >"$out.new"
# Every row must carry its three figures.
if awk '$1 == "row" && NF != 10 { bad = 1 } END { exit bad ? 0 : 1 }' "$out.new"; then
  echo "strength-comparison: a bench gave no duplicate figures; see $out.new" >&2
  exit 1
fi
mv "$out.new" "$out"
echo "wrote $out"
