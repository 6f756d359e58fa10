// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/pribeh/pribeh.h"

#include "game.h"
#include "platform/zvuk.h"

namespace velmora::screens {

// Tells the story in four paragraphs over a full-screen picture and leads on to the map. design()
// puts each paragraph of kStory into its own label by index, loading the screen starts the story's
// sound, and a click on Image1 shows the map and unloads this screen. Each paragraph is one string
// joined from adjacent literals, so every piece has to carry the space before the next word, and
// the eight leading spaces form the indent. The extern declaration in the header lets other files
// use this const array.
const std::string_view kStory[4] = {
    "        Tento příběh je z doby dávné, z věku zapomenutého, kdy světu vládla "
    "magie a hrdinové se prokazovali činy. Nikdo z živých si na ty časy nepamatuje "
    "a vše, co o nich dnes víme, plyne ze staré kroniky sekty čarodějů Ohnivého "
    "kruhu. Tato sekta sdružovala ty nejlepší mágy a kouzelníky z celého Velkého "
    "kontinentu a její kronikáři pečlivě zapisovali vše, co viděli.",
    "        Hlavní úkol mágů a kouzelníků z Ohnivého kruhu byl prostý, ale velmi "
    "důležitý: udržet Temnou rasu za magickou propastí. Na severu, za hranicí "
    "Velkého kontinentu, leží země ohnivých ďáblů, odkud se mogbulové odnepaměti "
    "toužili dostat k lidem. Propast, kterou sekta po staletí udržovala svými "
    "kouzly, jim v tom bránila. Jenže lidé se postupně odvraceli od ctnosti a cti, "
    "rostla mezi nimi zloba, lakota a zločin. S každým dalším zlým skutkem slábla "
    "i síla sekty, protože její magie čerpala z dobra v lidských srdcích. Propast "
    "se den po dni zužovala a mágové už nestačili její okraje udržet. Když "
    "pochopili, že konec je blízko, vyslali ke králi své nejrychlejší posly. Ti mu "
    "přinesli zprávu, ze které všem přítomným ztuhla krev v žilách: do tří úsvitů "
    "propast zmizí docela a hordy mogbulů zaplaví celý kontinent. Král dlouho "
    "mlčel, pak tiše vstal ze svého zlatého trůnu a vážně poděkoval poslům za "
    "jejich věrnost. Věděl, že nastal čas, kdy se rozhodne o osudu všech lidí.",
    "        Král okamžitě povolal do zbraně všechny muže, kteří byli schopni nést "
    "meč, a se svým velkým vojskem vytáhl k propasti. Třetího dne za úsvitu "
    "propast zmizela a z mlhy se vyvalily tisíce mogbulů. Ta bitva trvala mnoho "
    "dní a nocí, země se barvila krví a nebe bylo černé kouřem. Lidé bojovali "
    "statečně a pomalu, krok za krokem, zatlačovali Temnou rasu zpět na sever. "
    "Vítězství už bylo téměř na dosah, když se náhle ozvalo hrozivé dunění. Ze "
    "skal nad táborem se utrhly obrovské balvany a pohřbily stany, v nichž "
    "odpočíval král se svými veliteli. Nikdo z nich nepřežil a nebylo ani koho "
    "pohřbít, neboť kameny zakryly celé údolí. Bez vůdců se vojsko rozpadlo a "
    "mogbulové znovu nabrali sílu. Z celého velkého vojska zbylo jen posledních "
    "padesát mužů, kteří se dali na útěk a roznesli po kraji smutnou zprávu o "
    "strašlivé porážce.        ",
    "        Poté těch 11 mogbulů co zbylo obsadilo posledních 8 lidských měst. "
    "Zapomněli ale na jednu malou lesní osadu, kde se narodil nový hrdina, jenž "
    "jediný může osvobodit zbytek Velkého kontinentu. "};

namespace {

// The text stands in two columns: paragraphs 0 and 1 on the left, whose boxes both end at x = 541
// (116 + 425 and 120 + 421), and 2 and 3 on the right from x = 552. The boxes have fixed sizes, so
// a longer text needs its size checked again.
std::vector<Control> design() {
    using namespace palette;
    const Font text = fonts::sansSerif(12);
    return {
        label("nadpis", 188, 24, "Temná rasa", fonts::lincoln(36), bronze).size(241, 49),
        label("Label1", 116, 84, std::string(kStory[0]), text, bronze).size(425, 177).wrapping(),
        label("Label2", 120, 232, std::string(kStory[1]), text, bronze).size(421, 385).wrapping(),
        label("Label3", 552, 84, std::string(kStory[2]), text, bronze).size(329, 413).wrapping(),
        label("Label4", 552, 490, std::string(kStory[3]), text, bronze).size(341, 105).wrapping(),
        clickArea("Image1", 901, 670, 93, 61),
    };
}

} // namespace

Pribeh::Pribeh(Game& game)
    : GameScreen(game, "Pribeh", 1024, 768, "Pribeh/background.jpg", design()) {
    // The click area covers x 901 to 994 and y 670 to 731 of the background picture, so it must
    // move if the picture's arrow moves.
    onClick("Image1", &Pribeh::Image1_Click);
}

void Pribeh::Form_Load() {
    // No follow-up step is added here, unlike in Image1_Click. The path has letters outside ASCII,
    // so this source must stay in UTF-8 to match the file's name.
    SoundCover action(game().platform(), "sound/příběh.dat");
}

void Pribeh::Image1_Click() {
    // The map is shown before the story is unloaded, not after.
    ui().show("Hra");
    SoundCover action(game().platform(), "sound/klik.dat");
    // This unloads the very screen whose handler is running, so work that needs the screen belongs
    // before it.
    action.then([&] { ui().unload("Pribeh"); });
}

} // namespace velmora::screens
