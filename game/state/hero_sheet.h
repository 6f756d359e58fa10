// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class Screen;

// The numeric fields of the hero sheet, each held as decimal text in a label of the map screen.
enum class Field {
    zdravi,        // current health
    zdravi2,       // maximum health
    mana,          // current mana
    mana2,         // maximum mana
    utok,          // attack
    lalevel,       // level
    lazkusenosti,  // experience
    lazkusenosti0, // experience that must be exceeded for the next level (hidden)
    vitestvi,      // victories; 12 marks the hero's death (hidden)
    opasekzdravi,  // health potions on the belt
    opasekmana,    // mana potions on the belt
};

// The map's control that holds a field.
std::string_view controlName(Field f);

// The hero sheet: a view over the map screen's controls, which are its only copy. Every write is
// shown at once because it is the label's own text that changes.
class HeroSheet {
  public:
    explicit HeroSheet(Screen& hra) : hra_(hra) {}

    int get(Field f) const;
    void set(Field f, int value);
    void add(Field f, int delta) { set(f, get(f) + delta); }
    // The level threshold as the watcher reads it: a 16-bit signed whole number.
    std::int16_t threshold() const { return static_cast<std::int16_t>(get(Field::lazkusenosti0)); }

    const std::string& jmeno() const;
    void setJmeno(std::string name);

    // Whether the axe was found: the map's check box "Check1".
    bool hasAxe() const;
    void giveAxe();
    bool checksmrt() const;
    void setChecksmrt();

    // Equipment pictures: mec, mec2, mec3, stit, stit2, stit3.
    void showEquipment(std::string_view picture);
    bool equipmentShown(std::string_view picture) const;

  private:
    Screen& hra_;
};

} // namespace velmora
