# Runs the leak probe under the leak check with the suppressions the suite runs with, and fails unless
# both of its leaks, made from a queued call and from a timer, are reported. Then, as a control, with a
# suppression naming the whole Qt Core library: the probe's stacks reach into Qt, so that one hides them,
# which shows that the first run's reports come from the suppressions naming functions alone.
# -DPROBE=<program> -DSUPPRESSIONS=<file> -DWORK=<folder>
function(run_probe suppressions out_code out_report)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "LSAN_OPTIONS=suppressions=${suppressions}:print_suppressions=1"
            "ASAN_OPTIONS=detect_leaks=1" QT_QPA_PLATFORM=offscreen ${PROBE}
    RESULT_VARIABLE code ERROR_VARIABLE report OUTPUT_VARIABLE output TIMEOUT 300)
  set(${out_code} ${code} PARENT_SCOPE)
  set(${out_report} "${output}${report}" PARENT_SCOPE)
endfunction()

set(made_in leakFromQueuedCall leakFromTimer)

run_probe(${SUPPRESSIONS} code report)
if(code EQUAL 0 OR NOT report MATCHES "ERROR: LeakSanitizer: detected memory leaks")
  message(FATAL_ERROR "The probe's leaks went unreported (exit ${code}):\n${report}")
endif()
foreach(function IN LISTS made_in)
  if(NOT report MATCHES "Direct leak of [0-9]+ byte[^\n]*\n[^\n]*\n[^\n]*${function}")
    message(FATAL_ERROR "No leak reported from ${function}:\n${report}")
  endif()
endforeach()

file(MAKE_DIRECTORY ${WORK})
set(whole_library ${WORK}/whole-library.supp)
file(WRITE ${whole_library} "leak:libQt6Core.so\n")
run_probe(${whole_library} code report)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "A suppression of the whole Qt Core library no longer hides the probe's leaks, so "
                      "the probe no longer shows that the suite's suppressions let them through:\n${report}")
endif()
message(STATUS "Both leaks reported with the suite's suppressions; hidden by one naming Qt Core whole.")
