# What the desktop checks share: failing with a message, and reading a PNG's size.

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
