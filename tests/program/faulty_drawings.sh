#!/usr/bin/env bash
# Usage: faulty_drawings.sh STUDIO
source "$(dirname "$0")/common.sh"
studio=$1

# Writes a sound little car, with the given element added.
draw() {
  cat >car.svg <<SVG
<svg viewBox="0 -100 400 100" data-paint="#c00" data-backdrop="coast"><g transform="scale(1 -1)">
  <path class="body" d="M0 20H400V100H0Z"/>
  <circle class="wheel" cx="80" cy="30" r="30" data-style="steel"/>
  $1
</g></svg>
SVG
}
render=("$studio" car car.svg car.jpg)

draw ''
"${render[@]}"
refuses 'look 2' "${render[@]}" --look 2
draw '<path class="panel" d="M350 115H390V120H350Z"/>'
refuses 'floats at x = 35' "${render[@]}"
draw '<path class="chrome" d="M390 30H500" stroke-width="5"/>'
refuses 'runs out of the picture' "${render[@]}"
draw '<path class="crome" d="M0 30H50V40Z"/>'
refuses crome "${render[@]}"
draw '<use href="#sofa"/>'
refuses sofa "${render[@]}"
draw '<path class="shade" d="M200 40H300V60H200Z" fill="#600"/>'
refuses 'has a colour' "${render[@]}"
