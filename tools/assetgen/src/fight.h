// SPDX-License-Identifier: GPL-3.0-or-later
// The battle screen's stage and its two fighters: where they stand and every pose they take,
// shared by the stage (fight_stage.cpp), the poses (fight_poses.cpp) and the pictures
// (art_fight.cpp).
#pragma once

#include "canvas.h"
#include "figures.h"
#include "paint.h"

namespace assetgen::fight {

constexpr int kStageW = 862;
constexpr int kStageH = 686;
constexpr double kGround = 655;

// The hero stands left and faces right; the mogbul stands right and faces left.
inline const Light kHeroLight{1.0, -0.25};
inline const Light kMogbulLight{-1.0, -0.25, rgb(16, 12, 12), rgb(255, 166, 80), rgb(255, 140, 60)};

Placement heroAt(double x);
Placement mogbulAt(double x);

// The blows meet at one spot: the hero's kick and slash land on the mogbul's belly there, and
// the mogbul's hurt picture carries the burst at the same spot.
constexpr Pt kHeroHit{365, 490};
// Where the mogbul's kick and cleaver land on the hero, in the hero's hurt picture.
constexpr Pt kMogbulHit{284, 500};

// Where each figure stands on the ground line, at rest and in each pose's picture.
constexpr double kHeroX = 200;
constexpr double kMogbulX = 473;
constexpr double kHeroSlashX = 172;
constexpr double kHeroKickX = 163;
constexpr double kHeroHurtX = 246;
constexpr double kMogbulSlashX = 440;
constexpr double kMogbulKickX = 494;
constexpr double kMogbulHurtX = 388;

// Poses in figure units (see figures.h); each keeps inside its picture's rectangle.
Pose heroIdle();
Pose heroSlash();
Pose heroKick();
Pose heroHurt();
Pose mogbulIdle();
Pose mogbulSlash();
Pose mogbulKick();
Pose mogbulHurt();
Pose mogbulWeak();

// The bare stage: the paper screen lit from behind, the land cut out in front of it.
Image renderStage();

} // namespace assetgen::fight
