#!/usr/bin/env bash
# Drives vornix-puzzle as a user would: known puzzles, a run of new games,
# grading from standard input, and the refusals with their exit status.
set -u
tool=$1
data=$2
. "$(dirname "$0")/../support/check.sh"  # check NAME EXPECTED ACTUAL

check "generate matches the known puzzles" \
  "$(grep '^000000001 2 \|^123456789 2 ' "$data/engine/golden_puzzles.txt")" \
  "$("$tool" generate 2 000000001 123456789)"

# Successive new games from one seed: the numbers come from the random state
# that the previous generation left.
out=$("$tool" new 1 3 2008)
check "new prints three games" 3 "$(echo "$out" | wc -l)"
check "new is repeatable" "$out" "$("$tool" new 1 3 2008)"
first=$(echo "$out" | head -1 | cut -d' ' -f1)
check "a new game regenerates from its number" \
  "$(echo "$out" | head -1)" "$("$tool" generate 1 "$first")"

puzzle=$(grep '^000000001 0 ' "$data/engine/golden_puzzles.txt" | cut -d' ' -f3)
check "grade answers each line, zeros as empty" "1 0
0 5
1 0" "$(printf '%s\n%s\n%s\n' "$puzzle" "$(printf '.%.0s' $(seq 81))" "${puzzle//./0}" | "$tool" grade)"

bad=$(printf 'short\n%s\n' "$puzzle" | "$tool" grade 4 2>/tmp/vornix_cli_err.$$); status=$?
check "grade goes on after a bad line" "1 0" "$bad"
check "grade exits 2 after a bad line" 2 "$status"
grep -q 'line 1' /tmp/vornix_cli_err.$$ || { echo "FAIL grade names the bad line"; fail=1; }
rm -f /tmp/vornix_cli_err.$$

for args in "generate 5 1" "generate x 1" "new 0 -1 5" "new 0 2" "grade 9" "frobnicate"; do
  # shellcheck disable=SC2086
  msg=$("$tool" $args 2>&1 >/dev/null); status=$?
  check "'$args' exits 2" 2 "$status"
  [ "$(echo "$msg" | wc -l)" -eq 1 ] || { echo "FAIL '$args' message is one line: $msg"; fail=1; }
done
"$tool" --help | grep -q 'vornix-puzzle generate' || { echo "FAIL --help"; fail=1; }

exit $fail
