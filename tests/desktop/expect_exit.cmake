# Runs a command and fails unless it ends with STATUS and its output (standard output and
# error together) matches every regular expression of EXPECT (separated by "@@") and none of
# REJECT (likewise).
# cmake -DCOMMAND=<list> -DSTATUS=<n> -DEXPECT=<a@@b> [-DREJECT=<a@@b>] -P expect_exit.cmake
string(REPLACE "@@" ";" EXPECT "${EXPECT}")
string(REPLACE "@@" ";" REJECT "${REJECT}")
execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(output "${out}${err}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "ended with ${status}, not ${STATUS}:\n${output}")
endif()
foreach(pattern IN LISTS EXPECT)
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "no match for '${pattern}' in:\n${output}")
  endif()
endforeach()
foreach(pattern IN LISTS REJECT)
  if(output MATCHES "${pattern}")
    message(FATAL_ERROR "unwanted '${pattern}' in:\n${output}")
  endif()
endforeach()
