# Running Windows programs. Sourced by ./dev.
#
# Each architecture of each checkout has its own Wine prefix and, while it runs, its own display.

# Debian's `wine` prefers the 32-bit loader, which not every kernel can start.
readonly WINE32=/usr/lib/wine/wine WINE64=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64

kernel_runs_32_bit() {
  "$WINE32" --version &>/dev/null
}

# with_wine ARCH virtual|desktop COMMAND...: runs COMMAND, in which run_exe starts programs.
# Everything is stopped again when the calling shell exits, so call this once in a shell.
with_wine() {
  local -r wine_arch=$1 screen=$2
  export WINEPREFIX=$PWD/build/$wine_arch/wine WINEDEBUG=-all LANG=C.UTF-8 LC_ALL=C.UTF-8
  # No offers to download add-ons, no menu entries, and no debugger to wait in after a crash.
  export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'

  # A prefix serves one display at a time.
  exec 9>"$WINEPREFIX.lock"
  flock 9

  xvfb_pid=
  trap stop_wine EXIT
  trap 'exit 130' INT TERM HUP
  {
    [[ $screen == desktop ]] || start_display
    [[ -f $WINEPREFIX/ready ]] || create_prefix
    start_wine
    "${@:3}"
  } 9>&-
}

start_display() {
  local pipe=$WINEPREFIX.display number
  rm -f "$pipe"
  mkfifo "$pipe"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$pipe" &>/dev/null &
  xvfb_pid=$!
  read -r number <"$pipe" || die "Xvfb did not start"
  rm "$pipe"
  export DISPLAY=:$number
}

# add_32_bit_half WINDOWS_FOLDER: does what Wine's set-up could not run. That is the DLLs, version 6
# of the common controls, and the COM classes.
add_32_bit_half() {
  local dlls=/usr/lib/i386-linux-gnu/wine/i386-windows assemblies=$1/winsxs controls
  controls=$(basename "$assemblies"/amd64_microsoft.windows.common-controls_*)
  local controls32=x86${controls#amd64}
  mkdir -p "$1/syswow64" "$assemblies/$controls32" &&
    cp -sf "$dlls"/* "$1/syswow64/" &&
    cp -sf "$dlls/comctl32.dll" "$assemblies/$controls32/" &&
    sed 's/"amd64"/"x86"/' "$assemblies/manifests/$controls.manifest" \
      >"$assemblies/manifests/$controls32.manifest" &&
    "$WINE64" reg copy 'HKLM\Software\Classes\CLSID' \
      'HKLM\Software\Classes\Wow6432Node\CLSID' /s /f
}

create_prefix() {
  echo "Setting up Wine ($wine_arch)"
  local windows=$WINEPREFIX/drive_c/windows
  rm -rf "$WINEPREFIX"
  {
    "$WINE64" wineboot --init &&
      # GDI+ has no generic sans-serif family without Tahoma.
      cp /usr/share/wine/fonts/tahoma*.ttf "$windows/Fonts/" &&
      if [[ $wine_arch == x86 ]] && ! kernel_runs_32_bit; then
        add_32_bit_half "$windows"
      fi
  } &>"$WINEPREFIX.log" || die "cannot set up Wine; see $WINEPREFIX.log"
  stop_server
  touch "$WINEPREFIX/ready"
}

# Starts Wine's services ahead of the program, so that they run natively and hold none of its pipes.
start_wine() {
  # The virtual display has no window manager. If Wine expects one, it waits two seconds for an
  # answer whenever a window is hidden.
  local managed=N
  [[ $screen == virtual ]] || managed=Y
  stop_server
  {
    "$WINESERVER" -p &&
      "$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f
  } </dev/null &>"$WINEPREFIX.log" ||
    die "Wine did not start; see $WINEPREFIX.log"
}

stop_server() {
  "$WINESERVER" -k &>/dev/null || true
  "$WINESERVER" -w &>/dev/null || true
}

stop_wine() {
  stop_server
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" || true
  fi
}

# Like run_exe, with shadows and other translucent windows blended instead of shown over black. The
# compositor ends with the display.
run_composited() {
  xcompmgr &>/dev/null &
  run_exe "$@"
}

# Wine kills a program that is still there a second after it has ended, which is how long QEMU can
# take on a busy machine. So where a program has printed its closing line, this status is no failure.
readonly KILLED_WHILE_ENDING=137

# run_exe PROGRAM ARGUMENT...: TIME_LIMIT, if set, is in seconds.
run_exe() {
  local loader=("$WINE64")
  if [[ $wine_arch == x86 ]]; then
    loader=("$WINE32")
    kernel_runs_32_bit || loader=(env WINELOADERNOEXEC=1 qemu-i386 "$WINE32")
  fi
  # Waiting for a background job lets a signal through at once.
  timeout --foreground --kill-after=5 "${TIME_LIMIT:-0}" "${loader[@]}" "$@" &
  wait $!
}
