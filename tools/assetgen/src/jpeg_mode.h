// SPDX-License-Identifier: GPL-3.0-or-later
// How a JPEG picture is written: in one pass, or progressive (as the game's own pictures come).
#pragma once

namespace assetgen {

enum class Jpeg { Baseline, Progressive };

} // namespace assetgen
