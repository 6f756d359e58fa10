// SPDX-License-Identifier: GPL-3.0-or-later
// The conversation screen: its page, its OK and OK's colours.

#include "screens/error/notice.h"
#include "support/fight_steps.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

class Conversations : public ::testing::Test {
  protected:
    Conversations() {
        createHero(h);
        page.title = "Zámek - Zkušební";
        page.povidani = "Dlouhé vyprávění o zámku.";
        page.ty1 = "Zdravím.";
        page.on1 = "Vítejte.";
        page.portrait = "mlad1";
    }

    void openConversation() {
        run(h, [&] {
            h.ui().show("info");
            fillConversation(h.game(), page);
        });
    }
    Rgb okColour() { return h.screen("info").colour("ok"); }

    Harness h;
    Conversation page;
};

TEST_F(Conversations, TheScreenLoadsEmptyWithOkInBronze) {
    run(h, [&] { h.ui().show("info"); });
    Screen& s = h.screen("info");
    for (auto slot : {"Hrad", "povidani", "ty1", "on1", "ty2", "on2", "ty3", "on3"}) {
        EXPECT_EQ(s.text(slot), "") << slot;
    }
    EXPECT_EQ(s.text("ok"), "OK");
    EXPECT_EQ(okColour(), palette::bronze);
    for (auto p : {"mlad1", "mlad2", "mlad3", "mlad4", "mlad5", "star1", "star2", "kral"}) {
        EXPECT_FALSE(s.isVisible(p)) << p;
    }
}

TEST_F(Conversations, ALongLineStaysOnOneLineAndIsCutAtTheScreensEdge) {
    page.ty1 = std::string(200, 'm');
    openConversation();
    Screen& s = h.screen("info");
    const Box line = s.bounds(s.control("ty1"));
    const Box ok = s.bounds(s.control("ok"));
    EXPECT_EQ(line.x + line.w, 1024);
    EXPECT_LT(line.h, 2 * ok.h);
}

TEST_F(Conversations, OkRunsItsFourStepsInOrder) {
    openConversation();
    run(h, [&] { h.ui().disable("Hra"); });
    raiseNotice(h.game(), "Oznámení pod rozhovorem.");
    run(h, [&] { h.ui().show("info"); }); // the conversation in front of the notice
    const std::size_t mark = h.trace.lines.size();
    h.click("info", "ok");
    const auto lines = traceSince(h.trace, mark);
    EXPECT_EQ(lines, (std::vector<std::string>{"show Hra", "enable Hra", "show error",
                                               "unload info", "cue sound/klik.dat"}));
    EXPECT_EQ(h.stack().back(), "error");
    EXPECT_EQ(h.text("error", "text"), "Oznámení pod rozhovorem.");
}

TEST_F(Conversations, OkWithNoNoticeLeavesTheMapInFront) {
    openConversation();
    h.click("info", "ok");
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra"}));
    EXPECT_FALSE(h.loaded("error"));
    EXPECT_FALSE(h.loaded("info"));
    EXPECT_TRUE(h.ui().isEnabled("Hra"));
}

// The map's "Konec" lies under OK: a player clicking through presses again at the same spot
// once the first click has closed the conversation, and must not end the game; a click a second
// later is the player's own.
TEST_F(Conversations, ClickingThroughOkLeavesTheGameRunningAndKonecThenEndsIt) {
    openConversation();
    const auto [x, y] = h.pointOf("info", "ok");
    h.clickAt(x, y);
    h.advance(800);
    h.clickAt(x, y);
    EXPECT_FALSE(h.ended());
    EXPECT_FALSE(h.loaded("info"));
    EXPECT_EQ(h.stack().back(), "Hra");
    const auto under = h.ui().hitTest(x, y);
    ASSERT_NE(under.control, nullptr);
    EXPECT_EQ(under.control->name, "Label1"); // the second press did land on "Konec"
    h.advance(1000);
    h.clickAt(x, y);
    EXPECT_TRUE(h.ended());
}

// Every conversation starts from the load state.
TEST_F(Conversations, TheNextConversationStartsEmpty) {
    page.ty3 = "Třetí věta.";
    openConversation();
    h.click("info", "ok");
    Conversation other;
    other.title = "Jiný hrad";
    other.ty1 = "Jen jedna věta.";
    run(h, [&] {
        h.ui().show("info");
        fillConversation(h.game(), other);
    });
    EXPECT_EQ(h.text("info", "ty3"), "");
    EXPECT_EQ(h.text("info", "povidani"), "");
    EXPECT_FALSE(shown(h, "info", "mlad1"));
    EXPECT_EQ(okColour(), palette::bronze);
}

TEST_F(Conversations, AFailingClickCueIsReportedAfterTheConversationClosed) {
    openConversation();
    h.audio.backEndReachable = false;
    h.click("info", "ok");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].second,
              "Nelze přečíst zvuk ze souboru:sound/klik.dat\nČíslo chyby: 48\n");
    EXPECT_FALSE(h.loaded("info"));
}

// OK is bronze until the first move, sand over itself, gold over the bare background only; the
// narration's whole frame, the lines and the portrait count as text.
TEST_F(Conversations, OkColourFollowsThePointer) {
    struct Case {
        std::vector<std::string> moves; // "" is the bare background
        Rgb colour;
    };
    const std::vector<Case> cases{
        {{}, palette::bronze},
        {{"ok"}, palette::sand},
        {{""}, palette::gold},
        {{"ok", ""}, palette::gold},
        {{"", "ok"}, palette::sand},
        {{"ok", "povidani"}, palette::sand},
        {{"ok", "ty1"}, palette::sand},
        {{"ok", "on1"}, palette::sand},
        {{"ok", "Hrad"}, palette::sand},
        {{"ok", "mlad1"}, palette::sand},
        {{"", "povidani", "mlad1"}, palette::gold},
    };
    for (const auto& c : cases) {
        std::string name;
        for (const auto& m : c.moves) {
            name += (m.empty() ? "background" : m) + " ";
        }
        SCOPED_TRACE(name);
        Harness fresh;
        createHero(fresh);
        run(fresh, [&] {
            fresh.ui().show("info");
            fillConversation(fresh.game(), page);
        });
        for (const auto& m : c.moves) {
            if (m.empty()) {
                fresh.moveToBackground("info");
            } else {
                fresh.move("info", m);
            }
        }
        EXPECT_EQ(fresh.screen("info").colour("ok"), c.colour);
    }
}

TEST_F(Conversations, TheNarrationsEmptyPartOfItsFrameStillCountsAsText) {
    page.povidani = "Krátce.";
    openConversation();
    h.move("info", "ok");
    h.moveAt(1000, 400); // inside the 688x377 frame, far from its text
    EXPECT_EQ(okColour(), palette::sand);
    h.moveAt(1000, 470); // below it
    EXPECT_EQ(okColour(), palette::gold);
}

} // namespace
} // namespace velmora::testing
