#!/usr/bin/env bash
# Usage: bad_starts.sh GAME
source "$(dirname "$0")/common.sh"
game=$1

help=$(CARQUIZ_PUBLISHER_KEY=secret "$game" --help)
[[ $help == *--documents* && $help != *secret* ]] || fail "the help reads: $help"

refuses --bogus "$game" --bogus
refuses --adverts "$game" --adverts nowhere
for size in big 1280 1280x 0x720 1280x720x2 99999x720; do
  refuses --size "$game" --size $size
done
# Where there is a graphics card, the game could take over the bare console.
[[ ! -e /dev/dri ]] || export SDL_VIDEODRIVER=x11
refuses display "$game"

cp "$game" carquiz
export SDL_VIDEODRIVER=dummy
refuses imageint/back.jpg ./carquiz
mkdir assets
ln -s "$(dirname "$game")"/assets/{imageint,buttons} assets
refuses img/levels1 ./carquiz
mkdir -p assets/img/levels1
refuses font ./carquiz
