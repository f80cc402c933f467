#!/usr/bin/env bash
# Builds the Debian package of the game from build/ (building what is out of
# date first): build/package/vornix_<version>_<arch>.deb, whose path is the
# last line printed. Installs dpkg-dev (dpkg-shlibdeps works out the run-time
# dependencies) and file when missing. Where lintian is installed, it checks
# the package too: its errors fail the script, its warnings are shown.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/install-deps.sh package
scripts/build.sh
rm -rf build/package
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/package/vornix_*.deb)
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb"
fi
echo "$PWD/$deb"
