// SPDX-License-Identifier: GPL-3.0-or-later
// The journey screen's frames: the hero on the road from dawn to noon.
#pragma once

#include "canvas.h"

namespace assetgen {

// One journey frame: t from 0 (dawn) to 1 (noon).
Image journeyFrame(double t);

} // namespace assetgen
