# What `cmake --install` puts on a machine: the program, its menu entry, its
# AppStream metainfo, its icon in the hicolor theme, the activity files' MIME
# type and icon, its man pages and the teachers' guide in each of its languages,
# as Markdown and as HTML with a menu entry of its own.
include(GNUInstallDirs)

# The one desktop id. The desktop entry, the metainfo and the icons are all
# named after it, so software centres and menus can tie them together.
set(BALVENTO_APP_ID "es.tesmorel.Balvento")

set(BALVENTO_DESKTOP_FILE "${PROJECT_SOURCE_DIR}/data/${BALVENTO_APP_ID}.desktop")
set(BALVENTO_GUIDE_DESKTOP_FILE "${PROJECT_SOURCE_DIR}/data/${BALVENTO_APP_ID}.Guia.desktop")
set(BALVENTO_METAINFO_FILE "${PROJECT_SOURCE_DIR}/data/${BALVENTO_APP_ID}.metainfo.xml")
set(BALVENTO_MIME_FILE "${PROJECT_SOURCE_DIR}/data/${BALVENTO_APP_ID}.mime.xml")
set(BALVENTO_ICON_SIZES 32 64 128)

if(TARGET balvento)
  install(TARGETS balvento RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
# Opens the teachers' guide in the browser; the guide's menu entry runs it.
install(PROGRAMS "${PROJECT_SOURCE_DIR}/data/balvento-guia" DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES "${BALVENTO_DESKTOP_FILE}" "${BALVENTO_GUIDE_DESKTOP_FILE}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${BALVENTO_METAINFO_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The activity files' type (application/x-balvento, *.balvento), which the
# desktop entry opens; Debian's shared-mime-info rebuilds its database from
# this folder by a trigger, a plain install needs update-mime-database.
install(FILES "${BALVENTO_MIME_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
        RENAME "${BALVENTO_APP_ID}.xml")

# The guide's activities, which the program's menu "Actividades de la guía"
# opens: it looks for them in ../share/balvento/actividades from its own folder.
# Those titled in each other language go in a folder of its own.
balvento_install_activities("${CMAKE_INSTALL_DATADIR}/balvento/actividades")

set(_balvento_hicolor "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${BALVENTO_ICON_SVG}"
        DESTINATION "${_balvento_hicolor}/scalable/apps"
        RENAME "${BALVENTO_APP_ID}.svg")

# The activity files' icon, under the name desktops look for by the MIME
# type (application/x-balvento), made from the program's icon.
set(BALVENTO_FILE_TYPE_ICON_NAME "application-x-balvento")
install(FILES "${BALVENTO_FILE_TYPE_ICON_SVG}"
        DESTINATION "${_balvento_hicolor}/scalable/mimetypes"
        RENAME "${BALVENTO_FILE_TYPE_ICON_NAME}.svg")

# Fixed-size PNGs for the desktops and icon caches that do not read SVG,
# rendered from the SVGs at build time.
set(_balvento_pngs)
foreach(size IN LISTS BALVENTO_ICON_SIZES)
  set(_png "${PROJECT_BINARY_DIR}/icons/${size}x${size}/${BALVENTO_APP_ID}.png")
  balvento_render_svg("${BALVENTO_ICON_SVG}" "${_png}" ${size} ${size})
  install(FILES "${_png}" DESTINATION "${_balvento_hicolor}/${size}x${size}/apps")
  set(_file_type_png "${PROJECT_BINARY_DIR}/icons/${size}x${size}/${BALVENTO_FILE_TYPE_ICON_NAME}.png")
  balvento_render_svg("${BALVENTO_FILE_TYPE_ICON_SVG}" "${_file_type_png}" ${size} ${size})
  install(FILES "${_file_type_png}" DESTINATION "${_balvento_hicolor}/${size}x${size}/mimetypes")
  list(APPEND _balvento_pngs "${_png}" "${_file_type_png}")
endforeach()
add_custom_target(balvento_icons ALL DEPENDS ${_balvento_pngs})

# Debian wants the licence and the change log next to the package's
# documentation; a plain `cmake --install` gets them too, which does no harm.
# -n keeps the name and time out of the archive, so rebuilds are identical.
find_program(BALVENTO_GZIP gzip REQUIRED)
set(_balvento_changelog "${PROJECT_BINARY_DIR}/doc/changelog.gz")
add_custom_command(
  OUTPUT "${_balvento_changelog}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/doc"
  COMMAND "${BALVENTO_GZIP}" -9 -n -c "${PROJECT_SOURCE_DIR}/cmake/changelog" > "${_balvento_changelog}"
  DEPENDS "${PROJECT_SOURCE_DIR}/cmake/changelog"
  COMMENT "Compressing the change log")
add_custom_target(balvento_changelog ALL DEPENDS "${_balvento_changelog}")
install(FILES "${PROJECT_SOURCE_DIR}/cmake/copyright" "${_balvento_changelog}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/balvento")

# Debian wants a man page for every program it puts on the path, compressed.
# The Spanish ones are the default; a translation, data/PAGE.LANG.1, goes
# where man looks for that language's (man/LANG/man1).
set(_balvento_manpages)
foreach(_page IN ITEMS balvento balvento.en balvento-guia balvento-guia.ca balvento-guia.eu balvento-guia.gl
                       balvento-guia.en)
  string(REGEX REPLACE "\\.([a-z][a-z])$" "" _name "${_page}")
  set(_folder "${CMAKE_INSTALL_MANDIR}/man1")
  if(NOT _name STREQUAL _page)
    string(REGEX REPLACE ".*\\." "" _language "${_page}")
    set(_folder "${CMAKE_INSTALL_MANDIR}/${_language}/man1")
  endif()
  set(_manpage "${PROJECT_BINARY_DIR}/doc/${_page}/${_name}.1.gz")
  add_custom_command(
    OUTPUT "${_manpage}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/doc/${_page}"
    COMMAND "${BALVENTO_GZIP}" -9 -n -c "${PROJECT_SOURCE_DIR}/data/${_page}.1" > "${_manpage}"
    DEPENDS "${PROJECT_SOURCE_DIR}/data/${_page}.1"
    COMMENT "Compressing the man page ${_page}.1")
  list(APPEND _balvento_manpages "${_manpage}")
  install(FILES "${_manpage}" DESTINATION "${_folder}")
endforeach()
add_custom_target(balvento_manpage ALL DEPENDS ${_balvento_manpages})

# The teachers' guide with the screenshots it shows, beside the package's
# other documents, as Markdown and as the HTML page rendered from it, in
# every language: the Spanish screens in screenshots/, each other language's
# in screenshots/LANG/, which its guide shows. Left
# uncompressed so that any viewer opens them. The menu entry "Guía docente de
# Balvento", the man page and doc-base (Debian's catalogue of manuals) send
# teachers there; doc-base names the package's place, /usr/share/doc/balvento.
install(FILES ${BALVENTO_GUIDE_SOURCES} ${BALVENTO_GUIDE_PAGES} DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/balvento")
install(FILES "${PROJECT_SOURCE_DIR}/data/balvento.doc-base" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc-base"
        RENAME balvento)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/docs/screenshots"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/balvento"
        FILES_MATCHING PATTERN "*.png")
