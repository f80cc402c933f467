#!/usr/bin/env bash
# Proves the README's commands on a clean Debian 12: makes a minimal root with
# debootstrap from the package source apt uses here, clones this project's
# committed HEAD into it, runs the test command inside with chroot, then starts
# the game once on the offscreen platform. Then it makes the Debian package
# from that same build (scripts/package.sh) and proves it on a second copy of
# the clean root, taken before anything was built: apt installs it with the
# dependencies it names, the installed game comes up, vornix-puzzle runs, and
# removing and purging it leaves none of its files. The roots are removed
# whatever happens. Exits with the status of the first step that failed.
#
# Exit 3: the package source could not be reached, so no root could be made
# (.ci/run reports that and goes on); any other failure exits non-zero too.
# Runs as root. FRESH_ROOT_KEEP=1 leaves the root in place for a look.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-root-test: run as root (debootstrap and chroot need it)" >&2
  exit 1
fi

if ! command -v debootstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

# The first Debian source apt uses here, for suite bookworm: one-line lists or
# deb822 .sources files.
mirror=""
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  mirror=$(awk '$1=="deb" && $0 ~ / bookworm / { for (i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' "$f")
  [ -n "$mirror" ] && break
done
if [ -z "$mirror" ]; then
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    mirror=$(awk 'BEGIN{RS=""} /Suites:[^\n]*bookworm( |\n|$)/ && !/Enabled: *no/ {
                 if (match($0, /URIs: *[^ \n]+/)) { split(substr($0, RSTART, RLENGTH), a, / +/); print a[2]; exit } }' "$f")
    [ -n "$mirror" ] && break
  done
fi
mirror=${mirror:-http://deb.debian.org/debian}

root=$(mktemp -d "${TMPDIR:-/var/tmp}/vornix-fresh-root.XXXXXX")
# The clean copy where the package is installed; made once the root is ready.
clean=""
cleanup() {
  local status=$?
  local r m
  for r in "$root" $clean; do
    for m in "$r/proc" "$r/dev/pts" "$r/dev"; do
      mountpoint -q "$m" 2>/dev/null && umount -l "$m"
    done
    if [ "${FRESH_ROOT_KEEP:-0}" = 1 ]; then
      echo "fresh-root-test: root kept at $r"
    elif ! grep -q " $r/" /proc/mounts; then
      # --one-file-system: never reach through a mount that failed to let go.
      rm -rf --one-file-system "$r"
    else
      echo "fresh-root-test: $r still has mounts; not removed" >&2
    fi
  done
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

echo "fresh-root-test: debootstrap bookworm from $mirror into $root"
if ! debootstrap --variant=minbase --include=git,ca-certificates bookworm "$root" "$mirror" \
     >"$root.log" 2>&1; then
  tail -n 20 "$root.log" >&2
  if grep -q -E 'Failed getting release file|Couldn.t download|Temporary failure resolving|Could not resolve|Connection refused|Network is unreachable' "$root.log"; then
    rm -f "$root.log"
    echo "fresh-root-test: the package source $mirror cannot be reached; no root made" >&2
    exit 3
  fi
  rm -f "$root.log"
  echo "fresh-root-test: debootstrap failed" >&2
  exit 1
fi
rm -f "$root.log"

# The same package sources and apt settings as here, and a way to resolve names.
rm -f "$root/etc/apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && cp "$f" "$root$f"
done
for f in /etc/apt/apt.conf.d/*; do
  [ -f "$f" ] && [ ! -e "$root$f" ] && cp "$f" "$root$f"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The package is proved on a root that has seen no build: copy it now.
clean=$(mktemp -d "${TMPDIR:-/var/tmp}/vornix-clean-root.XXXXXX")
cp -a "$root/." "$clean/"

git clone -q "$project" "$root/root/vornix"
mount -t proc proc "$root/proc"

echo "fresh-root-test: running the README's test command inside the root"
status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  bash -c 'cd /root/vornix && ./scripts/test.sh' || status=$?
if [ "$status" -ne 0 ]; then
  echo "fresh-root-test: the test command failed inside the root (status $status)" >&2
  exit "$status"
fi

# The game must come up and keep running: a missing platform plugin, font or
# multimedia back end ends it early or complains on stderr.
echo "fresh-root-test: starting the game once (offscreen)"
status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  bash /root/vornix/scripts/check-game-starts.sh /root/vornix/build/bin/vornix || status=$?
if [ "$status" -ne 0 ]; then
  echo "fresh-root-test: the game did not come up inside the root" >&2
  exit "$status"
fi

# The package, from the build the test command made.
echo "fresh-root-test: making the Debian package from that build"
status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  bash -c 'cd /root/vornix && ./scripts/package.sh' >"$root/root/package.out" || status=$?
if [ "$status" -ne 0 ]; then
  cat "$root/root/package.out"
  echo "fresh-root-test: scripts/package.sh failed inside the root (status $status)" >&2
  exit "$status"
fi
deb=$(tail -n 1 "$root/root/package.out")
cp "$root$deb" "$clean/root/"
cp scripts/check-game-starts.sh "$clean/root/"
# The package lists apt fetched in the first root serve the copy too.
cp -a "$root/var/lib/apt/lists/." "$clean/var/lib/apt/lists/"
mount -t proc proc "$clean/proc"

echo "fresh-root-test: installing, starting and purging $(basename "$deb") on a clean root"
status=0
chroot "$clean" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive bash -c '
    set -u
    deb=$(ls /root/vornix_*.deb)
    apt-get install -y -qq --no-install-recommends "$deb" >/root/apt.log 2>&1 \
      || { tail -n 20 /root/apt.log; echo "apt could not install the package"; exit 1; }
    dpkg-query -L vornix >/root/vornix.files
    bash /root/check-game-starts.sh /usr/games/vornix || exit 1
    line=$(/usr/games/vornix-puzzle generate 2 000000041) || { echo "vornix-puzzle failed"; exit 1; }
    case "$line" in "000000041 2 "*) ;; *) echo "vornix-puzzle printed: $line"; exit 1 ;; esac
    # What the package brought goes on remove. It has no configuration
    # files, so apt forgets it then; dpkg --purge clears any record left.
    left() {
      while read -r f; do
        [ -d "$f" ] && [ ! -L "$f" ] && continue
        [ -e "$f" ] || [ -L "$f" ] && echo "$f"
      done </root/vornix.files
      for d in /usr/share/vornix /usr/share/doc/vornix; do [ -e "$d" ] && echo "$d"; done
    }
    apt-get remove -y -qq vornix >/root/apt.log 2>&1 || { tail -n 20 /root/apt.log; exit 1; }
    [ -z "$(left)" ] || { echo "left after apt-get remove:"; left; exit 1; }
    dpkg --purge vornix >/root/apt.log 2>&1 || { tail -n 20 /root/apt.log; exit 1; }
    if dpkg -s vornix >/dev/null 2>&1; then echo "dpkg still knows vornix after purge"; exit 1; fi
    [ -z "$(left)" ] || { echo "left after apt-get purge:"; left; exit 1; }
  ' || status=$?
if [ "$status" -ne 0 ]; then
  echo "fresh-root-test: the package did not install, start or go cleanly on a clean root" >&2
  exit "$status"
fi
echo "fresh-root-test: passed"
