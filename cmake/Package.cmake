# The Debian package of what `cmake --install` installs: both executables with their manual pages, the
# launchers with their actions, the D-Bus and systemd user files, the AppStream metainfo, the icon, and
# the copyright and changelog Debian keeps in /usr/share/doc. scripts/package.sh makes it from a Release
# tree built with Debian's hardening flags; the package test makes it from the test tree.
include(GNUInstallDirs)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlenk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "The Vorlenk developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Personal task manager built around Getting Things Done")
# Debian shows the description as it stands, so its lines are kept under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Vorlenk keeps tasks in the lists of Getting Things Done (Inbox, Today,
Upcoming, Anytime, Someday, Waiting For, Delegated), in projects and areas,
in a local workspace file. It comes with desktop widgets, a command line
and a background refresh.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vorlenk developers <packages@vorlenk.app>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vorlenk.app/")
# The binaries go stripped, their debug symbols to the -dbgsym package beside it: the DEB generator
# strips them itself as it moves the symbols, which CPACK_STRIP_FILES would have thrown away first.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# Debian's tools ask of that package what CPack leaves out of it; the script gives it that once the
# packages are made.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian/DebugSymbolsPackage.cmake)
# The shared libraries are found by dpkg-shlibdeps. What the programs load at run time without linking
# it is named here: the QML modules the views import (with the modules those import), the session bus
# the command line, the activation and the notifications talk over, and the reading font. The tray item
# and the notifications need nothing more than Qt's X11 and D-Bus libraries; a notification server is
# the desktop's. The Wayland platform plugin is recommended: without it the programs run on X11, also
# under a Wayland compositor through its X server.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-templates, qml6-module-qtquick-window, default-dbus-session-bus | dbus-session-bus, fonts-opendyslexic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, notification-daemon, xdg-utils")
# Nothing of the test suites or benchmarks goes into the package.
set(CPACK_COMPONENTS_ALL Unspecified)

# What Debian keeps for every package: the copyright and the packaging's changelog (gzipped with -9n,
# so the same text gives the same file). The changelog's newest entry names the version packaged.
set(debian_docs ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^vorlenk \\(${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog starts with \"${newest}\": give version "
    "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE} an entry first.")
endif()
set(debian_changelog ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${debian_changelog}
  COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/cmake/debian/changelog > ${debian_changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/debian/changelog
  COMMENT "Debian changelog")
add_custom_target(debian-changelog ALL DEPENDS ${debian_changelog})
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright ${debian_changelog} DESTINATION ${debian_docs})
# What lintian reports that holds for a package made outside Debian's archive.
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME ${CPACK_PACKAGE_NAME})
include(CPack)
