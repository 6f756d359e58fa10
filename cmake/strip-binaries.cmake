# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files: strips the programs as Debian's own tools do, including
# the compiler's .comment and .note sections that a plain strip leaves behind.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_VELMORA_STRIP} --remove-section=.comment
                            --remove-section=.note ${program}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip failed on ${program}")
    endif()
endforeach()
