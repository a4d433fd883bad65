# Run by CPack once it has made the packages (CPACK_POST_BUILD_SCRIPTS): gives the debug-symbol package
# the shape Debian's tools expect of one, which CPack's DEB generator does not. Its md5sums name each
# file by its path in the package, where CPack writes the path in its staging folder; its debug files are
# data, 0644, where CPack leaves them executable as the programs they were split from; and it carries
# the documentation Debian asks of every package as the link Debian allows a package that depends on
# the one it links to: /usr/share/doc/<name>-dbgsym to the main package's folder.
find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.ddeb$")
    continue()
  endif()
  set(contents "${package}.contents")
  file(REMOVE_RECURSE "${contents}")
  execute_process(COMMAND ${DPKG_DEB} --raw-extract "${package}" "${contents}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${package}")
  endif()

  file(STRINGS "${contents}/DEBIAN/control" name REGEX "^Package: ")
  string(REGEX REPLACE "^Package: " "" name "${name}")
  file(STRINGS "${contents}/DEBIAN/control" depends REGEX "^Depends: ")
  if(NOT depends MATCHES "^Depends: (.*, )?${CPACK_PACKAGE_NAME} \\(= ")
    message(FATAL_ERROR "${name} does not depend on ${CPACK_PACKAGE_NAME} at its version (${depends}), "
                        "so its documentation cannot be a link to that package's")
  endif()

  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${contents}/usr/*")
  foreach(entry IN LISTS entries)
    if(IS_SYMLINK "${entry}")
      continue()
    elseif(IS_DIRECTORY "${entry}")
      file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                        WORLD_READ WORLD_EXECUTE)
    else()
      file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
  endforeach()
  file(MAKE_DIRECTORY "${contents}/usr/share/doc")
  file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${contents}/usr/share/doc/${name}" SYMBOLIC)

  # Every regular file but the package's own control files, by its path below the package's root.
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${contents}" "${contents}/usr/*")
  list(SORT files)
  set(sums)
  foreach(file IN LISTS files)
    if(NOT IS_SYMLINK "${contents}/${file}")
      file(MD5 "${contents}/${file}" sum)
      string(APPEND sums "${sum}  ${file}\n")
    endif()
  endforeach()
  file(WRITE "${contents}/DEBIAN/md5sums" "${sums}")
  file(CHMOD "${contents}/DEBIAN/md5sums" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

  file(REMOVE "${package}")
  execute_process(COMMAND ${DPKG_DEB} --root-owner-group --build "${contents}" "${package}"
                  RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not pack ${package} again")
  endif()
  file(REMOVE_RECURSE "${contents}")
endforeach()
