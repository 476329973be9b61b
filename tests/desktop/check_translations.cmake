# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Fails unless every translation source (TS_FILES) is current and complete: lupdate, run over
# the CODE and the texts the FORM_TEXTS tool lists from the descriptions (FORMS) into a copy,
# changes nothing, so no text is missing and none is left over; and no text waits for its
# translation. With RELAID set, the descriptions are laid out anew first (tabs, CR LF), as a
# developer's editor might: the translations must stay as they are.

include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../forms/relaid_descriptions.cmake)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
if(RELAID)
    relaid_descriptions(${SCRATCH}/relaid ${FORMS})
    list(TRANSFORM FORMS REPLACE ".*/" "${SCRATCH}/relaid/")
endif()
execute_process(COMMAND ${FORM_TEXTS} ${SCRATCH}/form_texts.cpp ${FORMS} RESULT_VARIABLE failed ERROR_VARIABLE error)
if(failed)
    fail("form_texts failed: ${error}")
endif()
set(copies "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${SCRATCH}/${name})
    list(APPEND copies ${SCRATCH}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${CODE} ${SCRATCH}/form_texts.cpp -ts ${copies}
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
