# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules and the Debian package (scripts/make-package drives it).
#
# A plain prefix gets bin/velmora and share/velmora/; the Debian package is configured with
# CMAKE_INSTALL_BINDIR=games and VELMORA_INSTALL_DATADIR=share/games/velmora. Both programs
# find their data from their own place, so neither layout bakes a path into a binary.

include(GNUInstallDirs)

set(VELMORA_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/velmora"
    CACHE STRING "Where the game's pictures, sounds and fonts go, below the prefix")
set(VELMORA_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/velmora"
    CACHE STRING "Where the licence texts and the changelog go, below the prefix")

# The font licence goes with the documents and the launcher icons to the icon theme, not among
# the data.
install(DIRECTORY assets/ DESTINATION ${VELMORA_INSTALL_DATADIR}
        PATTERN "*.md" EXCLUDE
        PATTERN "OFL.txt" EXCLUDE
        PATTERN "velmora-*.png" EXCLUDE)
install(FILES dist/velmora.desktop dist/glyfotest.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELMORA_RELEASE_DIR}/io.github.velmora.Velmora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The 48 px icon is the game's window icon; the larger ones are for launchers and software
# centres.
foreach(size 48 64 128 256 512)
    if(size EQUAL 48)
        set(icon assets/icon/velmora.png)
    else()
        set(icon assets/icon/velmora-${size}.png)
    endif()
    install(FILES ${icon} RENAME velmora.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and the changelog (filled in with the version by cmake/release.cmake) are
# installed compressed with gzip -9n (no name, no time stamp), as Debian wants them, so that two
# builds give the same bytes.
find_program(VELMORA_GZIP gzip REQUIRED)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(gzipped)
foreach(name velmora.6 Glyfotest.6 changelog)
    set(source ${VELMORA_RELEASE_DIR}/${name})
    set(target ${packaging_out}/${name}.gz)
    add_custom_command(OUTPUT ${target}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}
                       COMMAND ${VELMORA_GZIP} -9n -c ${source} > ${target}
                       DEPENDS ${source}
                       VERBATIM)
    list(APPEND gzipped ${target})
endforeach()
add_custom_target(velmora_gzipped_docs ALL DEPENDS ${gzipped})
install(FILES ${packaging_out}/velmora.6.gz ${packaging_out}/Glyfotest.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_out}/changelog.gz DESTINATION ${VELMORA_INSTALL_DOCDIR})

# The machine-readable copyright file carries the font licence's full text, taken from the
# one copy in assets/fonts/ (a blank line becomes " ." as the format asks).
file(STRINGS assets/fonts/OFL.txt ofl_lines)
set(VELMORA_OFL_TEXT "")
foreach(line IN LISTS ofl_lines)
    if(line STREQUAL "")
        string(APPEND VELMORA_OFL_TEXT " .\n")
    else()
        string(APPEND VELMORA_OFL_TEXT " ${line}\n")
    endif()
endforeach()
string(REGEX REPLACE "\n$" "" VELMORA_OFL_TEXT "${VELMORA_OFL_TEXT}")
configure_file(dist/copyright.in ${packaging_out}/copyright @ONLY)
install(FILES ${packaging_out}/copyright assets/fonts/OFL.txt
        DESTINATION ${VELMORA_INSTALL_DOCDIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${VELMORA_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small Czech fantasy role-playing adventure")
# Lines of the long description stay below 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Create a hero, read the story and free the eleven places of the world map"
    "from the mogbuls in turn-based fights. Played entirely with the mouse, in"
    "Czech."
    ""
    "The package also holds Glyfotest, which shows whether the game's typeface"
    "Lincoln is installed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_VELMORA_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/strip-binaries.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMORA_HOMEPAGE_URL}")
# Runtime dependencies come from the binaries themselves, and SDL_mixer, which the game loads
# only when it opens the sound device.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6.0)")
# The makers' address is opened with xdg-open; without it that one link does nothing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
