#!/bin/bash
# Crash recovery end to end on a real X server: text typed into a titled and an untitled document
# is copied to the home's Recovery folder; after `kill -9` the next start offers both, restores
# them with their text, and a clean exit leaves no copy behind.
# Usage: crash-recovery.sh KESTRUNE [SHOTS_DIR]
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
# The program on that server, not on the offscreen platform the widget tests use.
export QT_QPA_PLATFORM=xcb
kestrune=$(realpath "$1")
shots=${2:-}
work=$(mktemp -d)
editor=
cleanup() {
    [ -n "$editor" ] && kill -KILL "$editor" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "crash-recovery: $*" >&2
    shot failure
    exit 1
}
shot() {
    if [ -n "$shots" ]; then
        mkdir -p "$shots"
        import -window root "$shots/$1.png" 2>/dev/null || true
    fi
}
# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 5))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}
window_named() {
    xdotool search --onlyvisible --name "$1" | head -n 1
}
copies() {
    find "$home/Recovery" -name '*.recovery' 2>/dev/null | wc -l
}
has_copies() { [ "$(copies)" -eq "$1" ]; }
# Focuses the window and clicks at its middle.
click_middle() {
    local id=$1 x y w h
    eval "$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/\1=/p')"
    xdotool windowfocus --sync "$id" || true
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
}
start() {
    "$kestrune" --home "$home" "$@" >"$work/log" 2>&1 &
    editor=$!
    wait_for 60 window_named '^Kestrune' || fail "the window did not appear"
    main=$(window_named '^Kestrune')
}

home=$work/home
mkdir -p "$home"
# The home is seeded from the data beside the program; the tips window stays shut.
printf '[Options]\nShowAdvices=0\n' >"$home/Settings.ini"
page=$work/page.php
printf '<?php\n' >"$page"

# Type into the titled document and into a new untitled one.
start "$page"
sleep 2
click_middle "$main"
xdotool key --delay 50 ctrl+End
xdotool type --delay 30 'echo 42;'
xdotool key ctrl+n
sleep 1
click_middle "$main"
xdotool type --delay 30 'draft text'
# Copies are written once the typing has paused for half a minute.
wait_for 70 has_copies 2 || fail "no recovery copies after the pause ($(copies))"
grep -q 'echo 42;' "$home"/Recovery/*.recovery || fail "the titled copy lacks the typed text"
grep -q 'draft text' "$home"/Recovery/*.recovery || fail "the untitled copy lacks the typed text"
[ "$(cat "$page")" = '<?php' ] || fail "autosave touched the user's file"
shot typed
kill -KILL "$editor"
wait "$editor" 2>/dev/null || true
editor=

# The next start offers both copies.
start
wait_for 30 window_named 'Восстановление документов' || fail "no recovery offer"
offer=$(window_named 'Восстановление документов')
shot offer
xdotool windowfocus --sync "$offer" || true
xdotool key Return
wait_for 10 sh -c "! xdotool search --onlyvisible --name 'Восстановление документов'" ||
    fail "the offer stayed open"
sleep 1
shot restored

# Save both restored documents: the titled one in its file, the untitled one under a new name.
xdotool windowfocus --sync "$main" || true
xdotool key ctrl+alt+s
wait_for 20 window_named 'Сохранить' || fail "no save dialog for the untitled document"
sleep 1
xdotool type --delay 20 "$work/draft.php"
xdotool key Return
wait_for 10 test -f "$work/draft.php" || fail "the untitled document was not saved"
grep -q 'echo 42;' "$page" || fail "the titled document was not restored with its text"
grep -q 'draft text' "$work/draft.php" || fail "the untitled document was not restored with its text"

# A clean exit leaves no copy.
xdotool windowfocus --sync "$main" || true
xdotool key alt+F4
(sleep 20 && kill -KILL "$editor") 2>/dev/null &
watchdog=$!
status=0
wait "$editor" || status=$?
kill "$watchdog" 2>/dev/null || true
editor=
[ "$status" -eq 0 ] || fail "the program did not exit cleanly ($status)"
has_copies 0 || fail "recovery copies left after a clean exit: $(ls "$home/Recovery")"
echo "crash recovery ok"
