# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Fails unless every translation source (TS_FILES) is current and complete: lupdate, run over
# the SOURCES (the code and the texts of the form descriptions) into a copy, changes nothing,
# so no text is missing and none is left over; and no text waits for its translation.

include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(copies "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${SCRATCH}/${name})
    list(APPEND copies ${SCRATCH}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${copies}
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    fail("lupdate failed: ${output}")
endif()

set(problems "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} original)
    file(READ ${SCRATCH}/${name} updated)
    if(NOT original STREQUAL updated)
        string(APPEND problems "\n  ${name} is not current: a text was added, changed or removed "
                               "(cmake --build <build tree> --target update_translations)")
    endif()
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation type=\"unfinished\""
           unfinished "${original}")
    foreach(message IN LISTS unfinished)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${message}")
        string(APPEND problems "\n  ${name}: '${source}' is not translated")
    endforeach()
endforeach()
if(problems)
    fail("translations:${problems}")
endif()
