# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/build-windows-deps and scripts/build-web-deps: what the game takes of SDL2,
# FreeType, SDL2_image, SDL2_ttf and SDL2_mixer, the same on every platform. Each recipe adds
# only what its platform needs besides: shared or static, threads, FreeType's zlib.
# shellcheck disable=SC2034  # the arrays are the recipes'

sdl2_options=(-DSDL_TEST=OFF -DSDL_TESTS=OFF)

# FreeType draws TrueType faces only: no bzip2, PNG, HarfBuzz or Brotli.
freetype_options=(-DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON
    -DFT_DISABLE_BROTLI=ON)

# Pictures through SDL2_image's own decoders: stb for JPEG and PNG, its own code for GIF, ICO/CUR.
sdl2_image_options=(-DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_GIF=ON)

# Text through the FreeType above, without HarfBuzz.
sdl2_ttf_options=(-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
    -DSDL2TTF_FREETYPE=ON)

# Sound: WAVE only, read by SDL2_mixer itself.
sdl2_mixer_options=(-DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF)
