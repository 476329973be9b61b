# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Installs the build into a fresh DESTDIR and checks what lands there: exactly the
# program, its desktop entry, its icons and its metainfo, named by the application id
# and agreeing with one another, and its manual page; not the Debian package's own
# copyright and changelog.
#   cmake -D BUILD_DIR=<build> -D ROOT=<empty folder> -D APP_ID=<id> -D VERSION=<version>
#         -D APPSTREAMCLI=<appstreamcli> -P check_install.cmake

include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

file(REMOVE_RECURSE ${ROOT})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
    fail("cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE installed RELATIVE ${ROOT} ${ROOT}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    fail("installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

set(usr ${ROOT}/usr)
execute_process(COMMAND test -x ${usr}/bin/rgbcut RESULT_VARIABLE result)
if(result)
    fail("usr/bin/rgbcut is not executable")
endif()

png_size(${usr}/share/icons/hicolor/48x48/apps/${APP_ID}.png icon_size)
if(NOT icon_size STREQUAL "48x48")
    fail("the 48x48 icon is ${icon_size}")
endif()

file(STRINGS ${usr}/share/applications/${APP_ID}.desktop icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${APP_ID}")
    fail("the desktop entry names the icon '${icon}'")
endif()

file(READ ${usr}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
string(FIND "${metainfo}" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>" launchable)
if(launchable EQUAL -1)
    fail("the metainfo does not launch ${APP_ID}.desktop")
endif()
string(REGEX MATCH "<release version=\"([^\"]*)\"" newest "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    fail("the metainfo's newest release is '${CMAKE_MATCH_1}', the project's version ${VERSION}")
endif()

# The manual page, compressed, of this version.
gunzipped(${usr}/share/man/man1/rgbcut.1.gz page)
if(NOT page MATCHES "\n\\.TH RGBCUT 1 [^\n]* \"rgbcut ${VERSION}\"")
    fail("the manual page's title line does not name rgbcut ${VERSION}")
endif()

# The metainfo checked where it lies, against the desktop entry beside it.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${ROOT} RESULT_VARIABLE result)
if(result)
    fail("appstreamcli validate-tree found faults in the installed tree")
endif()
