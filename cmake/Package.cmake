# The Debian package that classrooms install: `cpack` in a configured and
# built tree writes balvento_<version>_<arch>.deb. The Windows build writes an
# installer and a zip instead (cmake/WindowsInstall.cmake).
if(WIN32)
  set(CPACK_GENERATOR "NSIS;ZIP")
else()
  set(CPACK_GENERATOR "DEB")
endif()
set(CPACK_PACKAGE_NAME "balvento")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tesmorel")
set(CPACK_PACKAGE_CONTACT "Tesmorel <balvento@tesmorel.es>")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simula dos proyectiles, con y sin resistencia del aire")
set(CPACK_PACKAGE_DESCRIPTION
"Balvento es un programa de escritorio para enseñar mecánica elemental.
Simula el vuelo de dos proyectiles lanzados en un plano vertical, cada uno
sin resistencia del aire o con una fuerza de resistencia proporcional a su
velocidad, dibuja ambas trayectorias (azul y roja) en un gráfico con ejes y
escalas y muestra la posición, la rapidez y la dirección de cada proyectil
en el instante final.

Balvento is a desktop program (in Spanish) for teaching elementary
mechanics: it simulates two projectiles, with and without air resistance,
plots both flights and shows their state at the end time.")

# The package ships a stripped program; the build tree keeps the symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The libraries come from dpkg-shlibdeps. It cannot see what Qt loads at run
# time or what the screens assume, so those are named here and merged in:
# a sans-serif font for "Sans Serif" (DejaVu Sans, the layout's reference:
# without one, fontconfig gives a minimal system Liberation Mono), the
# Arial-compatible fonts the captions are laid out with and Qt's own Spanish
# texts (standard dialogs and buttons). The window icon and the
# emblem are PNG resources inside the program, so no SVG module is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n")
# Qt reaches Wayland through XWayland without it, natively with it; the
# guide's menu entry opens the guide in the browser with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")

# Keep `make package_source` from sweeping build trees and history into a tarball.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/\\\\.cache/")

include(CPack)
