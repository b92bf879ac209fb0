#!/usr/bin/env bash
# Installs whichever of the packages in packages.txt, and of those given as arguments, are missing.
set -euo pipefail

mapfile -t packages < <(grep -Ev '^(#|$)' "$(dirname "$0")/packages.txt")
packages+=("$@")

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "Packages can be installed automatically only on Debian and its relatives." >&2
    echo "Install your system's equivalents of scripts/packages.txt; the build goes on with what is there." >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query --show --showformat=' ${db:Status-Status} ' "$package" 2>/dev/null) == *\ installed\ * ]] && continue
    missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update >&2 || echo "Some package lists could not be updated; trying with the old ones." >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
