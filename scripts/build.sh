# Compiling and formatting. Sourced by ./dev.

# ccache is used when it is there. These settings let it handle precompiled headers and share its
# results between checkouts.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$PWD CCACHE_DEPEND=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi

# build ARCH TARGET: prints progress on a terminal, and elsewhere only what went wrong.
build() {
  local arch=$1 target=$2
  need_compiler "$arch"
  if [[ ! -f build/$arch/build.ninja ]]; then
    cmake --preset "$arch" >/dev/null || die "cannot configure the $arch build"
  fi
  local command=(cmake --build --preset "$arch" --target "$target")
  if [[ -t 1 ]]; then
    "${command[@]}"
  else
    echo "Building $target ($arch)"
    "${command[@]}" 2>&1 | sed -E '/^(\[[0-9]+\/[0-9]+\] |-- |ninja: no work)/d'
  fi || die "the $arch build failed"
}

# format_sources CLANG_FORMAT_OPTION...
format_sources() {
  need clang-format
  find . \( -path ./build -o -name '.?*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P 4 clang-format "$@"
}
