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
    Pt near_elbow, near_hand; // weapon arm, nearest to the viewer
    Pt far_elbow, far_hand;   // shield or free arm
    Pt near_knee, near_foot;
    Pt far_knee, far_foot;
    double weapon_angle = -70; // degrees from +x, clockwise positive (screen y down)
    double weapon_length = 38;
    bool has_weapon = true;
    bool has_shield = true;
    double shield_tilt = 0; // degrees
    Pt cape_tip{-22, -30};  // where the cape flies to (hero only)
    double head_tilt = 0;   // degrees, positive nods forward
};

// person: bare head, no cape; the caller dresses it (robe, hood, hat).
enum class Kind { hero, mogbul, person };

struct Placement {
    double ground_x = 0; // screen position of figure x = 0 on the ground line
    double ground_y = 0;
    double scale = 3.3; // pixels per figure unit
    bool facing_left = false;
};

// Adds the whole silhouette (body, head gear, weapon, shield, cape) to cr and fills it.
void draw_figure(cairo_t* cr, Kind kind, const Pose& pose, const Placement& at);
// Screen position of a point given in figure units.
Pt place(const Placement& at, Pt p);

} // namespace assetgen
