#!/usr/bin/env bash
# Compares `kestrune-cli find` with grep over a large PHP tree on a warm cache, case-sensitive and
# case-insensitive. Measuring only; nothing in the build or the tests needs it.
#   apt-get install hyperfine wordpress phpmyadmin
#   tools/bench-find-in-files.sh [build/kestrune-cli] [TEXT]
set -euo pipefail
cli=$(realpath "${1:-build/kestrune-cli}")
text=${2:-function}
for tool in hyperfine grep; do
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
files=$(find "$tree" -name '*.php' -type f | wc -l)
bytes=$(find "$tree" -name '*.php' -type f -printf '%s\n' | awk '{s += $1} END {print s}')
echo "tree: $tree, $files PHP files, $((bytes / 1024 / 1024)) MB; text: $text"
cd "$tree/.."
name=$(basename "$tree")
hyperfine -N --warmup 3 --runs "${RUNS:-20}" \
  -n "kestrune-cli find (match case)" "$cli find $name $text --match-case --masks *.php --subdirs" \
  -n "grep -rnF" "grep -rnF --include=*.php $text $name" \
  -n "kestrune-cli find (ignore case)" "$cli find $name $text --masks *.php --subdirs" \
  -n "LC_ALL=C grep -rniF" "env LC_ALL=C grep -rniF --include=*.php $text $name"
