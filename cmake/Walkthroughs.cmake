# Longer plays of the game made from the floors' own walkthroughs.
#
# Every walkthrough lives in tests/walkthroughs/: floor_NN.txt plays floor NN from a fresh start of
# the floor to its interval, floor_NN_<what>.txt another way through it, and new_game_opening.txt
# takes a new game from the title to floor 1. A floor's walkthrough starts its floor directly with
# `start-floor N`, after waiting for the title where it needs to. Chained after a previous floor,
# the game is already on that floor's stage, so those lines are dropped, and every floor below
# the last ordinary one is left through the interval's Next button (unless its walkthrough
# already presses it).

set(VORTALIS_LAST_FLOOR 30)
get_filename_component(VORTALIS_WALKTHROUGHS ${CMAKE_CURRENT_LIST_DIR}/../tests/walkthroughs ABSOLUTE)
set(VORTALIS_NEW_GAME_OPENING ${VORTALIS_WALKTHROUGHS}/new_game_opening.txt)

# vortalis_find_walkthroughs(<found_var> <missing_var> FLOORS <n>...)
# The walkthrough of each floor in order, and the floors that have none yet.
function(vortalis_find_walkthroughs found_var missing_var)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FLOORS")
  file(GLOB candidates CONFIGURE_DEPENDS ${VORTALIS_WALKTHROUGHS}/floor_*.txt)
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

# vortalis_chain_walkthroughs(OUTPUT <file> [OPENING <file>] [FIRST_STARTS_ITS_FLOOR]
#                             WALKTHROUGHS <file>... [CLOSING <file>...] [CLOSING_TEXT <text>])
# Writes one script: the opening, each walkthrough joined as above, then the closing files and
# text. FIRST_STARTS_ITS_FLOOR keeps the lines with which the first walkthrough reaches its floor,
# for a chain that starts there rather than after an opening. The output is rewritten only when
# it changes, so that tests are not rerun for nothing.
function(vortalis_chain_walkthroughs)
  cmake_parse_arguments(PARSE_ARGV 0 arg "FIRST_STARTS_ITS_FLOOR" "OUTPUT;OPENING;CLOSING_TEXT" "WALKTHROUGHS;CLOSING")
  set(text "")
  set(sources "")
  if(arg_OPENING)
    file(READ ${arg_OPENING} text)
    list(APPEND sources ${arg_OPENING})
  endif()
  set(keep_start ${arg_FIRST_STARTS_ITS_FLOOR})
  foreach(script ${arg_WALKTHROUGHS})
    file(READ ${script} body)
    if(NOT keep_start)
      string(REGEX REPLACE "(wait-for scene name=Title[^\n]*\n)?start-floor [0-9]+[^\n]*\n" "" body "${body}")
    endif()
    set(keep_start FALSE)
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

# A tap-driven cutscene read by a patient player: the first message is awaited, each one is read
# to its end and closed by a tap, which starts the next beat. A message may open during the
# closing tap itself, so later messages are looked for since a mark rather than awaited.
# ON_START holds expectations on what the scene set off before its first message.
function(_vortalis_read_cutscene out_var scene)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "ON_START" "MESSAGES")
  list(POP_FRONT arg_MESSAGES first)
  set(text "# ---- ${scene}, every message read to its end\nmark\n")
  string(APPEND text "wait-for message floor=31 id=${first} within 60\nexpect scene ${scene}\n${arg_ON_START}advance 3\n")
  foreach(id ${arg_MESSAGES})
    string(APPEND text "mark\ntap 160 300\nadvance 6\nexpect message ${id}\n")
  endforeach()
  string(APPEND text "mark\ntap 160 300\n")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# vortalis_ending_script(<out_var> SPARE|FINISH [SCREENSHOTS])
# From the boss introduction on: the introduction read, the battle won, then the monster spared
# (the farewell, the credits, the epilogue, the review, the title) or finished off (game over,
# the title). The saved record must show every floor cleared and stay so. SCREENSHOTS takes the
# shots "credits" during the roll and "review" of the closing screen.
function(vortalis_ending_script out_var ending)
  cmake_parse_arguments(PARSE_ARGV 2 arg "SCREENSHOTS" "" "")
  set(credits_shot "")
  set(review_shot "")
  if(arg_SCREENSHOTS)
    set(credits_shot "screenshot credits\n")
    set(review_shot "screenshot review\n")
  endif()
  _vortalis_read_cutscene(intro BossIntro MESSAGES 1 2 3 4 5 6 7 8 9 10 11 12)
  set(text "${intro}advance 2\nexpect scene Whacamole\nexpect sound se_thunder.mp3\nexpect bgm bgm_boss.mp3\n")

  # The monster is out for at least 0.3 s each time it pops, and tapping all seven holes in turn
  # takes 14 frames, so every pop is hit whatever the dice say; misses only cost a taunt. Five
  # hits take at most about 15 s; the taps stop before the choice appears, 16 s or more after
  # the last hit, and the choice sits clear of the holes anyway.
  string(APPEND text "# ---- the battle\n")
  set(hole_centres "96 376" "160 376" "224 376" "64 312" "128 312" "192 312" "256 312")
  foreach(round RANGE 1 90)
    foreach(centre ${hole_centres})
      string(APPEND text "tap ${centre}\n")
    endforeach()
  endforeach()
  string(APPEND text "settle\nexpect scene Whacamole\nexpect waiting\n")

  if(ending STREQUAL "SPARE")
    _vortalis_read_cutscene(after_boss AfterBoss ON_START "expect bgm bgm_after_boss.mp3\n" MESSAGES 20 21 22 23 24)
    _vortalis_read_cutscene(after_boss2 AfterBoss2 MESSAGES 30 31 32 33 34 35)
    string(APPEND text "# ---- sparing the monster\nmark\ntap-text みのがす\n")
    string(APPEND text "wait-for os call=gameCenterAchievementSubmit args.0=clear31 within 30\n")
    string(APPEND text "${after_boss}${after_boss2}")
    string(APPEND text "# ---- the credits roll by themselves\nadvance 9\nexpect scene Credit\nexpect bgm bgm_title.mp3\n")
    string(APPEND text "advance 30\n${credits_shot}mark\nwait-for scene name=AfterCredit within 120\n")
    string(APPEND text "# ---- the epilogue plays by itself\nwait-for scene name=Review within 240\n")
    foreach(id RANGE 40 52)
      string(APPEND text "expect message ${id}\n")
    endforeach()
    string(APPEND text "advance 5\nexpect scene Review\nexpect achievement clearAll\nexpect bgm bgm_review.mp3\n${review_shot}")
    string(APPEND text "mark\ntap-picture after_credit_title_button_off.png\nadvance 4\nexpect scene Title\n")
  elseif(ending STREQUAL "FINISH")
    string(APPEND text "# ---- finishing the monster off\nmark\ntap-text トドメ\nexpect bgm bgm_0.mp3\n")
    string(APPEND text "wait-for scene name=GameOver within 60\nadvance 2\nexpect scene GameOver\n")
    string(APPEND text "expect sound se_gameover.mp3\nexpect no-achievement clear31\n")
    string(APPEND text "tap-picture gameover_button_title_off.png\nadvance 2\nexpect scene Title\n")
  else()
    message(FATAL_ERROR "vortalis_ending_script: the ending is SPARE or FINISH, not ${ending}")
  endif()
  string(APPEND text "expect player currentStage 30\nexpect player completedStages 30\nexpect player currentFlags 0\n")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# vortalis_write_demo(<folder>)
# The whole game in pieces the headless demo plays one after another, one per floor (progress
# is reported per piece): floor_01.txt begins with a new game, floor_30.txt goes on to the
# spared monster and back to the title. While floors lack a walkthrough, the pieces end before
# the first of them.
function(vortalis_write_demo folder)
  set(floors "")
  foreach(floor RANGE 1 ${VORTALIS_LAST_FLOOR})
    list(APPEND floors ${floor})
  endforeach()
  vortalis_find_walkthroughs(walkthroughs missing FLOORS ${floors})
  set(playable ${VORTALIS_LAST_FLOOR})
  if(missing)
    list(GET missing 0 first_missing)
    math(EXPR playable "${first_missing} - 1")
  endif()
  vortalis_ending_script(ending SPARE)
  file(MAKE_DIRECTORY ${folder})
  file(GLOB stale ${folder}/floor_*.txt)
  set(index 0)
  foreach(script ${walkthroughs})
    math(EXPR index "${index} + 1")
    if(index GREATER playable)
      break()
    endif()
    get_filename_component(name ${script} NAME)
    list(REMOVE_ITEM stale ${folder}/${name})
    set(piece OUTPUT ${folder}/${name} WALKTHROUGHS ${script})
    if(index EQUAL 1)
      list(APPEND piece OPENING ${VORTALIS_NEW_GAME_OPENING})
    endif()
    if(index EQUAL VORTALIS_LAST_FLOOR)
      vortalis_chain_walkthroughs(${piece} CLOSING_TEXT "${ending}")
    else()
      vortalis_chain_walkthroughs(${piece})
    endif()
  endforeach()
  if(stale)
    file(REMOVE ${stale})
  endif()
endfunction()
