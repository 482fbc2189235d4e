# Read by Qt's own build for Windows (scripts/windows-libraries hands it to
# qtbase as CMAKE_PROJECT_QtBase_INCLUDE): once Qt's CMakeLists have made the
# Windows platform plugin's target, the plugin gets QtGui's precompiled header
# and <windows.h> as Qt includes it (qt_windows.h), but not in the two sources
# that define macros before their first include.
cmake_language(DEFER CALL balvento_qt_targets)
function(balvento_qt_targets)
  target_precompile_headers(QWindowsIntegrationPlugin PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:${CMAKE_SOURCE_DIR}/src/gui/kernel/qt_gui_pch.h>"
    "$<$<COMPILE_LANGUAGE:CXX>:${CMAKE_SOURCE_DIR}/src/corelib/global/qt_windows.h>")
  set(dir "${CMAKE_SOURCE_DIR}/src/plugins/platforms/windows")
  set_source_files_properties("${dir}/qwindowsdialoghelpers.cpp" "${dir}/qwindowsservices.cpp"
    DIRECTORY "${dir}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
