#include "harness.h"

#include "game/screens/model/utf8.h"

#include <gtest/gtest.h>

namespace velmora::testing {

TextSize FakeMetrics::measure(const Font& font, std::string_view text) {
    const int px = font.pixels();
    return TextSize{static_cast<int>(utf8::length(text)) * px / 2, px * 5 / 4};
}

Harness::Harness()
    : game_(clock, Platform{audio, messages, display, opener, metrics, random, &trace}) {}

Harness::Harness(TextMetrics& textMetrics)
    : game_(clock, Platform{audio, messages, display, opener, textMetrics, random, &trace}) {}

void Harness::expectNoEscapedErrors() {
    EXPECT_TRUE(game_.ui().escapedErrors().empty())
        << "a handler failed: " << game_.ui().escapedErrors().front();
}

void Harness::start() {
    game_.start();
    expectNoEscapedErrors();
}

void Harness::clickAt(int x, int y) {
    game_.ui().click(x, y);
    expectNoEscapedErrors();
}

void Harness::click(const std::string& screen, const std::string& control) {
    const auto [x, y] = pointOf(screen, control);
    clickAt(x, y);
}

void Harness::moveAt(int x, int y) {
    game_.ui().mouseMove(x, y);
    expectNoEscapedErrors();
}

void Harness::move(const std::string& screen, const std::string& control) {
    const auto [x, y] = pointOf(screen, control);
    moveAt(x, y);
}

void Harness::moveToBackground(const std::string& name) {
    Screen& s = this->screen(name);
    const Box box = game_.ui().screenBox(s);
    for (int y = box.y; y < box.y + box.h; y += 3) {
        for (int x = box.x; x < box.x + box.w; x += 3) {
            const auto hit = game_.ui().hitTest(x, y);
            if (hit.screen == &s && hit.control == nullptr) {
                moveAt(x, y);
                return;
            }
        }
    }
    ADD_FAILURE() << "no bare background on " << name;
}

void Harness::type(const std::string& utf8) {
    game_.ui().textInput(utf8);
    expectNoEscapedErrors();
}

void Harness::key(Key k) {
    game_.ui().key(k);
    expectNoEscapedErrors();
}

void Harness::advance(Millis ms) {
    clock.advance(ms);
    game_.ui().runDue();
    expectNoEscapedErrors();
}

std::pair<int, int> Harness::pointOf(const std::string& name, const std::string& control) {
    Screen* s = game_.ui().find(name);
    if (s == nullptr) {
        ADD_FAILURE() << name << " is not loaded";
        return {-1, -1};
    }
    const Box b = s->bounds(s->control(control));
    if (b.w <= 0 || b.h <= 0) {
        ADD_FAILURE() << name << "." << control << " has no area to point at";
        return {-1, -1};
    }
    const Box origin = game_.ui().screenBox(*s);
    return {origin.x + b.x + b.w / 2, origin.y + b.y + b.h / 2};
}

Screen& Harness::screen(const std::string& name) {
    Screen* s = game_.ui().find(name);
    if (s == nullptr) {
        throw std::logic_error(name + " is not loaded");
    }
    return *s;
}

const std::string& Harness::text(const std::string& name, const std::string& control) {
    return screen(name).text(control);
}

void Harness::answerNo() {
    start();
    click("start", "Label4");
}

void Harness::toMenu() {
    answerNo();
    advance(4500);
}

} // namespace velmora::testing
