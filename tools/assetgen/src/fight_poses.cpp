// SPDX-License-Identifier: GPL-3.0-or-later
// The fighters' poses, in figure units (see figures.h).
#include "fight.h"

namespace assetgen::fight {

// Figure units times 3.2 give stage pixels, with y 0 on the ground line: the idle head at -91
// lands 291 px above kGround, near y 364.
Placement heroAt(double x) {
    return {x, kGround, 3.2, false};
}
// The last field mirrors the figure, so the mogbul poses are written as if he too faced right:
// under mogbulAt(473) a hand at x 12 lands at 473 - 12 * 3.25 = 434.
Placement mogbulAt(double x) {
    return {x, kGround, 3.25, true};
}

// Resting stance, ankles 25 units apart. Angles are in degrees with y running down, so -70 raises
// the sword: from the hand at (15, -57) its 36 units end near (27, -91).
Pose heroIdle() {
    Pose p;
    p.head = {3, -91};
    p.neck = {1, -82};
    p.pelvis = {-1, -50};
    p.nearElbow = {7, -63};
    p.nearHand = {15, -57};
    p.weaponAngle = -70;
    p.weaponLength = 36;
    p.farElbow = {9, -70};
    p.farHand = {16, -67};
    p.shieldTilt = -5;
    p.nearKnee = {9, -26};
    p.nearFoot = {12, -2};
    p.farKnee = {-7, -25};
    p.farFoot = {-13, -2};
    p.capeTip = {-16, -22};
    return p;
}

// Lunging forward, the blade stopped on the mogbul's belly.
Pose heroSlash() {
    Pose p;
    p.head = {14, -88};
    p.neck = {9, -79};
    p.pelvis = {1, -48};
    p.headTilt = 10;
    p.nearElbow = {17, -69};
    p.nearHand = {23, -60};
    // The blade tip is the hand plus 31 units at 14 degrees, about (53.1, -52.5), which
    // heroAt(kHeroSlashX) puts near (342, 487), close to kHeroHit. A change to hand, angle, length
    // or standing place moves it.
    p.weaponAngle = 14;
    p.weaponLength = 31;
    p.farElbow = {0, -66};
    p.farHand = {-9, -60};
    p.shieldTilt = 20;
    p.nearKnee = {20, -27};
    p.nearFoot = {28, -2};
    p.farKnee = {-8, -22};
    p.farFoot = {-20, -2};
    p.capeTip = {-24, -50};
    return p;
}

// A push kick at hip height, the body leaning back over the standing leg.
Pose heroKick() {
    Pose p;
    p.head = {-4, -91};
    p.neck = {-1, -82};
    p.pelvis = {6, -52};
    p.headTilt = -6;
    p.nearElbow = {-10, -72};
    p.nearHand = {-16, -81};
    p.weaponAngle = -118;
    p.weaponLength = 30;
    p.farElbow = {10, -72};
    p.farHand = {16, -76};
    p.shieldTilt = -20;
    p.nearKnee = {28, -55};
    // The ankle sits 2 units below the knee on purpose for foot(): the toes turn up only while it
    // is lower, and an ankle level with the knee would turn them down.
    p.nearFoot = {50, -53};
    p.farKnee = {4, -27};
    p.farFoot = {0, -2};
    p.capeTip = {-22, -36};
    return p;
}

// Doubled over the blow to the belly, sword arm flung back, shield thrown up.
Pose heroHurt() {
    Pose p;
    p.head = {8, -83};
    p.neck = {3, -75};
    p.pelvis = {-5, -47};
    p.headTilt = 24;
    p.nearElbow = {-10, -66};
    p.nearHand = {-20, -60};
    p.weaponAngle = 150;
    p.weaponLength = 30;
    p.farElbow = {-6, -84};
    // The shield is drawn around this hand, so at -94 its centre is above the head at -83.
    p.farHand = {-12, -94};
    p.shieldTilt = 30;
    p.nearKnee = {2, -24};
    p.nearFoot = {4, -2};
    p.farKnee = {-14, -22};
    p.farFoot = {-24, -2};
    p.capeTip = {-30, -44};
    return p;
}

// The mogbul poses set no capeTip or shieldTilt, because drawFigure gives a cape and a shield to
// Kind::Hero alone.
Pose mogbulIdle() {
    Pose p;
    p.head = {10, -88};
    p.neck = {5, -80};
    p.pelvis = {-2, -47};
    p.headTilt = 10;
    p.nearElbow = {10, -62};
    p.nearHand = {12, -46};
    p.weaponAngle = -64;
    p.weaponLength = 19;
    p.farElbow = {-8, -62};
    p.farHand = {-5, -45};
    p.nearKnee = {11, -24};
    p.nearFoot = {13, -2};
    p.farKnee = {-12, -24};
    p.farFoot = {-14, -2};
    p.hasShield = false;
    return p;
}

// Lunging, the cleaver brought down on the hero.
Pose mogbulSlash() {
    Pose p;
    p.head = {18, -84};
    p.neck = {11, -77};
    p.pelvis = {1, -46};
    p.headTilt = 18;
    p.nearElbow = {22, -72};
    p.nearHand = {31, -66};
    // The haft ends 21 units from the hand at 42 degrees, about (46.6, -51.9); mirrored by
    // mogbulAt(kMogbulSlashX) that is near (289, 486), close to kMogbulHit.
    p.weaponAngle = 42;
    p.weaponLength = 21;
    p.farElbow = {-4, -66};
    p.farHand = {-13, -58};
    p.nearKnee = {17, -25};
    p.nearFoot = {22, -2};
    p.farKnee = {-10, -22};
    p.farFoot = {-20, -2};
    p.hasShield = false;
    return p;
}

// A stamping kick at the hero's belly, leaning into it.
Pose mogbulKick() {
    Pose p;
    p.head = {12, -86};
    p.neck = {7, -78};
    p.pelvis = {0, -50};
    p.headTilt = 12;
    p.nearElbow = {12, -62};
    p.nearHand = {16, -70};
    p.weaponAngle = -40;
    p.weaponLength = 15;
    p.farElbow = {-4, -64};
    p.farHand = {2, -54};
    p.nearKnee = {22, -53};
    p.nearFoot = {43, -48};
    p.farKnee = {-4, -26};
    p.farFoot = {-6, -2};
    p.hasShield = false;
    return p;
}

// Thrown back by the blow to his belly, the cleaver knocked out of his hand.
Pose mogbulHurt() {
    Pose p;
    p.head = {-12, -82};
    p.neck = {-9, -74};
    p.pelvis = {3, -46};
    p.headTilt = -22;
    // Weapon angle and length stay unset here, since drawFigure reads them only when hasWeapon is
    // true.
    p.hasWeapon = false;
    p.nearElbow = {-4, -88};
    p.nearHand = {2, -98};
    p.farElbow = {-20, -66};
    p.farHand = {-28, -74};
    p.nearKnee = {5, -24};
    p.nearFoot = {1, -2};
    p.farKnee = {-9, -22};
    p.farFoot = {-16, -2};
    p.hasShield = false;
    return p;
}

// Sunk onto bent legs, with the pelvis at -28 instead of the idle -47. The head at -44 is lower
// than the neck at -52, so it hangs forward.
Pose mogbulWeak() {
    Pose p;
    p.head = {13, -44};
    p.neck = {7, -52};
    p.pelvis = {-4, -28};
    p.headTilt = 45;
    p.nearElbow = {10, -34};
    p.nearHand = {14, -16};
    p.weaponAngle = 12;
    p.weaponLength = 11;
    p.farElbow = {-2, -36};
    p.farHand = {3, -20};
    p.nearKnee = {10, -10};
    p.nearFoot = {-8, -3};
    p.farKnee = {1, -5};
    p.farFoot = {-18, -3};
    p.hasShield = false;
    return p;
}

} // namespace assetgen::fight
