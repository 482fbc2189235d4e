# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers, the ones
# with POSIX threads (std::thread and std::mutex need them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_triplet}-windres)

# What is built for Windows (Qt and GoogleTest, by scripts/build-windows) lives
# in the prefix the environment names when the build is first configured.
if(NOT "$ENV{BALVENTO_WINDOWS_PREFIX}" STREQUAL "")
  set(BALVENTO_WINDOWS_PREFIX "$ENV{BALVENTO_WINDOWS_PREFIX}" CACHE PATH "Qt and GoogleTest built for Windows" FORCE)
endif()

# Libraries and headers for Windows only, from the MinGW tree and that prefix;
# programs (Qt's moc and rcc among them) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${_triplet} ${BALVENTO_WINDOWS_PREFIX})
set(CMAKE_PREFIX_PATH ${BALVENTO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
