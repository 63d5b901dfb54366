#!/usr/bin/env bash
# Installs the game, and plays it with a real pointer and keyboard on a display of its own.
# Usage: click_through.sh CMAKE BUILD_FOLDER
source "$(dirname "$0")/common.sh"
"$1" --install "$2" --prefix installed >/dev/null

# Waits up to half a minute for the command to succeed.
await() {
  local tries
  for ((tries = 0; tries < 600; tries++)); do
    if "$@"; then return; fi
    sleep 0.05
  done
  fail "waited in vain, at line ${BASH_LINENO[-2]}, for: $*"
}

screen() { cksum <Xvfb_screen0; }
shows() { [[ $(screen) == "$1" ]]; }
differs_from() { ! shows "$1"; }
is_still() {
  local before
  before=$(screen)
  sleep 0.4
  shows "$before"
}

# Runs the command, and waits until the screen has changed and come to rest.
watching() {
  local before
  before=$(screen)
  "$@"
  await differs_from "$before"
  await is_still
}

launch() {
  installed/bin/carquiz --platform Android >>console 2>>errors &
  game=$!
}
click() { xdotool mousemove "$1" "$2" click 1 mousemove 1279 719; }
escape() { xdotool search --name "Car Quiz" windowfocus --sync key Escape; }
stored() { grep -qs "$2" "data/carquiz/$1"; }
banners() { [[ $(grep -c "no ad received" console) == "$1" ]]; }

Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir . -nocursor -noreset 3>display 2>/dev/null &
await test -s display
export DISPLAY=:$(<display)
blank=$(screen)

watching launch
watching click 640 257 # English
await stored sett.txt '"lang":2'
await is_still
english_menu=$(screen)
for language in 3 4 1 2; do
  watching click 72 168
  await stored sett.txt "\"lang\":$language"
done
await shows "$english_menu"

watching click 640 482 # Levels
watching click 274 93  # 1
await banners 1
for _ in 1 2 3 4 5; do watching click 1000 182; done
watching click 896 515 # Menu, which is there only after the fifth answer
watching escape
await shows "$english_menu"

watching click 640 393 # Game over time
await banners 2
watching true # Left alone, the countdown moves on.
answer_until_the_results() { click 1200 182 && banners 3; }
await answer_until_the_results
watching click 896 440 # Menu
await shows "$english_menu"

click 72 72
await shows "$blank"
wait $game || fail "the exit button ended it with status $?"

launch
await shows "$english_menu"
kill $game
wait $game || fail "a request to quit ended it with status $?"
if grep carquiz: errors; then fail "it complained"; fi
