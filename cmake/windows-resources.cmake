# SPDX-License-Identifier: GPL-3.0-or-later
# The resources of every Windows program of the release: the shield emblem as an icon at 16, 24,
# 32, 48, 64 and 256 px, a version resource (product, version, description, copyright) and a
# manifest that declares the program aware of each monitor's scale.
#
#   velmora_windows_resources(TARGET NAME <file name without .exe> DESCRIPTION <text>
#                             [DEPENDENCIES <manifest XML of the assemblies it needs>])
include_guard(GLOBAL)

# The icon is put together from the generator's PNGs, each drawn at its size: the small ones as
# bitmaps with alpha, 256 px as PNG, as Windows Vista and later read it.
find_program(VELMORA_ICOTOOL icotool REQUIRED)
set(VELMORA_WINDOWS_ICON ${CMAKE_BINARY_DIR}/windows/velmora.ico)
set(icon_dir ${PROJECT_SOURCE_DIR}/assets/icon)
set(icon_sources ${icon_dir}/velmora-16.png ${icon_dir}/velmora-24.png
    ${icon_dir}/velmora-32.png ${icon_dir}/velmora.png ${icon_dir}/velmora-64.png)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${icon_sources} ${icon_dir}/velmora-256.png)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/windows)
execute_process(COMMAND ${VELMORA_ICOTOOL} --create --output=${VELMORA_WINDOWS_ICON}
                        ${icon_sources} --raw=${icon_dir}/velmora-256.png
                RESULT_VARIABLE icotool_status)
if(NOT icotool_status EQUAL 0)
    message(FATAL_ERROR "icotool could not make ${VELMORA_WINDOWS_ICON}")
endif()

# What the installer says about the release.
configure_file(${PROJECT_SOURCE_DIR}/dist/windows/release.nsh.in
               ${CMAKE_BINARY_DIR}/windows/release.nsh @ONLY)

function(velmora_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;DESCRIPTION;DEPENDENCIES" "")
    set(VELMORA_RC_NAME ${arg_NAME})
    set(VELMORA_RC_DESCRIPTION ${arg_DESCRIPTION})
    set(VELMORA_RC_DEPENDENCIES "${arg_DEPENDENCIES}")
    set(VELMORA_RC_ICON ${CMAKE_BINARY_DIR}/windows/velmora.ico)
    set(VELMORA_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/dist/windows/program.manifest.in ${VELMORA_RC_MANIFEST}
                   @ONLY)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/dist/windows/program.rc.in ${rc} @ONLY)
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${VELMORA_RC_MANIFEST}
                 ${VELMORA_RC_ICON})
    target_sources(${target} PRIVATE ${rc})
endfunction()
