// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adventure/visit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::script {

// Stands in a line for the hero's name until the page is written; see withHeroName().
inline constexpr std::string_view kHeroName = "{jméno}";

// How a visited place was reached again: its marker, or the rim of its hotspot around it.
enum class Approach { Marker, Rim };

// Every page a place speaks. The forests and the cave answer a revisit with a notice, so they
// have no revisit page. Liščí nora answers with `revisitWithAxe` once the axe has been found;
// Medvědí doupě has a page of its own for its hotspot's rim.
struct PlacePages {
    std::string_view place{};
    Conversation first{};
    std::optional<Conversation> revisit{};
    std::optional<Conversation> rimRevisit{};
    std::optional<Conversation> revisitWithAxe{};
};

// The script, one entry per mogbul place.
const std::vector<PlacePages>& allPages();
// The entry of one place, by its name; an unknown name is a programming error.
const PlacePages& pagesOf(std::string_view place);

// The revisit page for the way the place was reached and the state of the axe flag. Null for a
// place that answers with a notice.
const Conversation* revisitPage(const PlacePages& pages, Approach approach, bool axeFound);

// The page as it is written: the hero's name put where the script asks for it, unchanged.
Conversation withHeroName(Conversation page, const std::string& name);

} // namespace velmora::script
