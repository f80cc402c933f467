#!/usr/bin/env bash
# The game as installed: `cmake --install` into a temporary prefix lays out
# the programs, the game's files and the desktop files; the installed game
# comes up from there with its resource module and gp lists, vornix-puzzle
# runs from there, and neither writes anything below the prefix.
#   installed_game_test.sh BUILD_DIR SOURCE_DIR [BINDIR]   (BINDIR: games)
set -u
build=$(realpath "$1")
source=$(realpath "$2")
bindir=${3:-games}  # the build's CMAKE_INSTALL_BINDIR
. "$(dirname "$0")/../support/check.sh"  # check NAME EXPECTED ACTUAL
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1
check "cmake --install succeeds" 0 "$?"

missing=""
for f in $bindir/vornix $bindir/vornix-puzzle \
         share/vornix/Vornix.rgf share/vornix/gp/b01.rgf share/vornix/gp/b01.dat share/vornix/gp/t01.dat \
         share/vornix/help/index.html share/vornix/help/vornix.css \
         share/applications/com.pellwood.vornix.desktop share/metainfo/com.pellwood.vornix.metainfo.xml \
         share/man/man6/vornix.6.gz share/man/man6/vornix-puzzle.6.gz \
         share/doc/vornix/copyright share/doc/vornix/changelog.gz; do
  [ -f "$prefix/$f" ] || missing="$missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=share/icons/hicolor/${size}x${size}/apps/vornix.png
  [ -f "$prefix/$icon" ] || { missing="$missing $icon"; continue; }
  # The picture is the size its folder says: width and height of the PNG
  # header, big-endian at bytes 16 and 20.
  side="0 0 $((size / 256)) $((size % 256))"
  check "icon $size is ${size}x${size}" "$side $side" \
    "$(od -An -tu1 -j16 -N8 "$prefix/$icon" | xargs)"
done
check "every installed file is there" "" "$missing"
check "only the two programs in $bindir" "vornix vornix-puzzle" "$(ls "$prefix/$bindir" | tr '\n' ' ' | sed 's/ $//')"
check "the help pictures come along" yes "$([ -n "$(ls "$prefix/share/vornix/help/images" 2>/dev/null)" ] && echo yes)"

# The desktop entry and the metainfo as the desktop's own checkers read them
# (offline: the metainfo names no address to fetch).
desktop-file-validate "$prefix/share/applications/com.pellwood.vornix.desktop"
check "desktop-file-validate accepts the desktop entry" 0 "$?"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.pellwood.vornix.metainfo.xml" >"$work/as.log" 2>&1
status=$?
check "appstreamcli accepts the metainfo" 0 "$status"
[ "$status" -eq 0 ] || cat "$work/as.log"
check "the desktop entry names the installed program and icon" "Exec=vornix Icon=vornix" \
  "$(grep -E '^(Exec|Icon)=' "$prefix/share/applications/com.pellwood.vornix.desktop" | sort | tr '\n' ' ' | sed 's/ $//')"

# What lies below the prefix, with sizes, times and modes: the same after
# both programs ran.
snapshot() { find "$prefix" -printf '%p %s %T@ %m\n' | sort; }
before=$(snapshot)

# vornix-puzzle from the prefix gives the same puzzles as the built one.
check "installed vornix-puzzle generate" "$("$build/bin/vornix-puzzle" generate 2 41 42)" \
  "$("$prefix/$bindir/vornix-puzzle" generate 2 41 42)"
"$prefix/$bindir/vornix-puzzle" pdf 1 2 "$work/puzzles.pdf" --start 7 >/dev/null 2>&1
check "installed vornix-puzzle pdf writes the pages" yes "$([ -s "$work/puzzles.pdf" ] && echo yes)"

# The installed game, away from the build folder, comes up.
bash "$source/scripts/check-game-starts.sh" "$prefix/$bindir/vornix"
check "the installed game comes up with its files" 0 "$?"

check "nothing written below the prefix" "$before" "$(snapshot)"
exit $fail
