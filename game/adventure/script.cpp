// SPDX-License-Identifier: GPL-3.0-or-later
#include "adventure/script.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::script {

namespace {

// A page as the script writes it: a slot left out is "not set", "" empties it. Texts are letter
// for letter, trailing spaces included.
struct Page {
    // Title and portrait are plain strings, so leaving one out gives "" and there is no "not set"
    // state for them; the forests and the cave, for example, carry no portrait. The pages below
    // use designated initialisers, which must name the fields in the order they are declared here,
    // so moving a field means reordering every page that names it.
    std::string title{};
    // An empty optional and a present "" are different values, and the difference survives the
    // conversion below. Les Elfů's page fills povidani and ty1 and leaves the other six slots
    // unset, while Dvouhlavý drak's pages write "" into the slots they do not use.
    std::optional<std::string> povidani{}, ty1{}, on1{}, ty2{}, on2{}, ty3{}, on3{};
    std::string portrait{};

    // Implicit on purpose: it lets a Page stand wherever an entry expects a Conversation,
    // including the optional revisit pages. The nine values are passed by position and the seven
    // slots share one type, so two swapped names would still compile and put a line in the wrong
    // speaker's place.
    operator Conversation() const {
        return Conversation{title, povidani, ty1, on1, ty2, on2, ty3, on3, portrait};
    }
};

// Builds one entry for each place whose first visit opens a fight, eleven in all. Lesní město has
// none, because its picture answers with a notice and never asks for pages. Each .place is the
// lookup key and must equal the place's name in the map's table byte for byte, accents and hyphens
// included. The order of the entries does not matter to the lookup.
std::vector<PlacePages> makeScript() {
    // The token that stands for the hero's name, as a std::string so that it can be joined to a
    // literal with + and stored in a slot. It stays in the finished pages and is replaced only
    // when withHeroName prepares a page for a visit.
    const std::string name(kHeroName);
    std::vector<PlacePages> s;

    // No revisit page is given: a forest's second visit raises a notice before any page is looked
    // up. The shield in the text is the equipment picture that this place's reward row shows, so
    // the two have to be changed together.
    s.push_back({
        .place = "Les Skřetů válečníků",
        .first =
            Page{.title = "Les Skřetů válečníků",
                 .povidani = "To musí být legendární Les Skřetů válečníků, ve kterém podle "
                             "pověsti zahynul jeden z posledních králových velitelů po útěku od "
                             "propasti. Traduje se, že měl kouzelný štít z toho nejlepšího "
                             "železa. S bílým lvem.",
                 .ty1 = "Ó BOŽE! Tohle je... štít s Bílým lvem. To není možné, já ho našel."},
    });

    // The axe found here matters later: this place's reward sets the axe flag, and that flag
    // selects another revisit page at Liščí nora. Like the forests, the cave answers a second
    // visit with a notice and needs no revisit page.
    s.push_back({
        .place = "Dračí sluj",
        .first = Page{.title = "Dračí sluj",
                      .povidani = "Ten mogbul byl celkem silný.",
                      .ty1 = "Alespoň jsem našel sekeru, teď bych měl jít říct o nálezu lidem do "
                             "Temné Nory"},
    });

    // The two elixirs in the text match the reward row, which adds one to opasekzdravi and one to
    // opasekmana.
    s.push_back({
        .place = "Les Elfů",
        .first =
            Page{.title = "Les Elfů",
                 .povidani = "Tak tohle je ten les Elfů. Podle pověsti byl v jejich lese ukryt "
                             "poklad alchymistu z pevnosti - Dvouhlavý drak.",
                 .ty1 = "Škoda, z pokladu zbyly jen poslední dva elixíry, života a many"},
    });

    // The first entry with a revisit page. It gives no variant for the rim or the axe, so both
    // ways of clicking lead to the same revisit. On the first page ty1 is the token alone, so that
    // whole line becomes the hero's name.
    s.push_back({
        .place = "Hrad - Vlčí jáma",
        .first =
            Page{.title = "Hrad - Vlčí jáma",
                 .povidani = "Ty jsi …ECH….EHM… ten cizinec, který ..EHM.. zabil dnes ráno toho "
                             "mogbula co hlídal náš hrad. Rád bych se k tobě přidal a putoval s "
                             "tebou, ale jak sis jistě všiml neznámá nákaza napadla mne. Řekni "
                             "mi alespoň své jméno.",
                 .ty1 = name,
                 .on1 = "Já jsem Sir Douglas.",
                 .ty2 = "Ten Sir Douglas co okradl lidi z hradu Liščí nora?",
                 .on2 = "Ano to byla moje špinavá minulost.",
                 .ty3 = "Kde jsi ukryl poklad uloupený lidem z Liščí nory?",
                 .on3 = "V dračí sluji, na půl dne cesty odtud. Jsou tam nechráněné (divně se "
                        "usmál a zemřel)",
                 .portrait = "star2"},
        .revisit =
            Page{.title = "Hrad - Vlčí jáma",
                 .povidani = "Co tu pohledáváš? Odejdi kvůli tobě Sir Dougles zemřel.",
                 .ty1 = "To nebyl šlechtic, ale podvodník copak jste si toho nevšimli?",
                 .on1 = "ODEJDI!",
                 .ty2 = "To jste byli úplně slepí? Co si myslíte, že by tu pravý šlechtic "
                        "pohledával? ",
                 .on2 = "Naposledy tě varuji ODEJDI!",
                 .ty3 = "Vždyť on chtěl pouze jídlo, nebo vám snad s něčím pomohl? No, tak tedy "
                        "odcházím.",
                 .on3 = "A už se nevracej.",
                 .portrait = "star2"},
    });

    // Here the token stands in the revisit page, which is why revisits pass through withHeroName
    // as well as first visits. Without that step the raw token would appear as the hero's answer.
    s.push_back({
        .place = "Zámek - Strážce času",
        .first =
            Page{.title = "Zámek - Strážce času",
                 .povidani = "Zdravím tě neznámý hrdino. Moc ti děkuji, že jsi toto město "
                             "zachránil tím, že jsi zabil mogbula. Ten mogbul, kterého jsi zabil "
                             "nás hlídal už roky. Po té co magická propast zanikla zaútočil na "
                             "město a pobil zbytek mužů, já jediný jsem zbyl a teď jsem strážcem "
                             "města.",
                 .ty1 = "Ty jsi strážcem města? Vždyť ti nebylo ani patnáct.",
                 .on1 = "Ano pane, ale jsem nejstarší muž ve městě, všichni ostatní byli "
                        "pobiti u propasti.",
                 .ty2 = "Je vidět, že jsi odvážný ale, buď opatrný zlo není poraženo.",
                 .on2 = "Děkuji pane rád bych vám něco nabídl, ale město už nemá skoro žádné "
                        "zásoby.",
                 .ty3 = "Není třeba, stejně se dlouho nezdržím, musí putovat dál.",
                 .on3 = "Naschledonou pane, přeji vám hodně štěstí.",
                 .portrait = "mlad1"},
        .revisit = Page{.title = "Zámek - Strážce času",
                        .povidani =
                            "Rád vás zase vidím neznámý hrdino, mohl byste mi nyní říci své jméno?",
                        .ty1 = name,
                        .on1 = "Mé jméno je Christian.",
                        .ty2 = "Tak Christiane já zase půjdu.",
                        .on2 = "Doufám, že se ještě uvidíme.",
                        .ty3 = "Sbohem.",
                        .on3 = "Sbohem",
                        .portrait = "mlad1"},
    });

    // The token ends a longer line here, so the replacement has to keep the text before it: with
    // the name Jan, ty1 ends in "já jsem Jan".
    s.push_back({
        .place = "Pevnost - Temný jednorožec",
        .first = Page{.title = "Pevnost - Temný jednorožec",
                      .povidani = "Ty cizinče jsi osvobodil nejsevernější pevnost velkého "
                                  "kontinentu. Musíš být velice odvážný.",
                      .ty1 = "Děkuji, jak se jmenujete, já jsem " + name,
                      .on1 = "Já jsem král Richard.",
                      .ty2 = "Ale ten zemřel u propasti, když ho zavalily kameny.",
                      .on2 = "Já nezemřel, kameny nás zavalily, ale já a voják Dougles jsme "
                             "přežili.",
                      .ty3 = "Dougles ten podvodník byl váš voják?",
                      .on3 = "Ano, ale zradil mě. V noci mě okradl a utekl.",
                      .portrait = "kral"},
        .revisit = Page{.title = "Pevnost - Temný jednorožec",
                        .povidani = "Víš kde je Dougles?",
                        .ty1 = "Ano, on je mrtev.",
                        .on1 = "Ty jsi ho zabil?",
                        .ty2 = "Bohužel to jsem nestihl zemřel sám. Teď se vaří v pekle!",
                        .on2 = "Sbohem hrdino.",
                        .ty3 = "Sbohem králi.",
                        .on3 = "",
                        .portrait = "kral"},
    });

    // The bottle of life offered in on2 is the one that this place's reward row adds to
    // opasekzdravi.
    s.push_back({
        .place = "Pevnost - Kladivo na temné",
        .first = Page{.title = "Pevnost - Kladivo na temné",
                      .povidani = "Hej hola, kdo jsi ty šílenče. Já už se dva roky připravuji na "
                                  "toho mogbula, kterého jste vy teď zabil během chvilky.",
                      .ty1 = "Pozor na jazyk jsi dejte mladý pane. Před několika okamžiky jsem "
                             "zachránil vaše město.",
                      .on1 = "Ó pane já se velmi omlouvám. Ale já se opravdu pilně připravoval.",
                      .ty2 = "Vše je zapomenuto. Nyní bych rád šel.",
                      .on2 = "Ještě počkejte, tady malý dar lahvička života, poslední v našem "
                             "městě.",
                      .ty3 = "Děkuji",
                      .on3 = "Nashledonou pane.",
                      .portrait = "mlad2"},
        .revisit = Page{.title = "Pevnost - Kladivo na temné",
                        .povidani = "Zase vy pane?",
                        .ty1 = "Ano zase já chlapče.",
                        .on1 = "Co tu zase chceš?",
                        .ty2 = "Zásoby.",
                        .on2 = "Bohužel lidé mají sotva pro sebe.",
                        .ty3 = "Tak tedy odcházím.",
                        .on3 = "Jen bež a už se nevracej.",
                        .portrait = "mlad2"},
    });

    // Kept in a variable of its own because both revisit pages of this place come from it. It is
    // already a Conversation, so the copy below can be altered before it goes into the entry.
    const Conversation bearMarker = Page{.title = "Hrad - Medvědí doupě",
                                         .povidani = "Rádi vás vidíme znovu pane.",
                                         .ty1 = "Mohli byste mě prosím ošetřit?",
                                         .on1 = "Bohužel mastičkář nedávno žemřel.",
                                         .ty2 = "Škoda, sbohem.",
                                         .on2 = "Sbohem cizinče.",
                                         .ty3 = "",
                                         .on3 = "",
                                         .portrait = "mlad4"};
    // Reached by the hotspot's rim, the hero asks for a potion instead.
    Conversation bearRim = bearMarker;
    // The one slot in which the two pages differ. Any other change to bearMarker reaches the rim's
    // page too, as long as it is made before the copy.
    bearRim.ty1 = "Mohli byste mě dát elixír?";
    // The only entry with a rim page. On the map the hotspot spans x 44 to 125 and its marker x 48
    // to 121, so once the marker shows, a click at x 45 reaches the hotspot and opens bearRim,
    // while one at x 60, within the marker's height, opens bearMarker.
    s.push_back({
        .place = "Hrad - Medvědí doupě",
        .first = Page{.title = "Hrad - Medvědí doupě",
                      .povidani = "Děkujeme ti hrdino, že jsi zabil mogbula a zachránil naše "
                                  "království, jsme ti velice vděční. Můžeme ti nějak pomoci?",
                      .ty1 = "Ten mogbul mě trochu zranil kdybyste mě vyléčili, nebo mi dali "
                             "elixír. Byl bych rád.",
                      .on1 = "Ve městě žije jeden mastičkář, hned ho zavolám.",
                      .ty2 = "Děkuji za elixír života nashledanou.",
                      .on2 = "Sbohem cizinče.",
                      .ty3 = "",
                      .on3 = "",
                      .portrait = "mlad4"},
        .revisit = bearMarker,
        .rimRevisit = bearRim,
    });

    // The mana asked for in ty1 matches the single opasekmana in this place's reward row. Both
    // conversations end early, and their remaining slots are written as "" instead of being left
    // unset.
    s.push_back({
        .place = "Pevnost - Dvouhlavý drak",
        .first = Page{.title = "Pevnost - Dvouhlavý drak",
                      .povidani = "Konečně, po dlouhé době opět volní. Jménem všech z pevnosti vám "
                                  "děkuji. Jak se vám mohu oddvěčit.",
                      .ty1 = "Snad trochu many",
                      .on1 = "Jistě, tady máte.",
                      .ty2 = "Děkuji a sbohem",
                      .on2 = "",
                      .ty3 = "",
                      .on3 = "",
                      .portrait = "mlad5"},
        .revisit = Page{.title = "Pevnost - Dvouhlavý drak",
                        .povidani = "Opět vy hrdino? Jen račte jste tu vítán.",
                        .ty1 = "Slyšel jste někdy o alchymistickém pokladu v lese Elfů?",
                        .on1 = "Ano, jistěže slyšel.",
                        .ty2 = "Tak děkuji, sbohem.",
                        .on2 = "",
                        .ty3 = "",
                        .on3 = "",
                        .portrait = "mlad5"},
    });

    // On the revisit the school's speaker takes the gold lines and the hero the bronze ones:
    // the lines simply stand in that order.
    s.push_back({
        .place = "Vojenská škola",
        .first = Page{.title = "Vojenská škola",
                      .povidani = "Dobrý den, já jsem Gabriel. Kdo jste odvážný hrdino a co vás "
                                  "dovedlo až k nám?",
                      .ty1 = name,
                      .on1 = "Jak už jsem říkal, já jsem Gabriel. Co tu vlastně děláte?",
                      .ty2 = "Putuji po kraji Velkého kontinentu a zabíjím mogbuly.",
                      .on2 = "Rád bych vás za odměnu naoučil nové kouzlo jménem Smrt a dal vám "
                             "elixír života.",
                      .ty3 = "Děkuji za elixír ale kde jste se noučil to kouzlo?",
                      .on3 = "Ve starých knihách kouzelníků ohnivého kruhu.",
                      .portrait = "mlad3"},
        .revisit =
            Page{.title = "Vojenská škola",
                 .povidani = "Och, to jste zase vy?",
                 .ty1 = "Vítám vás tu. Jsem rád, že jste na nás nezapomněl.",
                 .on1 = "Chci se vás jen zeptat jestli jste se někdy nepotkal se Sirem Douglesem?",
                 .ty2 = "Ne, to jméno slyším poprvé. ",
                 .on2 = "Děkuji.",
                 .ty3 = "Sbohem.",
                 .on3 = "Sbohem.",
                 .portrait = "mlad3"},
    });

    // The only entry with a page for a hero who has the axe. Before the cave's fight is started a
    // revisit shows the plain page; once its reward has set the flag, rim and marker alike show
    // the axe page. Neither this entry's first page nor its revisits contain the name token.
    s.push_back({
        .place = "Hrad - Liščí nora",
        .first =
            Page{.title = "Hrad - Liščí nora",
                 .povidani = "Vítej cizinče, děkujeme ti, že jsi nás zachránil před tím "
                             "mogbulem a jsme ti vděční. Ve jménu celé naší vesnice tě však "
                             "musím poprosit, abys odešel, neboť se lidé cizinců bojí. Před "
                             "několika lety nám jeden voják slíbil, že mogbula zabije. Lidé mu "
                             "snesli všechny své dary i poslední zbroj z naší zbrojnice a "
                             "věřili, že do příštího rána bude mogbul mrtvý. Ale za úsvitu "
                             "mogbul žil dál a voják nám i se všemi našimi věcmi v noci utekl.",
                 .ty1 = "Jak se ten voják jmenoval?",
                 .on1 = "Říkal jsi Sir Dougles. Ale teď už jdi prosím.",
                 .ty2 = "Jak se vám mohu zavděčit?",
                 .on2 = "Najdi Douglese a zabij ho.",
                 .ty3 = "Slibuji, že toho podvodníka najdu a zabiju. Sbohem.",
                 .on3 = "Sbohem a hodně štěstí pane.",
                 .portrait = "star1"},
        .revisit = Page{.title = "Hrad - Liščí nora",
                        .povidani =
                            "Vrať se až najdeš Douglese a přinešeš nějákou věc, kterou nám ukradl.",
                        .ty1 = "Slibuji, že ho najdu.",
                        .on1 = "Hodně štěstí.",
                        .ty2 = "",
                        .on2 = "",
                        .ty3 = "",
                        .on3 = "",
                        .portrait = "star1"},
        .revisitWithAxe = Page{.title = "Hrad - Liščí nora",
                               .povidani = "Ty jsi zabil Douglese?",
                               .ty1 = "Bohužel ne, on zemřel na mor.",
                               .on1 = "Alepoň pikal. Tu sekeru jsi nech jako důkaz naší vďečnosti.",
                               .ty2 = "",
                               .on2 = "",
                               .ty3 = "",
                               .on3 = "",
                               .portrait = "star1"},
    });

    return s;
}

// Puts the name into one slot in place of the token. A slot without the token, such as an empty
// one, is left as it was.
void putName(std::optional<std::string>& slot, const std::string& name) {
    // An unset slot must stay unset, and searching it would dereference an empty optional.
    if (!slot) {
        return;
    }
    // Only the script's own text is searched, so a name that contains the token stays as typed.
    const auto at = slot->find(kHeroName);
    if (at != std::string::npos) {
        // The length removed is the token's, not the name's, so a shorter or longer name fits and
        // the text on both sides is kept. Only the first token is replaced, which is enough while
        // no slot in the script holds more than one.
        slot->replace(at, kHeroName.size(), name);
    }
}

} // namespace

// The script is built on the first call and then kept, unchanged, until the program ends. The
// references and pointers that pagesOf and revisitPage hand out point into this vector, so they
// stay valid because it is const and never grows after makeScript returns.
const std::vector<PlacePages>& allPages() {
    static const std::vector<PlacePages> pages = makeScript();
    return pages;
}

// Finds a place's entry by exact name with a linear search; if two entries shared a name, the
// earlier would win. The result refers to the shared script, so a caller that wants to alter a
// page has to copy it first.
const PlacePages& pagesOf(std::string_view place) {
    const auto& pages = allPages();
    const auto it = std::find_if(pages.begin(), pages.end(),
                                 [&](const PlacePages& p) { return p.place == place; });
    // A missing entry means the map's table and the script disagree, so it throws instead of
    // opening an empty conversation. A misspelt name therefore shows up only when that place is
    // visited, not at start-up.
    if (it == pages.end()) {
        throw std::logic_error("no conversation for " + std::string(place));
    }
    return *it;
}

// Chooses by falling through from the most specific page to the plainest: axe, then rim, then the
// ordinary revisit. The result points into the given entry, so it must not outlive it, and it is
// null when no page fits; the caller then opens nothing.
const Conversation* revisitPage(const PlacePages& pages, Approach approach, bool axeFound) {
    // Tested first, so the axe page wins over a rim page if a place ever has both. Having the axe
    // changes nothing at a place without such a page: at Vlčí jáma the call goes on to the
    // ordinary revisit.
    if (axeFound && pages.revisitWithAxe) {
        return &*pages.revisitWithAxe;
    }
    // A rim click at a place without a rim page is not an error; it gets the same page as a click
    // on the marker.
    if (approach == Approach::Rim && pages.rimRevisit) {
        return &*pages.rimRevisit;
    }
    // &* takes the address of the page inside the optional, so nothing is copied. The null case
    // covers entries that give only a first page.
    return pages.revisit ? &*pages.revisit : nullptr;
}

// Takes the page by value, so the names go into a copy and the shared script keeps its tokens.
// Writing into the script itself would fix the first name used for the rest of the run, since
// later calls would find no token to replace.
Conversation withHeroName(Conversation page, const std::string& name) {
    // Pointers are used because a braced list of the slots themselves would hold copies, and the
    // changes would be lost. Title and portrait are left out, so a token written in either would
    // stay as it is; a new text slot has to be added to this list.
    for (auto* slot :
         {&page.povidani, &page.ty1, &page.on1, &page.ty2, &page.on2, &page.ty3, &page.on3}) {
        putName(*slot, name);
    }
    return page;
}

} // namespace velmora::script
