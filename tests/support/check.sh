# Sourced by the shell tests: check NAME EXPECTED ACTUAL prints "ok" or
# "FAIL" with both values, and a failure sets fail=1 for the test's exit.
fail=0
check() {
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"; echo "  expected: $2"; echo "  actual:   $3"; fail=1
  else
    echo "ok   $1"
  fi
}
