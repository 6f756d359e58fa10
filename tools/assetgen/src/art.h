// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the generator, one per group of the catalogue.
#pragma once

#include "canvas.h"
#include "image_io.h"

#include <filesystem>

namespace assetgen {

struct Job {
    const Fonts& fonts;
    Output& out;
};

void makeMap(Job& job);      // Hra: world map, markers, home town
void makeFight(Job& job);    // boj: scene, poses, spell pictures
void makePeople(Job& job);   // info portraits, Menu class portraits
void makeSpeakers(Job& job); // info portraits (called by makePeople)
void makeItems(Job& job);    // equipment, potions, bonus items
void makeScreens(Job& job);  // backgrounds, cards, journey, credits, font samples
void makePointers(Job& job); // pointers and the window icon
void makeSounds(Job& job);   // sound/*.dat
// Screens put together from the pictures with sample texts, for looking at readability.
void makePreviews(Job& job, const std::filesystem::path& dir);

} // namespace assetgen
