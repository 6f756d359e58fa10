// SPDX-License-Identifier: GPL-3.0-or-later
// The display-mode switch, the address opener's argument and the random draw.

#include "support/harness.h"

#include "platform/address.h"
#include "platform/odkaz.h"
#include "platform/random.h"
#include "platform/rozliseni.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// Checks small platform functions against in-memory fakes, so no real display, opener or random
// source is touched. ZmenRozliseni reads a template mode from FakeDisplay, changes the mode, and
// only when that succeeds makes a second change call and an announcement, whose size is packed by
// SpojSlova. The opener tests separate the address text built by addressForOpener from the request
// that OtevriOdkaz hands on, and the draw is fed scripted values.
TEST(SpojSlova, PacksHighAndLowHalves) {
    // The first argument fills the low 16 bits and the second the high 16: 1024 is 0x0400 and 768
    // is 0x0300.
    EXPECT_EQ(SpojSlova(1024, 768), 0x03000400);
    // Only the low 16 bits of -1 are kept; otherwise its sign would fill the upper half too.
    EXPECT_EQ(SpojSlova(-1, 0), 0x0000FFFF);
    EXPECT_EQ(static_cast<std::uint32_t>(SpojSlova(0, -2)), 0xFFFE0000u);
}

struct SwitchCase {
    const char* what;
    bool templateReadable;
    // What the first change call returns: 0 lets the switch go on, 1 ends it with outcome 1, and
    // -2 ends it with outcome 0.
    int firstResult;
    // -1 means keep what the template holds, which the checks below expect to be 24 and 75.
    std::int32_t depth, frequency;
    std::int32_t outcome;
    std::size_t changeCalls;
    bool announced;
    // Giving both depth and rate adds 0x440000 to the 0x180000 used for size alone, which makes
    // 0x5C0000.
    std::int32_t fields;
};

// Named by what it tries: printed as bytes, a case's name would hold an address and padding and
// change between listing the tests and running them.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.what;
}

class Switch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switch, FollowsTheTemplateApplyStoreAnnounceSteps) {
    const auto& c = GetParam();
    FakeDisplay display;
    display.templateReadable = c.templateReadable;
    display.changeResult = c.firstResult;
    EXPECT_EQ(ZmenRozliseni(display, 1024, 768, c.depth, c.frequency), c.outcome) << c.what;
    ASSERT_EQ(display.changes.size(), c.changeCalls) << c.what;
    EXPECT_EQ(display.announcements.size(), c.announced ? 1u : 0u) << c.what;
    if (c.changeCalls > 0) {
        const auto& mode = display.changes[0].first;
        EXPECT_EQ(mode.fields, c.fields);
        EXPECT_EQ(mode.width, 1024);
        EXPECT_EQ(mode.height, 768);
        EXPECT_EQ(mode.bitsPerPel, c.depth == -1 ? 24 : c.depth);
        EXPECT_EQ(mode.frequency, c.frequency == -1 ? 75 : c.frequency);
        EXPECT_EQ(display.changes[0].second, 4);
    }
    if (c.changeCalls == 2) {
        EXPECT_EQ(display.changes[1].second, 1);
    }
    if (c.announced) {
        // The announcement carries the depth as the caller passed it, so "keep" goes out as -1 and
        // not as the 24 used in the mode.
        EXPECT_EQ(display.announcements[0].first, c.depth);
        EXPECT_EQ(display.announcements[0].second, 0x03000400);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Switch,
    ::testing::Values(SwitchCase{"keep depth and rate", true, 0, -1, -1, -1, 2, true, 0x180000},
                      SwitchCase{"depth and rate given", true, 0, 32, 60, -1, 2, true, 0x5C0000},
                      SwitchCase{"restart needed", true, 1, -1, -1, 1, 1, false, 0x180000},
                      SwitchCase{"refused", true, -2, -1, -1, 0, 1, false, 0x180000},
                      SwitchCase{"no template", false, 0, -1, -1, 0, 0, false, 0}));

TEST(Odkaz, ABareHostNameGetsHttpsAndAFullAddressIsKept) {
    EXPECT_EQ(addressForOpener("www.velmora.example"), "https://www.velmora.example");
    EXPECT_EQ(addressForOpener("http://velmora.example/hra"), "http://velmora.example/hra");
    EXPECT_EQ(addressForOpener("/usr/share/doc/velmora"), "/usr/share/doc/velmora");
}

TEST(Odkaz, EachCallIsOneRequestTracedAtTheSeamAndTheResultIsPassedBack) {
    Harness h;
    h.opener.result = 2;
    EXPECT_EQ(OtevriOdkaz(h.game().platform().opener, "www.velmora.example"), 2);
    EXPECT_EQ(OtevriOdkaz(h.game().platform().opener, "www.velmora.example"), 2);
    EXPECT_EQ(h.opener.opened,
              (std::vector<std::string>{"www.velmora.example", "www.velmora.example"}));
    EXPECT_EQ(countOf(h.trace.lines, "0 open www.velmora.example"), 2);
}

TEST(RandomDraw, MapsTheUnitIntervalToOneOrTwo) {
    FakeRandom random;
    // The values are drawn in this order; 0.4999 and 0.5 sit on either side of the point where the
    // answer changes.
    random.script = {0.0, 0.4999, 0.5, 0.99999, 1.0};
    EXPECT_EQ(drawOneOrTwo(random), 1);
    EXPECT_EQ(drawOneOrTwo(random), 1);
    EXPECT_EQ(drawOneOrTwo(random), 2);
    EXPECT_EQ(drawOneOrTwo(random), 2);
    EXPECT_EQ(drawOneOrTwo(random), 2); // out of contract, still an answer
}

} // namespace
} // namespace velmora::testing
