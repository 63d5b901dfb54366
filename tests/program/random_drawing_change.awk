# Usage: awk -v seed=N -v note=FILE -f random_drawing_change.awk DRAWING >CHANGED
# Makes one random change to a drawing, of the kind that a slip of the hand makes: an attribute
# given another value or taken away, a line deleted or doubled, the file cut short, or a stray
# character. Writes what it changed to the file `note`.

BEGIN {
  srand(seed)
  # Values of each kind, apart by "|"; each list starts with the empty value.
  pools["number"] = "|0|-0|1|-1|-2|0.5|3|45|99.5|1e9|-1e9|1e-30|1e39|nan|inf|-inf|2147483648|x|3x|0x10" \
    "| 2|1 2|100000000"
  pools["transform"] = "|scale(1 -1)|scale(|scale(0)|scale(-1 1)|rotate(90)|rotate(45 1e9 0)" \
    "|skewX(89.9)|skewY(-80)|matrix(0 0 0 0 0 0)|matrix(1e30 0 0 -1 0 0)|scale(1e9 -1)" \
    "|scale(1 -1e9)|translate(1e12 0) scale(1 -1)|translate(-1e30 0)|translate(nan)|scale(1,)" \
    "|turn(1)|rotate(30deg)|translate(10, 5) rotate(+3)"
  pools["d"] = "|M|M0 0|M0 0L1e30 0|M0 0Q|Mnan 0L1 1|M0 0H1e9V1e9Z|M-1e30-1e30L1e30 1e30" \
    "|M0 0A1e9 1e9 0 0 1 10 10|M0 0A0 0 0 0 1 10 10Z|Z|M0 0 1 1 2 2 3|L5 5|M0 0h100v100h-100z" \
    "|M1e39 0L0 0"
  pools["colour"] = "|#c00|red|#zzz|#12|url(#x)|url(#shape)|currentColor|none|transparent" \
    "|inherit|#c00&quot; fill=&quot;#0f0|&lt;|rgb(1e9,0,0)|#c00 #0f0"
  pools["href"] = "|#|#nothing|seat|#seat|#bucket|#steering|#exhaust|#petal|#steel|#shape|#x&quot;"
  pools["data-style"] = "|nothing|seat|bucket|steel|petal|barrel|lip|pressing|#steel|shape"
  pools["class"] = "|body|panel|wheel|cabin|glass|vent slats|crease|arch|seam|shade|bulge|crome" \
    "|panel flush|chrome tread|wheel outboard|perspex|led|chassis|lamp|wheel single knobbly"
  pools["data-frame"] = "|none|chrome|rubber|plastic|panel|gold|cabin"
  pools["data-backdrop"] = "|coast|town|nowhere|../parts/wheels|coast coast|.."
  pools["viewBox"] = "|0 -100 400 100|0 0 400 100|0 -1000 2000 1000|0 -1e9 1e9 1e9|0 -1 1 1" \
    "|0 -nan nan nan"
  pools["stray"] = "&|<|>|]]>|\"|/|\377|\303|<!--|-->|<![CDATA[x]]>|&amp;|&#0;|&#xD800;|&bogus;|x" \
    "|<g>|</g>|<path/>|<?x?>|<!DOCTYPE x>"
  kinds["fill"] = kinds["stroke"] = kinds["color"] = kinds["data-paint"] = "colour"
}

{
  lines[NR] = $0
  # The drawing's own parts, which a reference may name, even from inside themselves.
  for (line = $0; match(line, / id="[^"]*"/); line = substr(line, RSTART + RLENGTH)) {
    ids = ids "|" substr(line, RSTART + 5, RLENGTH - 6)
  }
}

END {
  last = NR
  change = rand()
  if (change < 0.5) changeAttribute(1)
  else if (change < 0.6) changeAttribute(0)
  else if (change < 0.7) { at = pick(NR); tell("line " at " deleted"); delete lines[at] }
  else if (change < 0.8) { at = pick(NR); tell("line " at " doubled"); lines[at] = lines[at] "\n" lines[at] }
  else if (change < 0.9) cutShort()
  else putStray()
  for (i = 1; i <= last; ++i) if (i in lines) printf "%s%s", lines[i], (i < last || !cut ? "\n" : "")
}

function tell(what) { print what > note }

function pick(count) { return int(rand() * count) + 1 }

function any(list,  items) { return items[pick(split(list, items, "|"))] }

# A value of the attribute's own kind, one of any kind, or the old value slipped.
function another(name, old,  kind, at) {
  kind = (name in kinds) ? kinds[name] : (name in pools) ? name : "number"
  if (ids != "" && rand() < 0.2 && (kind == "href" || kind == "data-style")) {
    return (kind == "href" ? "#" : "") any(substr(ids, 2))
  }
  if (rand() < 0.4) return any(pools[kind])
  if (rand() < 0.5) return rand() < 0.3 ? sprintf("%.1f", rand() * 500 - 100) : any(pools["number"])
  at = pick(length(old) + 1) - 1
  if (rand() < 0.5) return substr(old, 1, at)
  return substr(old, 1, at) any(pools["stray"]) substr(old, at + 1)
}

# Gives the nth attribute of the drawing, n being random, another value, or takes it away.
function changeAttribute(revalue,  pattern, i, line, count, nth, at, name, old, value) {
  pattern = " [a-zA-Z:-]+=\"[^\"]*\""
  for (i = 1; i <= NR; ++i) {
    for (line = lines[i]; match(line, pattern); line = substr(line, RSTART + RLENGTH)) ++count
  }
  nth = pick(count)
  for (i = 1; i <= NR; ++i) {
    at = 0
    for (line = lines[i]; match(line, pattern); line = substr(line, RSTART + RLENGTH)) {
      if (--nth == 0) {
        name = substr(line, RSTART + 1, index(substr(line, RSTART), "=") - 2)
        old = substr(line, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
        value = revalue ? " " name "=\"" another(name, old) "\"" : ""
        tell("line " i ": " name "=\"" old "\" " (revalue ? "made" value : "taken away"))
        lines[i] = substr(lines[i], 1, at + RSTART - 1) value substr(lines[i], at + RSTART + RLENGTH)
        return
      }
      at += RSTART + RLENGTH - 1
    }
  }
}

function cutShort(  i, size, end) {
  for (i = 1; i <= NR; ++i) size += length(lines[i]) + 1
  end = pick(size) - 1
  tell("cut short after " end " bytes")
  for (last = 1; end > length(lines[last]); ++last) end -= length(lines[last]) + 1
  lines[last] = substr(lines[last], 1, end)
  cut = 1
}

function putStray(  at, stray, column) {
  at = pick(NR)
  stray = any(pools["stray"])
  column = rand() < 0.5 ? 0 : pick(length(lines[at])) - 1
  tell("\"" stray "\" put into line " at " after " column " characters")
  lines[at] = substr(lines[at], 1, column) stray substr(lines[at], column + 1)
}
