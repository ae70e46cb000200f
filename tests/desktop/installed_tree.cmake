# Installs the build into a scratch prefix, moves the tree to another folder, and plays the
# title from there: the binary must find its pack relative to itself.
# cmake -DBUILD=<build dir> -DPREFIX=<scratch dir> -P installed_tree.cmake
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-moved)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ended with ${status}")
endif()
set(metainfo share/metainfo/io.github.vortalis.Vortalis.metainfo.xml)
set(icons)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND icons share/icons/hicolor/${size}x${size}/apps/vortalis.png)
endforeach()
foreach(installed bin/vortalis share/vortalis/assets/scheme.plist share/vortalis/assets/fonts/MisakiGothic.ttf
                  share/applications/vortalis.desktop ${metainfo} ${icons})
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
# The menu entry and the software centre's description pass the checkers that software centres use.
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${PREFIX}/${metainfo}
                  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli refuses the metainfo:\n${said}")
  endif()
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/vortalis.desktop
                  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate refuses the menu entry:\n${said}")
  endif()
endif()
file(RENAME ${PREFIX} ${PREFIX}-moved)
file(WRITE ${PREFIX}-script.txt "settle\nexpect scene Title\n")
execute_process(COMMAND ${PREFIX}-moved/bin/vortalis --headless --script ${PREFIX}-script.txt
                WORKING_DIRECTORY ${PREFIX}-moved/share
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(REMOVE_RECURSE ${PREFIX}-moved ${PREFIX}-script.txt)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed player ended with ${status}:\n${err}\n${out}")
endif()
