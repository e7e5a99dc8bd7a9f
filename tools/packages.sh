# Installs the Debian packages that a command needs. Sourced by ./run.

packages_build=(cmake ninja-build lld g++ zlib1g-dev g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
  googletest)
packages_wine=(wine wine64 xvfb xauth fonts-wine fonts-liberation)
packages_x86=(g++-mingw-w64-i686-posix wine32:i386 qemu-user)
packages_lint=(python3 clang-format clang-tidy-16)  # 14 cannot read all of the C++20 library.
packages_bench=(libpixman-1-dev)
packages_fuzz=(cmake ninja-build g++ zlib1g-dev clang-16 libclang-rt-16-dev)
packages_tour=(imagemagick xcompmgr)

# need PACKAGE...
need() {
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  if [[ ${missing[*]} == *:i386* ]]; then "${as_root[@]}" dpkg --add-architecture i386; fi
  quietly "${as_root[@]}" apt-get update
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

# need_wine [PACKAGE...]: what building and running for $arch takes, and those given.
need_wine() {
  local packages=("${packages_build[@]}" "${packages_wine[@]}" "$@")
  if [[ $arch == x86 ]]; then packages+=("${packages_x86[@]}"); fi
  need "${packages[@]}"
}
