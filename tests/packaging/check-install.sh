#!/bin/sh
# Installs the build into a staging folder and checks the tree: the programs, the browser library,
# the read-only shipped data, a valid desktop entry with the document types, the icon, and that
# the installed program seeds a new user's home from the installed data.
# Usage: check-install.sh BUILD_DIR
set -eu
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$stage/usr" >/dev/null

for program in kestrune kestrune-cli; do
    [ -x "$stage/usr/bin/$program" ] || fail "bin/$program missing"
done
# The browser library where the installed program looks for it, with every library it needs.
browser=$stage/usr/lib/kestrune/libkestrune-browser.so
[ -f "$browser" ] || fail "lib/kestrune/libkestrune-browser.so missing"
! ldd "$browser" | grep -q 'not found' || fail "the browser library lacks a library it needs"
data=$stage/usr/share/kestrune
for entry in Syntax/php.ini Syntax/Html.ini Patterns Shortcuts/Standard.ini Advices.dat help \
    samples/index.php; do
    [ -e "$data/$entry" ] || fail "share/kestrune/$entry missing"
done
writable=$(find "$data" -type f -perm /222 | head -n 1)
[ -z "$writable" ] || fail "shipped data file is writable: $writable"

entry=$stage/usr/share/applications/kestrune.desktop
[ -f "$entry" ] || fail "desktop entry missing"
desktop-file-validate "$entry" || fail "desktop entry does not validate"
for type in application/x-php text/html application/x-perl text/css application/javascript \
            text/vbscript application/xml application/sql; do
    grep -q "^MimeType=.*$type;" "$entry" || fail "desktop entry lacks $type"
done
icon=$stage/usr/share/icons/hicolor/scalable/apps/kestrune.svg
[ -f "$icon" ] || fail "icon missing"
grep -q '<svg' "$icon" || fail "icon is no SVG"

# The installed command line runs from its place.
printf '<?php\necho 1;\n' > "$stage/page.php"
"$stage/usr/bin/kestrune-cli" find "$stage" echo | grep -q '^total 1$' || fail "kestrune-cli"

# The installed editor seeds a fresh home from the installed data, then is stopped.
export HOME="$stage/home" XDG_CONFIG_HOME="$stage/home/.config" QT_QPA_PLATFORM=offscreen
unset KESTRUNE_HOME
mkdir -p "$HOME"
timeout -s KILL 20 "$stage/usr/bin/kestrune" >/dev/null 2>&1 &
editor=$!
seeded=$XDG_CONFIG_HOME/kestrune/Syntax/php.ini
# Advices.dat is the last of the data seeded.
for _ in $(seq 100); do
    [ -f "$XDG_CONFIG_HOME/kestrune/Advices.dat" ] && break
    sleep 0.2
done
sleep 1
# timeout passes TERM on to the editor; killing timeout itself would leave the editor running.
kill -TERM "$editor" 2>/dev/null || true
wait "$editor" 2>/dev/null || true
[ -f "$seeded" ] || fail "the installed editor did not seed its home"
[ -w "$seeded" ] || fail "the seeded scheme is not writable"
echo "install tree ok"
