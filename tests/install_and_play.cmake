# Installs the game into a fresh prefix, moves the prefix, and plays a script with the moved copy:
# the installed game finds its data from its own place, and holds no path of the checkout.
#   cmake -DBUILD_DIR=<build folder> -DWORK=<scratch folder> -DSCRIPT=<file.brz>
#         -DCHECKOUT=<source folder> -P install_and_play.cmake
foreach(v BUILD_DIR WORK SCRIPT CHECKOUT)
  if(NOT ${v})
    message(FATAL_ERROR "install_and_play.cmake needs ${v}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK}/first"
                        --strip
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "cmake --install ended with ${rc}\n${out}\n${err}")
endif()
file(RENAME "${WORK}/first" "${WORK}/moved")
set(prefix "${WORK}/moved")
foreach(f bin/brazzo share/brazzo-tundrel/levels/GameData.json
          "share/brazzo-tundrel/levels/Event 1.json" share/brazzo-tundrel/localization/de.json)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "the installed game lacks ${f}")
  endif()
endforeach()

# No installed file names the checkout: the game must not read its data from there. A sanitizer
# build keeps the source file names of its checks for its reports, so it is looked at in the other
# builds only; it still installs, moves and plays below.
if(NOT SANITIZED)
  file(GLOB_RECURSE installed "${prefix}/*")
  foreach(f IN LISTS installed)
    file(STRINGS "${f}" hits REGEX "${CHECKOUT}")
    if(hits)
      message(FATAL_ERROR "${f} holds the checkout's path ${CHECKOUT}")
    endif()
  endforeach()
endif()

# The script's own arguments, then a fixed seed and clock, as the script tests run.
file(STRINGS "${SCRIPT}" lines REGEX "^# args: ")
set(args "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^# args: " "" line "${line}")
  separate_arguments(more UNIX_COMMAND "${line}")
  list(APPEND args ${more})
endforeach()
execute_process(COMMAND "${prefix}/bin/brazzo" --save-dir "${WORK}/save" ${args} --seed 1
                        --clock 2026-12-27T10:00:00.0000000+01:00 --script "${SCRIPT}"
                WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0" OR NOT err STREQUAL "")
  message(FATAL_ERROR "the moved copy ended with ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
