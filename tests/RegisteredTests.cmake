# Reads the tests registered in the build folder DIR (with CTEST) and fails where a test's name
# and what it runs disagree: a name ending in "@<factor>x" must run its program as
# "--scale=<factor>", a program run at a factor must say so in its name, no test may set a scale
# factor or a platform apart from that, and every test needs a time limit. Then each program, as
# its tests run it, is started from a shell that names another factor and platform: it must run at
# its own factor (1 where none is named) on its own platform all the same, as its check
# TestProgram.* sees it.
execute_process(COMMAND ${CTEST} --test-dir ${DIR} --show-only=json-v1
                OUTPUT_VARIABLE json RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests: ${err}")
endif()

string(JSON count LENGTH "${json}" tests)
set(faults "")
set(scaled 0)
set(programs "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  # Each test's own part is read out once: the whole list is parsed anew at every look-up.
  string(JSON test GET "${json}" tests ${i})
  string(JSON name GET "${test}" name)
  set(factor "")
  if(name MATCHES "@([0-9.]+)x$")
    set(factor "${CMAKE_MATCH_1}")
    math(EXPR scaled "${scaled} + 1")
  endif()

  set(ran "")
  string(JSON has ERROR_VARIABLE no_command GET "${test}" command)
  if(NOT no_command)
    string(JSON n LENGTH "${test}" command)
    math(EXPR n_last "${n} - 1")
    foreach(a RANGE ${n_last})
      string(JSON arg GET "${test}" command ${a})
      if(arg MATCHES "^--scale=(.*)$")
        list(APPEND ran "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    # A GoogleTest program: the command without its choice of tests, once for each way it is run.
    string(JSON program GET "${test}" command 0)
    if(test MATCHES "\"--gtest_filter=")
      set(run "${program}")
      foreach(a RANGE 1 ${n_last})
        string(JSON arg GET "${test}" command ${a})
        if(NOT arg MATCHES "^--gtest_")
          string(APPEND run "|${arg}")
        endif()
      endforeach()
      list(APPEND programs "${run}")
    endif()
  endif()
  if(NOT "${ran}" STREQUAL "${factor}")
    string(APPEND faults "\n  ${name}: named for factor '${factor}', runs at '${ran}'")
  endif()

  set(timeout "")
  string(JSON np ERROR_VARIABLE no_props LENGTH "${test}" properties)
  if(NOT no_props AND np GREATER 0)
    math(EXPR p_last "${np} - 1")
    foreach(p RANGE ${p_last})
      string(JSON pname GET "${test}" properties ${p} name)
      string(JSON pvalue GET "${test}" properties ${p} value)
      if(pname STREQUAL "TIMEOUT")
        set(timeout "${pvalue}")
      elseif(pname STREQUAL "ENVIRONMENT" AND pvalue MATCHES "QT_SCALE_FACTOR|QT_SCREEN_SCALE_FACTORS|QT_QPA_PLATFORM")
        string(APPEND faults "\n  ${name}: sets a scale factor or a platform in its environment (${pvalue})")
      endif()
    endforeach()
  endif()
  if(NOT timeout OR timeout LESS_EQUAL 0)
    string(APPEND faults "\n  ${name}: has no time limit")
  endif()
endforeach()

if(scaled EQUAL 0)
  string(APPEND faults "\n  no test is named for a scale factor: the list looks wrong")
endif()

# Each program from a shell that names another factor and platform, and no X server.
list(REMOVE_DUPLICATES programs)
list(LENGTH programs started)
foreach(run IN LISTS programs)
  string(REPLACE "|" ";" command "${run}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DROVNIK_X11_DISPLAY --unset=DROVNIK_X11_WM_DISPLAY
                          QT_SCALE_FACTOR=3 QT_SCREEN_SCALE_FACTORS=3 QT_QPA_PLATFORM=minimal
                          ${command} --gtest_filter=TestProgram.*
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "PASSED [^\n]* 1 test")
    string(REPLACE ";" " " shown "${command}")
    string(APPEND faults "\n  ${shown}: does not run at its own factor and platform from a shell that names others:\n${out}")
  endif()
endforeach()
if(started LESS 2)
  string(APPEND faults "\n  ${started} test programs found: the list looks wrong")
endif()
if(faults)
  message(FATAL_ERROR "Registered tests that disagree with their names:${faults}")
endif()
message(STATUS "${count} registered tests, ${scaled} of them at a scale factor: each as named, each with a time limit; "
               "${started} ways to run a program, each at its own factor and platform")
