// SPDX-License-Identifier: GPL-3.0-or-later
// Shadow-theatre figures posed from a simple side-view skeleton.
#pragma once

#include <cairo.h>

namespace assetgen {

struct Pt {
    double x = 0;
    double y = 0;
};

// Joints in figure units: feet on y = 0, a standing figure about 100 tall, facing +x.
struct Pose {
    Pt head;
    Pt neck;
    Pt pelvis;
    Pt nearElbow, nearHand; // weapon arm, nearest to the viewer
    Pt farElbow, farHand;   // shield or free arm
    Pt nearKnee, nearFoot;
    Pt farKnee, farFoot;
    double weaponAngle = -70; // degrees from +x, clockwise positive (screen y down)
    double weaponLength = 38;
    bool hasWeapon = true;
    bool hasShield = true;
    double shieldTilt = 0; // degrees
    Pt capeTip{-22, -30};  // where the cape flies to (hero only)
    double headTilt = 0;   // degrees, positive nods forward
};

// person: bare head, no cape; the caller dresses it (robe, hood, hat).
enum class Kind { Hero, Mogbul, Person };

struct Placement {
    double groundX = 0; // screen position of figure x = 0 on the ground line
    double groundY = 0;
    double scale = 3.3; // pixels per figure unit
    bool facingLeft = false;
};

// Adds the whole silhouette (body, head gear, weapon, shield, cape) to cr and fills it.
void drawFigure(cairo_t* cr, Kind kind, const Pose& pose, const Placement& at);
// Screen position of a point given in figure units.
Pt place(const Placement& at, Pt p);

} // namespace assetgen
