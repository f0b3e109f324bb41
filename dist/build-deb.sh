#!/bin/sh
# Builds the Debian package as Debian builds its own: in a build tree of its
# own, without the tests, with the flags dpkg-buildflags gives for full
# hardening (fortify, stack protector, relro and bind-now; PIE is the
# compiler's default), then packed by CPack with the binaries stripped.
#
#   sh dist/build-deb.sh BUILD_DIR [CMAKE_OPTION...]
#
# The package lands in BUILD_DIR/package. The options go to CMake's
# configure (a compiler launcher, say).
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [CMAKE_OPTION...]" >&2
    exit 2
fi
mkdir -p "$1"
build=$(cd "$1" && pwd)
shift
# dpkg-buildflags maps the folder it runs in to "." in the debug paths.
cd "$(dirname "$0")/.."

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flag() { dpkg-buildflags --get "$1"; }
# CMake has no place for CPPFLAGS (where _FORTIFY_SOURCE is); debhelper adds
# them to the compiler flags too. "None": no build type's flags on top.
cmake -S . -B "$build" "$@" \
    -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_C_FLAGS="$(flag CFLAGS) $(flag CPPFLAGS)" \
    -DCMAKE_CXX_FLAGS="$(flag CXXFLAGS) $(flag CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flag LDFLAGS)" \
    -DCMAKE_SHARED_LINKER_FLAGS="$(flag LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(flag LDFLAGS)"
cmake --build "$build" --parallel "$(nproc)"
cpack --config "$build/CPackConfig.cmake"
