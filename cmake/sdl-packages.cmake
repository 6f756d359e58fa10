# SPDX-License-Identifier: GPL-3.0-or-later
# SDL2 and its libraries for a platform whose libraries we build ourselves
# (scripts/build-windows-deps, scripts/build-web-deps), found through their CMake packages: pass
# the prefix in CMAKE_FIND_ROOT_PATH.
find_package(SDL2 CONFIG REQUIRED)
# SDL2_image decodes JPEG and PNG with its bundled stb there, yet its package file still asks for
# libjpeg and libpng; empty stand-ins answer for them.
foreach(stand_in JPEG::JPEG PNG::PNG)
    if(NOT TARGET ${stand_in})
        add_library(${stand_in} INTERFACE IMPORTED)
    endif()
endforeach()
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
