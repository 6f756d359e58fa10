// SPDX-License-Identifier: GPL-3.0-or-later
// The world map's twelve places: where each is drawn and where its marker picture is cut. It needs
// nothing but the standard library, so the game's tests can hold it against the map screen's own
// places (tests/asset_layout_test.cpp).
#pragma once

#include "jpeg_mode.h"

#include <array>

namespace assetgen::map {

constexpr int kMapW = 757;
constexpr int kMapH = 670;

enum class Place { Castle, Fortress, School, Forest, Cave, Town };

struct Area {
    int x, y, w, h;
};

struct Site {
    const char* marker; // file name of the marker picture
    Place kind;
    Area click;   // click area on the map
    Area picture; // marker picture on the map
    Jpeg format;
};

// Click areas and markers of the twelve places, in map pixels.
inline constexpr std::array<Site, 12> kSites{{
    {.marker = "picles",
     .kind = Place::Forest,
     .click = {228, 148, 69, 53},
     .picture = {230, 150, 65, 46},
     .format = Jpeg::Progressive},
    {.marker = "picjeskine",
     .kind = Place::Cave,
     .click = {671, 260, 53, 57},
     .picture = {680, 267, 43, 44},
     .format = Jpeg::Progressive},
    {.marker = "picles2",
     .kind = Place::Forest,
     .click = {688, 108, 65, 57},
     .picture = {691, 110, 59, 54},
     .format = Jpeg::Progressive},
    {.marker = "pichrad5",
     .kind = Place::Castle,
     .click = {352, 212, 89, 69},
     .picture = {354, 215, 82, 61},
     .format = Jpeg::Progressive},
    {.marker = "pichrad3",
     .kind = Place::Castle,
     .click = {564, 396, 89, 69},
     .picture = {569, 402, 82, 59},
     .format = Jpeg::Progressive},
    {.marker = "pichrad8",
     .kind = Place::Fortress,
     .click = {16, 0, 93, 53},
     .picture = {17, 1, 88, 50},
     .format = Jpeg::Progressive},
    {.marker = "pichrad2",
     .kind = Place::Fortress,
     .click = {308, 480, 73, 77},
     .picture = {313, 485, 65, 69},
     .format = Jpeg::Progressive},
    {.marker = "pichrad1",
     .kind = Place::Castle,
     .click = {44, 564, 81, 65},
     .picture = {48, 566, 73, 58},
     .format = Jpeg::Progressive},
    {.marker = "pichrad7",
     .kind = Place::Fortress,
     .click = {85, 208, 93, 61},
     .picture = {87, 209, 89, 58},
     .format = Jpeg::Progressive},
    {.marker = "pichrad6",
     .kind = Place::School,
     .click = {556, 20, 73, 57},
     .picture = {557, 25, 71, 50},
     .format = Jpeg::Baseline},
    {.marker = "pichrad4",
     .kind = Place::Castle,
     .click = {176, 364, 85, 61},
     .picture = {178, 367, 71, 56},
     .format = Jpeg::Progressive},
    {.marker = "picvesnice",
     .kind = Place::Town,
     .click = {597, 580, 81, 58},
     .picture = {603, 585, 67, 50},
     .format = Jpeg::Progressive},
}};

} // namespace assetgen::map
