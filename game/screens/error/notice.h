// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace velmora {

class Game;

// The one way the game tells the player something: show the notice screen (a closed one comes up
// with its default title and an empty text, an open one keeps its title), then set the title when
// the notice has one of its own, then the text.
void raiseNotice(Game& game, const std::string& text,
                 const std::optional<std::string>& title = std::nullopt);

// The notices of the game, letter for letter.
namespace notices {
inline constexpr const char* kMissingNameOrItem =
    "Ó pane můj, zřejmě jsi omylem zapomněl zadat své ctihodné jméno nebo vybrat svou zbroj. "
    "Prosím pane nezlobte se na mne, já jsem pouze váš sluha.";
inline constexpr const char* kForest = "Můj pane les už jste prohledal nemá cenu se vracet.";
inline constexpr const char* kCave = "Můj pane vše už jste prohledal nemá cenu se vracet.";
inline constexpr const char* kHomeTitle = "Ne, domů ještě nepůjdu";
inline constexpr const char* kHomeText = "Domů se vrátím teprve až zabiji všechny mogbuly.";
inline constexpr const char* kVictory =
    "Ó pane můj, vaše odvaha bude navěky zapsána do našich kronik, opět jste porazil temnotu.";
inline constexpr const char* kDeathTitle = "Zemřel jste pane";
inline constexpr const char* kDeathText =
    "Ubohý pane můj, temnota a nenávist pohltila vaši duši. Už nikdy více mrtvých nepřátel, "
    "sbohem pane.";
inline constexpr const char* kLowMana =
    "Ó pane můj, málo many své máte. Prosím pane nezlobte se na mne, já jsem pouze váš sluha a "
    "nechtěl jsem vás urazit.";
inline constexpr const char* kDefaultTitle = "Ó pane, poslechněte si oznámení.";
} // namespace notices

} // namespace velmora
