# What the tests of the real programs share.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The command must end with status 1, and with one line on standard error that holds the words.
refuses() {
  local words=$1 status=0
  shift
  timeout 60 "$@" 2>errors || status=$?
  ((status == 1)) || fail "$* ended with status $status"
  [[ $(wc -l <errors) == 1 && $(<errors) == *"$words"* ]] || fail "$* said: $(<errors)"
}
