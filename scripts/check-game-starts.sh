#!/usr/bin/env bash
# Starts the game once, as a player would, on Qt's offscreen platform with a
# home and data folder of its own, and checks that it comes up with its
# files: its preferences ask for a background of the gp pack, and its first
# game starts (a game number lands in "cnfg.dat"), which it does only once
# the resource module is open and the picture came from the pack (a missing
# one stops the start-up at a message). It must still be running a moment
# later and report no missing run-time part (platform plugin, multimedia
# back end) on standard error. The game has no command to end by itself:
# this waits for the game number, 60 seconds at most, then ends it with
# SIGTERM.
#   check-game-starts.sh GAME
set -u
game=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
data=$work/data/Pellwood/Vornix
mkdir -p "$work/home" "$data"
printf '[Preference]\r\nRandom_Background=N\r\nAdditional_Background=GP01_AURORA\r\n' >"$data/cnfg.dat"

HOME=$work/home XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen "$game" 2>"$work/stderr" &
pid=$!
up=no
for _ in $(seq 600); do
  kill -0 "$pid" 2>/dev/null || break
  if grep -q -a '^Game001=[0-9]' "$data/cnfg.dat"; then up=yes; break; fi
  sleep 0.1
done
[ "$up" = yes ] && sleep 1
running=no
kill -0 "$pid" 2>/dev/null && running=yes
if [ "$running" = yes ]; then
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
fi
cat "$work/stderr"

status=0
if [ "$running" = no ]; then
  echo "check-game-starts: $game ended early"; status=1
elif [ "$up" = no ]; then
  echo "check-game-starts: $game did not come up in 60 seconds (no game number in its cnfg.dat)"
  ls -la "$data" 2>/dev/null
  status=1
fi
if grep -q -i -E "could not (load|find)|no qtmultimedia backends|failed to load" "$work/stderr"; then
  echo "check-game-starts: $game reported a missing run-time part"; status=1
fi
[ "$status" -eq 0 ] && echo "check-game-starts: $game came up"
exit "$status"
