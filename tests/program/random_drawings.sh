#!/usr/bin/env bash
# Usage: random_drawings.sh STUDIO [CHANGES] [SEED] [JOBS]
# Makes CHANGES random changes, one at a time, to the real drawings: any attribute given another
# value or taken away, a line deleted or doubled, the file cut short, a stray character. The studio
# must render each changed drawing in silence or refuse it in one line that starts with the
# drawing's name: never crash, hang, trip a sanitizer or let a library's warnings through. The
# changes have the seeds SEED, SEED + 1 ..., and run JOBS at a time, by default one on each core. A
# failure names its seed, and `random_drawings.sh STUDIO 1 SEED` makes that change again.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
studio=$(realpath "$1")
changes=${2:-40}
first=${3:-1}
jobs=${4:-$(getconf _NPROCESSORS_ONLN)}
export studio here art=$here/../../art
export ASAN_OPTIONS=exitcode=99:detect_leaks=0 UBSAN_OPTIONS=exitcode=99

# Prints "rendered", "refused", or what went wrong with the change of this seed.
try() {
  local seed=$1 status=0
  local drawings=("$art"/cars/*.svg)
  RANDOM=$seed
  local drawing=${drawings[RANDOM % ${#drawings[@]}]}
  local name=${drawing##*/}
  mkdir "$seed" && cd "$seed" || return
  awk -v seed="$seed" -v note=change -f "$here/random_drawing_change.awk" "$drawing" >"$name"
  timeout 120 "$studio" car "$name" car.jpg 2>errors || status=$?
  if ((status == 0)) && [[ ! -s errors ]]; then
    echo rendered
  elif ((status == 1)) && [[ $(wc -l <errors) == 1 && $(<errors) == "$name: "* ]]; then
    echo refused
  else
    echo "$name, $(<change), seed $seed: status $status, $(head -c 2000 errors)"
  fi
  cd .. && rm -r "$seed"
}
export -f try

seq "$first" $((first + changes - 1)) | xargs -P "$jobs" -I {} bash -c 'try {}' >outcomes
rendered=$(grep -c '^rendered$' outcomes || true)
refused=$(grep -c '^refused$' outcomes || true)
faults=$((changes - rendered - refused))
if ((faults > 0)); then
  grep -av '^rendered$\|^refused$' outcomes >&2
  fail "$faults of $changes changed drawings were neither rendered nor refused in one line"
fi
echo "$changes changed drawings: $rendered rendered, $refused refused in one line"
