// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The front end's answers to two libraries SDL loads at run time and that would otherwise talk
// on the terminal or dump their state: both are reached through the loaded library itself, so
// the game links neither.

namespace velmora::sdl {

// ALSA's own error printer writes several lines for a machine without a sound card before SDL
// reports the failure; the game's one "no sound" line says it. Call before the audio opens.
void silenceAlsaErrors();

// A lost connection to the X server (the window killed from outside, the server gone) ends the
// game with one line and status 1 instead of Xlib's error dump. Call once the video is up.
void endQuietlyWhenDisplayIsLost();

} // namespace velmora::sdl
