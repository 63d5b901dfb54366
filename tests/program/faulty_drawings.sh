#!/usr/bin/env bash
# Usage: faulty_drawings.sh STUDIO
source "$(dirname "$0")/common.sh"
studio=$1

# Writes a sound little car, with its wheel's place and size, an element beside it and its viewBox.
draw() {
  local wheel=${1:-'cx="80" cy="30" r="30"'}
  cat >car.svg <<SVG
<svg viewBox="${3:-0 -100 400 100}" data-paint="#c00" data-backdrop="coast"><g transform="scale(1 -1)">
  <path class="body" d="M0 20H400V100H0Z"/>
  <circle class="wheel" $wheel data-style="steel"/>
  ${2:-}
</g></svg>
SVG
}
render=("$studio" car car.svg car.jpg)

draw
"${render[@]}"
refuses 'look 2' "${render[@]}" --look 2
refuses 'look' "${render[@]}" --look 0

# Each row: the wheel's place and size | an element beside it | the viewBox | what the refusal names.
while IFS='|' read -r wheel element box words; do
  [[ -n $words ]] || continue
  draw "$wheel" "$element" "$box"
  # In a subshell, so that a failure also names its row.
  (refuses "$words" "${render[@]}") || fail "the row $wheel|$element|$box"
done <<'ROWS'
|<path class="panel" d="M350 115H390V120H350Z"/>||floats at x = 35
|<path class="chrome" d="M390 30H500" stroke-width="5"/>||runs out of the picture
|<path class="crome" d="M0 30H50V40Z"/>||crome
|<use href="#sofa"/>||sofa
|<path class="shade" d="M200 40H300V60H200Z" fill="#600"/>||has a colour
||0 0 400 100|viewBox "0 0 400 100"
||0 -100 400 100 7|viewBox
||0 -100 0 100|viewBox
||0 -nan nan nan|viewBox
cx="80" cy="30" r="30" data-rim="45"|||r="30" data-rim="45" data-style="steel"/> data-rim="45" is not a number from 1 to 29
cx="80" cy="30" r="30" data-rim="nan"|||data-rim="nan" is not
cx="80" cy="30" r="30" data-arch="-3"|||data-arch="-3"
cx="80" cy="30" r="0"|||r="0"
cx="80" cy="30" r="1e9"|||r="1e9"
cx="inf" cy="30" r="30"|||cx="inf"
|<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="0"/>||<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="0"/> data-frame-width="0"
|<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="nan"/>||data-frame-width="nan"
|<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="-2"/>||data-frame-width="-2"
|<path class="vent slats" d="M250 40H300V60H250Z" data-pitch="0"/>||data-pitch="0"
|<path class="vent slats" d="M250 40H300V60H250Z" data-pitch="-1"/>||data-pitch="-1"
|<path class="crease" d="M10 60H390" data-depth="nan"/>||data-depth="nan"
|<path class="crease" d="M10 60H390" data-round="0"/>||data-round="0"
|<path class="panel" d="M300 30H350V50H300Z" data-corner="-3"/>||data-corner="-3"
|<path class="arch" d="M140 20A30 30 0 0 1 200 20Z" data-flare="inf"/>||data-flare="inf"
|<path class="panel" d="M300 30H350V50H300Z" data-repeat="100000000"/>||data-repeat="100000000"
|<path class="panel" d="M300 30H350V50H300Z" data-repeat="2.5"/>||data-repeat="2.5" is not a whole number
|<path class="panel" d="M300 30H350V50H300Z" data-round="3cm"/>||data-round="3cm"
|<path class="chrome" d="M300 30H350" stroke-width="-1"/>||stroke-width="-1"
|<path class="panel" d="M300 30H350V50H300Z" data-look="0"/>||data-look="0"
|<use href="#seat" x="1e30" y="50"/>||x="1e30"
|<path class="panel" d="M300 30H350V50H300Z" data-round="1e9"/>||data-round="1e9"
|<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="2147483648"/>||data-frame-width="2147483648"
|<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="inf"/>||data-frame-width="inf"
|<path class="vent slats" d="M250 40H300V60H250Z" data-pitch="x"/>||data-pitch="x"
ROWS
