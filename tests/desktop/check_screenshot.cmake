# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Runs scripts/screenshot.sh from a scratch copy of the scripts folder, so the picture
# lands there rather than over data/screenshot.png, and checks it: a PNG the size of
# the committed screenshot. A layout that has left the README's picture behind fails
# here, with what to run.
#   cmake -D SOURCE_DIR=<source> -D BUILD_DIR=<build> -D PROGRAM=<rgbcut> -D SCRATCH=<folder>
#         -P check_screenshot.cmake

include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/data)
file(COPY ${SOURCE_DIR}/scripts DESTINATION ${SCRATCH})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env RGBCUT_BUILD_DIR=${BUILD_DIR} bash ${SCRATCH}/scripts/screenshot.sh ${PROGRAM}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
    fail("scripts/screenshot.sh failed:\n${output}")
endif()
png_size(${SCRATCH}/data/screenshot.png fresh)
png_size(${SOURCE_DIR}/data/screenshot.png committed)
if(NOT fresh STREQUAL committed)
    fail("the program now shows ${fresh} but data/screenshot.png is ${committed}: run scripts/screenshot.sh")
endif()
