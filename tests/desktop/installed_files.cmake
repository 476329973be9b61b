# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# What an install puts in place, relative to its root, sorted, and what the Debian package
# holds besides: its copyright and changelog. Shared by the checks of `cmake --install`
# and of the package. Needs APP_ID.

include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

set(expected
    usr/bin/rgbcut
    usr/share/applications/${APP_ID}.desktop
    usr/share/bash-completion/completions/rgbcut
    usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/man/man1/rgbcut.1.gz
    usr/share/metainfo/${APP_ID}.metainfo.xml)
list(SORT expected)
set(expected_in_package ${expected} usr/share/doc/rgbcut/changelog.gz usr/share/doc/rgbcut/copyright)
list(SORT expected_in_package)
