#!/usr/bin/env bash
# Builds the game and starts it with the given options. See ./play.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/build.sh" release brimo-merge >&2
exec "$root/build/release/brimo-merge" "$@"
