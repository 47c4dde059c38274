#!/bin/sh
# Runs a window test on the display there is, or on a virtual one (Xvfb with Mesa's software GL).
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then exec "$@"; fi
exec xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
