// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/harness.h"

#include <gtest/gtest.h>

namespace velmora::testing {

// Builds the game on the fake services and walks it to its opening screens. toMenu calls answerNo,
// which calls start, so a test needs just one.
Harness::Harness()
    : game_(clock, Platform{audio, messages, display, opener, metrics, random, &trace}) {
    // Needs ui(), which reads game_, hence after the initialisers.
    listenForErrors();
}

Harness::Harness(TextMetrics& textMetrics)
    : game_(clock, Platform{audio, messages, display, opener, textMetrics, random, &trace}) {
    listenForErrors();
}

void Harness::start() {
    game_.start();
    EXPECT_TRUE(escapedErrors.empty()) << "a handler failed: " << escapedErrors.front();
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
