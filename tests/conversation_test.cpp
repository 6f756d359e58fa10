// SPDX-License-Identifier: GPL-3.0-or-later
// Every place visited first and again, by its marker and by its hotspot's rim, with every slot of
// the conversation compared letter for letter.

#include "support/play_steps.h"

#include "screens/model/colour.h"
#include "screens/model/utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Fourteen characters, diacritics included: the longest name the hero may have.
const std::string kName = "Šťastný Jiří X";

using Slot = std::optional<std::string>;
// An unset slot and an empty one both read as empty text in expectPage. The difference matters in
// one place: an unset narration under the title "Hrad - Liščí nora" is skipped there instead of
// compared.
const Slot kNotSet = std::nullopt;

// Takes one of two shapes, told apart by notice: when it is empty, the other fields describe a
// conversation page, and when it is set, they are never compared. The field order matters, because
// the script fills this struct by position.
struct Expected {
    std::string title;
    std::string portrait; // empty: none
    // povidani, ty1, on1, ty2, on2, ty3, on3
    std::array<Slot, 7> slots;
    std::string notice; // when set, the visit answers with this notice instead
};

// First expects a fight before the conversation, while Marker and Rim are repeat visits that
// expect a journey or a notice. A place's First step therefore has to come before its other two.
enum class Way { First, Marker, Rim };

// Both control names belong to the map screen "Hra". A First step clicks only the hotspot, a
// Marker step only the marker, and a Rim step hands both to clickRim.
struct Step {
    std::string hotspot;
    std::string marker;
    Way way;
    Expected expect;
};

// Must stay in the order of Expected::slots, because expectPage pairs the two by index: slots[3]
// is checked against "ty2".
const char* const kSlotNames[7] = {"povidani", "ty1", "on1", "ty2", "on2", "ty3", "on3"};
// Lists the portraits that expectPage looks at on every page, so that one left over from an
// earlier conversation is noticed. A portrait missing here would go unchecked.
const char* const kPortraits[8] = {"mlad1", "mlad2", "mlad3", "mlad4",
                                   "mlad5", "star1", "star2", "kral"};

// Shared by both forests, "picles" and "picles2". The cave's line below differs by a few words, so
// the two can't be merged.
const std::string kForest = "Můj pane les už jste prohledal nemá cenu se vracet.";
const std::string kCave = "Můj pane vše už jste prohledal nemá cenu se vracet.";

// The text has to go in fourth position to land in notice. The empty braces leave all seven slots
// unset, which does no harm, as the test moves on before it would compare a page.
Expected notice(const std::string& text) {
    return Expected{"", "", {}, text};
}

// The steps are played in this order against a single harness, so each one starts from the state
// the earlier ones left. Moving a step can change what a later one should expect.
std::vector<Step> script() {
    const Expected vlciFirst{
        "Hrad - Vlčí jáma",
        "star2",
        {"Ty jsi …ECH….EHM… ten cizinec, který ..EHM.. zabil dnes ráno toho mogbula co hlídal "
         "náš hrad. Rád bych se k tobě přidal a putoval s tebou, ale jak sis jistě všiml neznámá "
         "nákaza napadla mne. Řekni mi alespoň své jméno.",
         kName, "Já jsem Sir Douglas.", "Ten Sir Douglas co okradl lidi z hradu Liščí nora?",
         "Ano to byla moje špinavá minulost.", "Kde jsi ukryl poklad uloupený lidem z Liščí nory?",
         "V dračí sluji, na půl dne cesty odtud. Jsou tam nechráněné (divně se usmál a zemřel)"},
        ""};
    // Texts are compared exactly, including the space that ends the ty2 line here. Trimming or
    // respelling a string in this script makes the comparison fail.
    const Expected vlciAgain{
        "Hrad - Vlčí jáma",
        "star2",
        {"Co tu pohledáváš? Odejdi kvůli tobě Sir Dougles zemřel.",
         "To nebyl šlechtic, ale podvodník copak jste si toho nevšimli?", "ODEJDI!",
         "To jste byli úplně slepí? Co si myslíte, že by tu pravý šlechtic pohledával? ",
         "Naposledy tě varuji ODEJDI!",
         "Vždyť on chtěl pouze jídlo, nebo vám snad s něčím pomohl? No, tak tedy odcházím.",
         "A už se nevracej."},
        ""};
    // Only the narration and ty1 carry text, and no portrait is expected. This page follows one
    // with all seven slots filled and "star2" showing, so anything not cleared in between turns up
    // here.
    const Expected skretiFirst{
        "Les Skřetů válečníků",
        "",
        {"To musí být legendární Les Skřetů válečníků, ve kterém podle pověsti zahynul jeden z "
         "posledních králových velitelů po útěku od propasti. Traduje se, že měl kouzelný štít z "
         "toho nejlepšího železa. S bílým lvem.",
         "Ó BOŽE! Tohle je... štít s Bílým lvem. To není možné, já ho našel.", kNotSet, kNotSet,
         kNotSet, kNotSet, kNotSet},
        ""};
    const Expected strazceFirst{
        "Zámek - Strážce času",
        "mlad1",
        {"Zdravím tě neznámý hrdino. Moc ti děkuji, že jsi toto město zachránil tím, že jsi zabil "
         "mogbula. Ten mogbul, kterého jsi zabil nás hlídal už roky. Po té co magická propast "
         "zanikla zaútočil na město a pobil zbytek mužů, já jediný jsem zbyl a teď jsem strážcem "
         "města.",
         "Ty jsi strážcem města? Vždyť ti nebylo ani patnáct.",
         "Ano pane, ale jsem nejstarší muž ve městě, všichni ostatní byli pobiti u propasti.",
         "Je vidět, že jsi odvážný ale, buď opatrný zlo není poraženo.",
         "Děkuji pane rád bych vám něco nabídl, ale město už nemá skoro žádné zásoby.",
         "Není třeba, stejně se dlouho nezdržím, musí putovat dál.",
         "Naschledonou pane, přeji vám hodně štěstí."},
        ""};
    // The hero's bare name is the whole ty1 line on this revisit, which is why the name test
    // further down uses the same place.
    const Expected strazceAgain{
        "Zámek - Strážce času",
        "mlad1",
        {"Rád vás zase vidím neznámý hrdino, mohl byste mi nyní říci své jméno?", kName,
         "Mé jméno je Christian.", "Tak Christiane já zase půjdu.", "Doufám, že se ještě uvidíme.",
         "Sbohem.", "Sbohem"},
        ""};
    // Here the name is part of a sentence, so ty1 must end in "já jsem Šťastný Jiří X".
    const Expected temnyFirst{
        "Pevnost - Temný jednorožec",
        "kral",
        {"Ty cizinče jsi osvobodil nejsevernější pevnost velkého kontinentu. Musíš být velice "
         "odvážný.",
         "Děkuji, jak se jmenujete, já jsem " + kName, "Já jsem král Richard.",
         "Ale ten zemřel u propasti, když ho zavalily kameny.",
         "Já nezemřel, kameny nás zavalily, ale já a voják Dougles jsme přežili.",
         "Dougles ten podvodník byl váš voják?", "Ano, ale zradil mě. V noci mě okradl a utekl."},
        ""};
    const Expected temnyAgain{"Pevnost - Temný jednorožec",
                              "kral",
                              {"Víš kde je Dougles?", "Ano, on je mrtev.", "Ty jsi ho zabil?",
                               "Bohužel to jsem nestihl zemřel sám. Teď se vaří v pekle!",
                               "Sbohem hrdino.", "Sbohem králi.", ""},
                              ""};
    const Expected kladivoFirst{
        "Pevnost - Kladivo na temné",
        "mlad2",
        {"Hej hola, kdo jsi ty šílenče. Já už se dva roky připravuji na toho mogbula, kterého jste "
         "vy teď zabil během chvilky.",
         "Pozor na jazyk jsi dejte mladý pane. Před několika okamžiky jsem zachránil vaše město.",
         "Ó pane já se velmi omlouvám. Ale já se opravdu pilně připravoval.",
         "Vše je zapomenuto. Nyní bych rád šel.",
         "Ještě počkejte, tady malý dar lahvička života, poslední v našem městě.", "Děkuji",
         "Nashledonou pane."},
        ""};
    const Expected kladivoAgain{"Pevnost - Kladivo na temné",
                                "mlad2",
                                {"Zase vy pane?", "Ano zase já chlapče.", "Co tu zase chceš?",
                                 "Zásoby.", "Bohužel lidé mají sotva pro sebe.",
                                 "Tak tedy odcházím.", "Jen bež a už se nevracej."},
                                ""};
    const Expected medvediFirst{
        "Hrad - Medvědí doupě",
        "mlad4",
        {"Děkujeme ti hrdino, že jsi zabil mogbula a zachránil naše království, jsme ti velice "
         "vděční. Můžeme ti nějak pomoci?",
         "Ten mogbul mě trochu zranil kdybyste mě vyléčili, nebo mi dali elixír. Byl bych rád.",
         "Ve městě žije jeden mastičkář, hned ho zavolám.", "Děkuji za elixír života nashledanou.",
         "Sbohem cizinče.", "", ""},
        ""};
    const Expected medvediMarker{"Hrad - Medvědí doupě",
                                 "mlad4",
                                 {"Rádi vás vidíme znovu pane.", "Mohli byste mě prosím ošetřit?",
                                  "Bohužel mastičkář nedávno žemřel.", "Škoda, sbohem.",
                                  "Sbohem cizinče.", "", ""},
                                 ""};
    // This is the one place where a marker click and a rim click lead to different pages, so it
    // needs a third expectation. It starts as a copy, and everything but ty1 stays the same.
    Expected medvediRim = medvediMarker;
    // Index 1 is ty1: the marker's page asks for treatment, the rim's page for an elixir.
    medvediRim.slots[1] = "Mohli byste mě dát elixír?";
    const Expected drakFirst{"Pevnost - Dvouhlavý drak",
                             "mlad5",
                             {"Konečně, po dlouhé době opět volní. Jménem všech z pevnosti vám "
                              "děkuji. Jak se vám mohu oddvěčit.",
                              "Snad trochu many", "Jistě, tady máte.", "Děkuji a sbohem", "", "",
                              ""},
                             ""};
    const Expected drakAgain{"Pevnost - Dvouhlavý drak",
                             "mlad5",
                             {"Opět vy hrdino? Jen račte jste tu vítán.",
                              "Slyšel jste někdy o alchymistickém pokladu v lese Elfů?",
                              "Ano, jistěže slyšel.", "Tak děkuji, sbohem.", "", "", ""},
                             ""};
    const Expected skolaFirst{
        "Vojenská škola",
        "mlad3",
        {"Dobrý den, já jsem Gabriel. Kdo jste odvážný hrdino a co vás dovedlo až k nám?", kName,
         "Jak už jsem říkal, já jsem Gabriel. Co tu vlastně děláte?",
         "Putuji po kraji Velkého kontinentu a zabíjím mogbuly.",
         "Rád bych vás za odměnu naoučil nové kouzlo jménem Smrt a dal vám elixír života.",
         "Děkuji za elixír ale kde jste se noučil to kouzlo?",
         "Ve starých knihách kouzelníků ohnivého kruhu."},
        ""};
    // The school speaks the gold lines here: that is only the order of the script.
    const Expected skolaAgain{
        "Vojenská škola",
        "mlad3",
        {"Och, to jste zase vy?", "Vítám vás tu. Jsem rád, že jste na nás nezapomněl.",
         "Chci se vás jen zeptat jestli jste se někdy nepotkal se Sirem Douglesem?",
         "Ne, to jméno slyším poprvé. ", "Děkuji.", "Sbohem.", "Sbohem."},
        ""};
    // The unset narration combined with this title makes expectPage skip that slot. The other six
    // lines, the portrait and the colours are still compared.
    const Expected lisciFirst{
        "Hrad - Liščí nora",
        "star1",
        {std::nullopt, // the narration is checked by its opening and its length below
         "Jak se ten voják jmenoval?", "Říkal jsi Sir Dougles. Ale teď už jdi prosím.",
         "Jak se vám mohu zavděčit?", "Najdi Douglese a zabij ho.",
         "Slibuji, že toho podvodníka najdu a zabiju. Sbohem.", "Sbohem a hodně štěstí pane."},
        ""};
    const Expected lisciNoAxe{
        "Hrad - Liščí nora",
        "star1",
        {"Vrať se až najdeš Douglese a přinešeš nějákou věc, kterou nám ukradl.",
         "Slibuji, že ho najdu.", "Hodně štěstí.", "", "", "", ""},
        ""};
    // Title, portrait and clicks are the same as for lisciNoAxe. What separates the two is that
    // Dračí sluj has been visited in between.
    const Expected lisciAxe{"Hrad - Liščí nora",
                            "star1",
                            {"Ty jsi zabil Douglese?", "Bohužel ne, on zemřel na mor.",
                             "Alepoň pikal. Tu sekeru jsi nech jako důkaz naší vďečnosti.", "", "",
                             "", ""},
                            ""};
    const Expected elfuFirst{
        "Les Elfů",
        "",
        {"Tak tohle je ten les Elfů. Podle pověsti byl v jejich lese ukryt poklad alchymistu z "
         "pevnosti - Dvouhlavý drak.",
         "Škoda, z pokladu zbyly jen poslední dva elixíry, života a many", kNotSet, kNotSet,
         kNotSet, kNotSet, kNotSet},
        ""};
    const Expected draciFirst{
        "Dračí sluj",
        "",
        {"Ten mogbul byl celkem silný.",
         "Alespoň jsem našel sekeru, teď bych měl jít říct o nálezu lidem do Temné Nory", kNotSet,
         kNotSet, kNotSet, kNotSet, kNotSet},
        ""};

    // Eleven places take three steps each, and Liščí nora gets two more at the end, 35 in all. The
    // numbers in the control names don't match up: "Image8" goes with "pichrad5", so copy a pair
    // whole.
    return {
        {"Image8", "pichrad5", Way::First, vlciFirst},
        {"Image8", "pichrad5", Way::Marker, vlciAgain},
        {"Image8", "pichrad5", Way::Rim, vlciAgain},
        // After a full conversation, a forest's unset lines must still show nothing.
        {"Image1", "picles", Way::First, skretiFirst},
        {"Image1", "picles", Way::Marker, notice(kForest)},
        {"Image1", "picles", Way::Rim, notice(kForest)},
        {"hrad3i", "pichrad3", Way::First, strazceFirst},
        {"hrad3i", "pichrad3", Way::Marker, strazceAgain},
        {"hrad3i", "pichrad3", Way::Rim, strazceAgain},
        {"Image6", "pichrad8", Way::First, temnyFirst},
        {"Image6", "pichrad8", Way::Marker, temnyAgain},
        {"Image6", "pichrad8", Way::Rim, temnyAgain},
        {"Image9", "pichrad2", Way::First, kladivoFirst},
        {"Image9", "pichrad2", Way::Marker, kladivoAgain},
        {"Image9", "pichrad2", Way::Rim, kladivoAgain},
        {"Image4", "pichrad1", Way::First, medvediFirst},
        {"Image4", "pichrad1", Way::Marker, medvediMarker},
        {"Image4", "pichrad1", Way::Rim, medvediRim},
        {"Image5", "pichrad7", Way::First, drakFirst},
        {"Image5", "pichrad7", Way::Marker, drakAgain},
        {"Image5", "pichrad7", Way::Rim, drakAgain},
        {"Image2", "pichrad6", Way::First, skolaFirst},
        {"Image2", "pichrad6", Way::Marker, skolaAgain},
        {"Image2", "pichrad6", Way::Rim, skolaAgain},
        // Liščí nora before the axe is found, then again after Dračí sluj.
        {"Image7", "pichrad4", Way::First, lisciFirst},
        {"Image7", "pichrad4", Way::Marker, lisciNoAxe},
        {"Image7", "pichrad4", Way::Rim, lisciNoAxe},
        {"les2", "picles2", Way::First, elfuFirst},
        {"les2", "picles2", Way::Marker, notice(kForest)},
        {"les2", "picles2", Way::Rim, notice(kForest)},
        {"Image3", "picjeskine", Way::First, draciFirst},
        {"Image3", "picjeskine", Way::Marker, notice(kCave)},
        {"Image3", "picjeskine", Way::Rim, notice(kCave)},
        {"Image7", "pichrad4", Way::Marker, lisciAxe},
        {"Image7", "pichrad4", Way::Rim, lisciAxe},
    };
}

// Gives, for example, "Image8 (first)". "Image7 (marker)" and "Image7 (rim)" each occur twice in
// the script, before and after the axe, so for those the label alone doesn't tell which step
// failed.
std::string describe(const Step& s) {
    const char* way = s.way == Way::First ? "first" : s.way == Way::Marker ? "marker" : "rim";
    return s.hotspot + " (" + way + ")";
}

// The page on the conversation screen, slot by slot; a slot the script leaves unset is empty.
void expectPage(Harness& h, const Expected& e, const std::string& where) {
    // The caller's label tells apart the two checks of a first visit, one under the fight and one
    // after it.
    SCOPED_TRACE(where);
    Screen& info = h.screen("info");
    EXPECT_EQ(info.text("Hrad"), e.title);
    for (int i = 0; i < 7; ++i) {
        // All three conditions are needed. The later Liščí nora pages share the title but have
        // their narration set, so they are compared, and an unset narration under another title
        // would be compared with empty text.
        if (i == 0 && e.title == "Hrad - Liščí nora" && !e.slots[0]) {
            continue; // the first visit's narration, checked on its own
        }
        EXPECT_EQ(info.text(kSlotNames[i]), e.slots[i].value_or("")) << kSlotNames[i];
    }
    // Checks the hidden portraits as well as the shown one. With "mlad1" expected, the other seven
    // must be hidden, and with an empty portrait all eight must be. It also runs while the whole
    // screen is hidden, so isVisible has to answer for the control itself.
    for (const char* p : kPortraits) {
        EXPECT_EQ(info.isVisible(p), e.portrait == p) << p;
    }
    // The slots keep their colours: gold for the ty lines, bronze for the on lines.
    for (const char* slot : {"ty1", "ty2", "ty3"}) {
        EXPECT_EQ(info.colour(slot), palette::gold) << slot;
    }
    for (const char* slot : {"on1", "on2", "on3"}) {
        EXPECT_EQ(info.colour(slot), palette::bronze) << slot;
    }
}

// Plays the whole script in one game. Each step starts with the enabled map in front, makes its
// click, and then follows one of three paths: a notice, a first visit with a fight, or a revisit
// with a journey. Each path must close what it opened, or the next step's opening assertions stop
// the test.
TEST(PlaceConversations, EveryPlaceFirstAndAgainByMarkerAndRim) {
    Harness h;
    createHero(h, kName, "valecnik", "mec2");
    for (const Step& step : script()) {
        const std::string where = describe(step);
        SCOPED_TRACE(where);
        // These two are fatal because a click on a map that is covered or disabled would make
        // every later failure misleading. They also confirm that the previous step closed its
        // screens.
        ASSERT_EQ(h.stack().back(), "Hra");
        ASSERT_TRUE(h.ui().isEnabled("Hra"));
        // Taken before the click, so that a change made by the click itself is caught too.
        const SheetSnapshot before = snapshot(h);
        switch (step.way) {
        case Way::First:
            h.click("Hra", step.hotspot);
            break;
        case Way::Marker:
            h.click("Hra", step.marker);
            break;
        case Way::Rim:
            clickRim(h, step.hotspot, step.marker);
            break;
        }
        const Expected& e = step.expect;

        // A place that answers with a notice must open neither the conversation nor the journey,
        // so this path ends without advancing the clock.
        if (!e.notice.empty()) {
            ASSERT_TRUE(h.visible("error"));
            EXPECT_EQ(h.text("error", "text"), e.notice);
            EXPECT_EQ(h.text("error", "nadpis"), "Ó pane, poslechněte si oznámení.");
            EXPECT_FALSE(h.loaded("info"));
            EXPECT_FALSE(h.loaded("cesta"));
            h.click("error", "ok");
            // The whole sheet is compared here, regeneration included, unlike after a revisit,
            // where the journey's time has passed.
            EXPECT_TRUE(snapshot(h) == before) << "a notice changed the hero sheet";
            continue;
        }

        if (step.way == Way::First) {
            // Filled while hidden under the fight.
            ASSERT_TRUE(h.loaded("info"));
            // The page is already written while the fight is on, so the screen is loaded but not
            // yet showing.
            EXPECT_FALSE(h.visible("info"));
            // Checking before and after the fight shows both that the page is complete from the
            // start and that winning doesn't disturb it.
            expectPage(h, e, where + " under the fight");
            winFightAtOnce(h);
            ASSERT_TRUE(h.visible("info"));
            // Has to come before the check that "info" is in front, since an offered bonus would
            // still be waiting for the player.
            takeLevelBonusIfOffered(h);
        } else {
            ASSERT_TRUE(h.visible("info"));
            // On a revisit the conversation is already visible, but the journey screen lies over
            // it until kJourney has passed.
            EXPECT_EQ(h.stack().back(), "cesta");
            EXPECT_FALSE(h.loaded("boj"));
            EXPECT_TRUE(h.ui().isEnabled("Hra"));
            h.advance(kJourney);
        }
        ASSERT_EQ(h.stack().back(), "info");
        expectPage(h, e, where);
        // Clears a notice as well as the conversation, because the next step needs the map in
        // front.
        closeConversationAndNotice(h);
        EXPECT_FALSE(h.loaded("info"));
        // First visits are left out, since a fight and perhaps a level bonus lie between the two
        // snapshots. For revisits, regeneration is dropped from both sides because the clock has
        // moved on by kJourney.
        if (step.way != Way::First) {
            EXPECT_TRUE(snapshot(h).withoutRegeneration() == before.withoutRegeneration())
                << "a revisit changed the hero sheet";
        }
    }
}

// The narration the script leaves to us: its given opening, and 432 characters in all.
TEST(PlaceConversations, LisciNoraNarrationOpensAsGivenAndHas432Characters) {
    // A new game makes this click a first visit. The fight needn't be won, because the narration
    // is already written underneath it.
    Harness h;
    createHero(h, kName, "valecnik", "mec2");
    h.click("Hra", "Image7");
    const std::string& text = h.text("info", "povidani");
    const std::string opening =
        "Vítej cizinče, děkujeme ti, že jsi nás zachránil před tím mogbulem "
        "a jsme ti vděční.";
    // Searching backwards from position 0 can match only at the very start, so the result is 0 for
    // a matching prefix and npos otherwise.
    EXPECT_EQ(text.rfind(opening, 0), 0u) << text;
    // Counts characters, not bytes: an accented letter such as "í" takes two bytes in UTF-8, so
    // text.size() would be larger than 432.
    EXPECT_EQ(utf8::length(text), 432u);
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text) << "not clean UTF-8";
}

// The name is read when the page is written: a revisit shows it as it stands, spaces included.
TEST(PlaceConversations, NameIsTakenUnchangedAtTheMomentOfTheVisit) {
    Harness h;
    // Two leading spaces, a trailing one, braces and an accented letter: trimming the name or
    // treating the braces as a placeholder would change what the page shows.
    createHero(h, "  {jméno} ", "valecnik", "mec2");
    // The first visit has to be over before the name can be checked, because only this place's
    // revisit page has it alone in ty1.
    h.click("Hra", "hrad3i");
    winFightAtOnce(h);
    closeConversationAndNotice(h);
    h.click("Hra", "pichrad3");
    // Read while the journey is still running: the page is written at the click, not on arrival.
    EXPECT_EQ(h.text("info", "ty1"), "  {jméno} ");
    h.advance(kJourney);
    closeConversationAndNotice(h);

    // Renaming between two visits shows that the page takes the current name each time. A name
    // remembered from the earlier visit would fail the last check.
    h.sheet().setJmeno("Jiná");
    h.click("Hra", "pichrad3");
    EXPECT_EQ(h.text("info", "ty1"), "Jiná");
}

} // namespace
} // namespace velmora::testing
