// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fakes for what the screen model itself needs: text metrics and a trace sink.

#include "screens/model/text_metrics.h"
#include "screens/model/trace.h"

#include <string>
#include <vector>

namespace velmora::testing {

// Every code point is half the pixel size wide; a line is 1.25 pixel sizes high.
class FakeMetrics final : public TextMetrics {
  public:
    TextSize measure(const Font& font, std::string_view text) override;
    // Every face draws everything but U+FFFF.
    bool canDraw(const Font&, char32_t c) override { return c != 0xFFFF; }
};

class RecordingTrace final : public TraceSink {
  public:
    void write(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

} // namespace velmora::testing
