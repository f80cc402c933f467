#!/usr/bin/env bash
# Proves the README's commands on a clean Debian 12: makes a minimal root with
# debootstrap from the package source apt uses here, clones this project's
# committed HEAD into it, runs the test command inside with chroot, then starts
# the game once on the offscreen platform. The root is removed whatever
# happens. Exits with the test command's status (or the game's check).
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
cleanup() {
  local status=$?
  for m in "$root/proc" "$root/dev/pts" "$root/dev"; do
    mountpoint -q "$m" 2>/dev/null && umount -l "$m"
  done
  if [ "${FRESH_ROOT_KEEP:-0}" = 1 ]; then
    echo "fresh-root-test: root kept at $root"
  elif ! grep -q " $root/" /proc/mounts; then
    # --one-file-system: never reach through a mount that failed to let go.
    rm -rf --one-file-system "$root"
  else
    echo "fresh-root-test: $root still has mounts; not removed" >&2
  fi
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
echo "fresh-root-test: starting the game for a few seconds (offscreen)"
status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  QT_QPA_PLATFORM=offscreen bash -c '
    data=$(mktemp -d)
    XDG_DATA_HOME=$data timeout 8 /root/vornix/build/bin/vornix 2>/tmp/vornix.err
    status=$?
    cat /tmp/vornix.err
    if [ $status -ne 124 ]; then echo "the game ended early (status $status)"; exit 1; fi
    if grep -q -i -E "could not (load|find)|no qtmultimedia backends|failed to load" /tmp/vornix.err; then
      echo "the game reported a missing run-time part"; exit 1
    fi
    if [ ! -f "$data/Pellwood/Vornix/cnfg.dat" ]; then echo "the game wrote no data folder"; exit 1; fi
  ' || status=$?
if [ "$status" -ne 0 ]; then
  echo "fresh-root-test: the game did not come up inside the root" >&2
  exit "$status"
fi
echo "fresh-root-test: passed"
