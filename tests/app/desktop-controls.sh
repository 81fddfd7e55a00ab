#!/usr/bin/env bash
# The desktop controls end to end: the real window under Xvfb, PLAY clicked and the centre
# pulled with two digit keys by synthesized X input (xdotool). The game logs (at debug
# level) where each held satellite and the centre are when a satellite is held and let go;
# the centre must have moved toward the held satellites.
# Usage: desktop-controls.sh NEMBRA ROOT. Exit 77 (skipped) only when Xvfb cannot start.
set -u
nembra=$1
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if ! command -v Xvfb >/dev/null; then echo "SKIP: Xvfb is not installed, so no X server can start"; exit 77; fi
if ! command -v xdotool >/dev/null; then echo "FAIL: xdotool is not installed (scripts/ensure-deps installs it)"; exit 1; fi

# A free display number.
display=
for n in $(seq 91 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "SKIP: no free X display number"; exit 77; }
Xvfb ":$display" -screen 0 720x1280x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
if [ ! -e "/tmp/.X11-unix/X$display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
  echo "SKIP: Xvfb could not start:"; cat "$work/xvfb.log"; exit 77
fi
export DISPLAY=":$display"

DISPLAY=":$display" "$nembra" --verbose --data-dir "$work/data" >"$work/game.log" 2>&1 &
game_pid=$!
window=
for _ in $(seq 1 100); do
  window=$(xdotool search --name '^Nembra$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then echo "FAIL: no game window"; cat "$work/game.log"; exit 1; fi

# The frame is the largest 9:16 box in the window; PLAY sits 300 of 1920 reference
# pixels below the middle.
eval "$(xdotool getwindowgeometry --shell "$window")"
vw=$WIDTH vh=$((WIDTH * 16 / 9))
if [ "$vh" -gt "$HEIGHT" ]; then vh=$HEIGHT vw=$((HEIGHT * 9 / 16)); fi
vx=$(((WIDTH - vw) / 2)) vy=$(((HEIGHT - vh) / 2))
play_x=$((vx + vw / 2)) play_y=$((vy + vh * 1260 / 1920))

# Waits (at most $2 tenths of a second) for a log line matching $1.
wait_for() {
  for _ in $(seq 1 "$2"); do grep -qE "$1" "$work/game.log" && return 0; sleep 0.1; done
  return 1
}
# A fresh data folder starts with the first lesson: SKIP (390 right of and 880 above the
# middle, in reference pixels) shows once the lesson has faded in and leaves the lessons for
# the splash after the closing fade.
skip_x=$((vx + vw * 930 / 1080)) skip_y=$((vy + vh * 80 / 1920))
wait_for 'Scenerio 1 View' 300 || { echo "FAIL: the first lesson never came up"; cat "$work/game.log"; exit 1; }
sleep 3
for _ in 1 2 3; do
  xdotool mousemove --window "$window" "$skip_x" "$skip_y" click 1
  wait_for 'scenerios_skipped' 30 && break
done
# Then the age screen over the splash: CONTINUE (580 reference pixels below the middle)
# takes the shown age and lets the splash go on to the menu.
continue_y=$((vy + vh * 1540 / 1920))
wait_for 'Login Screen' 300 || { echo "FAIL: the splash never came up"; cat "$work/game.log"; exit 1; }
sleep 1
for _ in 1 2 3; do
  xdotool mousemove --window "$window" "$play_x" "$continue_y" click 1
  wait_for 'Distribution.COPPA' 50 && break
done
wait_for 'Main Menu View' 300 || { echo "FAIL: the menu never came up"; cat "$work/game.log"; exit 1; }
sleep 1
for _ in 1 2 3; do
  xdotool mousemove --window "$window" "$play_x" "$play_y" click 1
  wait_for 'level_1_start' 100 && break
done
grep -q 'level_1_start' "$work/game.log" || { echo "FAIL: PLAY did not start the level"; cat "$work/game.log"; exit 1; }
sleep 4  # the intro: the satellites come out and start circling

# Rounds of a pull with keys 1 and 2 held together; each round's log lines are judged alone.
judge() {
  awk '
  /Satellite .* held at/ || /Satellite .* let go at/ {
    line = $0
    gsub(/[(),;]/, " ", line)
    n = split(line, f, " ")
    k = 0
    for (i = 1; i <= n; i++) if (f[i] == "at") { at[++k] = i }
    sx = f[at[1] + 1]; sy = f[at[1] + 2]; cx = f[at[2] + 1]; cy = f[at[2] + 2]
    if ($0 ~ / held at/) {
      held++; dx += sx - cx; dy += sy - cy
      if (held == 1) { c0x = cx; c0y = cy }
    } else { let++; c1x = cx; c1y = cy }
  }
  END {
    if (held < 2 || let < 2) { printf "%d holds and %d releases logged, wanted 2 of each\n", held, let; exit 1 }
    mx = c1x - c0x; my = c1y - c0y
    moved = sqrt(mx * mx + my * my); pull = sqrt(dx * dx + dy * dy)
    cosine = (pull > 0 && moved > 0) ? (mx * dx + my * dy) / (moved * pull) : 0
    printf "the centre moved %.2f units from (%.2f, %.2f) to (%.2f, %.2f); toward the held satellites: cos %.2f\n", moved, c0x, c0y, c1x, c1y, cosine
    if (moved < 0.5) { print "the centre did not move"; exit 1 }
    if (cosine < 0.5) { print "the centre did not move toward the held satellites"; exit 1 }
  }'
}
xdotool windowfocus --sync "$window" 2>/dev/null
passed_round=
for round in 1 2 3 4 5; do
  mark=$(wc -l <"$work/game.log")
  xdotool keydown --window "$window" 1 keydown --window "$window" 2
  sleep 2.5
  xdotool keyup --window "$window" 1 keyup --window "$window" 2
  sleep 0.5
  if tail -n +"$((mark + 1))" "$work/game.log" | judge; then passed_round=$round; break; fi
  echo "round $round did not pull; trying again"
  sleep 1
done
[ -n "${NEMBRA_SHOT:-}" ] && command -v import >/dev/null && import -window root "$NEMBRA_SHOT"

kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=

if [ -z "$passed_round" ]; then
  echo "FAIL: no round of keys 1 and 2 pulled the centre toward them"
  grep -E 'Satellite|Controls|error' "$work/game.log" | tail -40
  exit 1
fi
echo "1 passed, 0 failed"
