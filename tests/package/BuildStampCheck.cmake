# Configures the probe project with a build number, with git and without it, and checks the number
# given is what the stamped source gets either way.
foreach(git IN ITEMS with without)
  set(build ${ROOT}/${git})
  file(REMOVE_RECURSE ${build})
  set(arguments -S ${SOURCE_DIR}/tests/package/BuildStamp -B ${build} -DSTAMP_MODULE=${SOURCE_DIR}/cmake/BuildStamp.cmake
      -DVORLENK_BUILD_NUMBER=4711)
  if(git STREQUAL "without")
    list(APPEND arguments -DCMAKE_DISABLE_FIND_PACKAGE_Git=ON)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${arguments} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the probe ${git} git failed: ${errors}")
  endif()
  file(READ ${build}/stamp.txt stamp)
  if(NOT stamp MATCHES "VORLENK_BUILD_NUMBER=\"4711\"")
    message(FATAL_ERROR "${git} git the build number given was dropped: '${stamp}'")
  endif()
endforeach()
