# Shared by the web scripts: where the browser build keeps its cache and output.
# shellcheck shell=bash
WEB_CACHE="${ZORBIT_WEB_CACHE:-$HOME/.cache/zorbit-web}"
WEB_SDL2="$WEB_CACHE/sdl2"
WEB_OUT="$ROOT/build-web"
WEB_JOBS="${ZORBIT_WEB_JOBS:-2}"
export NODE_PATH=/usr/share/nodejs
