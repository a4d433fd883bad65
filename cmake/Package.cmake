# The Debian package of what `cmake --install` installs: both executables, the launcher with its
# actions, the D-Bus and systemd user files, the AppStream metainfo and the icon. scripts/package.sh
# makes it from a Release tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlenk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vorlenk developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Personal task manager built around Getting Things Done")
set(CPACK_PACKAGE_DESCRIPTION
  "Vorlenk keeps tasks in the lists of Getting Things Done (Inbox, Today, Upcoming, Anytime, Someday, Waiting For, Delegated), in projects and areas, in a local workspace file. It comes with desktop widgets, a command line and a background refresh.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vorlenk developers <packages@vorlenk.app>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vorlenk.app/")
# The shared libraries are found by dpkg-shlibdeps; the QML modules the views load at run time and the
# reading font are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtquick-window, qml6-module-qtquick-templates, qml6-module-qtqml-workerscript, qml6-module-qt5compat-graphicaleffects, libqt6sql6-sqlite, fonts-opendyslexic")
# Nothing of the test suites or benchmarks goes into the package.
set(CPACK_COMPONENTS_ALL Unspecified)
include(CPack)
