#!/usr/bin/env bash
# vornix-puzzle pdf as a user runs it: the pages, their captions and the
# digits read back from the PDF as text (pdftotext), the same puzzles as
# generate and new give, and the refusals.
set -u
tool=$(realpath "$1")
. "$(dirname "$0")/../support/check.sh"  # check NAME EXPECTED ACTUAL
command -v pdftotext >/dev/null || { echo "FAIL pdftotext is missing (scripts/install-deps.sh)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Three puzzles from 41 on, one a page, then their solutions on one page.
"$tool" pdf 2 3 "$work/run.pdf" --start 41 --solutions; status=$?
check "pdf succeeds" 0 "$status"
check "three puzzle pages and one of solutions" 4 "$(pdfinfo "$work/run.pdf" | awk '/^Pages:/ {print $2}')"
check "captions in print order" "Medium - 41
Medium - 42
Medium - 43
Solution - Medium - 41
Solution - Medium - 42
Solution - Medium - 43" "$(pdftotext -raw "$work/run.pdf" - | grep -- ' - ')"
# The digits of page 2, row by row, are the givens of game 42.
givens=$("$tool" generate 2 42 | cut -d' ' -f3 | tr -d '.')
check "page 2 holds the puzzle of game 42" "$givens" \
  "$(pdftotext -raw -f 2 -l 2 "$work/run.pdf" - | grep -v -- ' - \|www\.' | tr -cd '1-9')"
solution=$("$tool" generate 2 41 | cut -d' ' -f4)
check "the first solution is game 41's" "$solution" \
  "$(pdftotext -raw -f 4 -l 4 "$work/run.pdf" - | grep -v -- ' - \|www\.' | tr -cd '1-9' | cut -c1-81)"

# Random numbers: the games new draws from the same seed, four a page.
"$tool" pdf 1 5 "$work/random.pdf" --per-page 4 --seed 2008
check "five puzzles four a page make two pages" 2 "$(pdfinfo "$work/random.pdf" | awk '/^Pages:/ {print $2}')"
check "random numbers are new's" "$("$tool" new 1 5 2008 | cut -d' ' -f1)" \
  "$(pdftotext -raw "$work/random.pdf" - | sed -n 's/^Easy - //p')"

# A count of 0 prints one puzzle.
"$tool" pdf 0 0 "$work/one.pdf" --start 7
check "count 0 prints one puzzle" "Very Easy - 7" "$(pdftotext -raw "$work/one.pdf" - | grep -- ' - ')"

# Refusals: one line on standard error, exit status 2, no file left behind.
for args in "pdf 2 1" "pdf 5 1 x.pdf" "pdf 2 1 x.pdf --per-page 3" "pdf 2 1 x.pdf --start 1 --seed 2" \
            "pdf 2 1 x.pdf --start" "pdf 2 1 x.pdf --landscape"; do
  # shellcheck disable=SC2086
  msg=$(cd "$work" && "$tool" $args 2>&1 >/dev/null); status=$?
  check "'$args' exits 2" 2 "$status"
  [ "$(echo "$msg" | wc -l)" -eq 1 ] || { echo "FAIL '$args' message is one line: $msg"; fail=1; }
  [ ! -e "$work/x.pdf" ] || { echo "FAIL '$args' wrote x.pdf"; fail=1; rm -f "$work/x.pdf"; }
done
msg=$("$tool" pdf 2 1 "$work/no/such/folder/x.pdf" 2>&1); status=$?
check "an unwritable file exits 2" 2 "$status"
check "an unwritable file is named" "vornix-puzzle: cannot write '$work/no/such/folder/x.pdf'" "$msg"

exit $fail
