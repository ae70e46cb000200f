# Runs one JNI harness case in a JVM started with the launcher's class path only:
#   JAVA, LAUNCHER, CLASSES (the app's classes), LIBRARY, ARGUMENTS (the launcher's, "|" between)
#   EXPECT_LOG  a text the library's stderr must hold (empty: none)
#   PRELOAD     a sanitizer runtime to load into the JVM first (empty: none)
#   SANITIZER   which one it is: address or thread
# Passes when the harness prints "all checks passed" and the log text is there.
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
set(environment "")
if(PRELOAD AND SANITIZER STREQUAL "address")
  # The JVM handles SIGSEGV itself and keeps memory the leak checker cannot see.
  set(environment ${CMAKE_COMMAND} -E env LD_PRELOAD=${PRELOAD}
      ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0)
elseif(PRELOAD AND SANITIZER STREQUAL "thread")
  set(environment ${CMAKE_COMMAND} -E env LD_PRELOAD=${PRELOAD}
      TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan-jvm.supp)
endif()
execute_process(
  COMMAND ${environment} ${JAVA} -Xcheck:jni -cp ${LAUNCHER} JniLauncher ${CLASSES} ${LIBRARY} ${arguments}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
message("${out}${err}")
if(NOT result EQUAL 0 OR NOT out MATCHES "all checks passed")
  message(FATAL_ERROR "JNI case failed (exit ${result})")
endif()
if(EXPECT_LOG)
  string(FIND "${err}" "${EXPECT_LOG}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "JNI case: the library did not log \"${EXPECT_LOG}\"")
  endif()
endif()
