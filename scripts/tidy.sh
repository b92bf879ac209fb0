#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over our sources, or over the files that a pattern matches:
#     scripts/tidy.sh ['src/level/.*']
# It reads the compile commands of the release build. TIDY_JOBS sets how many files are checked at once (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-packages.sh clang-tidy-16 python3
# Configuring again picks up files that were added since the last build.
cmake --preset release >/dev/null

# The build's precompiled headers are GCC's own, which clang cannot read. Clang gets the same headers as text instead.
mkdir -p build/tidy
python3 - "$root" <<'PYTHON'
import json, pathlib, shlex, shutil, sys

root = pathlib.Path(sys.argv[1])
tidy = root / "build/tidy"
commands = []
for entry in json.loads((root / "build/release/compile_commands.json").read_text()):
    if "cmake_pch.hxx.cxx" in entry["file"]:
        continue
    arguments = shlex.split(entry.pop("command"))
    for index, argument in enumerate(arguments):
        if argument.endswith("/cmake_pch.hxx") and arguments[index - 1] == "-include":
            header = pathlib.Path(argument)
            readable = tidy / f"{header.parent.name}.hxx"
            shutil.copyfile(header, readable)
            arguments[index] = str(readable)
    entry["arguments"] = [a for a in arguments if a not in ("-Winvalid-pch", "-fpch-preprocess")]
    commands.append(entry)
(tidy / "compile_commands.json").write_text(json.dumps(commands, indent=1))
PYTHON

exec run-clang-tidy-16 -p build/tidy -j "${TIDY_JOBS:-3}" -quiet "$root/${1:-(src|tests|tools)/}"
