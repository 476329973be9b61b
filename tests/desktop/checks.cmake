# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# What the desktop checks share: failing with a message, reading a PNG's size, and
# reading a compressed file.

function(fail message)
    message(FATAL_ERROR "${message}")
endfunction()

# Width and height from a PNG's header, as "<width>x<height>".
function(png_size file variable)
    file(READ ${file} header LIMIT 24 HEX)
    if(NOT header MATCHES "^89504e470d0a1a0a")
        fail("${file} is not a PNG")
    endif()
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${variable} "${width}x${height}" PARENT_SCOPE)
endfunction()

# The text of a gzip-compressed file; fails if it is not one.
function(gunzipped file variable)
    find_program(GZIP gzip REQUIRED)
    execute_process(COMMAND ${GZIP} --decompress --stdout ${file}
        OUTPUT_VARIABLE text RESULT_VARIABLE result ERROR_VARIABLE error)
    if(result)
        fail("${file} is not gzip-compressed: ${error}")
    endif()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
