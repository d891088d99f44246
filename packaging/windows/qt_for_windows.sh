# shellcheck shell=bash
# shellcheck disable=SC2154 # $here is build.sh's folder.
# Qt for 64-bit Windows, cross-built here from Debian's own qt6-base source package: Debian ships
# no Qt for MinGW-w64. Sourced by build.sh (bash), whose `./build.sh windows` calls
# ensure_qt_windows JOBS. What it takes from build.sh:
#   - bash, with build.sh's set -euo pipefail;
#   - $here, the repository's folder (for the MinGW-w64 toolchain file);
#   - the packages of build.sh's windows_packages, installed before: qt6-base-dev (the host's Qt
#     and its version), qt6-translations-l10n, dpkg-dev (apt-get source, dpkg-architecture),
#     g++-mingw-w64-x86-64, cmake and ninja-build;
#   - nothing else: it calls none of build.sh's functions, and it runs no wine and needs no display.
#
# The build lands once per machine in a cache folder outside the repository, named after Qt's
# version and a hash of what shapes the build (the versions of the Qt source and translations
# packages, the configure options, the compilers' toolchain file, the compiler's version); later
# runs, and CI from a fresh clone, reuse it.
# QUARN_QT_CACHE names another cache root.

# The host's Qt: its moc, rcc and uic build the Windows Qt, and its version is the one fetched.
qt_host_version() {
  dpkg-query -W -f '${Version}' qt6-base-dev
}

# Only what Quarn uses: Core, Gui, Widgets and Test, the windows and offscreen platforms and the
# vista style, Qt's own copies of the image and font libraries. Debian's trimmed source has no
# tablet library (src/3rdparty/wintab), hence no tablet events.
qt_windows_configure_options=(
  -release -shared -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -no-dbus -no-opengl -no-icu -no-glib -no-feature-vulkan
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
  -no-feature-xml -no-feature-jpeg -no-feature-tabletevent
  -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype
)

qt_windows_toolchain() {
  echo "$here/cmake/toolchains/x86_64-w64-mingw32-gcc.cmake"
}

# Prints the folder that holds (or will hold) the Windows Qt.
qt_windows_prefix() {
  local version upstream hash
  version="$(qt_host_version)"
  upstream="${version%%+*}"
  hash="$({
    echo "$version"
    printf '%s\n' "${qt_windows_configure_options[@]}"
    cat "$(qt_windows_toolchain)"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
    dpkg-query -W -f '${Version}' qt6-translations-l10n
  } | sha256sum | cut -c 1-12)"
  echo "${QUARN_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quarn}/qt-$upstream-win64-$hash"
}

# apt-get source needs source entries. Adds them, for the suites of apt's own deb822 sources file,
# only where no source entry exists yet.
ensure_deb_src() {
  if grep -qsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
    return 0
  fi
  local sources=/etc/apt/sources.list.d/debian.sources
  local added=/etc/apt/sources.list.d/quarn-deb-src.sources
  if [ ! -f "$sources" ]; then
    echo "No deb-src entries and no $sources to take them from: add deb-src entries for" >&2
    echo "your Debian suites, run apt-get update, and try again." >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Qt's source needs deb-src entries. Add them with:"
    echo "  sed 's/^Types: deb\$/Types: deb-src/' $sources | sudo tee $added && sudo apt-get update"
    exit 1
  fi
  echo "Adding source entries: $added"
  sed 's/^Types: deb$/Types: deb-src/' "$sources" >"$added"
  apt-get update -qq
}

# The bundled libraries whose code the Windows Qt carries; their licences ship with it.
qt_windows_bundled_libraries=(
  freetype harfbuzz-ng libpng pcre2 zlib md4c double-conversion tinycbor easing icc sha3 blake2
  rfc6234
)

# What a Qt install holds besides the build: the licence texts (Qt's own, Debian's record of who
# holds the rights, those of the bundled libraries) in licenses/qt, and Qt's Simplified Chinese
# translation, the same file as the host's, in translations.
add_qt_windows_extras() {
  local src="$1" prefix="$2" library file
  mkdir -p "$prefix/licenses/qt" "$prefix/translations"
  cp "$src"/LICENSES/*.txt "$prefix/licenses/qt/"
  cp "$src/debian/copyright" "$prefix/licenses/qt/copyright"
  for library in "${qt_windows_bundled_libraries[@]}"; do
    mkdir -p "$prefix/licenses/qt/3rdparty/$library"
    for file in "$src/src/3rdparty/$library"/* "$src/src/3rdparty/$library"/docs/*; do
      case "$(basename "$file")" in
        *LICEN[CS]E* | COPYING* | FTL.TXT) cp "$file" "$prefix/licenses/qt/3rdparty/$library/" ;;
      esac
    done
  done
  cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$prefix/translations/"
}

# Fetches, configures, builds and installs Qt into PREFIX. The work folder beside it is removed
# afterwards; a file in PREFIX marks the build complete, so an interrupted one starts over.
build_qt_windows() {
  local prefix="$1" jobs="$2"
  local work="$prefix.work" version
  version="$(qt_host_version)"
  rm -rf "$work" "$prefix"
  mkdir -p "$work/src"
  (cd "$work/src" && apt-get source -qq "qt6-base=$version") >"$work/fetch.log" 2>&1 || {
    cat "$work/fetch.log" >&2
    return 1
  }
  local src
  src="$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base*' | head -n 1)"
  mkdir -p "$work/build"
  echo "Configuring Qt $version for Windows (log: $work/configure.log)"
  (cd "$work/build" && "$src/configure" -prefix "$prefix" "${qt_windows_configure_options[@]}" \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$(qt_windows_toolchain)" \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake") \
    >"$work/configure.log" 2>&1 || {
    tail -n 60 "$work/configure.log" >&2
    return 1
  }
  echo "Building Qt for Windows with $jobs jobs (log: $work/build.log)"
  (cmake --build "$work/build" -j "$jobs" && cmake --install "$work/build") \
    >"$work/build.log" 2>&1 || {
    tail -n 60 "$work/build.log" >&2
    return 1
  }
  add_qt_windows_extras "$src" "$prefix"
  touch "$prefix/.quarn-complete"
  rm -rf "$work"
}

# Makes sure the Windows Qt is there, building it under a lock so that two runs at once build it
# only once, and prints its folder.
ensure_qt_windows() {
  local jobs="$1" prefix
  prefix="$(qt_windows_prefix)"
  if [ ! -f "$prefix/.quarn-complete" ]; then
    ensure_deb_src >&2
    mkdir -p "$(dirname "$prefix")"
    # Called as $(...), where bash drops set -e: the build sets it again, and only the file that
    # marks a complete build tells whether it succeeded.
    (
      set -e
      flock 9
      if [ ! -f "$prefix/.quarn-complete" ]; then
        build_qt_windows "$prefix" "$jobs" >&2
      fi
    ) 9>"$prefix.lock"
    if [ ! -f "$prefix/.quarn-complete" ]; then
      echo "Qt for Windows was not built (see above)" >&2
      return 1
    fi
  fi
  echo "$prefix"
}
