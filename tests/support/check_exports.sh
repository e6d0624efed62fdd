#!/usr/bin/env bash
# A library's dynamic symbol table defines exactly the names given, and nothing else.
#   check_exports.sh LIBRARY NAME...
set -euo pipefail
library=$1
shift
exports=$(nm -D --defined-only "$library" | awk '{print $3}' |
  grep -v -x -e _init -e _fini -e __bss_start -e _edata -e _end | sort)
expected=$(printf '%s\n' "$@" | sort)
if [ "$exports" != "$expected" ]; then
  echo "unexpected exports of $library:"
  echo "$exports"
  exit 1
fi
echo "exports: $(echo $exports)"
