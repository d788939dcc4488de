#!/usr/bin/env bash
# Usage: tools/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
echo "== Building ($preset)"
[[ -f "build/$preset/build.ninja" ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build "build/$preset" ${1:+--target "$@"}
