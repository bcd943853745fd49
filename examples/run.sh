#!/usr/bin/env bash
# Builds the app (if needed) and runs an example scenario through zizizodo:
#   examples/run.sh [SCRIPT] [zizizodo options...]
set -euo pipefail
cd "$(dirname "$0")/.."
.ci/install-deps.sh
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/plain -j "$(nproc 2>/dev/null || echo 4)" --target zizizodo >/dev/null
script=${1:-examples/item_script.jsx}
shift || true
exec build/plain/zizizodo run "$script" "$@"
