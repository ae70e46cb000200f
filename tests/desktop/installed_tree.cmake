# Installs the build into a scratch prefix, moves the tree to another folder, and plays the
# title from there: the binary must find its pack relative to itself.
# cmake -DBUILD=<build dir> -DPREFIX=<scratch dir> -P installed_tree.cmake
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-moved)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ended with ${status}")
endif()
foreach(installed bin/vortalis share/vortalis/assets/scheme.plist share/vortalis/assets/fonts/MisakiGothic.ttf
                  share/applications/vortalis.desktop share/icons/hicolor/64x64/apps/vortalis.png)
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
file(RENAME ${PREFIX} ${PREFIX}-moved)
file(WRITE ${PREFIX}-script.txt "settle\nexpect scene Title\n")
execute_process(COMMAND ${PREFIX}-moved/bin/vortalis --headless --script ${PREFIX}-script.txt
                WORKING_DIRECTORY ${PREFIX}-moved/share
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(REMOVE_RECURSE ${PREFIX}-moved ${PREFIX}-script.txt)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed player ended with ${status}:\n${err}\n${out}")
endif()
