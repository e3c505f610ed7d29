#!/usr/bin/env bash
# Rejects an include of a higher layer's header: a file in one layer folder
# may include its own layer and the layers below it only (bottom to top as
# listed here and in the README).  The link checks in cmake/Layers.cmake
# catch the uses; this catches the includes, cheaply and with a file name.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
layers=(core interchange win_base storage register_view window_kit workflows shell)

status=0
for ((i = 0; i < ${#layers[@]}; i++)); do
  folder=${layers[i]}
  higher=("${layers[@]:i+1}")
  [ ${#higher[@]} -eq 0 ] && continue
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($(IFS='|'; echo "${higher[*]}"))/"
  if hits=$(cd "$root" && grep -rnE "$pattern" "$folder" --include='*.h' --include='*.cpp'); then
    echo "$hits" | sed "s/\$/   <- $folder may not include a higher layer/"
    status=1
  fi
done
exit $status
