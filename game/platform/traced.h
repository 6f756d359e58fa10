// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The platform services as the game sees them: each call that has an effect outside the game is
// written to the trace once, here at the seam, and then handed to the real service.

#include "platform/platform.h"

namespace velmora {

class TracedAudio final : public Audio {
  public:
    TracedAudio(Audio& inner, const Trace& trace) : inner_(inner), trace_(trace) {}
    bool play(const std::string& path) override;

  private:
    Audio& inner_;
    const Trace& trace_;
};

class TracedMessageBox final : public MessageBox {
  public:
    TracedMessageBox(MessageBox& inner, const Trace& trace) : inner_(inner), trace_(trace) {}
    void show(const std::string& title, const std::string& text) override;

  private:
    MessageBox& inner_;
    const Trace& trace_;
};

// Writes "display <width>x<height> <result>" for each request to apply a mode.
class TracedDisplay final : public Display {
  public:
    TracedDisplay(Display& inner, const Trace& trace) : inner_(inner), trace_(trace) {}
    bool readModeTemplate(DisplayMode& mode) override { return inner_.readModeTemplate(mode); }
    int change(const DisplayMode& mode, int flags) override;
    void announce(std::int32_t depth, std::int32_t packedSize) override {
        inner_.announce(depth, packedSize);
    }

  private:
    Display& inner_;
    const Trace& trace_;
};

class TracedOpener final : public Opener {
  public:
    TracedOpener(Opener& inner, const Trace& trace) : inner_(inner), trace_(trace) {}
    int open(const std::string& address) override;

  private:
    Opener& inner_;
    const Trace& trace_;
};

} // namespace velmora
