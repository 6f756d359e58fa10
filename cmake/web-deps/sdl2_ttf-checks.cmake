# SPDX-License-Identifier: GPL-3.0-or-later
# emscripten=3.1.6~dfsg-5 libsdl2-ttf=2.20.1+dfsg-2
# What emscripten's C library answered to sdl2_ttf's configure checks.
set(LIBC_IS_GLIBC "" CACHE INTERNAL "")
