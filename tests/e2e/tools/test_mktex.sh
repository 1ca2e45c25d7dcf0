#!/usr/bin/env bash
# mktex, the data encoder of the build: a good source becomes its codes, and
# every kind of bad source stops it with the file, the line and the fault,
# leaving no output behind.
source "$(dirname "$0")/../lib.sh"

MKTEX=$(e2e_binary tools/mktex/qxb_mktex)
cd "$E2E_TMP" || e2e_fail "no scratch directory"

# A good source: 2 bytes per character (code page 852) and per line end.
printf '%%Zastavka\nsjv\n%%line Stojíš na zastávce.\n%%\n' > good.txt
"$MKTEX" good.txt good.tex || e2e_fail "good source refused"
# 9 + 3 + 25 + 1 characters and 4 line ends
e2e_assert_eq 84 "$(stat -c %s good.tex)" "size of the encoded good source"

# expect_fault LINE MESSAGE: the source in bad.txt is refused with exactly
# "bad.txt:LINE: MESSAGE" and no output file.
expect_fault()
{
    local output status
    rm -f bad.tex
    output=$("$MKTEX" bad.txt bad.tex 2>&1)
    status=$?
    e2e_assert_eq 1 "$status" "exit code for: $2"
    e2e_assert_eq "bad.txt:$1: $2" "$output" "message"
    [ ! -e bad.tex ] && [ ! -e bad.tex.part ] || e2e_fail "output left behind for: $2"
}

long_word=$(printf 'x%.0s' $(seq 31))  # 31 letters and the space make 32
printf '%%A\nkrátké slovo\ntady %s konec\n%%\n' "$long_word" > bad.txt
expect_fault 3 "word longer than 31 characters"

printf '%%A\nslovo\n%%%s\nslovo\n%%\n' "$(printf 'L%.0s' $(seq 32))" > bad.txt
expect_fault 3 "label longer than 31 characters"

{ printf '%%A\nsjv\n'; for i in $(seq 16); do printf '%%line řádek %d\n' "$i"; done; printf '%%\n'; } > bad.txt
expect_fault 18 "section 'A' longer than 16 display lines"

printf '%%A\nstojí to 5 €\n%%\n' > bad.txt
expect_fault 2 "character '€' is not in code page 852"

printf '%%A\nslovo\n\xff\n%%\n' > bad.txt
expect_fault 3 "not UTF-8"

printf '%%A\nslovo\n%%B\ndruhé slovo\n' > bad.txt
expect_fault 4 "section 'B' (line 3) is not closed: a line that begins with \"%\" must follow it"

printf 'úvod bez hlavičky\n%%A\nslovo\n%%\n' > bad.txt
expect_fault 1 "text outside a section (a header line \"%Label\" must come first)"

printf '%%A\nslovo\n%%A\nznovu\n%%\n' > bad.txt
expect_fault 3 "label 'A' used twice"

printf '%%A Dva\nslovo\n%%\n' > bad.txt
expect_fault 1 "label contains a space"

printf '%%A\nsleva 50 %%B\n%%B\nslovo\n%%\n' > bad.txt
expect_fault 2 "'%' here would be taken for the header of section 'B'"

# The build names the source as data/NAME.txt.
mkdir -p data
cp bad.txt data/lokace1.txt
output=$("$MKTEX" data/lokace1.txt out.tex 2>&1)
e2e_assert_eq "data/lokace1.txt:2: '%' here would be taken for the header of section 'B'" "$output" "message with the data path"

# The page's quiet copy: the same characters and line ends, every noise
# digit 0; a file of an odd length is no encoded text file.
QUIETTEX=$(e2e_binary tools/quiettex/qxb_quiettex)
printf '%%A\nžluťoučký kůň\n%%\n' > good.txt
"$MKTEX" good.txt noisy.tex || e2e_fail "mktex refused a good source"
"$QUIETTEX" noisy.tex quiet.tex || e2e_fail "quiettex refused a file mktex wrote"
python3 - noisy.tex quiet.tex <<'PY' || e2e_fail "the quiet copy is not the same text without noise"
import struct, sys
def words(name):
    data = open(name, "rb").read()
    return struct.unpack("<%dH" % (len(data) // 2), data)
noisy, quiet = words(sys.argv[1]), words(sys.argv[2])
char = lambda w: (w // 10) % 100 + 100 * (w // 10000)
# The word of a character with both noise digits 0.
quiet_word = lambda c: 10 * c + 10000 * (10 * c // 1000)
assert len(noisy) == len(quiet)
assert any(w != quiet_word(char(w)) for w in noisy if w != 30000), "mktex wrote no noise to take away"
for a, b in zip(noisy, quiet):
    assert (a == 30000) == (b == 30000)
    if b != 30000:
        assert char(a) == char(b) and b == quiet_word(char(b))
PY
printf 'abc' > odd.tex
output=$("$QUIETTEX" odd.tex out.tex 2>&1) && e2e_fail "quiettex took a file of an odd length"
e2e_assert_eq "odd.tex: an odd number of bytes, no encoded text file" "$output" "quiettex's message"
[ ! -e out.tex ] && [ ! -e out.tex.part ] || e2e_fail "quiettex left a file behind"

e2e_pass "mktex encodes good sources and names every fault; quiettex takes the noise away"
