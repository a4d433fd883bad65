# Runs qmllint with the arguments in ARGUMENTS (one a line) and fails on anything it reports.
file(STRINGS ${ARGUMENTS} arguments)
execute_process(COMMAND ${QMLLINT} ${arguments} WORKING_DIRECTORY ${SOURCES}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "qmllint (exit ${result}):\n${output}")
endif()
