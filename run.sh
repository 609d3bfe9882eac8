#!/usr/bin/env bash
# Installs what is needed, builds, and starts a program in a working directory under build/run/
# that holds a copy of the sample data (nothing is written into the source tree).
#   ./run.sh                 inland_exam
#   ./run.sh colreg_test     the collision regulations test, English start
#   ./run.sh colreg_test_ru  the same, Russian start
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:-inland_exam}"
case "$program" in
  inland_exam) data=inland ;;
  colreg_test|colreg_test_ru) data=colreg ;;
  *) echo "usage: $0 [inland_exam|colreg_test|colreg_test_ru]" >&2; exit 2 ;;
esac
bash "$here/tools/install-deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --target "$program" -j"$(nproc)"
work="$here/build/run/$program"
mkdir -p "$work"
# The sample data is copied only where the working directory lacks a file, so that examination
# data put there by an examiner survives the next start. (Not "cp -n": newer coreutils make it
# fail or warn when it skips a file.)
(cd "$here/data/$data" && find . -type f) | while IFS= read -r file; do
  if [ ! -e "$work/$file" ]; then
    mkdir -p "$(dirname "$work/$file")"
    cp "$here/data/$data/$file" "$work/$file"
  fi
done
cd "$work"
exec "$here/build/$program"
