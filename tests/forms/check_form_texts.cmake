# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# The texts the form_texts tool (FORM_TEXTS) lists for lupdate from DESCRIPTION are EXPECTED,
# from the description as it is and laid out anew with tabs and CR LF; and a description the
# reader cannot read stops it with the file and the line. SCRATCH is an empty folder.

include(${CMAKE_CURRENT_LIST_DIR}/relaid_descriptions.cmake)

file(REMOVE_RECURSE ${SCRATCH})
relaid_descriptions(${SCRATCH}/relaid ${DESCRIPTION})
get_filename_component(name ${DESCRIPTION} NAME)
foreach(layout IN ITEMS ${DESCRIPTION} ${SCRATCH}/relaid/${name})
    execute_process(COMMAND ${FORM_TEXTS} ${SCRATCH}/texts.cpp ${layout} RESULT_VARIABLE failed ERROR_VARIABLE error)
    if(failed)
        message(FATAL_ERROR "form_texts failed on ${layout}: ${error}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/texts.cpp ${EXPECTED} RESULT_VARIABLE differs)
    if(differs)
        file(READ ${SCRATCH}/texts.cpp texts)
        message(FATAL_ERROR "form_texts listed from ${layout}:\n${texts}")
    endif()
    file(REMOVE ${SCRATCH}/texts.cpp)
endforeach()

file(WRITE ${SCRATCH}/Broken.form "object Broken: TBrokenForm\n  Caption 'x'\nend\n")
execute_process(COMMAND ${FORM_TEXTS} ${SCRATCH}/texts.cpp ${SCRATCH}/Broken.form RESULT_VARIABLE failed ERROR_VARIABLE error)
if(NOT failed OR NOT error MATCHES "Broken.form:2: cannot read 'Caption 'x''" OR EXISTS ${SCRATCH}/texts.cpp)
    message(FATAL_ERROR "form_texts on an unreadable description: exit ${failed}, '${error}'")
endif()
