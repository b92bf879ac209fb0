#!/usr/bin/env bash
# Checks the real program from outside. It needs a display: xvfb-run -a scripts/smoke-test.sh build/release/brimo-merge
set -euo pipefail

program=$(readlink -f "$1")
config=$(readlink -f "$(dirname "$0")/../config")
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "Smoke test failed: $1" >&2
    cat ./*.log >&2
    exit 1
}

# refuses PATTERN COMMAND...: the command must fail with one line that matches.
refuses() {
    local pattern=$1
    shift
    if timeout 60 "$@" 2>refusal.log; then fail "'$*' succeeded"; fi
    [[ $(wc -l <refusal.log) == 1 ]] && grep -Eq "$pattern" refusal.log || fail "'$*' did not say '$pattern' in one line"
}

refuses 'No display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" --data-dir unseen

cp -r "$config" bad-config
echo '{"levelRewart": [1, 2]}' >bad-config/CurrencyController.json
refuses 'CurrencyController.json.*levelRewart' "$program" --data-dir unused --config-dir bad-config
[[ ! -e unused/save.db && ! -e unseen/save.db ]] || fail "a game that could not start saved something"

"$program" --data-dir data --size 360x640 2>game.log &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Brimo Merge$') || fail "no window opened"
refuses 'Another copy' "$program" --data-dir data

# Long enough for the first connection probe.
xdotool mousemove --window "$window" 180 390 sleep 3 click 1 sleep 2 windowsize "$window" 800 600 sleep 3
kill -TERM "$game" || fail "the game ended by itself"
status=0
wait "$game" || status=$?
game=

((status == 0)) || fail "the game ended with status $status"
[[ -s data/save.db ]] || fail "quitting saved nothing"
[[ ! -s game.log ]] || fail "the game complained"
echo "Smoke test passed"
