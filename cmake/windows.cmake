# SPDX-License-Identifier: GPL-3.0-or-later
# The SDL front end on Windows: SDL2 and its libraries cross-built by scripts/build-windows-deps.
include(${CMAKE_CURRENT_LIST_DIR}/sdl-packages.cmake)

# zlib, linked in statically: the picture checks inflate a PNG's image data before SDL2_image.
find_library(VELMORA_ZLIB NAMES zlibstatic REQUIRED)
find_path(VELMORA_ZLIB_INCLUDE zlib.h REQUIRED)

add_library(velmora_windows_libraries INTERFACE)
target_link_libraries(velmora_windows_libraries INTERFACE
    SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer ${VELMORA_ZLIB}
    shell32)
target_include_directories(velmora_windows_libraries SYSTEM INTERFACE ${VELMORA_ZLIB_INCLUDE})
# Our main() is the program's entry: no SDL2main, no WinMain rewrite.
target_compile_definitions(velmora_windows_libraries INTERFACE SDL_MAIN_HANDLED
    WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE)

set(VELMORA_SDL_LIBRARIES velmora_windows_libraries)
set(VELMORA_SDL_HOST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../game/platform/sdl/app_loop_desktop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../game/platform/sdl/system/font_finder_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../game/platform/sdl/system/fullscreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../game/platform/sdl/system/host_windows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../game/platform/sdl/system/mixer_library_linked.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../game/platform/sdl/system/opener_windows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../game/platform/sdl/system/quiet_libraries_none.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../game/platform/sdl/system/window_opening.cpp)

include(${CMAKE_CURRENT_LIST_DIR}/windows-resources.cmake)

# The game: a windowed program (no console) with the release's icon, version and manifest.
function(velmora_windows_program target)
    velmora_windows_resources(${target} NAME velmora
                              DESCRIPTION "Velmora, a Czech fantasy role-playing adventure")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
