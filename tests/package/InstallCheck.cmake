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

# The launchers of `root` name an icon installed under `prefix` at every size a desktop looks for, and
# the window class their program's windows carry, so a desktop finds their launcher.
function(check_desktop_files root prefix)
  set(found)
  file(GLOB launchers "${root}${prefix}/share/applications/*.desktop")
  foreach(launcher IN LISTS launchers)
    get_filename_component(name "${launcher}" NAME)
    file(STRINGS "${launcher}" icon REGEX "^Icon=")
    string(REGEX REPLACE "^Icon=" "" icon "${icon}")
    foreach(folder scalable 16x16 24x24 32x32 48x48 64x64 128x128 256x256 512x512)
      set(extension png)
      if(folder STREQUAL "scalable")
        set(extension svg)
      endif()
      if(NOT icon OR NOT EXISTS "${root}${prefix}/share/icons/hicolor/${folder}/apps/${icon}.${extension}")
        list(APPEND found "${name}: Icon=${icon} is not installed in hicolor/${folder}/apps")
      endif()
    endforeach()
    file(STRINGS "${launcher}" exec REGEX "^Exec=" LIMIT_COUNT 1)
    string(REGEX REPLACE "^Exec=[^ ]*/([^/ ]*).*$" "\\1" program "${exec}")
    file(STRINGS "${launcher}" window_class REGEX "^StartupWMClass=")
    if(NOT window_class STREQUAL "StartupWMClass=${program}")
      list(APPEND found "${name}: \"${window_class}\" is not the window class of ${program}'s windows")
    endif()
  endforeach()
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
        share/metainfo/app.vorlenk.Vorlenk.metainfo.xml
        share/applications/app.vorlenk.Vorlenk.desktop share/applications/app.vorlenk.Vorlenk.Widgets.desktop
        share/gnome-shell/search-providers/app.vorlenk.Vorlenk.search-provider.ini
        share/dbus-1/services/app.vorlenk.Vorlenk.service lib/systemd/user/vorlenk.service
        lib/systemd/user/vorlenk-refresh.service
        lib/systemd/user/vorlenk-refresh.timer share/doc/vorlenk/copyright
        share/doc/vorlenk/changelog.Debian.gz share/lintian/overrides/vorlenk share/man/man1/vorlenk.1.gz
        share/man/man1/vorlenk-widgets.1.gz)
  if(NOT EXISTS "${deb_root}/usr/${path}")
    list(APPEND failures "not in the package: /usr/${path}")
  endif()
endforeach()
check_named_programs("${deb_root}" /usr)
check_desktop_files("${deb_root}" /usr)

# What apt installs with it, also with --no-install-recommends: the session bus besides the libraries.
# The Wayland platform only where apt installs what is recommended: an X11 desktop runs without it.
execute_process(COMMAND ${DPKG_DEB} -f "${VORLENK_DEB}" Depends OUTPUT_VARIABLE depends)
execute_process(COMMAND ${DPKG_DEB} -f "${VORLENK_DEB}" Recommends OUTPUT_VARIABLE recommends)
foreach(needed "default-dbus-session-bus | dbus-session-bus" "qml6-module-qtquick-controls" "libqt6dbus6")
  string(FIND "${depends}" "${needed}" at)
  if(at EQUAL -1)
    list(APPEND failures "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()
if(depends MATCHES "qt6-wayland" OR NOT recommends MATCHES "(^|, )qt6-wayland(,|$|\n)")
  list(APPEND failures "qt6-wayland must be recommended, not depended on: Depends ${depends}Recommends ${recommends}")
endif()

# The manual pages hold what no --help does: where the files are, what the exit status says and what
# to read next; the command's page has its command form in the synopsis and says how the background
# refresh is turned on.
foreach(program vorlenk vorlenk-widgets)
  execute_process(COMMAND gzip -dc "${deb_root}/usr/share/man/man1/${program}.1.gz" OUTPUT_VARIABLE page)
  string(REPLACE "\\-" "-" page "${page}")
  foreach(section FILES "EXIT STATUS" "SEE ALSO")
    if(NOT page MATCHES "\n\\.SH \"?${section}\"?\n")
      list(APPEND failures "the manual page of ${program} has no ${section} section")
    endif()
  endforeach()
endforeach()
execute_process(COMMAND gzip -dc "${deb_root}/usr/share/man/man1/vorlenk.1.gz" OUTPUT_VARIABLE page)
string(REPLACE "\\-" "-" page "${page}")
string(REGEX MATCH "\n\\.SH SYNOPSIS\n(.*)\n\\.SH DESCRIPTION\n" synopsis "${page}")
if(NOT synopsis MATCHES "\n\\.B vorlenk\n[^\n]*COMMAND")
  list(APPEND failures "the synopsis of vorlenk(1) lacks the command form:\n${synopsis}")
endif()
if(NOT page MATCHES "systemctl --user enable --now vorlenk-refresh.timer")
  list(APPEND failures "vorlenk(1) does not say how to turn the background refresh on")
endif()
# Every status the help names is explained.
string(REGEX MATCH "\n\\.SH \"EXIT STATUS\"\n(.*)\n\\.SH " exit_section "${page}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${offline_env} "${deb_root}/usr/bin/vorlenk" --help
                OUTPUT_VARIABLE help)
string(REGEX MATCH "Exit status:[^.]*" named "${help}")
string(REGEX MATCHALL "[0-9]+ [a-zA-Z]" statuses "${named}")
if(NOT statuses)
  list(APPEND failures "vorlenk --help names no exit status: ${help}")
endif()
foreach(status IN LISTS statuses)
  string(REGEX REPLACE " .*" "" status "${status}")
  if(NOT exit_section MATCHES "\\.B ${status}\n")
    list(APPEND failures "vorlenk(1) does not explain exit status ${status}")
  endif()
endforeach()

# The timer catches up a run the machine slept through only with a calendar time to catch up on.
file(STRINGS "${deb_root}/usr/lib/systemd/user/vorlenk-refresh.timer" timer)
if(timer MATCHES "Persistent=true" AND NOT timer MATCHES "OnCalendar=")
  list(APPEND failures "vorlenk-refresh.timer is Persistent without an OnCalendar= time")
endif()
# On a systemd desktop the bus starts the program as a user unit of its own, the same program.
file(STRINGS "${deb_root}/usr/share/dbus-1/services/app.vorlenk.Vorlenk.service" bus_service)
string(REGEX MATCH "SystemdService=([^;]*)" unit "${bus_service}")
set(unit "${CMAKE_MATCH_1}")
string(REGEX MATCH "Exec=([^;]*)" exec "${bus_service}")
set(exec "${CMAKE_MATCH_1}")
if(NOT unit OR NOT EXISTS "${deb_root}/usr/lib/systemd/user/${unit}")
  list(APPEND failures "the D-Bus service names no installed user unit: ${bus_service}")
else()
  file(STRINGS "${deb_root}/usr/lib/systemd/user/${unit}" unit_lines REGEX "^(ExecStart|BusName)=")
  if(NOT unit_lines STREQUAL "BusName=app.vorlenk.Vorlenk;ExecStart=${exec}")
    list(APPEND failures "${unit} does not run what the D-Bus service runs (${exec}): ${unit_lines}")
  endif()
endif()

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
# What software centres show: pictures of the window, each kept in the sources as the home page serves
# it, at the size the metainfo gives; and the licence of all the package holds, as its copyright says.
file(READ "${deb_root}/usr/share/metainfo/app.vorlenk.Vorlenk.metainfo.xml" metainfo)
string(REGEX MATCHALL "<image [^>]*>[^<]*</image>" images "${metainfo}")
if(NOT images)
  list(APPEND failures "the metainfo shows no screenshots")
endif()
foreach(image IN LISTS images)
  string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\">https://vorlenk\\.app/screenshots/([^<]+)<" _ "${image}")
  set(picture "${SOURCE_DIR}/Vorlenk/desktop/screenshots/${CMAKE_MATCH_3}")
  if(NOT CMAKE_MATCH_3 OR NOT EXISTS "${picture}")
    list(APPEND failures "the screenshot ${image} is not one of Vorlenk/desktop/screenshots")
    continue()
  endif()
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  file(READ "${picture}" header LIMIT 8 OFFSET 16 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL CMAKE_MATCH_1 OR NOT height EQUAL CMAKE_MATCH_2)
    list(APPEND failures "${picture} is ${width}x${height}, not as the metainfo says: ${image}")
  endif()
endforeach()
string(REGEX MATCH "<project_license>([^<]*)</project_license>" _ "${metainfo}")
set(project_license "${CMAKE_MATCH_1}")
file(STRINGS "${deb_root}/usr/share/doc/vorlenk/copyright" licenses REGEX "^License: ")
foreach(license IN LISTS licenses)
  string(REGEX REPLACE "^License: " "" license "${license}")
  string(REPLACE " and " ";" license "${license}")
  foreach(name IN LISTS license)
    # Debian's names where SPDX has others.
    set(spdx "${name}")
    if(name STREQUAL "Expat")
      set(spdx MIT)
    elseif(name STREQUAL "proprietary")
      set(spdx LicenseRef-proprietary)
    endif()
    if(NOT " ${project_license} " MATCHES " ${spdx} ")
      list(APPEND failures "the copyright names the licence ${name}, which the metainfo's \"${project_license}\" does not")
    endif()
  endforeach()
endforeach()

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
