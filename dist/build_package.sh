#!/bin/sh
# Builds the Debian package the way Debian builds one: the game configured in
# a build folder of its own (first argument) with dpkg-buildflags' flags,
# hardening included, and no build type's flags; then packed by CPack. The
# .deb is left in the second argument's folder, by default the build folder.
# With GCC, Debian's compiler: clang has no fortified printf, and lintian
# would find the program unfortified.
set -eu
build=$1
out=${2:-$1}
CC=gcc CXX=g++ cmake -S "$(dirname "$0")/.." -B "$build" -DCMAKE_BUILD_TYPE=None -DVORLAKIN_DEBIAN_FLAGS=ON \
    -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build "$build" -j "${JOBS:-$(nproc)}"
cpack --config "$build/CPackConfig.cmake" -B "$out"
