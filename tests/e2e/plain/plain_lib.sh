# Helpers of the plain console's tests, after tests/e2e/lib.sh.

# Fails unless the transcript in $out holds the lines of $2 (separated by "|") one
# right after another.
expect_lines()
{
    local what=$1 wanted
    wanted=$(printf '%s\n' "$2" | tr '|' '\n')
    [[ $(cat "$out") == *"$wanted"* ]] || {
        diff <(printf '%s\n' "$wanted") "$out" | head -30 >&2
        e2e_fail "$what: the transcript lacks the lines: $2"
    }
}
