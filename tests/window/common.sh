# Shared by the checks beside it, which set `work` to their folder and `programs` to the game's: waits,
# clicks on the widgets where playtest says they stand, and the game's window.

fail() {
  echo "window check: $1" >&2
  [[ ! -f $work/log ]] || cat "$work/log" >&2
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  for _ in $(seq 300); do
    "${@:2}" >/dev/null 2>&1 && return
    sleep 0.2
  done
  fail "waited in vain for $1"
}

# playtest goes the same way without a window, and tells where on the canvas each widget stands.
rehearse() {
  printf '%s\n' widgets 'tap Zhanghaodenglu.denlgu' 'wait 1' widgets |
    "$programs/playtest" --data-dir "$work/rehearsal" --scene menu >"$work/widgets"
  echo widgets | "$programs/playtest" --data-dir "$work/rehearsal" >>"$work/widgets"
}

# rect_of ID: x,y,w,h on the canvas
rect_of() {
  grep -oP -m1 "\"id\":\"$1\",\"kind\":\"\w+\",\"rect\":\[\K[^]]+" "$work/widgets"
}

# open_window [DATA_FOLDER]: starts the game in its window, as `game` and `window`, and measures the window
# into X, Y, WIDTH and HEIGHT.
open_window() {
  "$programs/studio" --data-dir "${1:-$work/data}" --verbose 2>"$work/log" &
  game=$!
  eventually "the window" xdotool search --onlyvisible --pid $game
  window=$(xdotool search --onlyvisible --pid $game)
  measure_window
  xdotool windowfocus "$window"
}

measure_window() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

click() {
  local x y w h
  IFS=, read -r x y w h < <(rect_of "$1")
  xdotool mousemove --window "$window" $(((x + w / 2) * WIDTH / 720)) $(((y + h / 2) * HEIGHT / 1280)) click 1
  sleep 0.5
}

open_account_form() {
  click Zhanghaodenglu.Denglujiemian
  eventually "the account screen" grep '当前未登录' "$work/log"
  sleep 2
}
