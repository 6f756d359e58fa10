// SPDX-License-Identifier: GPL-3.0-or-later
// Character creation: the six class and item outcomes, the refused start, quitting, the credits
// link and the hover colours.

#include "support/screens_steps.h"

#include "support/hover_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Clicks through the Menu screen as a player would and reads the outcome from the hero sheet, the
// window stack, the messages and the cues. submitHeroOnMenu makes the choices, types the name and
// asks for the start; an empty class or item leaves earlier clicks in force. An accepted start
// closes Menu and opens Pribeh, while a refused one puts the error notice above Menu and keeps the
// choices. The table-driven tests run once for each row and build a new Harness each time, so no
// row sees the state of another.
const std::string kMissingText =
    "Ó pane můj, zřejmě jsi omylem zapomněl zadat své ctihodné jméno nebo vybrat svou zbroj. "
    "Prosím pane nezlobte se na mne, já jsem pouze váš sluha.";

// The tests go through all six, so a picture shown by mistake fails as surely as one that is
// missing.
const std::array<std::string, 6> kEquipment{"mec", "mec2", "mec3", "stit", "stit2", "stit3"};

// One class and item pair with the sheet it must give. zdravi and mana each stand for two fields,
// the current value and the maximum, since a new hero starts full.
struct Outcome {
    const char* classLabel;
    const char* item;
    int utok;
    int zdravi;
    int mana;
    std::vector<std::string> equipment; // the map's pictures shown, all others hidden
};

// GoogleTest picks this up by the type of its argument and prints it for a failing row, which
// would otherwise appear as raw bytes.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << o.classLabel << " + " << o.item;
}

class SixOutcomes : public ::testing::TestWithParam<Outcome> {};

TEST_P(SixOutcomes, ClicksGiveTheStartingSheet) {
    const Outcome& o = GetParam();
    Harness h;
    h.toMenu();
    ASSERT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "Menu"}));

    submitHeroOnMenu(h, o.classLabel, o.item, "Dobromil");

    HeroSheet s = h.sheet();
    EXPECT_EQ(s.get(Field::utok), o.utok);
    EXPECT_EQ(s.get(Field::zdravi), o.zdravi);
    EXPECT_EQ(s.get(Field::zdravi2), o.zdravi);
    EXPECT_EQ(s.get(Field::mana), o.mana);
    EXPECT_EQ(s.get(Field::mana2), o.mana);
    EXPECT_EQ(s.jmeno(), "Dobromil");
    for (const auto& picture : kEquipment) {
        // The list names each picture at most once, so the count is 1 for a picture that must show
        // and 0 for one that must not.
        const bool expected = countOf(o.equipment, picture) == 1;
        EXPECT_EQ(s.equipmentShown(picture), expected) << picture;
    }
    // What the class and the item leave alone.
    EXPECT_EQ(s.get(Field::lalevel), 1);
    EXPECT_EQ(s.get(Field::lazkusenosti), 0);
    EXPECT_EQ(s.get(Field::lazkusenosti0), 999);
    EXPECT_EQ(s.get(Field::vitestvi), 0);
    EXPECT_EQ(s.get(Field::opasekzdravi), 3);
    EXPECT_EQ(s.get(Field::opasekmana), 3);

    EXPECT_FALSE(h.loaded("Menu"));
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "Pribeh"}));
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_FALSE(h.loaded("error"));
    // A click for the class and one for the item, then the story's own tune.
    ASSERT_GE(h.audio.played.size(), 3u);
    // The size check above keeps last - 3 from reaching back before the first cue. Only the end of
    // the list is compared, so cues from before the menu do not matter.
    const auto last = h.audio.played.end();
    EXPECT_EQ(std::vector<std::string>(last - 3, last),
              (std::vector<std::string>{"sound/klik.dat", "sound/klik.dat", "sound/příběh.dat"}));
}

// The values build on the 6, 200 and 20 of the sheet at load. valecnik adds 2 to utok, Kouzelnik
// 20 to mana, and obchodnik 1 and 10. mec2 then adds 1 to utok and stit2 adds 10 to zdravi, so
// valecnik with mec2 has 6 + 2 + 1 = 9. The kind of item that was not chosen is shown in its plain
// form, mec or stit.
INSTANTIATE_TEST_SUITE_P(
    ClassAndItem, SixOutcomes,
    ::testing::Values(Outcome{"valecnik", "mec2", 9, 200, 20, {"mec2", "stit"}},
                      Outcome{"valecnik", "stit2", 8, 210, 20, {"mec", "stit2"}},
                      Outcome{"Kouzelnik", "mec2", 7, 200, 40, {"mec2", "stit"}},
                      Outcome{"Kouzelnik", "stit2", 6, 210, 40, {"mec", "stit2"}},
                      Outcome{"obchodnik", "mec2", 8, 200, 30, {"mec2", "stit"}},
                      Outcome{"obchodnik", "stit2", 7, 210, 30, {"mec", "stit2"}}));

// 9 and 20 are the values of the valecnik and mec2 row above, reached here without a click on the
// class.
TEST(Menu, NeverClickingAClassGivesTheWarrior) {
    Harness h;
    h.toMenu();
    submitHeroOnMenu(h, "", "mec2", "Bořek");
    EXPECT_EQ(h.sheet().get(Field::utok), 9);
    EXPECT_EQ(h.sheet().get(Field::mana2), 20);
}

TEST(Menu, ClassClickShowsOnlyThatPortraitAndCard) {
    struct Row {
        const char* label;
        const char* portrait;
        const char* card;
    };
    // valecnik is the choice when nothing is clicked, so it comes last, after another class has
    // taken its place and its click has something to change.
    const std::vector<Row> rows{{"Kouzelnik", "pickouzelnik", "biokouzelnik"},
                                {"obchodnik", "picobchodnik", "biocizinec"},
                                {"valecnik", "picvalecnik", "biovalecnik"}};
    Harness h;
    h.toMenu();
    for (const auto& row : rows) {
        h.click("Menu", row.label);
        Screen& menu = h.screen("Menu");
        for (const auto& other : rows) {
            // The comparison is between pointers, not texts. It holds because both sides come from
            // the same table and the names in a column differ; a copy of the name from elsewhere
            // might not compare equal.
            EXPECT_EQ(menu.isVisible(other.portrait), other.portrait == row.portrait)
                << row.label << " " << other.portrait;
            EXPECT_EQ(menu.isVisible(other.card), other.card == row.card)
                << row.label << " " << other.card;
        }
        EXPECT_EQ(h.audio.played.back(), "sound/klik.dat");
    }
}

TEST(Menu, TheLastItemClickedIsTheChoice) {
    Harness h;
    h.toMenu();
    h.click("Menu", "mec2");
    h.click("Menu", "stit2");
    Screen& menu = h.screen("Menu");
    // On Menu the chosen item is marked by showing mec or stit in place of mec2 or stit2. So stit
    // on show means that stit2 is chosen, and mec2 being back means that its choice was undone.
    // The map's pictures work the other way: there the chosen item appears under its own name.
    EXPECT_TRUE(menu.isVisible("mec2"));
    EXPECT_FALSE(menu.isVisible("mec"));
    EXPECT_TRUE(menu.isVisible("stit"));
    EXPECT_FALSE(menu.isVisible("stit2"));
    // The coloured shield lies on top now: clicking it changes nothing and plays nothing.
    const auto cues = h.audio.played.size();
    h.click("Menu", "stit");
    EXPECT_TRUE(menu.isVisible("stit"));
    EXPECT_EQ(h.audio.played.size(), cues);

    // No class or item is given here, so the start uses the clicks made above. 210 and 8 are the
    // valecnik and stit2 row.
    submitHeroOnMenu(h, "", "", "Ludmila");
    EXPECT_TRUE(h.sheet().equipmentShown("mec"));
    EXPECT_TRUE(h.sheet().equipmentShown("stit2"));
    EXPECT_FALSE(h.sheet().equipmentShown("mec2"));
    EXPECT_FALSE(h.sheet().equipmentShown("stit"));
    EXPECT_EQ(h.sheet().get(Field::zdravi2), 210);
    EXPECT_EQ(h.sheet().get(Field::utok), 8);
}

// What the player has filled in before trying to start, with the name, the item or both left out.
struct Refusal {
    const char* name;
    const char* item;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << "name '" << r.name << "', item '" << r.item << "'";
}

class RefusedStart : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedStart, OneNoticeAndNothingChanged) {
    const Refusal& r = GetParam();
    Harness h;
    h.toMenu();
    // The class is clicked so that a start which applied it before refusing would be seen:
    // Kouzelnik would have 40 mana, not the 20 expected below.
    h.click("Menu", "Kouzelnik");
    submitHeroOnMenu(h, "", r.item, r.name);

    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "Menu", "error"}));
    EXPECT_EQ(h.text("error", "text"), kMissingText);
    EXPECT_EQ(h.text("error", "nadpis"), "Ó pane, poslechněte si oznámení.");

    // The choices and the typed name are still there.
    Screen& menu = h.screen("Menu");
    EXPECT_EQ(menu.text("Jmenopostavy"), r.name);
    EXPECT_TRUE(menu.isVisible("pickouzelnik"));
    EXPECT_TRUE(menu.isVisible("biokouzelnik"));
    const std::string item = r.item;
    // With no item chosen both checks expect false, so neither item may be marked.
    EXPECT_EQ(menu.isVisible("mec"), item == "mec2");
    EXPECT_EQ(menu.isVisible("stit"), item == "stit2");

    HeroSheet s = h.sheet();
    // These are the values at load, so neither class nor item has been counted in.
    EXPECT_EQ(s.get(Field::utok), 6);
    EXPECT_EQ(s.get(Field::zdravi), 200);
    EXPECT_EQ(s.get(Field::zdravi2), 200);
    EXPECT_EQ(s.get(Field::mana), 20);
    EXPECT_EQ(s.get(Field::mana2), 20);
    EXPECT_EQ(s.jmeno(), "");
    for (const auto& picture : kEquipment) {
        EXPECT_FALSE(s.equipmentShown(picture)) << picture;
    }

    // A second try is written into the same notice: still one.
    h.click("Menu", "Image1");
    EXPECT_EQ(countOf(h.stack(), "error"), 1);
    EXPECT_EQ(h.text("error", "text"), kMissingText);
}

INSTANTIATE_TEST_SUITE_P(NameOrItemMissing, RefusedStart,
                         ::testing::Values(Refusal{"", ""}, Refusal{"Radim", ""},
                                           Refusal{"", "mec2"}, Refusal{"", "stit2"}));

// Refusing is not quite without effect: zdravi goes from 150 to 200 and mana from 3 to 20. The
// test before this one cannot show it, as its hero is already full.
TEST(Menu, RefusedStartStillFillsHealthAndManaToTheirMaxima) {
    Harness h;
    h.toMenu();
    h.sheet().set(Field::zdravi, 150);
    h.sheet().set(Field::mana, 3);
    h.click("Menu", "Image1");
    ASSERT_TRUE(h.visible("error"));
    EXPECT_EQ(h.sheet().get(Field::zdravi), 200);
    EXPECT_EQ(h.sheet().get(Field::mana), 20);
}

TEST(Menu, RefusalKeepsTheTitleOfAnOpenNotice) {
    Harness h;
    h.toMenu();
    // The notice is opened with a title of its own first. The refusal then replaces the text but
    // not the title, although a notice that it opens itself gets another one.
    raise(h, "Domů se vrátím teprve až zabiji všechny mogbuly.", "Ne, domů ještě nepůjdu");
    h.click("Menu", "Image1");
    EXPECT_EQ(h.text("error", "nadpis"), "Ne, domů ještě nepůjdu");
    EXPECT_EQ(h.text("error", "text"), kMissingText);
}

// Nothing is trimmed: three spaces count as a name and reach the map's label as three spaces.
TEST(Menu, NameOfSpacesOnlyIsAcceptedUnchanged) {
    Harness h;
    h.toMenu();
    submitHeroOnMenu(h, "", "stit2", "   ");
    EXPECT_EQ(h.sheet().jmeno(), "   ");
    EXPECT_EQ(h.text("Hra", "jmeno"), "   ");
    EXPECT_FALSE(h.loaded("Menu"));
    EXPECT_FALSE(h.loaded("error"));
}

TEST(Menu, NameBoxTakesFourteenCharactersAsTyped) {
    Harness h;
    h.toMenu();
    submitHeroOnMenu(h, "", "mec2", "Přemysl Oráč z Ďáblic");
    // The limit counts characters, not bytes. The kept part has 14 characters but takes 17 bytes
    // in UTF-8, because ř, á and č need two each, so a limit in bytes would have cut it earlier.
    EXPECT_EQ(h.sheet().jmeno(), "Přemysl Oráč z");
}

TEST(Menu, ValidStartWithANoticeOpenLeavesTheNoticeBeneathTheStory) {
    Harness h;
    h.toMenu();
    // A start with nothing filled in is the way to get the notice open. The valid start afterwards
    // removes Menu from under it and puts the story on top, without closing the notice.
    h.click("Menu", "Image1");
    ASSERT_TRUE(h.visible("error"));
    submitHeroOnMenu(h, "", "mec2", "Jan");
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "error", "Pribeh"}));
    EXPECT_FALSE(h.loaded("Menu"));
}

// Whether sound can be played, and how many message boxes quitting then brings up.
struct QuitCase {
    bool soundReachable;
    int boxes;
};

void PrintTo(const QuitCase& q, std::ostream* os) {
    *os << (q.soundReachable ? "with sound" : "without sound");
}

class Quit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(Quit, KonecClicksThenEnds) {
    Harness h;
    h.toMenu();
    // Set only once the menu is open, so a message can come only from the click on Label5.
    h.audio.backEndReachable = GetParam().soundReachable;
    h.click("Menu", "Label5");
    EXPECT_TRUE(h.ended());
    // The cue is asked for in both cases, and a failure to play it does not keep the game from
    // ending.
    EXPECT_EQ(h.audio.played.back(), "sound/klik.dat");
    // An ASSERT, because the lines below read the first message and must not run when there is
    // none.
    ASSERT_EQ(static_cast<int>(h.messages.shown.size()), GetParam().boxes);
    if (GetParam().boxes == 1) {
        EXPECT_EQ(h.messages.shown[0].first, "CHYBA");
        EXPECT_EQ(h.messages.shown[0].second,
                  "Nelze přečíst zvuk ze souboru:sound/klik.dat\nČíslo chyby: 48\n");
    }
}

INSTANTIATE_TEST_SUITE_P(SoundOrNot, Quit,
                         ::testing::Values(QuitCase{true, 0}, QuitCase{false, 1}));

TEST(Menu, ChoiceClickWithoutSoundReportsOnceAndStillChooses) {
    Harness h;
    h.toMenu();
    h.audio.backEndReachable = false;
    h.click("Menu", "obchodnik");
    h.click("Menu", "mec2");
    EXPECT_TRUE(h.screen("Menu").isVisible("picobchodnik"));
    EXPECT_TRUE(h.screen("Menu").isVisible("mec"));
    // One message for each of the two clicks: the failure is neither repeated for one click nor
    // silenced after the first.
    ASSERT_EQ(h.messages.shown.size(), 2u);
    EXPECT_EQ(h.messages.shown[1].second,
              "Nelze přečíst zvuk ze souboru:sound/klik.dat\nČíslo chyby: 48\n");
}

TEST(Menu, LogoLetteringOpensTheCreditsAboveMenu) {
    Harness h;
    h.toMenu();
    h.click("Menu", "Image2");
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "Menu", "about"}));
    // Menu still takes clicks beneath the credits, unlike the map, which is disabled under the
    // victory screen.
    EXPECT_TRUE(h.ui().isEnabled("Menu"));
}

// Every hover of the handler table: over the control, then back over the bare background.
struct Hover {
    const char* control;
    bool back; // the text box's background rather than a label's text
};

void PrintTo(const Hover& hv, std::ostream* os) {
    *os << hv.control;
}

class MenuHover : public ::testing::TestWithParam<Hover> {};

TEST_P(MenuHover, LightsUpAndFormMoveRestoresAll) {
    const Hover& hv = GetParam();
    Harness h;
    h.toMenu();
    Screen& menu = h.screen("Menu");
    const std::vector<std::string> names{"valecnik", "Kouzelnik", "obchodnik", "Label5"};

    hoverOver(h, "Menu", hv.control);
    // The text box shows the hover in its fill and the labels in their text colour, so each kind
    // is read from its own property.
    if (hv.back) {
        EXPECT_EQ(menu.control(hv.control).fill, palette::gold);
    } else {
        EXPECT_EQ(menu.colour(hv.control), palette::amber);
    }
    // A label without a handler swallows the move: nothing is restored.
    h.move("Menu", "Label1");
    if (hv.back) {
        EXPECT_EQ(menu.control(hv.control).fill, palette::gold);
    } else {
        EXPECT_EQ(menu.colour(hv.control), palette::amber);
    }

    h.moveToBackground("Menu");
    // Every control is checked, not only the one that was hovered, since the move over the
    // background has to leave the whole form at rest.
    for (const auto& n : names) {
        EXPECT_EQ(menu.colour(n), palette::gold) << n;
    }
    EXPECT_EQ(menu.control("Jmenopostavy").fill, palette::cream);
}

INSTANTIATE_TEST_SUITE_P(HandlerTable, MenuHover,
                         ::testing::Values(Hover{"valecnik", false}, Hover{"Kouzelnik", false},
                                           Hover{"obchodnik", false}, Hover{"Label5", false},
                                           Hover{"Jmenopostavy", true}));

} // namespace
} // namespace velmora::testing
