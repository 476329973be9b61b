# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# relaid_descriptions(<folder> <description>...): writes each description into the folder,
# under its own name, laid out another way the form reader takes: indented with tabs, tabs
# around ':' and '=', a line of blanks after each object's first line, and lines ending in
# CR LF. Whatever reads descriptions must make the same of both.
function(relaid_descriptions folder)
    file(MAKE_DIRECTORY ${folder})
    foreach(description IN LISTS ARGN)
        file(READ ${description} text)
        set(text "\n${text}")
        while(text MATCHES "\n\t*  ")
            string(REGEX REPLACE "(\n\t*)  " "\\1\t" text "${text}")
        endwhile()
        string(REGEX REPLACE "(\n\t*object) ([A-Za-z0-9_]+): ([A-Za-z0-9_]+)" "\\1\t\\2\t:\t\\3\n \t" text "${text}")
        string(REGEX REPLACE "(\n\t*[A-Za-z0-9_.]+) = " "\\1\t=\t" text "${text}")
        string(REPLACE "\n" "\r\n" text "${text}")
        string(SUBSTRING "${text}" 2 -1 text)
        if(NOT text MATCHES "\t=\t")
            message(FATAL_ERROR "${description} was not laid out anew: not indented by two spaces?")
        endif()
        get_filename_component(name ${description} NAME)
        file(WRITE ${folder}/${name} "${text}")
    endforeach()
endfunction()
