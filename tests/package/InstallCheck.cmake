# Installs the build tree (or unpacks the Debian package named by VORLENK_DEB) into a throw-away root and
# checks what a desktop needs is where it looks for it. Builds nothing: the executables must be built.
# cmake -DBUILD_DIR=… -DSOURCE_DIR=… -DROOT=… [-DVORLENK_DEB=…] -P InstallCheck.cmake
file(REMOVE_RECURSE "${ROOT}")
file(MAKE_DIRECTORY "${ROOT}")
if(NOT VORLENK_DEB AND DEFINED ENV{VORLENK_DEB})
  set(VORLENK_DEB "$ENV{VORLENK_DEB}")
endif()
if(VORLENK_DEB)
  execute_process(COMMAND dpkg-deb -x "${VORLENK_DEB}" "${ROOT}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${VORLENK_DEB}")
  endif()
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT}
                          ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}${err}")
  endif()
endif()

set(missing)
macro(expect path)
  if(NOT EXISTS "${ROOT}/usr/${path}")
    list(APPEND missing "${path}")
  endif()
endmacro()

expect(bin/vorlenk)
# The application program the command becomes for every start it does not answer itself.
expect(libexec/vorlenk/vorlenk-application)
expect(bin/vorlenk-widgets)
expect(share/metainfo/app.vorlenk.Vorlenk.metainfo.xml)
expect(share/icons/hicolor/scalable/apps/vorlenk.svg)
# The application's launcher with its actions and the link handler; the widget host's own launcher
# beside it starts the widgets and handles no links.
set(launcher "${ROOT}/usr/share/applications/app.vorlenk.Vorlenk.desktop")
if(NOT EXISTS "${launcher}")
  list(APPEND missing "share/applications/app.vorlenk.Vorlenk.desktop")
else()
  file(READ "${launcher}" text)
  foreach(key "Exec=vorlenk" "Actions=" "[Desktop Action " "x-scheme-handler/vorlenk" "DBusActivatable=true")
    string(FIND "${text}" "${key}" at)
    if(at EQUAL -1)
      list(APPEND missing "${launcher}: ${key}")
    endif()
  endforeach()
endif()
expect(share/applications/app.vorlenk.Vorlenk.Widgets.desktop)
# The desktop shell's search reaches the program through its provider file.
expect(share/gnome-shell/search-providers/app.vorlenk.Vorlenk.search-provider.ini)
# The D-Bus activation file and the systemd user units go wherever the tree has them.
file(GLOB dbus_services "${SOURCE_DIR}/Vorlenk/*.service")
foreach(source IN LISTS dbus_services)
  get_filename_component(name "${source}" NAME)
  file(READ "${source}" text)
  if(text MATCHES "\\[D-BUS Service\\]")
    expect(share/dbus-1/services/${name})
  else()
    expect(lib/systemd/user/${name})
  endif()
endforeach()
file(GLOB timers "${SOURCE_DIR}/Vorlenk/*.timer")
foreach(source IN LISTS timers)
  get_filename_component(name "${source}" NAME)
  expect(lib/systemd/user/${name})
endforeach()
if(missing)
  list(JOIN missing "\n  " listing)
  message(FATAL_ERROR "Not installed:\n  ${listing}")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net "${ROOT}/usr/share/metainfo/app.vorlenk.Vorlenk.metainfo.xml"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The metainfo does not validate:\n${out}${err}")
  endif()
endif()

# The installed programs answer --version without a display and without touching a workspace.
set(offline_env HOME=${ROOT}/home XDG_RUNTIME_DIR=${ROOT}/run XDG_DATA_HOME=${ROOT}/home/data
                XDG_CONFIG_HOME=${ROOT}/home/config DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=)
file(MAKE_DIRECTORY "${ROOT}/home" "${ROOT}/run")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${offline_env} "${ROOT}/usr/bin/vorlenk-widgets" --version
                RESULT_VARIABLE status OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT out MATCHES "[0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "vorlenk-widgets --version from the installed root gave ${status}: ${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${offline_env} "${ROOT}/usr/bin/vorlenk" --version
                RESULT_VARIABLE status OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT out MATCHES "[0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "vorlenk --version from the installed root gave ${status}: ${out}")
endif()
# A start the command does not answer itself reaches the installed application program: a queued
# capture is written by it, into the throw-away home.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${offline_env} "${ROOT}/usr/bin/vorlenk" add --queue "Installed"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT out MATCHES "capture")
  message(FATAL_ERROR "vorlenk add --queue from the installed root gave ${status}: ${out}${err}")
endif()
file(REMOVE_RECURSE "${ROOT}")
