# What `cmake --install` puts in the folder that a web server serves: the page
# (index.html), the program's script and its wasm, Qt's loader, the icon, the
# teachers' guide, the guide's activities and the licences. Every file comes
# from this folder; the page loads nothing from any other site.
# scripts/build-web adds the compressed copies and the zip.

if(TARGET balvento)
  install(FILES "${PROJECT_SOURCE_DIR}/data/web/index.html"
                "$<TARGET_FILE_DIR:balvento>/balvento.js"
                "$<TARGET_FILE_DIR:balvento>/balvento.wasm"
                "$<TARGET_FILE_DIR:balvento>/qtloader.js"
          DESTINATION .)
  install(FILES "${PROJECT_BINARY_DIR}/src/gui/artwork/icons/balvento-64.png" DESTINATION . RENAME balvento.png)
endif()

# The teachers' guide in each of its languages, with its screenshots, which
# the page offers: every activity and every step in it a link that opens it
# in the page beside it (tools/guide, BALVENTO_BROWSER_GUIDE_PAGES).
install(FILES ${BALVENTO_BROWSER_GUIDE_PAGES} DESTINATION .)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/docs/screenshots" DESTINATION . FILES_MATCHING PATTERN "*.png")

# The guide's activities as files to download and open elsewhere; the
# program carries its own copies (balvento_activities_beside).
balvento_install_activities(actividades)

# The program's licence, and Debian's copyright files of what is built in:
# Qt (with the DejaVu fonts it brings), emscripten's run-time, Liberation
# Sans and Qt's Spanish texts (cmake/Web.cmake).
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)
foreach(_package IN ITEMS libqt6core6 emscripten fonts-liberation2 qt6-translations-l10n)
  install(FILES "/usr/share/doc/${_package}/copyright" DESTINATION licencias RENAME ${_package}.txt)
endforeach()
