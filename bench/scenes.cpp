#include "scenes.h"

#include "screens/error/notice.h"
#include "state/hero_sheet.h"

namespace velmora::bench {

bool isScene(const std::string& name) {
    return name == "start" || name == "map" || name == "notice" || name == "markers";
}

void enterScene(Game& game, const std::string& scene) {
    Ui& ui = game.ui();
    game.start();
    if (scene == "start") {
        return;
    }
    ui.dispatch([&] {
        ui.load("Hra");
        ui.unload("Intro");
        ui.unload("Menu");
        if (scene == "notice") {
            raiseNotice(game, notices::kForest);
        }
        if (scene == "markers") {
            Screen& hra = *ui.find("Hra");
            for (const char* marker :
                 {"pichrad1", "pichrad2", "pichrad3", "pichrad4", "pichrad5", "pichrad6",
                  "pichrad7", "pichrad8", "picjeskine", "picles", "picles2"}) {
                hra.setVisible(marker, true);
            }
            HeroSheet sheet = game.sheet();
            sheet.showEquipment("mec3");
            sheet.showEquipment("stit3");
        }
    });
}

} // namespace velmora::bench
