# Installs a file that names the installed programs (a D-Bus service, a systemd unit, a launcher),
# filled in when it is installed rather than when the tree is configured: `cmake --install --prefix`
# and CPack choose the prefix then, and the file must name the paths the programs end up at.
# @CMAKE_INSTALL_FULL_BINDIR@ and @CMAKE_INSTALL_FULL_LIBEXECDIR@ in the file become those folders.
include(GNUInstallDirs)

function(vorlenk_install_configured source destination)
  get_filename_component(name "${source}" NAME)
  get_filename_component(source "${source}" ABSOLUTE)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/installed/${name}")
  set(folders)
  foreach(folder BINDIR LIBEXECDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${folder}}")
      string(APPEND folders "set(CMAKE_INSTALL_FULL_${folder} \"${CMAKE_INSTALL_${folder}}\")\n")
    else()
      string(APPEND folders
        "set(CMAKE_INSTALL_FULL_${folder} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_${folder}}\")\n")
    endif()
  endforeach()
  install(CODE "${folders}configure_file(\"${source}\" \"${output}\" @ONLY)")
  install(FILES "${output}" DESTINATION "${destination}")
endfunction()
