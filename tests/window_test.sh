#!/usr/bin/env bash
# window_test.sh BUILD_FOLDER: drives the real window on a display of its own, by keys and mouse.
set -euo pipefail
if [ -z "${ON_TEST_DISPLAY:-}" ]; then
    ON_TEST_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$@"
fi

build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch" # Far from the assets.
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=no-such-device
saves=$scratch/vantle

fail() { echo "FAILED: $*"; cat log 2>/dev/null; exit 1; }
await() { # WHAT COMMAND...
    local limit=$((SECONDS + 90))
    until "${@:2}" >/dev/null 2>&1; do [ $SECONDS -lt $limit ] || fail "$1"; sleep 0.2; done
    echo "ok: $1"
}
refuses() { # WORDS COMMAND...: it must fail with one line that holds the words.
    ! timeout 60 "${@:2}" 2>log || fail "$1: the game ran"
    [ "$(wc -l <log)" = 1 ] && grep -q "$1" log || fail "$1: not said in one line"
    echo "ok: $(cat log)"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Vantle$'); }
has_size() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1"; }
is_windowed() { ! has_size 1280x800; }
grab() { xwd -silent -id "$window" | convert xwd:- grab.png; }
brightness() { convert grab.png -crop "$1" -format '%[fx:ceil(maxima*255)]' info:; }
is_lit() { grab && [ "$(brightness "$1")" != 0 ]; }
is_black() { grab && [ "$(brightness "$1")" = 0 ]; }
has_bars() { is_black 700x145+0+0 && is_black 700x145+0+555 && is_lit 700x10+0+160; }
has_saved() { grep -aq "$1" "$saves/Vantle_.sav"; }
has_quit() { ! kill -0 $game; }
# The menu takes no key while it flies in, and the title none until its letters stand.
press() { for key in "$@"; do xdotool key "$key"; sleep 0.4; done; }
hold_until() { # KEY WHAT COMMAND...
    xdotool keydown c keydown "$1"; await "${@:2}"; xdotool keyup "$1" keyup c
}

openbox >/dev/null 2>&1 &
await "a window manager runs" xdotool get_num_desktops

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" "$build/vantle"
mkdir copy && cp -r "$build/vantle" "$build/assets" copy
truncate -s 40 copy/assets/sprites/spr_logo.png
refuses "damaged asset .*spr_logo.png" copy/vantle
rm copy/assets/sprites/spr_logo.png
refuses "missing asset .*spr_logo.png" copy/vantle

"$build/vantle" 2>log &
game=$!
await "the window opens" find_window
await "it runs silent without a sound device" grep -q silent log
await "it starts in fullscreen" has_size 1280x800
press F11
await "F11 gives a window" is_windowed
xdotool windowsize "$window" 700 700
await "it can be resized" has_size 700x700
await "the picture keeps 16:9 between black bars" has_bars
await "the title's room start saves the setting" has_saved '"fullscreen":0'

press F12
await "F12 saves both screenshots" test -s "$saves/Vantle_1.png" -a -s "$saves/VANTLE_1.png"
[ "$(identify -format %w "$saves/Vantle_1.png")" = 700 ] || fail "a screenshot has the window's size"
hold_until Right "C and Right tilt the view until its corner is bare" is_black 6x6+2+156

press alt+F4
await "closing the window ends the game" has_quit
wait $game || fail "the game ended with a fault"
