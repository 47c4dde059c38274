#!/bin/sh
# Runs a window test on the display there is, or on a virtual one (Xvfb with Mesa's software GL).
# Sound goes to SDL's silent driver unless a test or the caller picks another.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Under the sanitizers: the GL driver and D-Bus keep allocations past exit from code that was
# unloaded, so leaks cannot be told apart there; every other check stays on.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then exec "$@"; fi
exec xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
