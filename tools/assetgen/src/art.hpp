// The parts of the generator, one per group of the catalogue.
#pragma once

#include "canvas.hpp"
#include "image_io.hpp"

#include <filesystem>

namespace assetgen {

struct Job {
    const Fonts& fonts;
    Output& out;
};

void make_map(Job& job);      // Hra: world map, markers, home town
void make_fight(Job& job);    // boj: scene, poses, spell pictures
void make_people(Job& job);   // info portraits, Menu class portraits
void make_items(Job& job);    // equipment, potions, bonus items
void make_screens(Job& job);  // backgrounds, cards, journey, credits, font samples
void make_pointers(Job& job); // pointers and the window icon
void make_sounds(Job& job);   // sound/*.dat
// Screens put together from the pictures with sample texts, for looking at readability.
void make_previews(Job& job, const std::filesystem::path& dir);

} // namespace assetgen
