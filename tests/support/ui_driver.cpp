// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_driver.h"

#include "screens/model/utf8.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora::testing {

// Turns test steps into input on the Ui and fails the test when a handler lets an error escape.
// Named controls are first resolved to canvas points by pointOf, then go through the same calls as
// raw points. After each input or clock step, expectNoEscapedErrors looks at the list that
// listenForErrors fills, so the listener must be attached before the first step.
TextSize FakeMetrics::measure(const Font& font, std::string_view text) {
    const int px = font.pixels();
    // Multiplies before dividing, so rounding down happens once: 3 code points at 15 pixels give
    // 45 / 2 = 22 wide and 75 / 4 = 18 high.
    return TextSize{static_cast<int>(utf8::length(text)) * px / 2, px * 5 / 4};
}

void UiDriver::listenForErrors() {
    ui().onEscapedError([this](const std::string& what) { escapedErrors.push_back(what); });
}

void UiDriver::expectNoEscapedErrors() {
    // The message is built only on failure, so front() never meets an empty list. Errors stay
    // listed, so later steps fail too until the test clears them.
    EXPECT_TRUE(escapedErrors.empty()) << "a handler failed: " << escapedErrors.front();
}

void UiDriver::clickAt(int x, int y) {
    ui().click(x, y);
    expectNoEscapedErrors();
}

void UiDriver::click(const std::string& screen, const std::string& control) {
    const auto [x, y] = pointOf(screen, control);
    clickAt(x, y);
}

void UiDriver::pressAt(int x, int y) {
    ui().press(x, y);
    expectNoEscapedErrors();
}

void UiDriver::releaseAt(int x, int y) {
    ui().release(x, y);
    expectNoEscapedErrors();
}

void UiDriver::moveAt(int x, int y) {
    ui().mouseMove(x, y);
    expectNoEscapedErrors();
}

void UiDriver::move(const std::string& screen, const std::string& control) {
    const auto [x, y] = pointOf(screen, control);
    moveAt(x, y);
}

void UiDriver::moveToBackground(const std::string& name) {
    Screen& s = this->screen(name);
    const Box box = ui().screenBox(s);
    for (int y = box.y; y < box.y + box.h; y += 3) {
        for (int x = box.x; x < box.x + box.w; x += 3) {
            // The hit must belong to this very screen, so points covered by another one are passed
            // over. The grid step is 3, so a thinner bare strip can be missed.
            const auto hit = ui().hitTest(x, y);
            if (hit.screen == &s && hit.control == nullptr) {
                moveAt(x, y);
                return;
            }
        }
    }
    ADD_FAILURE() << "no bare background on " << name;
}

void UiDriver::type(const std::string& utf8) {
    ui().textInput(utf8);
    expectNoEscapedErrors();
}

void UiDriver::key(Key k) {
    ui().key(k);
    expectNoEscapedErrors();
}

void UiDriver::advance(Millis ms) {
    // The clock moves first, since runDue works from the time it shows.
    clock.advance(ms);
    ui().runDue();
    expectNoEscapedErrors();
}

std::pair<int, int> UiDriver::pointOf(const std::string& name, const std::string& control) {
    Screen* s = ui().find(name);
    if (s == nullptr) {
        ADD_FAILURE() << name << " is not loaded";
        // ADD_FAILURE does not stop the test, so the caller still goes on with this point.
        return {-1, -1};
    }
    const Box b = s->bounds(s->control(control));
    if (b.w <= 0 || b.h <= 0) {
        ADD_FAILURE() << name << "." << control << " has no area to point at";
        return {-1, -1};
    }
    const Box origin = ui().screenBox(*s);
    // Control bounds are relative to the screen, so its canvas origin is added.
    return {origin.x + b.x + b.w / 2, origin.y + b.y + b.h / 2};
}

Screen& UiDriver::screen(const std::string& name) {
    Screen* s = ui().find(name);
    if (s == nullptr) {
        // A reference has no null to return, so this throws where pointOf only records a failure.
        throw std::logic_error(name + " is not loaded");
    }
    return *s;
}

const std::string& UiDriver::text(const std::string& name, const std::string& control) {
    return screen(name).text(control);
}

} // namespace velmora::testing
