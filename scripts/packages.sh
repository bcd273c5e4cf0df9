# Installing Debian packages on demand. Sourced by ./dev.

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

is_installed() {
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]
}

# need PACKAGE...
need() {
  # Without dpkg the tools are the user's to provide.
  command -v dpkg-query >/dev/null || return 0
  local package missing=()
  for package; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  mkdir -p build
  # Another checkout may be installing too, so queue on a path that all of them share.
  local apt=(as_root flock /etc/apt env DEBIAN_FRONTEND=noninteractive
    apt-get -y -o DPkg::Lock::Timeout=600)
  {
    if [[ ${missing[*]} == *:i386* ]]; then
      as_root flock /etc/apt dpkg --add-architecture i386
    fi
    "${apt[@]}" update || true
    "${apt[@]}" install --no-install-recommends "${missing[@]}"
  } >build/install.log 2>&1 || {
    tail -n 20 build/install.log >&2
    die "the installation failed; see build/install.log"
  }
}

# need_compiler ARCH
need_compiler() {
  case $1 in
    x64) need g++-mingw-w64-x86-64-posix cmake ninja-build googletest fonts-dejavu-core ;;
    x86) need g++-mingw-w64-i686-posix cmake ninja-build googletest fonts-dejavu-core ;;
    *) die "unknown architecture '$1': use x64 or x86" ;;
  esac
}

# need_wine ARCH
need_wine() {
  need wine wine64 xvfb fonts-wine fonts-dejavu-core fonts-liberation
  if [[ $1 == x86 ]]; then
    need wine32:i386
    kernel_runs_32_bit || need qemu-user
  fi
}
