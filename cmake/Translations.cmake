# The program's texts in the languages it speaks beside Spanish, the language
# they are written in: translations/balvento_LANG.ts, kept current with the
# sources by the target balvento_lupdate, compiled by lrelease and carried
# among the program's resources, so that every build (Debian, Windows, the
# browser) has them. Qt translates its own texts into Catalan and English
# (Debian's qt6-translations-l10n); its Basque and Galician the program
# brings, translations/qtbase_LANG.ts, for the few texts of Qt's it shows.
#
# Debian's qt6-l10n-tools has lupdate and lrelease but not Qt's CMake package
# for them (that comes with qt6-tools-dev, and the cross builds' Qt prefixes
# have none), so the host's tools are run directly.
set(BALVENTO_LANGUAGES ca eu gl en)
set(BALVENTO_QT_OWN_LANGUAGES eu gl)
# Debian's translations of Qt's own texts, of the same Qt version, which the
# Windows folder and the browser build carry along (on Debian the program
# reads them from Qt's translations folder): Spanish and every language of
# the program's but those whose Qt texts it brings.
set(_qt_languages es ${BALVENTO_LANGUAGES})
list(REMOVE_ITEM _qt_languages ${BALVENTO_QT_OWN_LANGUAGES})
set(BALVENTO_QTBASE_QM)
foreach(_language IN LISTS _qt_languages)
  find_file(BALVENTO_QTBASE_${_language} qtbase_${_language}.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  list(APPEND BALVENTO_QTBASE_QM "${BALVENTO_QTBASE_${_language}}")
endforeach()
set(BALVENTO_TRANSLATIONS_DIR "${PROJECT_SOURCE_DIR}/translations")
find_program(BALVENTO_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(BALVENTO_LUPDATE lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The translation files the program's texts go into, and the folders lupdate
# reads them from (the screens and the GUI-free texts they show).
set(BALVENTO_PROGRAM_TS)
foreach(_language IN LISTS BALVENTO_LANGUAGES)
  list(APPEND BALVENTO_PROGRAM_TS "${BALVENTO_TRANSLATIONS_DIR}/balvento_${_language}.ts")
endforeach()
set(BALVENTO_LUPDATE_SOURCES "${PROJECT_SOURCE_DIR}/src")
set(BALVENTO_LUPDATE_OPTIONS -extensions cpp,h -locations none -source-language es -no-obsolete -silent)

# cmake --build --preset release --target balvento_lupdate: the .ts files
# take every text of the sources, new ones unfinished for the translator.
add_custom_target(balvento_lupdate
  COMMAND "${BALVENTO_LUPDATE}" ${BALVENTO_LUPDATE_OPTIONS} ${BALVENTO_LUPDATE_SOURCES} -ts ${BALVENTO_PROGRAM_TS}
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Updating the translations from the sources"
  VERBATIM)

# balvento_translations(TARGET): TARGET carries the compiled translations
# among its resources, under :/balvento/translations.
function(balvento_translations target)
  set(_qm_dir "${CMAKE_CURRENT_BINARY_DIR}/translations")
  set(_qm_files)
  set(_ts_files ${BALVENTO_PROGRAM_TS})
  foreach(_language IN LISTS BALVENTO_QT_OWN_LANGUAGES)
    list(APPEND _ts_files "${BALVENTO_TRANSLATIONS_DIR}/qtbase_${_language}.ts")
  endforeach()
  foreach(_ts IN LISTS _ts_files)
    get_filename_component(_name "${_ts}" NAME_WE)
    set(_qm "${_qm_dir}/${_name}.qm")
    add_custom_command(OUTPUT "${_qm}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${_qm_dir}"
      COMMAND "${BALVENTO_LRELEASE}" -silent "${_ts}" -qm "${_qm}"
      DEPENDS "${_ts}"
      COMMENT "Compiling ${_name}.ts"
      VERBATIM)
    list(APPEND _qm_files "${_qm}")
  endforeach()
  qt_add_resources(${target} balvento_translations
    PREFIX /balvento/translations
    BASE "${_qm_dir}"
    FILES ${_qm_files})
endfunction()
