// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/hero_sheet.h"

#include "screens/model/screen.h"

namespace velmora {

// Reaches the hero's values by the names of the map screen's controls. get and set translate a
// Field through controlName, while the name, the check boxes and the pictures are addressed
// directly. The switch has no default, so a compiler that warns about unhandled enumerators can
// point out a Field added without a name.
std::string_view controlName(Field f) {
    switch (f) {
    case Field::zdravi:
        return "zdravi";
    case Field::zdravi2:
        return "zdravi2";
    case Field::mana:
        return "mana";
    case Field::mana2:
        return "mana2";
    case Field::utok:
        return "utok";
    case Field::lalevel:
        return "lalevel";
    case Field::lazkusenosti:
        return "lazkusenosti";
    case Field::lazkusenosti0:
        return "lazkusenosti0";
    case Field::vitestvi:
        return "vitestvi";
    case Field::opasekzdravi:
        return "opasekzdravi";
    case Field::opasekmana:
        return "opasekmana";
    }
    return "";
}

int HeroSheet::get(Field f) const {
    return hra_.number(controlName(f));
}

// Stores the value as given, with no clamping; keeping health within its maximum is up to the
// caller.
void HeroSheet::set(Field f, int value) {
    hra_.setNumber(controlName(f), value);
}

const std::string& HeroSheet::jmeno() const {
    return hra_.text("jmeno");
}

void HeroSheet::setJmeno(std::string name) {
    // The parameter is already this method's own string, so it can be moved on.
    hra_.setText("jmeno", std::move(name));
}

bool HeroSheet::hasAxe() const {
    return hra_.checked("Check1");
}

void HeroSheet::giveAxe() {
    hra_.setChecked("Check1", true);
}

bool HeroSheet::checksmrt() const {
    return hra_.checked("Checksmrt");
}

// Like giveAxe, this only ever sets the box; the class has no call to clear it.
void HeroSheet::setChecksmrt() {
    hra_.setChecked("Checksmrt", true);
}

void HeroSheet::showEquipment(std::string_view picture) {
    hra_.setVisible(picture, true);
}

bool HeroSheet::equipmentShown(std::string_view picture) const {
    return hra_.isVisible(picture);
}

} // namespace velmora
