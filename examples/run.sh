#!/usr/bin/env bash
# Builds the app (if needed) and runs an example scenario through zizizodo:
#   examples/run.sh [SCRIPT] [zizizodo options...]
# SCRIPT defaults to examples/item_script.jsx; options may come first
# (examples/run.sh --host cs2). A relative SCRIPT is taken from the folder
# the command was run in; the scenario itself runs in the source tree's top
# folder, so the files it saves land there. ZZ_BUILD_DIR names the build
# folder (default build/plain in the source tree); ZZ_NO_BUILD=1 runs what is
# built there without building.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
root=$PWD
build=${ZZ_BUILD_DIR:-build/plain}
case $build in
  /*) ;;
  *) build=$root/$build ;;
esac

script=examples/item_script.jsx
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  script=$1
  shift
  case $script in
    /*) ;;
    *) script=$caller/$script ;;
  esac
fi

if [ "${ZZ_NO_BUILD:-0}" != 1 ]; then
  .ci/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  jobs=$(nproc 2>/dev/null || echo 4)
  if [ -t 2 ] && ! cmake --build "$build" --target zizizodo -- -n 2>/dev/null | grep -q "no work to do"; then
    # A cold start builds for a minute or two: show the build's progress.
    echo "examples/run.sh: building zizizodo in $build ..." >&2
    cmake --build "$build" -j "$jobs" --target zizizodo >&2
  else
    cmake --build "$build" -j "$jobs" --target zizizodo >/dev/null
  fi
fi
exec "$build/zizizodo" run "$script" "$@"
