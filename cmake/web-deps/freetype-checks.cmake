# SPDX-License-Identifier: GPL-3.0-or-later
# emscripten=3.1.6~dfsg-5 freetype=2.12.1+dfsg-5+deb12u4
# What emscripten's C library answered to freetype's configure checks.
set(HAVE_FCNTL_H "1" CACHE INTERNAL "")
set(HAVE_UNISTD_H "1" CACHE INTERNAL "")
