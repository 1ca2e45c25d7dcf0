#!/usr/bin/env bash
# Builds the Debian package qxb_<version>_amd64.deb (optimised with
# Debian's hardening flags, no sanitizers, no tests) and puts it in the
# current folder:
#
#   scripts/package.sh [BUILD_DIR]        (default: build-package)
#   apt install ./qxb_*.deb              (as root)
#
# CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-package}
bash "$top/scripts/setup.sh" package
# Debian's compiler and linker flags for packages, with every hardening.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQXB_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
echo "package: building the game in $build ..."
cmake --build "$build" -- --quiet
rm -f "$build"/qxb_*_amd64.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(cd "$build" && ls qxb_*_amd64.deb)
cp "$build/$deb" .
echo "package: $(pwd)/$deb"
