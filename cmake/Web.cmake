# The browser build: WebAssembly from emscripten, single-threaded, against the
# static Qt that scripts/web-libraries builds. The core's tests run under node.

# The tests run under node, reading the run records and the teachers' guide
# from the machine's own files (NODERAWFS). emscripten's loader of this
# version fetches the wasm when node has fetch; from a file it must read it.
# They are linked at -O1: their code is the compiler's, optimised as the build
# type asks and with the same floating point (scripts/check-fp-flags); the
# build type's -O3 would have binaryen optimise the whole of each again, as it
# does the page's program, and their links take ten times as long that way.
find_program(BALVENTO_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${BALVENTO_NODE};--no-experimental-fetch")
set(BALVENTO_WEB_TEST_LINK_OPTIONS "SHELL:-s NODERAWFS=1" "SHELL:-s EXIT_RUNTIME=1" "SHELL:-s ALLOW_MEMORY_GROWTH=1" -O1)

# balvento_web_program(TARGET): TARGET becomes the page's program. It carries
# among its resources what a desktop has and a browser has not: Qt's own
# texts (cmake/Translations.cmake), and the Arial-compatible font that Debian's desktops show the title
# screen's captions in (the default font, DejaVu Sans, comes with Qt).
function(balvento_web_program target)
  find_file(BALVENTO_LIBERATION_SANS LiberationSans-Regular.ttf PATHS /usr/share/fonts/truetype/liberation2
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  qt_add_resources(${target} balvento_web_fonts
    PREFIX /balvento/fonts
    BASE /usr/share/fonts/truetype/liberation2
    FILES "${BALVENTO_LIBERATION_SANS}")
  qt_add_resources(${target} balvento_qt_texts
    PREFIX /balvento/translations
    BASE /usr/share/qt6/translations
    FILES ${BALVENTO_QTBASE_QM})
  # A slider's context menu runs its own event loop (QMenu::exec), which a
  # page's single thread can only do through emscripten's Asyncify: without
  # it a right click on a slider stops the program.
  target_link_options(${target} PRIVATE "SHELL:-s ASYNCIFY")
endfunction()
