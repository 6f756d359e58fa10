// SPDX-License-Identifier: GPL-3.0-or-later
// The hero sheet on the map screen.

#include "support/harness.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// Loads the map screen in a harness and reads the hero's values two ways, as integers through the
// sheet and as text from the labels. Each test builds its own Harness and calls answerNo first, so
// it starts from the values checked here, such as utok at 6. Writes go through dispatch, and the
// results are read after it returns.
TEST(HeroSheet, AtLoadBeforeCharacterCreation) {
    Harness h;
    h.answerNo();
    HeroSheet sheet = h.sheet();
    const std::pair<Field, int> expected[] = {
        {Field::zdravi, 200},     {Field::zdravi2, 200},
        {Field::mana, 20},        {Field::mana2, 20},
        {Field::utok, 6},         {Field::lalevel, 1},
        {Field::lazkusenosti, 0}, {Field::lazkusenosti0, 999},
        {Field::vitestvi, 0},     {Field::opasekzdravi, 3},
        {Field::opasekmana, 3},
    };
    for (const auto& [field, value] : expected) {
        EXPECT_EQ(sheet.get(field), value) << controlName(field);
    }
    EXPECT_EQ(sheet.jmeno(), "");
    EXPECT_FALSE(sheet.hasAxe());
    EXPECT_FALSE(sheet.checksmrt());
    for (const char* item : {"mec", "mec2", "mec3", "stit", "stit2", "stit3"}) {
        EXPECT_FALSE(sheet.equipmentShown(item)) << item;
    }
    // Shown as plain decimal text in the map's labels.
    EXPECT_EQ(h.text("Hra", "zdravi"), "200");
    EXPECT_EQ(h.text("Hra", "opasekmana"), "3");
    // These two hold values, as checked above, but the map never shows them at this point.
    EXPECT_FALSE(h.screen("Hra").isVisible("lazkusenosti0"));
    EXPECT_FALSE(h.screen("Hra").isVisible("vitestvi"));
}

// utok is 6 at load, so adding 3 has to show as 9.
TEST(HeroSheet, WritesShowAtOnceAsDecimalTextAndNegativeValuesKeepTheirSign) {
    Harness h;
    h.answerNo();
    h.ui().dispatch([&] {
        h.sheet().add(Field::utok, 3);
        h.sheet().set(Field::lazkusenosti, -4);
    });
    EXPECT_EQ(h.text("Hra", "utok"), "9");
    EXPECT_EQ(h.text("Hra", "lazkusenosti"), "-4");
}

// 32768 is one more than a signed 16-bit number can hold, so it comes back as -32768, while 5999
// fits and is unchanged.
TEST(HeroSheet, TheThresholdIsReadAsASixteenBitWholeNumber) {
    Harness h;
    h.answerNo();
    h.ui().dispatch([&] { h.sheet().set(Field::lazkusenosti0, 5999); });
    EXPECT_EQ(h.sheet().threshold(), 5999);
    h.ui().dispatch([&] { h.sheet().set(Field::lazkusenosti0, 32768); });
    EXPECT_EQ(h.sheet().threshold(), -32768);
}

TEST(HeroSheet, StatusAreaSitsOnThePanelAsLaidOut) {
    Harness h;
    h.answerNo();
    Screen& hra = h.screen("Hra");
    struct Where {
        const char* control;
        int x, y;
    };
    // Panel at 792, 68: the values are placed inside it.
    for (const auto& w :
         {Where{"zdravi", 897, 93}, Where{"zdravi2", 952, 93}, Where{"mana", 906, 147},
          Where{"mana2", 952, 147}, Where{"utok", 932, 201}, Where{"lalevel", 932, 252},
          Where{"opasekmana", 847, 517}, Where{"opasekzdravi", 933, 517}}) {
        // The bounds are in the screen's coordinates, not the panel's: zdravi at 897, 93 is 105,
        // 25 inside the panel.
        const Box b = hra.bounds(hra.control(w.control));
        EXPECT_EQ(b.x, w.x) << w.control;
        EXPECT_EQ(b.y, w.y) << w.control;
    }
    // The space at the end is part of the expected text.
    EXPECT_EQ(hra.control("utok").tooltip, "Síla vašeho útoku ");
}

} // namespace
} // namespace velmora::testing
