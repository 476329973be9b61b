# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Writes the texts of form descriptions (FORMS, a list) to OUTPUT as C++ that lupdate reads:
# one QT_TRANSLATE_NOOP a text, in the context of the form's class, which is where the form
# reader looks each one up. The file is only read by lupdate, never compiled.
#
# A text is a Caption or a Hint (the properties the reader translates). A caption in a symbol
# font is a glyph code, not words, and is left out.

# Stand for a semicolon and brackets meanwhile: CMake splits its lists at semicolons outside
# brackets.
string(ASCII 29 semicolon)
string(ASCII 30 left_bracket)
string(ASCII 31 right_bracket)

# The description's lines as a list.
function(read_lines file variable)
    file(READ ${file} text ENCODING UTF-8)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "[" "${left_bracket}" text "${text}")
    string(REPLACE "]" "${right_bracket}" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# A description's quoted string, doubled quotes undone, as a C++ string literal's contents.
function(cpp_string quoted variable)
    string(REGEX REPLACE "^'(.*)'$" "\\1" text "${quoted}")
    string(REPLACE "''" "'" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "${semicolon}" ";" text "${text}")
    string(REPLACE "${left_bracket}" "[" text "${text}")
    string(REPLACE "${right_bracket}" "]" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# Walks the description's objects: calls back with each line, trimmed, and the name of the
# object it stands in (OBJECT); the root's class goes to CONTEXT.
macro(walk_objects lines callback)
    set(objects "")
    set(CONTEXT "")
    foreach(line IN LISTS ${lines})
        string(STRIP "${line}" line)
        if(line MATCHES "^object +([A-Za-z0-9_]+) *: *([A-Za-z0-9_]+)$")
            if(CONTEXT STREQUAL "")
                set(CONTEXT ${CMAKE_MATCH_2})
            endif()
            list(APPEND objects ${CMAKE_MATCH_1})
        elseif(line STREQUAL "end")
            list(POP_BACK objects)
        elseif(objects)
            list(GET objects -1 OBJECT)
            cmake_language(CALL ${callback} "${line}")
        endif()
    endforeach()
endmacro()

function(note_symbol_font line)
    if(line MATCHES "^Font.Charset *= *SYMBOL_CHARSET$")
        set(symbol_objects ${symbol_objects} ${OBJECT} PARENT_SCOPE)
    endif()
endfunction()

function(note_text line)
    if(NOT line MATCHES "^(Caption|Hint) *= *('.*')$")
        return()
    endif()
    set(property ${CMAKE_MATCH_1})
    if(NOT (property STREQUAL "Caption" AND OBJECT IN_LIST symbol_objects))
        cpp_string("${CMAKE_MATCH_2}" text)
        string(APPEND entries "    //: ${name}: ${OBJECT}.${property}\n")
        string(APPEND entries "    QT_TRANSLATE_NOOP(\"${CONTEXT}\", \"${text}\"),\n")
        set(entries "${entries}" PARENT_SCOPE)
    endif()
endfunction()

set(entries "")
foreach(form IN LISTS FORMS)
    get_filename_component(name ${form} NAME)
    read_lines(${form} lines)
    set(symbol_objects "")
    walk_objects(lines note_symbol_font)
    walk_objects(lines note_text)
endforeach()

# The generated file carries a licence header like every file; REUSE is not to take it
# for this file's own.
# REUSE-IgnoreStart
set(content "// SPDX-FileCopyrightText: rgbcut authors\n// SPDX-License-Identifier: MIT\n// Generated from the form descriptions for lupdate; not compiled.\nconst char* const formTexts[] = {\n${entries}};\n")
# REUSE-IgnoreEnd
# Written only when it changes, so that what reads it is not redone for nothing.
set(old "")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL content)
    file(WRITE ${OUTPUT} "${content}")
endif()
