#!/usr/bin/env bash
# The real executable's answers to its command line: exit code and a line of its output,
# case by case. Usage: program-table.sh NEMBRA ROOT
set -u
nembra=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0

# check NAME CODE PATTERN [env...] -- args...
check() {
  local name=$1 want=$2 pattern=$3
  shift 3
  local envs=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  local out="$work/out" code
  (cd "$work" && env "${envs[@]}" timeout 60 "$nembra" "$@") >"$out" 2>&1
  code=$?
  if [ "$code" != "$want" ]; then
    echo "FAIL $name: exit $code, wanted $want"; sed 's/^/    /' "$out" | head -20; failed=$((failed + 1)); return
  fi
  if ! grep -qE -- "$pattern" "$out"; then
    echo "FAIL $name: no line matching /$pattern/"; sed 's/^/    /' "$out" | head -20; failed=$((failed + 1)); return
  fi
  if grep -qE 'AddressSanitizer|Segmentation|Aborted|terminate called' "$out"; then
    echo "FAIL $name: it crashed"; sed 's/^/    /' "$out" | head -20; failed=$((failed + 1)); return
  fi
  echo "ok   $name (exit $code)"
  passed=$((passed + 1))
}

touch "$work/a-file"
headless=(--headless --data-dir "$work/data")

check "--help prints the usage" 0 '^Usage: nembra' -- --help
check "--version prints the version" 0 '^nembra [0-9]+\.[0-9]+' -- --version
check "--frames abc is refused" 2 'nembra: --frames takes a whole number, 0 or more, not "abc" \(see --help\)' -- --frames abc
check "--frames -5 is refused" 2 'not "-5"' -- --frames -5
check "--frames without a value is refused" 2 '--frames needs a number' -- --headless --frames
check "an unknown argument is refused" 2 'unknown argument "--fullscreen"' -- --fullscreen
check "a data folder that is a file ends cleanly" 1 'Cannot start: the data folder .*a-file is a file' -- \
  --headless --data-dir "$work/a-file"
check "a content folder that is missing ends cleanly" 1 'the content folder .*nowhere is not a folder' -- \
  "${headless[@]}" --content "$work/nowhere"
check "a failed screenshot ends cleanly" 1 'Could not save the frame to /nonexistent-folder/x.png' -- \
  "${headless[@]}" --frames 2 --screenshot /nonexistent-folder/x.png
check "no display and no --headless ends at once" 1 'No display' DISPLAY= WAYLAND_DISPLAY= -- --data-dir "$work/data" --frames 5
check "the content is found when started from another folder" 0 "content folder $root/content" -- \
  "${headless[@]}" --frames 30
check "a headless run logs no debug lines" 0 'Nembra starting' -- "${headless[@]}" --frames 3
if grep -q '\[debug\]' "$work/out"; then echo "FAIL debug lines without --verbose"; failed=$((failed + 1)); fi
check "an unknown --scene ends cleanly" 1 'there is no scene "Nowhere"' -- "${headless[@]}" --frames 2 --scene Nowhere
check "--scene Intro opens the intro" 0 'Nembra starting' -- "${headless[@]}" --frames 30 --scene Intro
check "a screenshot is saved" 0 'Saved the frame to' -- "${headless[@]}" --frames 2 --screenshot "$work/shot.png"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
