# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Fails when a unit of the layer includes one that does not stand below it in ORDER
# (levels separated by ';', units of one level by '|'), or when a unit is missing from it.

file(GLOB headers RELATIVE ${FORMS_DIR} ${FORMS_DIR}/*.h)
list(TRANSFORM headers REPLACE "\\.h$" "")

set(below "")
foreach(level IN LISTS ORDER)
    string(REPLACE "|" ";" units "${level}")
    foreach(unit IN LISTS units)
        list(REMOVE_ITEM headers ${unit})
        foreach(file ${FORMS_DIR}/${unit}.h ${FORMS_DIR}/${unit}.cpp)
            if(NOT EXISTS ${file})
                continue()
            endif()
            # Units only: a file that moc generates for a unit is no unit of its own.
            file(STRINGS ${file} includes REGEX "^#include \"[^\"]*\\.h\"")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^#include \"(.*)\\.h\".*" "\\1" included "${line}")
                if(NOT included STREQUAL unit AND NOT included IN_LIST below)
                    message(FATAL_ERROR "${file} includes ${included}.h, which does not stand below ${unit}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    list(APPEND below ${units})
endforeach()

if(headers)
    message(FATAL_ERROR "units not in the order: ${headers}")
endif()
