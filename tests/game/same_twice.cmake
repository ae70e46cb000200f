# Runs a command twice and fails unless both runs succeed and print exactly the same.
# cmake -DCOMMAND=<list> -P same_twice.cmake
foreach(run first second)
  execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE ${run} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} run ended with ${status}")
  endif()
endforeach()
if(NOT first STREQUAL second)
  string(LENGTH "${first}" first_length)
  string(LENGTH "${second}" second_length)
  message(FATAL_ERROR "the two runs printed different streams (${first_length} and ${second_length} characters)")
endif()
