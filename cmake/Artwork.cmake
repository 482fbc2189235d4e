# The program's artwork has one source each, an SVG under data/; every picture
# of it the build needs (the window icon, the title screen's emblem, the icons
# a desktop installs) is rendered from it here, by the one rule below.
find_program(BALVENTO_RSVG_CONVERT rsvg-convert REQUIRED)

# balvento_render_svg(SVG PNG WIDTH HEIGHT): PNG, a build-tree path, rendered
# from SVG at WIDTH x HEIGHT pixels.
function(balvento_render_svg svg png width height)
  get_filename_component(_dir "${png}" DIRECTORY)
  add_custom_command(
    OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_dir}"
    COMMAND "${BALVENTO_RSVG_CONVERT}" --width=${width} --height=${height} --keep-aspect-ratio
            --format=png --output "${png}" "${svg}"
    DEPENDS "${svg}"
    COMMENT "Rendering ${png}"
    VERBATIM)
endfunction()

# The program's icon, and the activity files' icon made from it: a sheet of
# paper that carries the program's icon (cmake/FileTypeIcon.cmake).
set(BALVENTO_ICON_SVG "${PROJECT_SOURCE_DIR}/data/icons/balvento.svg")
set(BALVENTO_FILE_TYPE_ICON_SVG "${PROJECT_BINARY_DIR}/icons/file-type.svg")
add_custom_command(
  OUTPUT "${BALVENTO_FILE_TYPE_ICON_SVG}"
  COMMAND "${CMAKE_COMMAND}" -DICON=${BALVENTO_ICON_SVG} -DOUTPUT=${BALVENTO_FILE_TYPE_ICON_SVG}
          -P "${CMAKE_CURRENT_LIST_DIR}/FileTypeIcon.cmake"
  DEPENDS "${BALVENTO_ICON_SVG}" "${CMAKE_CURRENT_LIST_DIR}/FileTypeIcon.cmake"
  COMMENT "Making the activity files' icon"
  VERBATIM)
add_custom_target(balvento_file_type_icon ALL DEPENDS "${BALVENTO_FILE_TYPE_ICON_SVG}")
