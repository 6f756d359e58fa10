#include "menu.h"

#include "../../game.h"

namespace velmora::screens {

namespace {

std::vector<Control> design() {
    using namespace palette;
    const auto L = [](double pt) { return fonts::lincoln(pt); };
    return {
        label("Label1", 31, 9, "Vaše vlastnost:", L(20.25), gold),
        label("valecnik", 212, 12, "Válečník", L(20.25), gold),
        label("Kouzelnik", 212, 43, "Kouzelník", L(20.25), gold),
        label("obchodnik", 212, 76, "Tajemný cizinec", L(20.25), gold),
        picture("picvalecnik", 35, 115, 353, 554, "Menu/picvalecnik.jpg"),
        picture("pickouzelnik", 35, 115, 353, 554, "Menu/pickouzelnik.jpg").hidden(),
        picture("picobchodnik", 35, 115, 353, 554, "Menu/picobchodnik.jpg").hidden(),
        picture("biovalecnik", 400, 115, 207, 177, "Menu/biovalecnik.jpg"),
        picture("biokouzelnik", 400, 115, 207, 177, "Menu/biokouzelnik.jpg").hidden(),
        picture("biocizinec", 400, 115, 207, 177, "Menu/biocizinec.jpg").hidden(),
        label("Label2", 633, 114, "Jméno hrdiny:", L(20.25), gold),
        rect("Shape1", 787, 119, 178, 29, ink, 2),
        textBox("Jmenopostavy", 788, 120, 176, 26, L(15.75), ink, cream, 14),
        label("Label3", 436, 328, "Vyberte si své bonusové vybavení:", L(20.25), gold),
        picture("mec2", 420, 360, 194, 306, "Menu/mec2.jpg"),
        picture("mec", 420, 360, 194, 306, "Menu/mec.jpg").hidden(),
        picture("stit2", 624, 360, 194, 306, "Menu/stit2.jpg"),
        picture("stit", 624, 360, 194, 306, "Menu/stit.jpg").hidden(),
        label("Label4", 480, 668, "+1 Útoku", L(15.75), gold),
        label("Label6", 660, 668, "+10 k Životu", L(15.75), gold),
        label("Label5", 974, 1, "Konec", L(14.25), gold),
        clickArea("Image2", 4, 688, 598, 77),
        clickArea("Image1", 929, 708, 89, 57),
    };
}

} // namespace

Menu::Menu(Game& game) : Screen(game, "Menu", 1024, 768, "Menu/background.jpg", design()) {}

} // namespace velmora::screens
