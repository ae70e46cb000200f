# Longer plays of the game made from the floors' own walkthroughs.
#
# A floor's walkthrough (floor_NN.txt in a folder tests/floors*/) starts its floor directly with
# `start-floor N`, after waiting for the title where it needs to. Chained after a previous floor,
# the game is already on that floor's stage, so those lines are dropped, and every floor below
# the last ordinary one is left through the interval's Next button (unless its walkthrough
# already presses it).

set(VORTALIS_LAST_FLOOR 30)

# vortalis_find_walkthroughs(<found_var> <missing_var> FLOORS <n>...)
# The walkthrough of each floor in order, and the floors that have none yet.
function(vortalis_find_walkthroughs found_var missing_var)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FLOORS")
  file(GLOB_RECURSE candidates CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/floors*/floor_*.txt)
  list(SORT candidates)
  set(found "")
  set(missing "")
  foreach(floor ${arg_FLOORS})
    set(name ${floor})
    if(floor LESS 10)
      set(name 0${floor})
    endif()
    set(script "")
    foreach(candidate ${candidates})
      get_filename_component(file_name ${candidate} NAME)
      if(file_name STREQUAL "floor_${name}.txt")
        set(script ${candidate})
        break()
      endif()
    endforeach()
    if(script)
      list(APPEND found ${script})
    else()
      list(APPEND missing ${floor})
    endif()
  endforeach()
  set(${found_var} ${found} PARENT_SCOPE)
  set(${missing_var} ${missing} PARENT_SCOPE)
endfunction()

# vortalis_chain_walkthroughs(OUTPUT <file> OPENING <file> WALKTHROUGHS <file>...
#                             [CLOSING <file>...] [CLOSING_TEXT <text>])
# Writes one script: the opening, each walkthrough joined as above, then the closing files and
# text. The output is rewritten only when it changes, so that tests are not rerun for nothing.
function(vortalis_chain_walkthroughs)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;OPENING;CLOSING_TEXT" "WALKTHROUGHS;CLOSING")
  file(READ ${arg_OPENING} text)
  set(sources ${arg_OPENING})
  foreach(script ${arg_WALKTHROUGHS})
    file(READ ${script} body)
    string(REGEX REPLACE "(wait-for scene name=Title[^\n]*\n)?start-floor [0-9]+[^\n]*\n" "" body "${body}")
    string(APPEND text "\n# ---- ${script}\n${body}\n")
    get_filename_component(stem ${script} NAME_WE)
    string(REGEX REPLACE "^floor_0*" "" floor "${stem}")
    string(FIND "${body}" "tap-picture interval_button_next_off.png" leaves_itself)
    if(floor LESS VORTALIS_LAST_FLOOR AND leaves_itself EQUAL -1)
      string(APPEND text "settle\ntap-picture interval_button_next_off.png\nsettle\n")
    endif()
    list(APPEND sources ${script})
  endforeach()
  foreach(closing ${arg_CLOSING})
    file(READ ${closing} body)
    string(APPEND text "\n# ---- ${closing}\n${body}\n")
    list(APPEND sources ${closing})
  endforeach()
  string(APPEND text "${arg_CLOSING_TEXT}")

  set(old "")
  if(EXISTS ${arg_OUTPUT})
    file(READ ${arg_OUTPUT} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${arg_OUTPUT} "${text}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
endfunction()
