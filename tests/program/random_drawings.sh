#!/usr/bin/env bash
# Usage: random_drawings.sh STUDIO [RUNS] [SEED]
# Gives one numeric attribute of a real drawing a random value at a time, and has the studio render
# it. It must render the car or refuse it in one line: never crash, hang or trip a sanitizer.
art=$(cd "$(dirname "$0")/../../art" && pwd)
source "$(dirname "$0")/common.sh"
studio=$1
runs=${2:-40}
RANDOM=${3:-1}
drawings=(porsche-911 kamaz-4911 citroen-h-van bmw-isetta lincoln-town-car)
attributes=(data-round data-waist data-frame-width data-pitch data-rim data-depth data-corner
  data-flare data-arch data-repeat data-look stroke-width cx cy r x y viewBox)
values=(0 -0 1 -1 -2 0.5 3 45 99.5 1e9 -1e9 1e-30 1e39 nan inf -inf 2147483648 '' x 3x 0x10 ' 2'
  '1 2' 100000000)
faults=0
tried=0
export ASAN_OPTIONS=exitcode=99:detect_leaks=0 UBSAN_OPTIONS=exitcode=99

for ((run = 1; run <= runs; ++run)); do
  drawing=${drawings[RANDOM % ${#drawings[@]}]}
  attribute=${attributes[RANDOM % ${#attributes[@]}]}
  value=${values[RANDOM % ${#values[@]}]}
  ((RANDOM % 3)) || value=$((RANDOM % 400 - 100)).$((RANDOM % 10))
  # The value goes into the attribute where it stands for the nth time, n being random.
  count=$( (grep -o " $attribute=\"" "$art/cars/$drawing.svg" || true) | wc -l)
  ((count > 0)) || continue
  nth=$((RANDOM % count + 1))
  ((++tried))
  awk -v name=" $attribute=\"" -v value="$value" -v nth="$nth" '{
      line = $0; out = ""
      while ((at = index(line, name)) > 0) {
        out = out substr(line, 1, at + length(name) - 1)
        line = substr(line, at + length(name))
        end = index(line, "\"")
        out = out (++seen == nth ? value : substr(line, 1, end - 1))
        line = substr(line, end)
      }
      print out line
    }' "$art/cars/$drawing.svg" >car.svg

  status=0
  timeout 120 "$studio" car car.svg car.jpg 2>errors || status=$?
  if ((status != 0)) && ! ((status == 1 && $(wc -l <errors) == 1)); then
    echo "$drawing.svg, $attribute number $nth = \"$value\": status $status, $(head -c 2000 errors)"
    ((++faults))
  fi
done
((faults == 0)) || fail "$faults of $tried drawings with one attribute changed were neither rendered nor refused in one line"
echo "$tried drawings, each with one attribute changed: rendered or refused in one line"
