# What `cmake --install` puts in the folder Balvento runs from on Windows, and
# how the installer and the zip carry that folder: the program, the Qt DLLs and
# plugins it loads, the MinGW run-time, Qt's translated texts and the licences.
# The program finds everything next to itself, so the folder runs from
# wherever it is unpacked.

if(TARGET balvento)
  # Qt's targets, its plugins among them, are seen only where Qt was found.
  find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
  install(TARGETS balvento RUNTIME DESTINATION .)
  install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
          ${BALVENTO_MINGW_RUNTIME_STRIPPED}
          DESTINATION .)
  # Qt looks for its plugins in the program's folder too.
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

  # Debian's translations of Qt's own texts (cmake/Translations.cmake).
  install(FILES ${BALVENTO_QTBASE_QM} DESTINATION .)
endif()

# The guide's activities, which the program's menu "Actividades de la guía"
# opens, in a folder beside the program, where it looks for them.
# Those titled in each other language go in a folder of its own.
balvento_install_activities(actividades)

# The activity files' icon, which the installer's association of .balvento names.
set(CPACK_BALVENTO_FILE_TYPE_ICON "actividad.ico")
install(FILES "${BALVENTO_WINDOWS_FILE_TYPE_ICON}" DESTINATION .)

# The program's licence, and Debian's copyright files of what ships with it
# (Qt, the MinGW run-time, Qt's Spanish texts).
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)
foreach(_package IN ITEMS libqt6core6 gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev qt6-translations-l10n)
  install(FILES "/usr/share/doc/${_package}/copyright" DESTINATION licencias RENAME ${_package}.txt)
endforeach()

# The teachers' guide, as the HTML pages rendered at build time, one for each
# language, with the screenshots they show (the Spanish screens in
# screenshots/, each other language's in screenshots/LANG/); the Start menu
# opens the one of Windows' display language.
set(CPACK_BALVENTO_GUIDE "guia-docente.html")
install(FILES ${BALVENTO_GUIDE_PAGES} DESTINATION .)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/docs/screenshots" DESTINATION . FILES_MATCHING PATTERN "*.png")

# The installer (NSIS) and the zip, both balvento-<version>-win64. The
# installer is our own script, cmake/nsis/NSIS.template.in, which CPack finds
# on the module path in place of its own; it says what the installer does.
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/nsis")
set(CPACK_NSIS_PACKAGE_NAME "Balvento")
set(CPACK_NSIS_DISPLAY_NAME "Balvento")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Balvento")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Balvento")
set(CPACK_NSIS_INSTALLED_ICON_NAME "balvento.exe")
set(CPACK_NSIS_MUI_ICON "${BALVENTO_WINDOWS_ICON}")
set(CPACK_NSIS_MUI_UNIICON "${BALVENTO_WINDOWS_ICON}")
set(CPACK_NSIS_UNINSTALL_NAME "desinstalar")
# Each file compressed alone: a solid archive is unpacked whole before the
# first page, behind NSIS's English "unpacking data" window (some 15 s on a
# busy machine); file by file it is unpacked on the Spanish progress page.
set(CPACK_NSIS_COMPRESSOR "lzma")
set(CPACK_BALVENTO_WIZARD_BITMAP "${BALVENTO_WIZARD_BITMAP}")
# The Start-menu entries' tip and the installer's own version information.
set(CPACK_BALVENTO_DESCRIPTION "${PROJECT_DESCRIPTION}")
set(CPACK_BALVENTO_COPYRIGHT "${BALVENTO_COPYRIGHT}")
