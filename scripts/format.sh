#!/usr/bin/env bash
# One layout for every C++ source of the tree (.clang-format at the top).
#   scripts/format.sh          rewrites every tracked .cpp and .h in place (make format)
#   scripts/format.sh --check  changes nothing; fails naming each file that differs (make test)
# The tree is laid out by clang-format 14 (Debian 12's); other versions break lines differently,
# so the check is skipped (exit 77) with any other version rather than failing on a clean tree.
set -euo pipefail
cd "$(dirname "$0")/.."

format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "$format is not installed (scripts/install-deps.sh --test installs it)" >&2
  exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests tools fuzz bench -name '*.cpp' -o -name '*.h' | sort)
fi

if [ "${1:-}" != "--check" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 "$format" -i
  exit 0
fi

version=$("$format" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "clang-format $version is not the tree's version 14: layout not checked" >&2
  exit 77
fi
if ! printf '%s\0' "${files[@]}" | xargs -0 "$format" --dry-run -Werror; then
  echo "These files differ from .clang-format; make format lays them out." >&2
  exit 1
fi
echo "${#files[@]} sources laid out as .clang-format says"
