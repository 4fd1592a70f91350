#!/usr/bin/env bash
# Compares `kestrune-cli find` with grep and ripgrep (one thread) on a warm cache: a large PHP
# tree, PHP files only and all files (scripts, styles and minified code included), case-sensitive
# and case-insensitive, and one-line minified scripts of 1, 2 and 4 MB where every "(" is a hit.
# Then `kestrune-cli model` against `ctags -f /dev/null` on the tree's PHP files joined to 20 MB
# (when ctags is installed).
# Measuring only; nothing in the build or the tests needs it.
#   apt-get install hyperfine ripgrep wordpress phpmyadmin
#   tools/bench-find-in-files.sh [build/kestrune-cli] [TEXT]
set -euo pipefail
cli=$(realpath "${1:-build/kestrune-cli}")
text=${2:-function}
for tool in hyperfine grep rg; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install $tool)" >&2; exit 2; }
done
tree=${BENCH_TREE:-/tmp/kestrune-bench-tree}
if [ ! -d "$tree" ]; then
  for src in /usr/share/wordpress /usr/share/phpmyadmin; do
    [ -d "$src" ] || { echo "needs $src (apt-get install wordpress phpmyadmin)" >&2; exit 2; }
  done
  mkdir -p "$tree"
  # The packages link to shared PHP libraries; copy what the links point to.
  cp -rL /usr/share/wordpress /usr/share/phpmyadmin "$tree"/ 2>/dev/null || true
fi
minified=${BENCH_MINIFIED:-/tmp/kestrune-bench-minified}
if [ ! -d "$minified" ]; then
  mkdir -p "$minified"
  find "$tree" -name '*.min.js' -print0 | sort -z | xargs -0 cat | tr -d '\r\n' >"$minified/all"
  for mb in 1 2 4; do
    mkdir -p "$minified/$mb"
    { head -c $((mb << 20)) "$minified/all"; echo; } >"$minified/$mb/min.js"
  done
  rm "$minified/all"
fi
files=$(find "$tree" -type f | wc -l)
bytes=$(du -sm "$tree" | cut -f1)
echo "tree: $tree, $files files, $bytes MB; text: $text"
cd "$tree/.."
name=$(basename "$tree")
# Output goes through a pipe: writing to /dev/null, grep would stop at its first hit.
run() { hyperfine -N -i --output=pipe --warmup 2 --runs "${RUNS:-10}" --style basic "$@"; }
run -n "kestrune-cli find *.php" "$cli find $name $text --match-case --masks *.php --subdirs" \
  -n "grep -rnF *.php" "grep -rnF --include=*.php $text $name" \
  -n "rg -j1 *.php" "rg -j1 -uuu -nF --column -g *.php $text $name" \
  -n "kestrune-cli find *.php, ignore case" "$cli find $name $text --masks *.php --subdirs" \
  -n "LC_ALL=C grep -rniF *.php" "env LC_ALL=C grep -rniF --include=*.php $text $name"
run -n "kestrune-cli find, all files" "$cli find $name $text --match-case --subdirs" \
  -n "grep -rnF, all files" "grep -rnF $text $name" \
  -n "rg -j1, all files" "rg -j1 -uuu -nF --column $text $name"
for mb in 1 2 4; do
  run -n "kestrune-cli find ( in $mb MB on one line" "$cli find $minified/$mb ( --match-case" \
    -n "grep -nF ( in $mb MB on one line" "grep -rnF ( $minified/$mb" \
    -n "rg -j1 ( in $mb MB on one line" "rg -j1 -uuu -nF --column ( $minified/$mb"
done
if command -v ctags >/dev/null; then
  big=${BENCH_MODEL:-/tmp/kestrune-bench-model.php}
  if [ ! -f "$big" ]; then
    # head stops cat once it has 20 MB: the broken pipe is expected.
    find "$tree" -name '*.php' -print0 | sort -z | (xargs -0 cat || true) | head -c $((20 << 20)) >"$big"
  fi
  run -n "kestrune-cli model, 20 MB" "$cli model $big" -n "ctags, 20 MB" "ctags -f /dev/null $big"
fi
