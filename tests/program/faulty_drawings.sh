#!/usr/bin/env bash
# Usage: faulty_drawings.sh STUDIO
source "$(dirname "$0")/common.sh"
studio=$1

# Writes a sound little car: its wheel's attributes, an element beside the wheel, the attributes of
# its <svg> and the transform of its top group.
draw() {
  local wheel=${1:-'cx="80" cy="30" r="30" data-style="steel"'}
  local root=${3:-'viewBox="0 -100 400 100" data-paint="#c00" data-backdrop="coast"'}
  local group=${4:-'scale(1 -1)'}
  cat >car.svg <<SVG
<svg $root><g transform="$group">
  <path class="body" d="M0 20H400V100H0Z"/>
  <circle class="wheel" $wheel/>
  ${2:-}
</g></svg>
SVG
}
render=("$studio" car car.svg car.jpg)

# Runs a row in a folder of its own, as many at a time as there are cores. What goes wrong is kept
# in the folder's file "failed", for the end.
cores=$(getconf _NPROCESSORS_ONLN)
rows=0
meanwhile() {
  ((++rows))
  mkdir "row$rows"
  (cd "row$rows" && "$@") 2>"row$rows/failed" &
  while (($(jobs -rp | wc -l) >= cores)); do wait -n || true; done
}

soundRow() {
  draw "$@"
  "${render[@]}" || fail "the sound row $1|$2|$3|$4"
}

faultyRow() {
  draw "$1" "$2" "$3" "$4"
  # In a subshell, so that a failure also names its row.
  (refuses "$5" "${render[@]}") || fail "the row $1|$2|$3|$4"
}

draw
"${render[@]}"
refuses 'data-paint="#c00" has nothing for look 2' "${render[@]}" --look 2
refuses 'the looks are counted from 1' "${render[@]}" --look 0

# Sound transforms in each way that SVG writes them, a part of the car's own, and values with
# quotes and brackets, which must stay inside the attributes that the studio copies them into.
while IFS='|' read -r wheel element root group; do
  meanwhile soundRow "$wheel" "$element" "$root" "$group"
done <<'ROWS'
|<path class="panel" d="M300 30H350V50H300Z" transform="translate(10-5)"/>
|<path class="panel" d="M300 30H350V50H300Z" transform="translate(1e-400 0)"/>
|<path class="chrome" d="M100 60H120" stroke-width="0.1"/>
|||scale(1-1)
|||scale(1,-1)
|<path class="panel" d="M300 30H350V50H300Z" transform="translate(10, 5) rotate(+3 300 40) skewX(2)"/>
|<path class="panel" d="M300 30H350V50H300Z" transform=" matrix(1,0,0,1,0,0),scale(1)skewY(-4.5e0) "/>
|<defs><g id="grille"><path class="vent" d="M0 0H20V9H0Z"/></g></defs><use href="#grille" x="300" y="40"/>
cx="80" cy="30" r="30" data-style="steel" color="#fff&quot;&lt;/g&gt;"
||viewBox="0 -100 400 100" data-paint="#c00&quot; fill=&quot;&lt;" data-backdrop="coast"
ROWS

# Each row: the wheel | an element beside it | the <svg>'s attributes | the top group's transform |
# what the refusal says: the element as it stands in the drawing, and the words of the rule.
while IFS='|' read -r wheel element root group words; do
  [[ -n $words ]] || continue
  meanwhile faultyRow "$wheel" "$element" "$root" "$group" "$words"
done <<'ROWS'
|<path class="panel" d="M350 115H390V120H350Z"/>|||a part floats at x = 350, y = 120
|<path class="chrome" d="M390 30H500" stroke-width="5"/>|||something runs out of the picture at x =
|<path class="crome" d="M0 30H50V40Z"/>|||<path class="crome" d="M0 30H50V40Z"/> has no class that the studio knows
|<path class="shade" d="M200 40H300V60H200Z" fill="#600"/>|||has a colour, which would be lost
|<path class="panel" d="M300 30H350V50H300Z" data-corner="0.1" transform="scale(0.01)"/>|||is too thin for its corners
|<path class="glass" d="M100 50H200V80H100Z" data-frame="gold"/>|||has a frame of no known material
|<path class="panel" d="M300 30H350V50H300Z" opacity="0"/>|||<path class="panel" d="M300 30H350V50H300Z" opacity="0"/> covers nothing
|<path class="panel" d="M300 30H350V50H300Z" transform="translate(2000 0)"/>|||<path class="panel" d="M300 30H350V50H300Z" transform="translate(2000 0)"/> lies outside the picture
||viewBox="0 0 400 100" data-paint="#c00" data-backdrop="coast"||<svg viewBox="0 0 400 100" data-paint="#c00" data-backdrop="coast"> viewBox="0 0 400 100" is not "0 -height length height"
||viewBox="0 -100 400 100 7" data-paint="#c00" data-backdrop="coast"||viewBox="0 -100 400 100 7" is not "0 -height length height"
||viewBox="0 -100 0 100" data-paint="#c00" data-backdrop="coast"||viewBox="0 -100 0 100" is not "0 -height length height"
||viewBox="0 -nan nan nan" data-paint="#c00" data-backdrop="coast"||viewBox="0 -nan nan nan" is not "0 -height length height"
||data-paint="#c00" data-backdrop="coast"||<svg data-paint="#c00" data-backdrop="coast"> has no viewBox
||viewBox="0 -100 400 100" data-backdrop="coast"||<svg viewBox="0 -100 400 100" data-backdrop="coast"> has no data-paint
||viewBox="0 -100 400 100" data-paint="#c00"||<svg viewBox="0 -100 400 100" data-paint="#c00"> has no data-backdrop
||viewBox="0 -100 400 100" data-paint="" data-backdrop="coast"||data-paint="" has nothing for look 1
||viewBox="0 -100 400 100" data-paint="#c00" data-backdrop="nowhere"||car.svg: there is no backdrop named "nowhere"
||viewBox="0 -100 400 100" data-paint="#c00" data-backdrop="../parts/wheels"||there is no backdrop named "../parts/wheels"
cx="80" cy="30" r="30" data-style="steel" data-rim="45"||||<circle class="wheel" cx="80" cy="30" r="30" data-style="steel" data-rim="45"/> data-rim="45" is not a number from 1 to 29
cx="80" cy="30" r="30" data-style="steel" data-rim="nan"||||data-rim="nan" is not a number from 1 to 29
cx="80" cy="30" r="30" data-style="steel" data-arch="-3"||||data-arch="-3" is not a number from 0 to 60
cx="80" cy="30" r="0" data-style="steel"||||r="0" is not a number from 5 to 100
cx="80" cy="30" r="1e9" data-style="steel"||||r="1e9" is not a number from 5 to 100
cx="inf" cy="30" r="30" data-style="steel"||||cx="inf" is not a number from -30 to 430
cx="80" cy="130" r="30" data-style="steel"||||cy="130" is not a number from 0 to 100
cx="80" cy="30" data-arch="34" data-style="steel"||||<circle class="wheel" cx="80" cy="30" data-arch="34" data-style="steel"/> has no r
cy="30" r="30" data-style="steel"||||has no cx
cx="80" r="30" data-style="steel"||||has no cy
cx="80" cy="30" r="30"||||<circle class="wheel" cx="80" cy="30" r="30"/> has no data-style
cx="80" cy="30" r="30" data-style="sofa"||||data-style="sofa"/> there is no part named "sofa"
|<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="0"/>|||<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="0"/> data-frame-width="0" is not a number from 0.1 to 20
|<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="nan"/>|||data-frame-width="nan" is not a number from 0.1 to 20
|<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="-2"/>|||data-frame-width="-2" is not a number from 0.1 to 20
|<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="2147483648"/>|||data-frame-width="2147483648" is not a number from 0.1 to 20
|<path class="glass" d="M100 50H200V80H100Z" data-frame="chrome" data-frame-width="inf"/>|||data-frame-width="inf" is not a number from 0.1 to 20
|<path class="vent slats" d="M250 40H300V60H250Z" data-pitch="0"/>|||data-pitch="0" is not a number from 0.5 to 50
|<path class="vent slats" d="M250 40H300V60H250Z" data-pitch="-1"/>|||data-pitch="-1" is not a number from 0.5 to 50
|<path class="vent slats" d="M250 40H300V60H250Z" data-pitch="x"/>|||data-pitch="x" is not a number from 0.5 to 50
|<path class="crease" d="M10 60H390" data-depth="nan"/>|||data-depth="nan" is not a number from -5 to 5
|<path class="crease" d="M10 60H390" data-round="0"/>|||data-round="0" is not a number from 0.5 to 50
|<path class="panel" d="M300 30H350V50H300Z" data-round="1e9"/>|||data-round="1e9" is not a number from 0 to 50
|<path class="panel" d="M300 30H350V50H300Z" data-round="3cm"/>|||data-round="3cm" is not a number from 0 to 50
|<path class="body" d="M0 20H400V100H0Z" data-waist="101"/>|||data-waist="101" is not a number from 0 to 100
|<path class="panel" d="M300 30H350V50H300Z" data-corner="-3"/>|||data-corner="-3" is not a number from 0 to 50
|<path class="arch" d="M140 20A30 30 0 0 1 200 20Z" data-flare="inf"/>|||data-flare="inf" is not a number from 0 to 5
|<path class="panel" d="M300 30H350V50H300Z" data-repeat="100000000"/>|||data-repeat="100000000" is not a number from 1 to 64
|<path class="panel" d="M300 30H350V50H300Z" data-repeat="2.5"/>|||data-repeat="2.5" is not a whole number
|<path class="chrome" d="M300 30H350" stroke-width="-1"/>|||stroke-width="-1" is not a number from 0 to 500
|<path class="panel" d="M300 30H350V50H300Z" data-look="0"/>|||data-look="0" is not a number from 1 to 9
|<use href="#seat" x="1e30" y="50"/>|||<use href="#seat" x="1e30" y="50"/> x="1e30" is not a number from -400 to 800
|<use href="#seat" x="100" y="-101"/>|||y="-101" is not a number from -100 to 200
|<use href="#sofa"/>|||<use href="#sofa"/> there is no part named "sofa"
|<use x="100" y="50"/>|||<use x="100" y="50"/> has no href
|<use href="seat" x="100" y="50"/>|||href="seat" is not # and the id of a part
|<use href="#bucket" x="-390" y="50"/>|||<use href="#bucket" x="-390" y="50"/> lies outside the picture
|<defs><g id="grille"><path class="crome" d="M0 0H9V9Z"/></g></defs><use href="#grille" x="100" y="50"/>|||<use href="#grille" x="100" y="50"/> <path class="crome" d="M0 0H9V9Z"/> has no class that the studio knows
|<defs><g id="loop"><use href="#loop"/></g></defs><use href="#loop" x="100" y="50"/>|||places the part "loop", which holds itself
|<defs><use id="echo" href="#echo"/></defs><use href="#echo"/>|||places the part "echo", which holds itself
cx="80" cy="30" r="30" data-style="spin"|<defs><g id="spin"><circle class="wheel" cx="0" cy="0" r="30" data-style="spin"/></g></defs>|||<circle class="wheel" cx="0" cy="0" r="30" data-style="spin"/> is a wheel inside a part
|<defs><g id="spare"><circle class="wheel" cx="300" cy="50" r="30" data-style="steel"/></g></defs><use href="#spare"/>|||<use href="#spare"/> <circle class="wheel" cx="300" cy="50" r="30" data-style="steel"/> is a wheel inside a part, which may be placed anywhere
cx="80" cy="30" r="30" data-style="steel" transform="translate(40 0)"||||<circle class="wheel" cx="80" cy="30" r="30" data-style="steel" transform="translate(40 0)"/> is a wheel that is not under the top group's scale(1 -1) alone
|<g transform="translate(40 0)"><circle class="wheel" cx="300" cy="30" r="30" data-style="steel"/></g>|||<circle class="wheel" cx="300" cy="30" r="30" data-style="steel"/> is a wheel that is not under the top group's scale(1 -1) alone
||viewBox="0 -100 400 100" data-paint="#c00" data-backdrop="coast" transform="scale(0.5)"||<circle class="wheel" cx="80" cy="30" r="30" data-style="steel"/> is a wheel that is not under the top group's scale(1 -1) alone
|||translate(10 0) scale(1 -1)|<circle class="wheel" cx="80" cy="30" r="30" data-style="steel"/> is a wheel that is not under the top group's scale(1 -1) alone
|<path class="cabin" d="M100 50H200V80H100Z"/>|||<path class="cabin" d="M100 50H200V80H100Z"/> is a cabin, which is a <g> of fittings
|<text class="panel" x="300" y="40" font-size="1e6">A</text>|||<text class="panel" x="300" y="40" font-size="1e6"> is not one of the elements that the studio draws: svg, title, defs, g, use, path, rect, circle, ellipse, line, polyline and polygon
|<g class="panel"><path d="M300 30H350V50H300Z"/><text>A</text></g>|||<text> is not one of the elements that the studio draws
|<defs><g id="sign"><text>A</text></g></defs>|||<text> is not one of the elements that the studio draws
|<defs><filter id="f"><feTurbulence numOctaves="1000000"/></filter></defs><path class="panel" d="M300 30H350V50H300Z" filter="url(#f)"/>|||<filter id="f"> is not one of the elements that the studio draws
|<path class="panel" d="M300 30H350V50H300Z" filter="url(#f)"/>|||<path class="panel" d="M300 30H350V50H300Z" filter="url(#f)"/> filter="url(#f)" is not taken: none of style, filter, mask and clip-path gets past the studio's checks
|<path class="chrome" d="M300 30H350" stroke-width="1" style="stroke-width:1e30"/>|||style="stroke-width:1e30" is not taken
|<path class="panel" d="M300 30H350V50H300Z" style="transform: scale(1e30)"/>|||style="transform: scale(1e30)" is not taken
|<path class="shade" d="M200 40H300V60H200Z" style="fill:#600"/>|||style="fill:#600" is not taken
|<g class="panel"><path d="M300 30H350V50H300Z" mask="url(#m)"/></g>|||<path d="M300 30H350V50H300Z" mask="url(#m)"/> mask="url(#m)" is not taken
|<defs><g id="grille"><path class="vent" d="M0 0H20V9H0Z" clip-path="url(#c)"/></g></defs>|||clip-path="url(#c)" is not taken
|||scale(1e9 -1)|<g transform="scale(1e9 -1)"> transform="scale(1e9 -1)" has the factor 1e9, which is not a number from -100 to 100
|||scale(1 -1e9)|transform="scale(1 -1e9)" has the factor -1e9, which is not a number from -100 to 100
|||translate(1e12 0) scale(1 -1)|transform="translate(1e12 0) scale(1 -1)" has the length 1e12, which is not a number from -10000 to 10000
|||matrix(1e30 0 0 -1 0 0)|transform="matrix(1e30 0 0 -1 0 0)" has the factor 1e30, which is not a number from -100 to 100
|||rotate(1e9)|transform="rotate(1e9)" has the angle 1e9, which is not a number from -360 to 360
|||rotate(30 0 -1e5)|transform="rotate(30 0 -1e5)" has the length -1e5, which is not a number from -10000 to 10000
|||skewX(90)|transform="skewX(90)" has the skew angle 90, which is not a number from -80 to 80
|||scale(1 -1e999)|transform="scale(1 -1e999)" has the factor -1e999, which is not a number from -100 to 100
|<path class="panel" d="M300 30H350V50H300Z" transform="translate(-1e30 0)"/>|||<path class="panel" d="M300 30H350V50H300Z" transform="translate(-1e30 0)"/> transform="translate(-1e30 0)" has the length -1e30
|<use href="#seat" x="100" y="50" transform="scale(1e9)"/>|||<use href="#seat" x="100" y="50" transform="scale(1e9)"/> transform="scale(1e9)" has the factor 1e9
|<defs><g id="grille"><path class="vent" d="M0 0H9V9Z" transform="skewY(-85)"/></g></defs>|||<path class="vent" d="M0 0H9V9Z" transform="skewY(-85)"/> transform="skewY(-85)" has the skew angle -85
|<g class="panel"><path d="M300 30H350V50H300Z" transform="scale(nan)"/></g>|||<path d="M300 30H350V50H300Z" transform="scale(nan)"/> transform="scale(nan)" is not a list of matrix, translate, scale, rotate, skewX and skewY
|||scale 1 -1)|transform="scale 1 -1)" is not a list of
|||scale(1 -1|transform="scale(1 -1" is not a list of matrix, translate, scale, rotate, skewX and skewY
|||scale(1,,-1)|transform="scale(1,,-1)" is not a list of
|||scale(1,)|transform="scale(1,)" is not a list of
|||scale(1 -1) x|transform="scale(1 -1) x" is not a list of
|||scale(1--1)|transform="scale(1--1)" is not a list of
|||scale(1 -1 0)|transform="scale(1 -1 0)" is not a list of
|||rotate(30 1)|transform="rotate(30 1)" is not a list of
|||turn(1)|transform="turn(1)" is not a list of
|||scale(inf)|transform="scale(inf)" is not a list of
|||rotate(30deg)|transform="rotate(30deg)" is not a list of
|&|||car.svg: the text "&" stands between elements
|]]>|||car.svg: the text "]]>" stands between elements
|<![CDATA[ <path/> ]]>|||car.svg: the text "<path/>" stands between elements
|<path class="panel" d="M300 30H350V50H300Z"/> / <path class="panel" d="M300 30H350V50H300Z"/>|||car.svg: the text "/" stands between elements
|<path class="panel" d="M300 30H350V50H300Z" d="M0 0"/>|||<path class="panel" d="M300 30H350V50H300Z" d="M0 0"/> XML parse error
ROWS

# Groups or parts inside each other far deeper than any drawing goes, and parts that fan out into
# more shapes than a drawing could hold.
draw '' "$(printf '<g>%.0s' {1..3000})<path class=\"panel\" d=\"M300 60H340V80H300Z\"/>$(printf '</g>%.0s' {1..3000})"
refuses 'car.svg: <g> stands inside more than 32 groups and parts' "${render[@]}"
chain='<path id="u0" class="panel" d="M300 60H340V80H300Z"/>'
for i in {1..40}; do chain+="<g id=\"u$i\"><use href=\"#u$((i - 1))\"/></g>"; done
draw '' "<defs>$chain</defs><use href=\"#u40\"/>"
refuses '<use href="#u10"/> <use href="#u9"/> stands inside more than 32 groups and parts' "${render[@]}"
fan='<g id="u0"><path class="panel" d="M300 60H340V80H300Z"/></g>'
for i in {1..8}; do fan+="<g id=\"u$i\">$(printf "<use href=\"#u$((i - 1))\"/>%.0s" {1..10})</g>"; done
draw '' "<defs>$fan</defs><use href=\"#u8\"/>"
refuses '> is one element more than the 1000 that a drawing may build' "${render[@]}"
draw '' "<text class=\"panel\" x=\"300\" y=\"40\">$(head -c 200000 /dev/zero | tr '\0' A)</text>"
refuses 'car.svg: <text class="panel" x="300" y="40"> is not one of the elements that the studio draws' "${render[@]}"

# A shared part finds the parts of its own file, whatever the drawing calls its own.
draw 'cx="80" cy="30" r="30" data-style="three-spoke"'
"${render[@]}" && mv car.jpg shared.jpg
draw 'cx="80" cy="30" r="30" data-style="three-spoke"' '<defs><g id="nuts"><path class="tail" d="M-60 -60H60V60H-60Z"/></g></defs>'
"${render[@]}" && cmp car.jpg shared.jpg || fail "a part of the drawing stood in for a shared one"

# A part that is one element rather than a group is built as that element.
draw '' '<path class="panel" d="M300 30H350V50H300Z"/>'
"${render[@]}" && mv car.jpg direct.jpg
draw '' '<defs><path id="wing" class="panel" d="M300 30H350V50H300Z"/></defs><use href="#wing"/>'
"${render[@]}" && cmp car.jpg direct.jpg || fail "a part that is one path was not built as it"

# Anything outside the drawing's one <svg> element.
draw && sed -i '1s/^/x/' car.svg
refuses 'car.svg: the text "x" stands outside the <svg> element' "${render[@]}"
draw && echo 'y' >>car.svg
refuses 'car.svg: the text "y" stands outside the <svg> element' "${render[@]}"
draw && echo '<svg/>' >>car.svg
refuses 'car.svg: <svg/> stands outside the <svg> element' "${render[@]}"

# A file cut short, or one with no drawing in it.
draw
head -c 200 car.svg >cut.svg
refuses 'cut.svg: Error parsing element attribute' "$studio" car cut.svg car.jpg
echo '<svg/>' >car.svg
refuses 'car.svg: <svg/> has no viewBox' "${render[@]}"
echo '<svgx/>' >car.svg
refuses 'car.svg: holds no <svg> element' "${render[@]}"

# A byte that is not UTF-8, between elements or in a value, is shown escaped.
draw '' $'\xff'
refuses 'car.svg: the text "\xff" stands between elements' "${render[@]}"
draw '' $'<path class="panel\xfe" d="M300 30H350V50H300Z"/>'
refuses '<path class="panel\xfe" d="M300 30H350V50H300Z"/> has no class that the studio knows' "${render[@]}"
# Neither a text that spans lines nor a fault of the command line takes more than one line.
draw '' $'&\n    ]]>\n  /'
refuses 'car.svg: the text "& ]]> /" stands between elements' "${render[@]}"
refuses 'studio: image is required' "$studio" car car.svg

wait
if grep -q . row*/failed; then
  cat row*/failed >&2
  fail "$(grep -l . row*/failed | wc -l) of $rows rows failed"
fi
