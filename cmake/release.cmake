# SPDX-License-Identifier: GPL-3.0-or-later
# What a release says about itself, kept in one place. The version is the project's own
# (project() in the top CMakeLists.txt); who makes it and under which licence is set here; the
# release date and notes are the newest entry of dist/changelog.in. The package, the manual
# pages, the AppStream data, the Windows version resources, the archives' and the installer's
# names, the web page and the credits all take them from here.

set(VELMORA_MAINTAINER "Velmora developers <velmora@velmora.example>")
set(VELMORA_PUBLISHER "Velmora developers")
# The makers' address: the credits show it as it stands (a bare host name reads best there) and
# open it; the package, AppStream, the installer and the copyright file carry it as a URL.
set(VELMORA_HOMEPAGE "velmora.github.io" CACHE STRING
    "The makers' web address, as the credits show it (https:// goes in front of a bare host)")
if(VELMORA_HOMEPAGE MATCHES "^[a-z]+://")
    set(VELMORA_HOMEPAGE_URL "${VELMORA_HOMEPAGE}")
else()
    set(VELMORA_HOMEPAGE_URL "https://${VELMORA_HOMEPAGE}")
endif()
set(VELMORA_COPYRIGHT "Copyright 2026 Velmora developers")
set(VELMORA_LICENSE "GPL-3.0-or-later")

# The release date: the newest changelog entry's trailer,
# " -- Velmora developers <...>  Mon, 14 Dec 2026 12:00:00 +0000".
set(VELMORA_CHANGELOG ${PROJECT_SOURCE_DIR}/dist/changelog.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELMORA_CHANGELOG})
file(STRINGS ${VELMORA_CHANGELOG} trailers REGEX "^ -- ")
list(GET trailers 0 newest)
if(NOT newest MATCHES "  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "dist/changelog.in: no date in the newest entry's trailer: ${newest}")
endif()
set(day ${CMAKE_MATCH_1})
set(month_abbr ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_names January February March April May June July August September October November
    December)
list(FIND months ${month_abbr} month_index)
if(month_index LESS 0)
    message(FATAL_ERROR "dist/changelog.in: no month called ${month_abbr}")
endif()
math(EXPR month "${month_index} + 1" OUTPUT_FORMAT DECIMAL)
list(GET month_names ${month_index} month_name)
if(month LESS 10)
    set(month 0${month})
endif()
if(day LESS 10)
    set(day 0${day})
endif()
set(VELMORA_RELEASE_DATE ${year}-${month}-${day})
set(VELMORA_RELEASE_MONTH "${month_name} ${year}")

# The files that carry the version, filled in once for every kind of build.
set(VELMORA_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
configure_file(dist/changelog.in ${VELMORA_RELEASE_DIR}/changelog @ONLY)
configure_file(dist/velmora.6.in ${VELMORA_RELEASE_DIR}/velmora.6 @ONLY)
configure_file(dist/Glyfotest.6.in ${VELMORA_RELEASE_DIR}/Glyfotest.6 @ONLY)
configure_file(dist/io.github.velmora.Velmora.metainfo.xml.in
               ${VELMORA_RELEASE_DIR}/io.github.velmora.Velmora.metainfo.xml @ONLY)
# Windows readers open the read-me in Notepad, which wants CR LF.
configure_file(dist/windows/README.txt.in ${VELMORA_RELEASE_DIR}/README.txt @ONLY
               NEWLINE_STYLE CRLF)
