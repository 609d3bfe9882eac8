#!/usr/bin/env bash
# The code gates that CI runs beside ./test.sh, to be run before landing as well. The first three
# read the sources only and take seconds, so CI runs them before any build:
#   format    clang-format (the repository's .clang-format) leaves every C++ source as it is;
#   layers    no include reaches past the layers' include roots ("..", SDL outside platform/:
#             tools/dev/check-includes.sh);
#   and the gate "shellcheck": every shell script in git passes ShellCheck;
# then the builds:
#   build     the clang preset (Clang, warnings as errors) and its tests;
#   release   the release preset with warnings as errors, and its tests but the window test;
#   tidy      clang-tidy (the repository's .clang-tidy) finds nothing in the project's sources.
# Usage: tools/dev/check-code.sh [GATE...]   (no argument: all, in that order)
# The Clang build goes to build-clang/ (or CLANG_BUILD_DIR); tidy reads its compile commands.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$here"
build="${CLANG_BUILD_DIR:-$here/build-clang}"
jobs="$(nproc)"
gates=("$@")
[ ${#gates[@]} -gt 0 ] || gates=(format layers shellcheck build release tidy)
for gate in "${gates[@]}"; do
  case "$gate" in
    format | layers | shellcheck) ;;
    build | release | tidy) needs_builds=1 ;;
    *) echo "unknown gate '$gate' (format, layers, shellcheck, build, release, tidy)" >&2; exit 2 ;;
  esac
done
# The source gates need only their own tools, so that they can answer before the rest installs.
if [ -n "${needs_builds:-}" ]; then
  bash tools/install-deps.sh
else
  bash tools/install-deps.sh gates
fi

# The project's own C++ sources, as the repository holds them.
sources() { git ls-files -z -- '*.cpp' '*.h'; }

check_format() {
  echo "== clang-format"
  # A file out of format is a failed gate (1), not xargs' own 123.
  sources | xargs -0 clang-format --dry-run --Werror || return 1
}

check_layers() {
  echo "== includes past the layers"
  bash tools/dev/check-includes.sh
}

# Every file in git that starts as a shell script, whatever its name (.ci/run, *.sh.in).
check_shellcheck() {
  echo "== shellcheck"
  local file scripts=()
  while IFS= read -r -d '' file; do
    head -n 1 "$file" | grep -qE '^#!(/usr/bin/env |/bin/)(ba)?sh' && scripts+=("$file")
  done < <(git ls-files -z)
  shellcheck "${scripts[@]}"
}

check_build() {
  echo "== Clang build, warnings as errors"
  cmake --preset clang -B "$build" >/dev/null
  cmake --build "$build" -j"$jobs"
  EXAM_VIDEO=headless ctest --test-dir "$build" --output-on-failure -j"$jobs"
}

check_release() {
  echo "== Release build, warnings as errors"
  cmake --preset release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build --preset release -j"$jobs"
  # The window test is the default build's: it measures nothing an optimisation level changes.
  ctest --preset release -j"$jobs" -LE window
}

check_tidy() {
  echo "== clang-tidy"
  [ -f "$build/compile_commands.json" ] || check_build
  # Generated sources in the build folder are not the project's: only the source folders.
  # Its progress lines and the counts of warnings it left out (in system headers) are dropped;
  # the findings and the exit status stay.
  run-clang-tidy -p "$build" -j"$jobs" -quiet \
    "^$here/(platform|common|inland|colreg|examiner|tests|bench)/" 2>&1 |
    awk '!/^(clang-tidy-?[0-9]* |[0-9]+ warnings? generated\.$|Suppressed [0-9]+ warnings|Use -header-filter)/'
}

for gate in "${gates[@]}"; do
  "check_$gate"
done
echo "== code gates passed: ${gates[*]}"
