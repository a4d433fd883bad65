# What goes onto a machine, checked as a desktop and Debian's tools read it, in two layouts: the Debian
# package (VORLENK_DEB, or else made here by CPack from the built tree, as scripts/package.sh makes it
# from a Release tree), unpacked into a throw-away root; and `cmake --install` with a prefix of its own.
# Every program an installed file names (the D-Bus service, the systemd units, the launchers) must be
# the installed one at its installed path. Builds nothing: the executables must be built.
# cmake -DBUILD_DIR=… -DSOURCE_DIR=… -DROOT=… [-DVORLENK_DEB=…] -P InstallCheck.cmake
# Ends with "SKIPPED: …" where the machine has no dpkg-deb to make or unpack the package.
file(REMOVE_RECURSE "${ROOT}")
file(MAKE_DIRECTORY "${ROOT}")
if(NOT VORLENK_DEB AND DEFINED ENV{VORLENK_DEB})
  set(VORLENK_DEB "$ENV{VORLENK_DEB}")
endif()
find_program(DPKG_DEB dpkg-deb)
if(NOT DPKG_DEB)
  message("SKIPPED: dpkg-deb is missing, so no Debian package can be made or unpacked here.")
  return()
endif()
set(failures)

# The throw-away home every program run below gets: no display, no workspace of the user's.
set(offline_env HOME=${ROOT}/home XDG_RUNTIME_DIR=${ROOT}/run XDG_DATA_HOME=${ROOT}/home/data
                XDG_CONFIG_HOME=${ROOT}/home/config DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=
                DBUS_SESSION_BUS_ADDRESS=unix:path=${ROOT}/no-bus)
file(MAKE_DIRECTORY "${ROOT}/home" "${ROOT}/run")

function(run_in_root name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${offline_env} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(${name}_status "${status}" PARENT_SCOPE)
  set(${name}_out "${out}" PARENT_SCOPE)
  set(${name}_err "${err}" PARENT_SCOPE)
endfunction()

# Every program named by an installed file of `root` (installed under `prefix`) is there, at the
# installed path, and can be run.
function(check_named_programs root prefix)
  set(found)
  file(GLOB_RECURSE named "${root}${prefix}/share/dbus-1/services/*.service"
       "${root}${prefix}/lib/systemd/user/*.service" "${root}${prefix}/share/applications/*.desktop")
  set(count 0)
  foreach(file IN LISTS named)
    file(STRINGS "${file}" lines REGEX "^(Exec|TryExec|ExecStart|ExecStartPre|ExecStartPost|ExecStop)=")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[A-Za-z]+=[-@:+!]*([^ ]*).*$" "\\1" program "${line}")
      math(EXPR count "${count} + 1")
      if(NOT program MATCHES "^${prefix}/")
        list(APPEND found "${file}: ${line} (not a program under ${prefix})")
      elseif(NOT EXISTS "${root}${program}" OR IS_DIRECTORY "${root}${program}")
        list(APPEND found "${file}: ${line} (${program} is not installed)")
      else()
        execute_process(COMMAND test -x "${root}${program}" RESULT_VARIABLE executable)
        if(NOT executable EQUAL 0)
          list(APPEND found "${file}: ${line} (${program} is not executable)")
        endif()
      endif()
    endforeach()
  endforeach()
  # The launchers with their actions, the bus's service and the refresh unit.
  if(count LESS 8)
    list(APPEND found "only ${count} program lines in the installed files under ${root}${prefix}")
  endif()
  set(failures ${failures} ${found} PARENT_SCOPE)
endfunction()

# --- The Debian package -------------------------------------------------------------------------------
set(deb_root "${ROOT}/deb")
if(NOT VORLENK_DEB)
  # The test tree's package, as the release's is made but quicker to pack: stripped without a
  # debug-symbol package (the test tree's symbols are gigabytes) and compressed faster.
  execute_process(COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${ROOT}/cpack"
                          -D CPACK_DEBIAN_DEBUGINFO_PACKAGE=OFF -D CPACK_STRIP_FILES=ON
                          -D CPACK_DEBIAN_COMPRESSION_TYPE=zstd
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(GLOB VORLENK_DEB "${ROOT}/cpack/vorlenk_*.deb")
  if(NOT status EQUAL 0 OR NOT VORLENK_DEB)
    message(FATAL_ERROR "cpack made no package:\n${out}${err}")
  endif()
  # The test tree's programs are large: each copy goes as soon as it has been read.
  file(REMOVE_RECURSE "${ROOT}/cpack/_CPack_Packages")
endif()
execute_process(COMMAND ${DPKG_DEB} -x "${VORLENK_DEB}" "${deb_root}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not unpack ${VORLENK_DEB}")
endif()

foreach(path bin/vorlenk libexec/vorlenk/vorlenk-application bin/vorlenk-widgets
        share/metainfo/app.vorlenk.Vorlenk.metainfo.xml share/icons/hicolor/scalable/apps/vorlenk.svg
        share/applications/app.vorlenk.Vorlenk.desktop share/applications/app.vorlenk.Vorlenk.Widgets.desktop
        share/gnome-shell/search-providers/app.vorlenk.Vorlenk.search-provider.ini
        share/dbus-1/services/app.vorlenk.Vorlenk.service lib/systemd/user/vorlenk-refresh.service
        lib/systemd/user/vorlenk-refresh.timer share/doc/vorlenk/copyright
        share/doc/vorlenk/changelog.Debian.gz share/lintian/overrides/vorlenk share/man/man1/vorlenk.1.gz
        share/man/man1/vorlenk-widgets.1.gz)
  if(NOT EXISTS "${deb_root}/usr/${path}")
    list(APPEND failures "not in the package: /usr/${path}")
  endif()
endforeach()
check_named_programs("${deb_root}" /usr)

# What apt installs with it, also with --no-install-recommends: the session bus and the Wayland
# platform besides the libraries.
execute_process(COMMAND ${DPKG_DEB} -f "${VORLENK_DEB}" Depends OUTPUT_VARIABLE depends)
foreach(needed "default-dbus-session-bus | dbus-session-bus" "qt6-wayland" "qml6-module-qtquick-controls"
        "libqt6dbus6")
  string(FIND "${depends}" "${needed}" at)
  if(at EQUAL -1)
    list(APPEND failures "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

# The launchers and the metainfo as the desktop's and the software centres' tools read them.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
  list(APPEND failures "desktop-file-validate or appstreamcli is missing (scripts/setup.sh installs them)")
else()
  file(GLOB launchers "${deb_root}/usr/share/applications/*.desktop")
  foreach(launcher IN LISTS launchers)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${launcher}" RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
      list(APPEND failures "desktop-file-validate ${launcher}:\n${out}${err}")
    endif()
  endforeach()
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                          "${deb_root}/usr/share/metainfo/app.vorlenk.Vorlenk.metainfo.xml"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    list(APPEND failures "The metainfo does not validate:\n${out}${err}")
  endif()
endif()

# The installed programs answer --version without a display and without touching a workspace.
foreach(program vorlenk vorlenk-widgets)
  run_in_root(version "${deb_root}/usr/bin/${program}" --version)
  if(NOT version_status EQUAL 0 OR NOT version_out MATCHES "^${program} [0-9]+\\.[0-9]+\\.[0-9]+")
    list(APPEND failures "${program} --version from the package gave ${version_status}: ${version_out}${version_err}")
  endif()
  # Its manual page is its help: every option the help names is in the page.
  run_in_root(help "${deb_root}/usr/bin/${program}" --help)
  execute_process(COMMAND gzip -dc "${deb_root}/usr/share/man/man1/${program}.1.gz" OUTPUT_VARIABLE page)
  string(REPLACE "\\-" "-" page "${page}")
  string(REGEX MATCHALL "--[a-z][-a-z]*" options "${help_out}")
  if(NOT options)
    list(APPEND failures "${program} --help names no options: ${help_out}${help_err}")
  endif()
  foreach(option IN LISTS options)
    string(FIND "${page}" "${option}" at)
    if(at EQUAL -1)
      list(APPEND failures "the manual page of ${program} lacks ${option}, which its --help names")
    endif()
  endforeach()
endforeach()
# A start the command does not answer itself reaches the installed application program: a queued
# capture is written by it, into the throw-away home.
run_in_root(queued "${deb_root}/usr/bin/vorlenk" add --queue "Installed")
if(NOT queued_status EQUAL 0 OR NOT queued_out MATCHES "capture")
  list(APPEND failures "vorlenk add --queue from the package gave ${queued_status}: ${queued_out}${queued_err}")
endif()

file(REMOVE_RECURSE "${deb_root}")

# --- `cmake --install` with a prefix of its own -------------------------------------------------------
set(prefix /opt/vorlenk-check)
set(install_root "${ROOT}/install")
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${install_root}
                        ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix ${prefix} --strip
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  list(APPEND failures "cmake --install failed:\n${out}${err}")
else()
  check_named_programs("${install_root}" ${prefix})
endif()

if(failures)
  list(JOIN failures "\n  " listing)
  message(FATAL_ERROR "The installed files are not whole:\n  ${listing}")
endif()
file(REMOVE_RECURSE "${ROOT}")
