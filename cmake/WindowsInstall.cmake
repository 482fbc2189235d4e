# What `cmake --install` puts in the folder Balvento runs from on Windows, and
# how the installer and the zip carry that folder: the program, the Qt DLLs and
# plugins it loads, the MinGW run-time, Qt's Spanish texts and the licences.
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

  # Debian's Spanish translation of Qt's own texts, of the same Qt version.
  find_file(BALVENTO_QTBASE_ES qtbase_es.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  install(FILES "${BALVENTO_QTBASE_ES}" DESTINATION .)
endif()

# The program's licence, and Debian's copyright files of what ships with it.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)
foreach(_package IN ITEMS libqt6core6 gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev)
  install(FILES "/usr/share/doc/${_package}/copyright" DESTINATION licencias RENAME ${_package}.txt)
endforeach()

# The installer (NSIS) and the zip, both balvento-<version>-win64. The
# installer needs no administrator's rights: run as it is, it installs for the
# one user under %LOCALAPPDATA%\Programs; run as administrator, for everyone
# under Program Files. Its pages speak the language of Windows; the Start-menu
# entries are in Spanish.
set(CPACK_NSIS_PACKAGE_NAME "Balvento")
set(CPACK_NSIS_DISPLAY_NAME "Balvento")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Balvento")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Balvento")
set(CPACK_NSIS_INSTALLED_ICON_NAME "balvento.exe")
set(CPACK_NSIS_MUI_ICON "${BALVENTO_WINDOWS_ICON}")
set(CPACK_NSIS_MUI_UNIICON "${BALVENTO_WINDOWS_ICON}")
set(CPACK_NSIS_UNINSTALL_NAME "desinstalar")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer for a 64-bit program (and Wine runs it without its 32-bit
# half). CPack's script asks for an administrator and, for a plain user, proposes the
# Documents folder. A user's programs belong in %LOCALAPPDATA%\Programs: that is
# the folder proposed on the first page shown, or taken by a silent install
# (/S) unless /D names another.
set(CPACK_NSIS_DEFINES "
  Target amd64-unicode
  RequestExecutionLevel user
  !define MUI_CUSTOMFUNCTION_GUIINIT balventoUserFolder
  Function balventoUserFolder
    StrCmp $SV_ALLUSERS 'JustMe' 0 +3
    StrCmp $IS_DEFAULT_INSTALLDIR '1' 0 +2
    StrCpy $INSTDIR '$LOCALAPPDATA\\\\Programs\\\\Balvento'
  FunctionEnd")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "
  IfSilent 0 +3
  Call balventoUserFolder
  SetOutPath '$INSTDIR'")
# The program's entry, with the program's description as its tip, and the
# uninstaller's, in place of CPack's English "Uninstall". (NSIS strings in
# single quotes here: CPack does not carry double quotes through.)
set(_menu "$SMPROGRAMS\\\\$STARTMENU_FOLDER")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "
  CreateShortCut '${_menu}\\\\Balvento.lnk' '$INSTDIR\\\\balvento.exe' '' '$INSTDIR\\\\balvento.exe' 0 SW_SHOWNORMAL '' '${PROJECT_DESCRIPTION}'
  CreateShortCut '${_menu}\\\\Desinstalar Balvento.lnk' '$INSTDIR\\\\${CPACK_NSIS_UNINSTALL_NAME}.exe'")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  Delete '${_menu}\\\\Uninstall.lnk'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "
  Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Balvento.lnk'
  Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Desinstalar Balvento.lnk'")
