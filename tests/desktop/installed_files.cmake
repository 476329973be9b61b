# What an install puts in place, relative to its root, sorted: shared by the checks of
# `cmake --install` and of the Debian package. Needs APP_ID.

include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

set(expected
    usr/bin/rgbcut
    usr/share/applications/${APP_ID}.desktop
    usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/metainfo/${APP_ID}.metainfo.xml)
list(SORT expected)
