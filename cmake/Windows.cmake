# The Windows build: the program's icon and version resource, the DLLs every
# program built here loads, and the tests run under Wine.
enable_language(RC)

# The MinGW run-time DLLs: the C++ library, the unwinder and POSIX threads.
set(BALVENTO_MINGW_RUNTIME)
foreach(_dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${_dll}
                  OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${_dll} is")
  endif()
  get_filename_component(_path "${_path}" REALPATH)
  list(APPEND BALVENTO_MINGW_RUNTIME "${_path}")
endforeach()
# Shipped without their debugging sections (libstdc++ has 20 MB of them).
set(BALVENTO_MINGW_RUNTIME_STRIPPED)
foreach(_dll IN LISTS BALVENTO_MINGW_RUNTIME)
  get_filename_component(_name "${_dll}" NAME)
  set(_stripped "${PROJECT_BINARY_DIR}/windows-runtime/${_name}")
  add_custom_command(
    OUTPUT "${_stripped}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/windows-runtime"
    COMMAND "${CMAKE_STRIP}" --strip-unneeded -o "${_stripped}" "${_dll}"
    DEPENDS "${_dll}"
    COMMENT "Stripping ${_name}"
    VERBATIM)
  list(APPEND BALVENTO_MINGW_RUNTIME_STRIPPED "${_stripped}")
endforeach()
add_custom_target(balvento_windows_runtime ALL DEPENDS ${BALVENTO_MINGW_RUNTIME_STRIPPED})

# The icon Windows shows for the program (Explorer, the Start menu, the task
# bar), rendered from the one SVG at the sizes Explorer's views ask for; the
# largest kept as PNG inside the .ico, as Windows reads it.
find_program(BALVENTO_ICOTOOL icotool REQUIRED)
set(_icon_svg "${PROJECT_SOURCE_DIR}/data/icons/balvento.svg")
set(_icon_dir "${PROJECT_BINARY_DIR}/windows-icon")
set(_icon_pngs)
foreach(side IN ITEMS 16 24 32 48 64 128)
  balvento_render_svg("${_icon_svg}" "${_icon_dir}/balvento-${side}.png" ${side} ${side})
  list(APPEND _icon_pngs "${_icon_dir}/balvento-${side}.png")
endforeach()
balvento_render_svg("${_icon_svg}" "${_icon_dir}/balvento-256.png" 256 256)
set(BALVENTO_WINDOWS_ICON "${_icon_dir}/balvento.ico")
add_custom_command(
  OUTPUT "${BALVENTO_WINDOWS_ICON}"
  COMMAND "${BALVENTO_ICOTOOL}" --create --output "${BALVENTO_WINDOWS_ICON}" ${_icon_pngs}
          "--raw=${_icon_dir}/balvento-256.png"
  DEPENDS ${_icon_pngs} "${_icon_dir}/balvento-256.png"
  COMMENT "Making the Windows icon"
  VERBATIM)

add_custom_target(balvento_windows_icon DEPENDS "${BALVENTO_WINDOWS_ICON}")

# The activity files' icon (cmake/Artwork.cmake), which Explorer shows for a
# .balvento file, at the same sizes; installed beside the program.
set(_file_type_pngs)
foreach(side IN ITEMS 16 24 32 48 64 128 256)
  balvento_render_svg("${BALVENTO_FILE_TYPE_ICON_SVG}" "${_icon_dir}/activity-${side}.png" ${side} ${side})
  list(APPEND _file_type_pngs "${_icon_dir}/activity-${side}.png")
endforeach()
list(POP_BACK _file_type_pngs _file_type_256)
set(BALVENTO_WINDOWS_FILE_TYPE_ICON "${_icon_dir}/actividad.ico")
add_custom_command(
  OUTPUT "${BALVENTO_WINDOWS_FILE_TYPE_ICON}"
  COMMAND "${BALVENTO_ICOTOOL}" --create --output "${BALVENTO_WINDOWS_FILE_TYPE_ICON}" ${_file_type_pngs}
          "--raw=${_file_type_256}"
  DEPENDS ${_file_type_pngs} "${_file_type_256}"
  COMMENT "Making the activity files' Windows icon"
  VERBATIM)
add_custom_target(balvento_windows_file_type_icon ALL DEPENDS "${BALVENTO_WINDOWS_FILE_TYPE_ICON}")

# The installer's own picture, on its first and last pages: the title
# screen's emblem on the icon's sky, at the size NSIS's wizard pages show
# (164 x 314 pixels), as the 24-bit BMP they read.
find_program(BALVENTO_CONVERT convert REQUIRED)
set(_wizard_emblem "${_icon_dir}/wizard-emblem.png")
balvento_render_svg("${PROJECT_SOURCE_DIR}/data/emblem.svg" "${_wizard_emblem}" 148 130)
set(BALVENTO_WIZARD_BITMAP "${_icon_dir}/wizard.bmp")
add_custom_command(
  OUTPUT "${BALVENTO_WIZARD_BITMAP}"
  COMMAND "${BALVENTO_CONVERT}" -size 164x314 "xc:#e4ecf4" "${_wizard_emblem}" -geometry +8+60 -composite
          -alpha off -type TrueColor "BMP3:${BALVENTO_WIZARD_BITMAP}"
  DEPENDS "${_wizard_emblem}"
  COMMENT "Making the installer's picture"
  VERBATIM)
add_custom_target(balvento_wizard_bitmap ALL DEPENDS "${BALVENTO_WIZARD_BITMAP}")

# The version resource (Explorer's Details tab) and the icon. The installer
# carries the same copyright.
set(BALVENTO_COPYRIGHT "© 2026 Tesmorel. Licencia GPL 3 o posterior.")
set(BALVENTO_WINDOWS_RESOURCE "${PROJECT_BINARY_DIR}/balvento.rc")
configure_file("${CMAKE_CURRENT_LIST_DIR}/balvento.rc.in" "${BALVENTO_WINDOWS_RESOURCE}" @ONLY)

# balvento_windows_program(TARGET): TARGET becomes a window program, with no
# console, that carries the icon and the version resource.
function(balvento_windows_program target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  target_sources(${target} PRIVATE "${BALVENTO_WINDOWS_RESOURCE}")
  set_source_files_properties("${BALVENTO_WINDOWS_RESOURCE}" TARGET_DIRECTORY ${target}
                              PROPERTIES OBJECT_DEPENDS "${BALVENTO_WINDOWS_ICON}")
  add_dependencies(${target} balvento_windows_icon)
endfunction()

# Tests run under Wine, in a Wine prefix of this build tree's own, made now so
# that the test discovery after each link does not wait for it. They load the
# run-time DLLs from where the compiler keeps them.
set(_dll_dirs)
foreach(_dll IN LISTS BALVENTO_MINGW_RUNTIME)
  get_filename_component(_dir "${_dll}" DIRECTORY)
  list(APPEND _dll_dirs "${_dir}")
endforeach()
list(REMOVE_DUPLICATES _dll_dirs)
list(JOIN _dll_dirs ":" _dll_dirs)
set(_wine "${PROJECT_SOURCE_DIR}/scripts/wine")
set(BALVENTO_WINEPREFIX "${PROJECT_BINARY_DIR}/wine")
set(CMAKE_CROSSCOMPILING_EMULATOR "${_wine};${BALVENTO_WINEPREFIX};${_dll_dirs}")
execute_process(COMMAND "${_wine}" "${BALVENTO_WINEPREFIX}" "" COMMAND_ERROR_IS_FATAL ANY)
