# A desktop is a fresh Wine prefix with an X server of its own: one mouse, one screen and one
# clipboard, for one program at a time (see on-desktop). Sourced by ./run.
#
# There is no window manager. Wine then draws the frames and decides focus, position and stacking
# itself, before the call returns, as Windows does.

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
template=$PWD/build/wine/template
# warn+heap poisons freed blocks, and checks the end of each live one as a heap is validated;
# warn+heap and err+heap say where a block was found damaged. The test programs have a heap guard
# instead, and take WINEDEBUG as the caller set it (on-desktop).
export LUMORA_WINEDEBUG=${WINEDEBUG-}
export WINEDEBUG=${WINEDEBUG:--all,warn+heap,err+heap}
export WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe,winemenubuilder.exe="

# What a prefix is made from: it is made anew when Wine or its 32-bit half has changed.
wine_build() {
  $wine --version
  { dpkg-query -Wf '${Package}:${Architecture} ${Version} ${db:Status-Status}\n' 'wine*' 'libwine*' \
    2>/dev/null || true; } | sort
}

# Makes the prefix that every desktop starts as a copy of, for both editions where Wine has both.
make_template() (
  exec 9>"$template.lock"
  flock 9
  local build
  build=$(wine_build)
  [[ -e $template/ready && $(<"$template/ready") == "$build" ]] && return
  say "Making the Wine prefix"
  rm -rf "$template"
  export WINEPREFIX=$template TMPDIR=$LUMORA_DESKTOPS WINEDEBUG=-all
  unset DISPLAY
  quietly $wine wineboot --init
  quietly $wine winecfg -v win10
  if [[ -d $x86_dlls ]]; then add_x86; fi
  $wineserver --wait
  rm -f "$template/wineserver"
  echo "$build" >"$template/ready"
)

x86_dlls=/usr/lib/i386-linux-gnu/wine/i386-windows

# Wine fills a prefix's 32-bit half only where the kernel can run 32-bit code. Elsewhere it is
# filled here: the system's DLLs, its classes, and the side-by-side assemblies (the common controls
# that a manifest asks for among them), which are the 64-bit ones with the 32-bit DLLs.
add_x86() {
  local windows=$WINEPREFIX/drive_c/windows classes='HKLM\Software\Classes' assembly dll
  [[ -z $(find "$windows/winsxs/manifests" -name 'x86_*' -print -quit) ]] || return 0
  ln -sf "$x86_dlls"/* "$windows/syswow64/"
  $wine reg copy "$classes\\CLSID" "$classes\\Wow6432Node\\CLSID" /s /f
  for assembly in "$windows"/winsxs/amd64_*/; do
    assembly=$(basename "$assembly")
    mkdir "$windows/winsxs/x86_${assembly#amd64_}"
    for dll in "$windows/winsxs/$assembly"/*; do
      cp "$x86_dlls/$(basename "$dll")" "$windows/winsxs/x86_${assembly#amd64_}/"
    done
    sed 's/amd64/x86/g' "$windows/winsxs/manifests/$assembly.manifest" \
      >"$windows/winsxs/manifests/x86_${assembly#amd64_}.manifest"
  done
}

# start_desktop FOLDER [DISPLAY]: with a DISPLAY, uses that in place of a private X server.
# Wine's errors go to the desktop's log, which is shown only if the desktop fails to start: without
# them, a program that ended before it had begun reads only "ShellExecuteEx failed: Internal error".
start_desktop() (
  export WINEPREFIX=$1 TMPDIR=$1 DISPLAY=${2:-} WINEDEBUG=-all,err+all
  mkdir "$1"
  cd "$1"
  cp -al "$template"/{drive_c,dosdevices} .
  cp -a "$template"/{*.reg,.update-timestamp} .
  ln -sf /usr/share/wine/fonts/* drive_c/windows/Fonts/  # Debian's Wine misses its own fonts.
  mkfifo ready idle
  if [[ -z $DISPLAY ]]; then
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>ready &
    echo $! >xvfb.pid
    read -r number <ready
    DISPLAY=:$number
    printf '\n%s\n' '[Software\\Wine\\X11 Driver]' '"Managed"="N"' >>user.reg
  fi
  echo "$DISPLAY" >display

  # An idle shell keeps Wine's desktop up between programs; rundll32 returns once it is up.
  $wineserver --persistent
  $wine cmd <>idle &
  $wine rundll32
)

# start_desktops COUNT ARCH [DISPLAY]: they last until the script ends.
start_desktops() {
  mkdir -p build/wine
  LUMORA_DESKTOPS=$(mktemp -d "$PWD/build/wine/desktops.XXXXXX")
  export LUMORA_DESKTOPS LUMORA_ARCH=$2
  trap stop_desktops EXIT
  make_template

  local index starting=()
  for ((index = 0; index < $1; index++)); do
    start_desktop "$LUMORA_DESKTOPS/$index" "${@:3}" &>"$LUMORA_DESKTOPS/$index.log" </dev/null &
    starting+=($!)
  done
  for index in "${!starting[@]}"; do
    wait "${starting[index]}" || fail "Wine did not start: $(<"$LUMORA_DESKTOPS/$index.log")"
  done
}

# Makes translucent windows really blend on the first desktop. It ends with its X server.
start_compositor() {
  DISPLAY=$(<"$LUMORA_DESKTOPS/0/display") xcompmgr &>/dev/null &
}

stop_desktops() {
  local desktop
  for desktop in "$LUMORA_DESKTOPS"/[0-9]*/; do
    WINEPREFIX=$desktop TMPDIR=$desktop $wineserver --kill || true
    kill "$(cat "$desktop/xvfb.pid")" || true
  done &>/dev/null
  rm -rf "$LUMORA_DESKTOPS"
}
