# Each option out of its range is refused before anything runs, in words: every row is a command
# line ("--save=" at its end gives that option an empty value) and the refusal it must print.
# BENCH is the program. A run the bench does not refuse is
# stopped at the time limit, so a missing check fails here rather than running on.
cmake_minimum_required(VERSION 3.25)
set(rows
    "engine --seed -1|--seed: -1 is not a whole number from 0 to 18446744073709551615"
    "draft --seed 18446744073709551616|--seed: 18446744073709551616 is not a whole number from 0 to 18446744073709551615"
    "store --count 0|--count: 0 is not a whole number from 1 to 1000000"
    "players --count -5|--count: -5 is not a whole number from 1 to 1000000"
    "staff --count 2147483648|--count: 2147483648 is not a whole number from 1 to 1000000"
    "engine --games 1e3|--games: 1e3 is not a whole number from 1 to 10000"
    "prospects --classes=|--classes: an empty value is not a whole number from 1 to 100"
    "weekly --statements 0|--statements: 0 is not a whole number from 1 to 1000"
    "screen --rounds 0|--rounds: 0 is not a whole number from 1 to 500"
    "web --rounds 1001|--rounds: 1001 is not a whole number from 1 to 1000"
    "taps --rounds 0|--rounds: 0 is not a whole number from 1 to 100"
    "taps --baseline=|--baseline: needs a name, not an empty one"
    "save-check --save=|--save: needs a name, not an empty one"
    "season --keep=|--keep: needs a name, not an empty one")
set(failed)
foreach(row ${rows})
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 words)
  list(GET row 1 refusal)
  # An option written last without a value is given an empty one.
  set(empty FALSE)
  if(words MATCHES "^(.*)=$")
    set(words "${CMAKE_MATCH_1}")
    set(empty TRUE)
  endif()
  separate_arguments(words UNIX_COMMAND "${words}")
  if(empty)
    execute_process(COMMAND ${BENCH} ${words} "" RESULT_VARIABLE status ERROR_VARIABLE said
                    OUTPUT_QUIET TIMEOUT 30)
  else()
    execute_process(COMMAND ${BENCH} ${words} RESULT_VARIABLE status ERROR_VARIABLE said
                    OUTPUT_QUIET TIMEOUT 30)
  endif()
  string(FIND "${said}" "${refusal}" at)
  if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$" OR at LESS 0)
    list(JOIN words " " shown)
    list(APPEND failed "ostrel-bench ${shown}: status ${status}, said: ${said}")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n" failed)
  message(FATAL_ERROR "Options that were not refused as they should be:\n${failed}")
endif()
list(LENGTH rows count)
message(STATUS "ostrel-bench refused all ${count} options out of their ranges")
