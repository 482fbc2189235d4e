# Builds for the browser with Debian's emscripten, against the Qt for
# WebAssembly that scripts/web-libraries builds, through Qt's own toolchain
# file, which loads emscripten's.

# The prefix the environment names when the build is first configured.
if(NOT "$ENV{BALVENTO_WEB_PREFIX}" STREQUAL "")
  set(BALVENTO_WEB_PREFIX "$ENV{BALVENTO_WEB_PREFIX}" CACHE PATH "Qt and GoogleTest built for WebAssembly" FORCE)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BALVENTO_WEB_PREFIX)

# Qt's CMake files look for an Emscripten SDK's layout at every configure; the
# prefix holds one made of links into Debian's emscripten.
set(ENV{EMSDK} "${BALVENTO_WEB_PREFIX}/emsdk")
include("${BALVENTO_WEB_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")

# emcc's JavaScript optimiser, run at link time, needs Debian's acorn, which a
# node from elsewhere does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
