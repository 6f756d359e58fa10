// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "adventure/cesta/cesta.h"
#include "adventure/info/info.h"
#include "combat/boj/boj.h"
#include "screens/about/about.h"
#include "screens/error/error.h"
#include "screens/hra/hra.h"
#include "screens/intro/intro.h"
#include "screens/menu/menu.h"
#include "screens/oknolevel/oknolevel.h"
#include "screens/pribeh/pribeh.h"
#include "screens/start/start.h"
#include "screens/win/win.h"
#include "state/hero_sheet.h"

#include <stdexcept>

namespace velmora {

namespace {

// Builds the game around one screen manager: the constructor wraps the platform services and
// registers a factory under each screen name, and start() shows the first screen. Code that holds
// the Game then reaches screens by those names, and the hero's values through sheet(), which works
// on the map screen already loaded. The factories keep a reference to the Game, so it must stay at
// one address; its deleted copy operations see to that.
template <class T> Ui::Factory make(Game& game) {
    return [&game] { return std::make_unique<T>(game); };
}

} // namespace

// ui_ has to exist before the wrappers, which take its trace, and platform_ comes last because it
// refers to the wrappers. The member declarations in the class set this order, not the list here.
Game::Game(const Clock& clock, Platform platform)
    : ui_(clock, platform.metrics, platform.trace), audio_(platform.audio, ui_.trace()),
      messages_(platform.messages, ui_.trace()), display_(platform.display, ui_.trace()),
      opener_(platform.opener, ui_.trace()), platform_{audio_,           messages_,
                                                       display_,         opener_,
                                                       platform.metrics, platform.random,
                                                       platform.trace} {
    using namespace screens;
    ui_.registerScreen("start", make<screens::start>(*this));
    ui_.registerScreen("Hra", make<Hra>(*this));
    ui_.registerScreen("Intro", make<Intro>(*this));
    ui_.registerScreen("Menu", make<Menu>(*this));
    ui_.registerScreen("Pribeh", make<Pribeh>(*this));
    ui_.registerScreen("error", make<error>(*this));
    ui_.registerScreen("oknolevel", make<oknolevel>(*this));
    ui_.registerScreen("win", make<win>(*this));
    ui_.registerScreen("about", make<about>(*this));
    ui_.registerScreen("info", make<info>(*this));
    ui_.registerScreen("cesta", make<cesta>(*this));
    ui_.registerScreen("boj", make<boj>(*this));
}

void Game::start() {
    ui_.dispatch([this] { ui_.show("start"); });
}

HeroSheet Game::sheet() {
    Screen* map = ui_.find("Hra");
    if (map == nullptr) {
        throw std::logic_error("the hero sheet was read before the map was loaded");
    }
    return HeroSheet(*map);
}

} // namespace velmora
