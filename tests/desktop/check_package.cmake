# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Makes the Debian package with cpack from the build folder and checks it: exactly the
# installed files and the package's own copyright and changelog, the maintainer configured
# and signing the changelog, Qt's translations recommended, and dependencies that
# dpkg-shlibdeps read off the program's libraries.
#   cmake -D BUILD_DIR=<build> -D OUT=<empty folder> -D APP_ID=<id> -D VERSION=<version>
#         -D MAINTAINER=<name and address> -D CPACK=<cpack> -D DPKG_DEB=<dpkg-deb> -P check_package.cmake

include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT}
    WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
    fail("cpack -G DEB failed:\n${output}")
endif()
file(GLOB packages ${OUT}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    fail("cpack made ${count} packages: ${packages}")
endif()

function(field name variable)
    execute_process(COMMAND ${DPKG_DEB} --field ${packages} ${name}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

field(Package package)
field(Version version)
if(NOT package STREQUAL "rgbcut" OR NOT version STREQUAL VERSION)
    fail("the package is '${package}' version '${version}', not rgbcut ${VERSION}")
endif()
field(Maintainer maintainer)
if(NOT maintainer STREQUAL MAINTAINER)
    fail("the package's Maintainer is '${maintainer}', not '${MAINTAINER}'")
endif()
field(Recommends recommends)
if(NOT recommends STREQUAL "qt6-translations-l10n")
    fail("Recommends is '${recommends}', not Qt's translations")
endif()
field(Depends depends)
foreach(library libc6 libqt6core6 libqt6gui6 libqt6widgets6)
    if(NOT depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
        fail("Depends, '${depends}', does not name ${library} with a version")
    endif()
endforeach()

# Files only, not folders: the last word of each line that does not start with 'd'.
execute_process(COMMAND ${DPKG_DEB} --contents ${packages}
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\n-[^\n]* \\./([^\n ]+)" lines "\n${listing}")
set(files)
foreach(line IN LISTS lines)
    string(REGEX REPLACE ".* \\./" "" file "${line}")
    list(APPEND files ${file})
endforeach()
list(SORT files)
if(NOT files STREQUAL expected_in_package)
    fail("the package holds:\n  ${files}\nexpected:\n  ${expected_in_package}")
endif()

# The changelog, compressed, of this version and signed by the package's maintainer.
execute_process(COMMAND ${DPKG_DEB} --extract ${packages} ${OUT}/root COMMAND_ERROR_IS_FATAL ANY)
gunzipped(${OUT}/root/usr/share/doc/rgbcut/changelog.gz changelog)
if(NOT changelog MATCHES "^rgbcut \\(${VERSION}\\) ")
    fail("the changelog's newest entry is not for ${VERSION}:\n${changelog}")
endif()
string(FIND "${changelog}" "\n -- ${MAINTAINER}  " signature)
if(signature EQUAL -1)
    fail("the changelog is not signed by ${MAINTAINER}:\n${changelog}")
endif()
