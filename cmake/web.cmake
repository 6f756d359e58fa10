# SPDX-License-Identifier: GPL-3.0-or-later
# The SDL front end in the browser: SDL2 and its libraries built by scripts/build-web-deps with
# emscripten.

# A static SDL2_ttf asks for FreeType's target before its own.
find_package(Freetype REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/sdl-packages.cmake)
# The picture checks inflate a PNG's image data themselves, before SDL2_image.
find_package(ZLIB REQUIRED)

add_library(velmora_web_libraries INTERFACE)
target_link_libraries(velmora_web_libraries INTERFACE
    SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
    SDL2_mixer::SDL2_mixer-static ZLIB::ZLIB)

set(VELMORA_SDL_LIBRARIES velmora_web_libraries)
set(VELMORA_SDL_HOST_SOURCES
    app_loop_web.cpp
    system/font_finder_files.cpp
    system/fullscreen_web.cpp
    system/host_web.cpp
    system/mixer_library_linked.cpp
    system/opener_web.cpp
    system/quiet_libraries_none.cpp
    system/window_opening_web.cpp)

# The program as the page loads it: velmora.js, velmora.wasm and velmora.data (what the first
# screen reads: its picture and the faces, unpacked under /velmora before main starts), and
# velmora-rest.data with its listing velmora-rest.json (everything else, which the page unpacks
# beside it as it arrives; the game holds the player's input until then). The page is our own
# (dist/web).
set(VELMORA_WEB_FIRST_FOLDERS fonts start error)

function(velmora_web_program target)
    set(data ${PROJECT_SOURCE_DIR}/assets)
    set(dejavu /usr/share/fonts/truetype/dejavu)
    set(first)
    foreach(folder IN LISTS VELMORA_WEB_FIRST_FOLDERS)
        list(APPEND first "SHELL:--preload-file ${data}/${folder}@/velmora/${folder}")
    endforeach()
    # SHELL: keeps each option with its value (CMake folds repeated options into one).
    target_link_options(${target} PRIVATE
        -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
        -sEXPORTED_FUNCTIONS=_main,_velmora_web_text,_velmora_web_key,_velmora_web_data_ready
        -sEXPORTED_RUNTIME_METHODS=ccall
        # SDL's renderer draws with WebGL 1 itself, no extension: enabling every one the browser
        # offers would only delay the first frame
        -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
        # what SDL's own JavaScript calls in emscripten's library (names with a $, kept in a file
        # away from the shell)
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web-library-functions.json
        ${first} "SHELL:--exclude-file '*.md'"
        # the dialog face where the system has none to offer, as on Windows
        "SHELL:--preload-file ${dejavu}/DejaVuSansCondensed.ttf@/velmora/fonts/DejaVuSansCondensed.ttf"
        "SHELL:--preload-file ${dejavu}/DejaVuSansCondensed-Bold.ttf@/velmora/fonts/DejaVuSansCondensed-Bold.ttf")
    # Relinked when the data changes.
    file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${data}/*)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${data_files})
    set_target_properties(${target} PROPERTIES SUFFIX .js)

    # The rest: no icon (the page serves its own, and a page's window takes none), no Glyfotest.
    set(rest ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/velmora-rest)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    add_custom_command(OUTPUT ${rest}.data ${rest}.json
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/web-pack-rest.py ${data} ${rest}
                ${VELMORA_WEB_FIRST_FOLDERS} icon Glyfotest
        DEPENDS ${data_files} ${PROJECT_SOURCE_DIR}/cmake/web-pack-rest.py
        COMMENT "Packing the data the first screen does not read")
    add_custom_target(${target}-rest ALL DEPENDS ${rest}.data ${rest}.json)
    add_dependencies(${target} ${target}-rest)
endfunction()
