# Shared by the scripts: configure and build one build folder.
# zorbit_build <folder> <build type> [cmake options...]
zorbit_build() {
  local dir=$1 type=$2
  shift 2
  cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$ROOT/$dir" -j "$(nproc)"
}
