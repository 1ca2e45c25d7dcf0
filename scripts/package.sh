#!/usr/bin/env bash
# Builds the Debian packages from one source by dpkg-buildpackage from
# debian/ (optimised with Debian's hardening flags, no sanitizers, no tests)
# in a copy of the source, and puts them in the current folder: the game in
# the terminal, qxb_<version>_<arch>.deb, and the game in a window,
# qxb-window_<version>_<arch>.deb, each with its debug symbols in
# <package>-dbgsym_<version>_<arch>.deb:
#
#   scripts/package.sh [BUILD_DIR]        (default: build-package)
#   apt install ./qxb_*_amd64.deb ./qxb-window_*_amd64.deb   (as root)
#
# The package is reproducible: the same source gives the same files, byte
# for byte, wherever it is built (dpkg-buildpackage sets SOURCE_DATE_EPOCH
# from debian/changelog). QXB_MAINTAINER names its Maintainer; without it,
# the git author (git's user.name and user.email) when git knows one, else
# debian/control's. CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-package}
bash "$top/scripts/setup.sh" package
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)

if [ -z "${QXB_MAINTAINER-}" ] && name=$(git -C "$top" config user.name 2>/dev/null) &&
    email=$(git -C "$top" config user.email 2>/dev/null) && [ -n "$name" ] && [ -n "$email" ]; then
    export QXB_MAINTAINER="$name <$email>"
fi

# The copy: the files git knows of and does not ignore, as they are in the
# work tree; from a tree without git, everything but the build folders.
mkdir -p "$build"
build=$(cd "$build" && pwd)
copy=$build/qxb-$version
rm -rf "$copy"
mkdir "$copy"
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=()
    while IFS= read -r -d '' file; do
        [ -e "$top/$file" ] || [ -L "$top/$file" ] && files+=("$file")
    done < <(git -C "$top" ls-files -z --cached --others --exclude-standard)
    printf '%s\0' "${files[@]}" | tar -C "$top" --null -T - -cf - | tar -C "$copy" -xf -
else
    tar -C "$top" --anchored --exclude='./build*' --exclude=./web/node_modules -cf - . | tar -C "$copy" -xf -
fi

echo "package: building the game in $copy ..."
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
rm -f "$build"/qxb_"$version"_* "$build"/qxb-*_"$version"_*
(cd "$copy" && dpkg-buildpackage -us -uc -b -j"$jobs") >"$build/dpkg-buildpackage.log" 2>&1 ||
    { cat "$build/dpkg-buildpackage.log" >&2; echo "package: dpkg-buildpackage failed" >&2; exit 1; }
for package in qxb qxb-dbgsym qxb-window qxb-window-dbgsym; do
    deb=${package}_${version}_$arch.deb
    cp "$build/$deb" .
    echo "package: $(pwd)/$deb"
done
