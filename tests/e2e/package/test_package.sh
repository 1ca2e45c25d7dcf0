#!/usr/bin/env bash
# The Debian package, built from the source as a player builds it
# (scripts/package.sh: dpkg-buildpackage in a copy of the source) and once
# more by dpkg-buildpackage in a copy of its own, the two compared byte for
# byte; unpacked with dpkg -x into a scratch root; nothing is installed on
# the machine.
# - its files lie where the install rules put them, with their modes; the
#   control file names the section, the version of CMakeLists.txt and the
#   run-time libraries, no -dev package; the terminal's package qxb names
#   no library of a desktop (SDL, X, Wayland, a sound server), the window's
#   package qxb-window depends on it; a -dbgsym package comes with each;
#   lintian --pedantic reports no tag on them and on the source package but
#   the explained overrides; desktop-file-validate and appstreamcli
#   validate-tree pass the desktop entry and the metadata; the icons are
#   square PNGs of their sizes in the title's colours, and an SVG without a
#   font; every file bears the changelog's time
# - the manual page renders without a warning and names every option
# - the launcher, with a scratch HOME, starts the game at the tram stop; a
#   save lands in the player's game folder and nowhere in the package's
#   files; a second start lists it in the load dialog and loads it
# - the launcher's game folder (XDG_DATA_HOME, HOME, --universal), its
#   links, the arguments it passes on, its help, and its refusals (a folder
#   it cannot make or write, no HOME, a file in the way, a game folder that
#   is a link, not a folder or another user's, no installed game), each
#   with its message and exit code and nothing written elsewhere; two
#   launchers at once on a new folder, 50 times; the desktop entry's command
#   opens the game's window (under Xvfb)
# - cmake --install --prefix P: the launcher started through a symbolic
#   link finds the game under the prefix it was installed with
# - cpack -G ZIP holds exactly the distribution diskette
source "$(dirname "$0")/../lib.sh"
E2E_TIMEOUT=20
src="$QXB_SOURCE_DIR"
for tool in cpack dpkg-buildpackage dpkg-deb lintian man unzip desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing (scripts/setup.sh test installs it)"
done

version=$(sed -n 's/^project(QXB VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ -n "$version" ] || e2e_fail "no version in the project() line of CMakeLists.txt"
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
data_files="lokace0.tex lokace1.tex lokace10.tex lokace2.tex lokace3.tex story.tex"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

# --- The package, built twice ------------------------------------------------

# The Maintainer: the git author when git knows one, else debian/control's.
if name=$(git -C "$src" config user.name) && email=$(git -C "$src" config user.email); then
    maintainer="$name <$email>"
else
    maintainer=$(sed -n 's/^Maintainer: //p' "$src/debian/control")
fi

build="$E2E_TMP/build"
mkdir "$E2E_TMP/out"
e2e_log "building the package (scripts/package.sh) ..."
(cd "$E2E_TMP/out" && CMAKE_BUILD_PARALLEL_LEVEL=$jobs bash "$src/scripts/package.sh" "$build") \
    >"$E2E_TMP/package.log" 2>&1 ||
    { cat "$E2E_TMP/package.log" >&2; e2e_fail "scripts/package.sh failed"; }
deb="$E2E_TMP/out/qxb_${version}_$arch.deb"
dbgsym="$E2E_TMP/out/qxb-dbgsym_${version}_$arch.deb"
window_deb="$E2E_TMP/out/qxb-window_${version}_$arch.deb"
window_dbgsym="$E2E_TMP/out/qxb-window-dbgsym_${version}_$arch.deb"
for package in "$deb" "$dbgsym" "$window_deb" "$window_dbgsym"; do
    [ -f "$package" ] || e2e_fail "no $(basename "$package") made: $(ls "$E2E_TMP/out")"
done
# Compiler and CMake warnings, and dpkg's own.
if grep -E "warning:|CMake Warning|: warning" "$build/dpkg-buildpackage.log"; then
    e2e_fail "the package's build printed warnings"
fi

# The same source built again by dpkg-buildpackage alone, in a copy of
# package.sh's at another path (dpkg-buildpackage cleans it first), gives
# the same packages. The copy has no git of its own, so it is told the
# maintainer that package.sh took from the source's git.
e2e_log "building it again (dpkg-buildpackage in a scratch copy) ..."
again="$E2E_TMP/again/qxb"
mkdir "$E2E_TMP/again"
cp -a "$build/qxb-$version" "$again"
(cd "$again" && QXB_MAINTAINER=$maintainer dpkg-buildpackage -us -uc -b -j"$jobs") >"$E2E_TMP/again.log" 2>&1 ||
    { cat "$E2E_TMP/again.log" >&2; e2e_fail "dpkg-buildpackage in a scratch copy failed"; }
for package in "$deb" "$dbgsym" "$window_deb" "$window_dbgsym"; do
    cmp "$package" "$E2E_TMP/again/$(basename "$package")" ||
        e2e_fail "two builds of the same source differ: $(basename "$package")"
done
# And the source package, for lintian.
(cd "$again" && dpkg-buildpackage -S -us -uc) >"$E2E_TMP/source.log" 2>&1 ||
    { cat "$E2E_TMP/source.log" >&2; e2e_fail "dpkg-buildpackage -S failed"; }

# debhelper's CMake build folder in package.sh's copy.
cmake_build="$build/qxb-$version/obj-$(dpkg-architecture -q DEB_HOST_GNU_TYPE)"
[ -f "$cmake_build/CMakeCache.txt" ] || e2e_fail "no CMake build folder $cmake_build"

# Each package's files and modes; the two unpacked into one root are the
# installed game.
root="$E2E_TMP/root"
files_of() { dpkg-deb --fsys-tarfile "$1" | tar -tv -f - | awk '$1 !~ /^d/ {print substr($6, 3) " " $1}' |
    sed 's/ -rwxr-xr-x$/ 755/; s/ -rw-r--r--$/ 644/' | LC_ALL=C sort; }
expected="usr/games/qxb 755
usr/share/doc/qxb/changelog.gz 644
usr/share/doc/qxb/copyright 644
usr/share/lintian/overrides/qxb 644
usr/share/man/man6/qxb.6.gz 644"
window_expected="usr/share/applications/qxb.desktop 644
usr/share/doc/qxb-window/changelog.gz 644
usr/share/doc/qxb-window/copyright 644
usr/share/icons/hicolor/scalable/apps/qxb.svg 644
usr/share/lintian/overrides/qxb-window 644
usr/share/metainfo/example.qxb.qxb.metainfo.xml 644"
for edition in $(qxb_editions); do
    expected+=$'\n'"usr/lib/games/qxb/$edition/qxb 755"
    window_expected+=$'\n'"usr/lib/games/qxb/$edition/qxb-window 755"
    for file in $data_files; do expected+=$'\n'"usr/share/games/qxb/$edition/$file 644"; done
done
icon_sizes="16 32 48 64 128 256"
for size in $icon_sizes; do window_expected+=$'\n'"usr/share/icons/hicolor/${size}x$size/apps/qxb.png 644"; done
e2e_assert_eq "$(LC_ALL=C sort <<<"$expected")" "$(files_of "$deb")" "the files and modes of qxb"
e2e_assert_eq "$(LC_ALL=C sort <<<"$window_expected")" "$(files_of "$window_deb")" "the files and modes of qxb-window"
for package in "$deb" "$window_deb"; do
    dpkg -x "$package" "$root" || e2e_fail "dpkg -x $(basename "$package") failed"
done
cmp -s "$root/usr/share/games/qxb/cs/lokace1.tex" "$root/usr/share/games/qxb/us/lokace1.tex" &&
    e2e_fail "the universal edition's data files are the Czech ones"
cmp -s "$root/usr/share/games/qxb/us/lokace1.tex" "$root/usr/share/games/qxb/en/lokace1.tex" &&
    e2e_fail "the English edition's data files are the universal ones"
grep -qx "installed_prefix='/usr'" "$root/usr/games/qxb" || e2e_fail "the launcher does not name the prefix /usr"
# The icons: square PNGs of their size, and an SVG that needs no font.
for size in $icon_sizes; do
    png="$root/usr/share/icons/hicolor/${size}x$size/apps/qxb.png"
    grep -qF "PNG image data, $size x $size," <<<"$(file -b "$png")" || e2e_fail "the icon $png: $(file -b "$png")"
done
grep -qiE "<text|font" "$root/usr/share/icons/hicolor/scalable/apps/qxb.svg" && e2e_fail "the SVG icon needs a font"
# Drawn in the title's colours: blue, the frame's brown, the letters' light red.
if command -v convert >/dev/null; then
    colours=$(convert "$root/usr/share/icons/hicolor/64x64/apps/qxb.png" -unique-colors txt:- |
        grep -o '#[0-9A-F]\{6\}' | sort | tr '\n' ' ')
    e2e_assert_eq "#0000AA #AA5500 #FF5555 " "$colours" "the colours of the 64-pixel icon"
fi
# Every file dated from debian/changelog.
epoch=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)
dates=$(for package in "$deb" "$window_deb"; do dpkg-deb --fsys-tarfile "$package" | tar -tv --full-time -f -; done |
    awk '{print $4 " " $5}' | sort -u)
e2e_assert_eq "$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')" "$dates" "the package's file times"

field() { dpkg-deb -f "$deb" "$1"; }
e2e_assert_eq qxb "$(field Package)" "Package"
e2e_assert_eq "$version" "$(field Version)" "Version"
e2e_assert_eq "$arch" "$(field Architecture)" "Architecture"
e2e_assert_eq games "$(field Section)" "Section"
depends=$(field Depends)
for library in libncursesw6 libtinfo6 libportaudio2 libc6; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || e2e_fail "Depends lacks $library: $depends"
done
# A player on a server or a console without a desktop installs no desktop.
for library in libsdl2 libx11 libxcb libwayland libdecor libgbm libdrm libpulse; do
    grep -qE "(^|, )$library" <<<"$depends" && e2e_fail "qxb depends on $library, a library of the desktop: $depends"
done
window_depends=$(dpkg-deb -f "$window_deb" Depends)
grep -qE "(^|, )libsdl2-2.0-0( |,|$)" <<<"$window_depends" || e2e_fail "qxb-window's Depends lacks SDL2: $window_depends"
grep -qE "(^|, )qxb \(= $version\)(,|$)" <<<"$window_depends" ||
    e2e_fail "qxb-window does not depend on qxb of its own version: $window_depends"
e2e_assert_eq qxb-window "$(dpkg-deb -f "$window_deb" Package)" "the window's package"
e2e_assert_eq "qxb-window-dbgsym" "$(dpkg-deb -f "$window_dbgsym" Package)" "the window's debug symbols' package"
grep -qE -- '-dev( |,|$)' <<<"$depends" && e2e_fail "Depends names a -dev package: $depends"
grep -q asan <<<"$depends" && e2e_fail "the package was built with the sanitizers: $depends"
e2e_assert_eq "Czech text adventure for the 80x25 text console" "$(field Description | head -n 1)" "summary"
[ "$(field Description | wc -l)" -gt 3 ] || e2e_fail "the description has no long part"
e2e_assert_eq "qxb-dbgsym" "$(dpkg-deb -f "$dbgsym" Package)" "the debug symbols' package"
e2e_assert_eq "$maintainer" "$(field Maintainer)" "Maintainer"

e2e_log "lintian --pedantic, desktop-file-validate, appstreamcli validate-tree ..."
lintian --pedantic --info --display-experimental --fail-on error,warning,info,pedantic \
    "$build/qxb_${version}_${arch}.changes" "$E2E_TMP/again/qxb_$version.dsc" >"$E2E_TMP/lintian.txt" 2>&1 ||
    { cat "$E2E_TMP/lintian.txt" >&2; e2e_fail "lintian failed"; }
grep -E '^[EWIPX]: ' "$E2E_TMP/lintian.txt" && e2e_fail "lintian reports tags not overridden"
desktop-file-validate "$root/usr/share/applications/qxb.desktop" || e2e_fail "desktop-file-validate"
grep -qx 'Exec="/usr/games/qxb" --window' "$root/usr/share/applications/qxb.desktop" &&
    grep -qx 'Terminal=false' "$root/usr/share/applications/qxb.desktop" ||
    e2e_fail "the desktop entry does not start the installed launcher's window"
# The metadata over the whole tree: with the desktop entry it launches.
appstreamcli validate-tree --no-net "$root" >"$E2E_TMP/appstream.txt" 2>&1 ||
    { cat "$E2E_TMP/appstream.txt" >&2; e2e_fail "appstreamcli validate"; }

# --- The manual page --------------------------------------------------------

MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/qxb.6.gz" >"$E2E_TMP/man.txt" 2>"$E2E_TMP/man.err" ||
    e2e_fail "man -l failed: $(cat "$E2E_TMP/man.err")"
[ -s "$E2E_TMP/man.err" ] && e2e_fail "the manual page renders with warnings: $(cat "$E2E_TMP/man.err")"
for text in --universal --plain --sound "--record file" --help --version "EXIT STATUS" "255" \
    "~/.local/share/qxb/EDITION/" "/usr/lib/games/qxb/EDITION/qxb" "QXB $version" ENVIRONMENT QXB_PALETTE COLORTERM \
    ESCDELAY XDG_DATA_HOME BUGS AUTHORS "SEE ALSO" --window --monitor-shape --classic; do
    grep -qF -- "$text" "$E2E_TMP/man.txt" || e2e_fail "the manual page lacks \"$text\""
done

# --- Playing through the launcher --------------------------------------------

launcher="$root/usr/games/qxb"
home="$E2E_TMP/home"
mkdir "$home"
folder="$home/.local/share/qxb/cs"
tram_stop="  Stojíš na tramvajové zastávce"

e2e_start "$E2E_TMP" env -u XDG_DATA_HOME HOME="$home" "$launcher"
e2e_open_game
e2e_send_keys F5
e2e_wait_for "Název souboru:" 10 "save dialog"
e2e_send_text tramvaj
e2e_send_keys Enter
e2e_wait_for "Proces byl úspěšně ukončen" 10 "the save"
e2e_send_keys Space
e2e_wait_for "$tram_stop" 10 "back at the tram stop"
e2e_send_keys F10
e2e_expect_exit 0 10
[ "$(stat -c %s "$folder/tramvaj.sav" 2>/dev/null)" = 547 ] ||
    e2e_fail "no 547-byte save in the game folder: $(ls -la "$folder" 2>&1)"
[ -z "$(find "$root" -name '*.sav')" ] || e2e_fail "a save among the package's files: $(find "$root" -name '*.sav')"

e2e_start "$E2E_TMP" env -u XDG_DATA_HOME HOME="$home" "$launcher"
e2e_open_game
e2e_send_text v
e2e_send_keys Enter
e2e_wait_gone "$tram_stop" 10
e2e_send_keys F7
e2e_wait_for "* L O A D *" 10 "load dialog"
e2e_wait_for "tramvaj.sav" 10 "the save in the load dialog's listing"
e2e_send_text tramvaj
e2e_send_keys Enter
e2e_wait_for "Proces byl úspěšně ukončen" 10 "loading the save"
e2e_send_keys Space
e2e_wait_for "$tram_stop" 10 "the tram stop, loaded"
e2e_send_keys F10
e2e_expect_exit 0 10
e2e_stop
e2e_log "played, saved and loaded through the launcher in $folder"

# --- The launcher's game folder ----------------------------------------------

# launch DIR ENV... -- ARGS...: runs LAUNCHER in DIR with only the
# environment ENV (and PATH), no terminal; sets status, and out and err to
# what it printed.
launch()
{
    local dir="$1"
    shift
    local env=()
    while [ "$1" != -- ]; do env+=("$1"); shift; done
    shift
    (cd "$dir" && env -i PATH="$PATH" LC_ALL=C.UTF-8 "${env[@]+"${env[@]}"}" "$LAUNCHER" "$@" \
        </dev/null >"$E2E_TMP/out.txt" 2>"$E2E_TMP/err.txt")
    status=$?
    out=$(cat "$E2E_TMP/out.txt")
    err=$(cat "$E2E_TMP/err.txt")
}

# The game folder $1 of edition $2 holds the program's link and the data
# files' links into the package and nothing else but $3 (names).
links_of()
{
    local dir="$1" edition="$2" name want
    want=$(printf '%s\n' qxb $data_files ${3:-} | LC_ALL=C sort)
    e2e_assert_eq "$want" "$(ls -A "$dir" 2>/dev/null | LC_ALL=C sort)" "files in $dir"
    e2e_assert_eq "$root/usr/lib/games/qxb/$edition/qxb" "$(readlink "$dir/qxb")" "the program's link in $dir"
    for name in $data_files; do
        e2e_assert_eq "$root/usr/share/games/qxb/$edition/$name" "$(readlink "$dir/$name")" "the link $dir/$name"
    done
}

LAUNCHER="$launcher"
cwd="$E2E_TMP/cwd"
mkdir "$cwd"
# name | environment | argument | the game folder the launcher makes
while IFS='|' read -r name env arg want; do
    h="$E2E_TMP/home-$name"
    mkdir "$h"
    eval "vars=($env)"
    eval "want=$want"
    launch "$cwd" "${vars[@]+"${vars[@]}"}" -- ${arg:+"$arg"}
    # The game itself ends at once without a terminal (exit code 1).
    e2e_assert_eq 1 "$status" "$name: exit code (the game's, without a terminal)"
    grep -q "terminal" <<<"$err" || e2e_fail "$name: the game did not start: $err"
    links_of "$want" "$(basename "$want")"
    [ -z "$(ls -A "$cwd")" ] || e2e_fail "$name: the launcher wrote into the current folder: $(ls -A "$cwd")"
done <<'EOF'
home|HOME="$h"||$h/.local/share/qxb/cs
empty XDG|HOME="$h" XDG_DATA_HOME=||$h/.local/share/qxb/cs
relative XDG|HOME="$h" XDG_DATA_HOME=rel/data||$h/.local/share/qxb/cs
absolute XDG|HOME="$h" XDG_DATA_HOME="$h/data dir/*"||"$h/data dir/*/qxb/cs"
line end in XDG|HOME="$h" XDG_DATA_HOME="$h/data"$'\n'||"$h/data"$'\n'/qxb/cs
universal|HOME="$h"|--universal|$h/.local/share/qxb/us
english|HOME="$h"|--english|$h/.local/share/qxb/en
EOF
[ -z "$(find "$E2E_TMP/home-universal" -name cs)" ] || e2e_fail "--universal made a Czech folder too"

# Links that point elsewhere or nowhere are made anew, a stopped launcher's
# leftover goes; the player's own files stay as they were.
h="$E2E_TMP/home-stale"
dir="$h/.local/share/qxb/cs"
mkdir -p "$dir"
ln -s /nonexistent/story.tex "$dir/story.tex"
ln -s "$root/usr/share/games/qxb/us/lokace0.tex" "$dir/lokace0.tex"
printf 'mine\n' >"$dir/notes.txt"
cp "$folder/tramvaj.sav" "$dir/"
# A launcher stopped between making a link under its own name and renaming
# it left that link behind.
sh -c 'exit 0' &
gone=$!
wait "$gone"
ln -s "$root/usr/share/games/qxb/cs/story.tex" "$dir/.story.tex.qxb-$gone"
launch "$cwd" HOME="$h" -- 
e2e_assert_eq 1 "$status" "stale links: exit code"
links_of "$dir" cs "notes.txt tramvaj.sav"
cmp -s "$folder/tramvaj.sav" "$dir/tramvaj.sav" || e2e_fail "stale links: the save changed"

# Refusals: message and exit code, and nothing made.
printf 'a file\n' >"$E2E_TMP/afile"
h="$E2E_TMP/home-refused"
mkdir "$h"
# name | environment | exit code | message
while IFS='|' read -r name env code message; do
    eval "vars=($env)"
    eval "message=\"$message\""
    launch "$cwd" "${vars[@]+"${vars[@]}"}" --
    e2e_assert_eq "$code" "$status" "$name: exit code"
    grep -qF -- "$message" <<<"$err" || e2e_fail "$name: no message \"$message\", but: $err"
    [ -z "$out" ] || e2e_fail "$name: printed on standard output: $out"
done <<'EOF'
folder under a file|HOME="$h" XDG_DATA_HOME="$E2E_TMP/afile/data"|73|qxb: cannot make your game folder $E2E_TMP/afile/data/qxb/cs (mkdir:
no HOME|XDG_DATA_HOME=rel|73|qxb: cannot tell where your game folder goes: neither XDG_DATA_HOME nor HOME is an absolute path
relative HOME|HOME=rel|73|qxb: cannot tell where your game folder goes
EOF
e2e_assert_eq "a file" "$(cat "$E2E_TMP/afile")" "the file the folder could not be made under"
[ -z "$(ls -A "$h")" ] || e2e_fail "a refused start made files: $(ls -A "$h")"
[ -z "$(ls -A "$cwd")" ] || e2e_fail "a refused start wrote into the current folder"

h="$E2E_TMP/home-in-the-way"
dir="$h/.local/share/qxb/cs"
mkdir -p "$dir"
printf 'mine\n' >"$dir/story.tex"
launch "$cwd" HOME="$h" --
e2e_assert_eq 73 "$status" "a file in the way: exit code"
grep -qF "qxb: $dir/story.tex is in the way" <<<"$err" || e2e_fail "a file in the way: $err"
e2e_assert_eq mine "$(cat "$dir/story.tex")" "the file in the way"

h="$E2E_TMP/home-read-only"
dir="$h/.local/share/qxb/cs"
mkdir -p "$dir"
if unshare -m --propagation private true 2>/dev/null; then
    (cd "$cwd" && env -i PATH="$PATH" HOME="$h" unshare -m --propagation private \
        sh -c 'mount -t tmpfs -o ro qxbro "$1" && exec "$2"' sh "$dir" "$launcher" </dev/null \
        >"$E2E_TMP/out.txt" 2>"$E2E_TMP/err.txt")
    status=$?
    e2e_assert_eq 73 "$status" "a read-only game folder: exit code"
    grep -qF "qxb: cannot write to your game folder $dir" "$E2E_TMP/err.txt" ||
        e2e_fail "a read-only game folder: $(cat "$E2E_TMP/err.txt")"
else
    e2e_log "NOTE: no private mount namespace: a game folder on a read-only disk is not tested"
fi

# A game folder, or the folder qxb it lies in, that is a symbolic link, not
# a folder, or another user's: refused, and nothing written where it leads.
# case | what stands in the way | the message
other="$E2E_TMP/other"
mkdir "$other"
as_root=
if [ "$(id -u)" = 0 ]; then
    as_root=1
    chown nobody "$other"
else
    e2e_log "NOTE: not root: the folders of another user and the link to /etc are not tested"
fi
while IFS='|' read -r name setup message; do
    h=$(mktemp -d "$E2E_TMP/home-refused.XXXXXX")
    data="$h/.local/share"
    mkdir -p "$data/qxb"
    case $setup in
    *nobody* | */etc*) [ -n "$as_root" ] || continue ;;
    esac
    eval "$setup"
    eval "message=\"$message\""
    launch "$cwd" HOME="$h" --
    e2e_assert_eq 73 "$status" "$name: exit code"
    grep -qF -- "qxb: $message" <<<"$err" || e2e_fail "$name: no message \"qxb: $message\", but: $err"
    [ -z "$(ls -A "$other")" ] || e2e_fail "$name: the launcher wrote into $other: $(ls -A "$other")"
    [ -z "$(find /etc -maxdepth 1 \( -lname "$root/*" -o -name '.*.qxb-*' -o -name '*.sav' \))" ] ||
        e2e_fail "$name: the launcher wrote into /etc"
    [ ! -e "$E2E_TMP/nowhere" ] || e2e_fail "$name: the launcher made the dangling link's target"
    [ -z "$(find "$data/qxb" -mindepth 1 ! -name cs)" ] ||
        e2e_fail "$name: the launcher made files: $(find "$data/qxb" -mindepth 1)"
done <<'EOF'
link to another user's folder|ln -s "$other" "$data/qxb/cs"|$data/qxb/cs is a symbolic link, not a folder
link to /etc|ln -s /etc "$data/qxb/cs"|$data/qxb/cs is a symbolic link, not a folder
dangling link|ln -s "$E2E_TMP/nowhere" "$data/qxb/cs"|$data/qxb/cs is a symbolic link, not a folder
the folder qxb a link|rmdir "$data/qxb"; ln -s "$other" "$data/qxb"|$data/qxb is a symbolic link, not a folder
another user's game folder|mkdir "$data/qxb/cs"; chown nobody "$data/qxb/cs"|$data/qxb/cs is not yours but another user's
another user's folder qxb|chown nobody "$data/qxb"|$data/qxb is not yours but another user's
a file as the game folder|printf 'mine\n' >"$data/qxb/cs"|$data/qxb/cs is not a folder
EOF

# Two launchers at once on a new game folder: both start the game, and the
# folder holds the links and nothing else.
e2e_log "two launchers at once on a new game folder, 50 times ..."
for round in $(seq 50); do
    h="$E2E_TMP/race/$round"
    mkdir -p "$h"
    pids=()
    for which in 1 2; do
        (cd "$cwd" && printf '\nn\nF10\n' |
            env -i PATH="$PATH" LC_ALL=C.UTF-8 HOME="$h" "$launcher" --plain >/dev/null 2>"$h.err$which") &
        pids+=($!)
    done
    first=0 second=0
    wait "${pids[0]}" || first=$?
    wait "${pids[1]}" || second=$?
    # Each game played through the title and the intro's question to the
    # prompt, where F10 ends it as a player's quit does.
    [ "$first $second" = "0 0" ] ||
        e2e_fail "round $round: exit codes $first and $second: $(cat "$h.err1" "$h.err2")"
    links_of "$h/.local/share/qxb/cs" cs
done

# --- From the desktop menu ---------------------------------------------------

# The desktop entry's command, the launcher taken from the scratch root, on
# an X server of its own and without a terminal: the game's window opens.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    e2e_start_xvfb 1024x768x24 || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    display=$E2E_DISPLAY
    eval "set -- $(sed -n 's/^Exec=//p' "$root/usr/share/applications/qxb.desktop" | head -n 1)"
    e2e_assert_eq /usr/games/qxb "$1" "the desktop entry's program"
    shift
    h="$E2E_TMP/home-desktop"
    mkdir "$h"
    env -i PATH="$PATH" LC_ALL=C.UTF-8 HOME="$h" DISPLAY="$display" "$launcher" "$@" </dev/null \
        >"$E2E_TMP/desktop.out" 2>"$E2E_TMP/desktop.err" &
    game=$!
    e2e_on_exit "kill $game 2>/dev/null"
    window=""
    for _ in $(seq 100); do
        window=$(DISPLAY=$display xdotool search --classname '^qxb$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || e2e_fail "the desktop entry's command opened no window: $(cat "$E2E_TMP/desktop.err")"
    kill "$game"
    links_of "$h/.local/share/qxb/cs" cs
    e2e_log "the desktop entry opened the game's window"
else
    e2e_log "NOTE: no Xvfb or xdotool: the desktop entry's window is not tried"
fi

# --- The arguments the launcher passes on ------------------------------------

# A copy of the package whose programs show where they run and what they
# were given.
fake="$E2E_TMP/fake"
cp -a "$root" "$fake"
for edition in cs us; do
    printf '#!/bin/sh\nprintf "%%s\\n" "%s" "$PWD" "$@"\nexit 42\n' "$edition" >"$fake/usr/lib/games/qxb/$edition/qxb"
done
LAUNCHER="$fake/usr/games/qxb"
h="$E2E_TMP/home-arguments"
mkdir "$h"
launch "$cwd" HOME="$h" -- --plain --record "my keys.txt" "a  b" '*' --universal --record=/abs/k -- --universal
e2e_assert_eq 42 "$status" "the game's exit code through the launcher"
e2e_assert_eq "us
$h/.local/share/qxb/us
--plain
--record
$cwd/my keys.txt
a  b
*
--record=/abs/k
--
--universal" "$out" "the arguments passed on"
launch "$cwd" HOME="$h" -- --record=keys
e2e_assert_eq "--record=$cwd/keys" "$(sed -n 3p <<<"$out")" "--record=FILE made absolute"
h="$E2E_TMP/home-help"
mkdir "$h"
launch "$cwd" HOME="$h" -- --help
e2e_assert_eq 42 "$status" "--help: the program's exit code"
launch "$cwd" HOME="$h" -- --version --universal
e2e_assert_eq "us" "$(sed -n 1p <<<"$out")" "--version of the universal edition"
LAUNCHER="$launcher"
launch "$cwd" HOME="$h" -- --help
e2e_assert_eq 0 "$status" "--help: exit code"
for text in "Usage: qxb [EDITION] [OPTION]..." "~/.local/share/qxb/EDITION" "  --universal    the universal edition" \
    "Options of the game:" "  --plain" "  --version"; do
    grep -qF -- "$text" <<<"$out" || e2e_fail "the launcher's --help lacks \"$text\": $out"
done
grep -q "beside its data files" <<<"$out" && e2e_fail "the launcher's --help tells how to start the program by hand"
[ -z "$(ls -A "$h")" ] || e2e_fail "--help or --version made a game folder: $(ls -A "$h")"

# --- cmake --install --prefix, and the launcher through a link ---------------

prefix="$E2E_TMP/prefix with 'quote"
cmake --install "$cmake_build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 ||
    { cat "$E2E_TMP/install.log" >&2; e2e_fail "cmake --install failed"; }
mkdir "$E2E_TMP/bin"
ln -s "$prefix/games/qxb" "$E2E_TMP/bin/qxb"
LAUNCHER="$E2E_TMP/bin/qxb"
h="$E2E_TMP/home-prefix"
mkdir "$h"
launch "$cwd" HOME="$h" --
e2e_assert_eq 1 "$status" "through a link: exit code (the game's, without a terminal)"
e2e_assert_eq "$prefix/lib/games/qxb/cs/qxb" "$(readlink "$h/.local/share/qxb/cs/qxb")" "through a link: the program"
desktop-file-validate "$prefix/share/applications/qxb.desktop" || e2e_fail "desktop-file-validate, under $prefix"
grep -qxF "Exec=\"$prefix/games/qxb\" --window" "$prefix/share/applications/qxb.desktop" ||
    e2e_fail "the desktop entry of an install under $prefix does not start its launcher"
MANWIDTH=400 man -l "$prefix/share/man/man6/qxb.6.gz" 2>/dev/null | grep -qF "$prefix/lib/games/qxb/EDITION/qxb" ||
    e2e_fail "the manual page of an install under $prefix does not name its files there"
rm "$prefix/lib/games/qxb/us/qxb"
launch "$cwd" HOME="$h" -- --universal
e2e_assert_eq 72 "$status" "no installed edition: exit code"
grep -qF "qxb: the game is not installed: no $prefix/lib/games/qxb/us/qxb" <<<"$err" ||
    e2e_fail "no installed edition: $err"
[ ! -e "$h/.local/share/qxb/us" ] || e2e_fail "no installed edition: a game folder was made"

# --- The distribution diskette as a ZIP --------------------------------------

(cd "$cmake_build" && cpack -G ZIP >"$E2E_TMP/zip.log" 2>&1) || { cat "$E2E_TMP/zip.log" >&2; e2e_fail "cpack -G ZIP failed"; }
zip="$cmake_build/qxb-$version-disk.zip"
e2e_assert_eq "$(ls "$cmake_build/dist/disk" | LC_ALL=C sort)" "$(unzip -Z1 "$zip" | LC_ALL=C sort)" "the ZIP's files"
unzip -q "$zip" install -d "$E2E_TMP/unzipped"
cmp -s "$E2E_TMP/unzipped/install" "$cmake_build/dist/disk/install" && [ -x "$E2E_TMP/unzipped/install" ] ||
    e2e_fail "the installer in the ZIP is not the diskette's, executable"

e2e_pass "qxb_${version}_amd64.deb: files, control, lintian, manual page, launcher, saves, install prefix, ZIP"
