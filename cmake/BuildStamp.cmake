# The build number and source commit the About panel names. The number comes from
# VORLENK_BUILD_NUMBER when given (a CI run number), else the count of commits; the commit is the
# short hash when the source is a git checkout. Both are read when the tree is configured.
set(VORLENK_BUILD_NUMBER "" CACHE STRING "Build number shown in the About panel; empty counts the commits")
set(VORLENK_BUILD_COMMIT "")
# A number given stands whether or not git is at hand (a source archive has no history to count).
set(VORLENK_BUILD_STAMP_NUMBER "${VORLENK_BUILD_NUMBER}")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=12 HEAD
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE VORLENK_BUILD_COMMIT
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE commit_result)
  if(NOT commit_result EQUAL 0)
    set(VORLENK_BUILD_COMMIT "")
  endif()
  if(VORLENK_BUILD_NUMBER STREQUAL "" AND NOT VORLENK_BUILD_COMMIT STREQUAL "")
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE vorlenk_commit_count
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(VORLENK_BUILD_STAMP_NUMBER "${vorlenk_commit_count}")
  endif()
endif()

# Only the files that read them get the definitions, so a new commit recompiles nothing else.
function(vorlenk_build_stamp source)
  set(definitions "")
  if(NOT VORLENK_BUILD_STAMP_NUMBER STREQUAL "")
    list(APPEND definitions "VORLENK_BUILD_NUMBER=\"${VORLENK_BUILD_STAMP_NUMBER}\"")
  endif()
  if(NOT VORLENK_BUILD_COMMIT STREQUAL "")
    list(APPEND definitions "VORLENK_BUILD_COMMIT=\"${VORLENK_BUILD_COMMIT}\"")
  endif()
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ${definitions})
  set_property(SOURCE ${source} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
endfunction()
