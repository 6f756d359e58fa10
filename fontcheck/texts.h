// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Every text the window shows. The leading spaces of the two long texts are
// deliberate: they indent the first line of each paragraph.
namespace glyfotest::text {

inline constexpr std::string_view caption = "TEST FONTU";

// The pieces are joined with nothing between them, so each must end in its own space. The bytes
// must stay UTF-8, since the Win32 window converts them with CP_UTF8. Text too long for the 391 by
// 41 box is cut off.
inline constexpr std::string_view label1 =
    "       Texty ve hře byly napsány fontem Lincoln. Pokud tento font nemáte texty ve hře "
    "nebudou vidět celé a atmosféra hry se pokazí. V adresáři hry je tento font, aby jste si "
    "ho mohli nainstalovat.  ";

inline constexpr std::string_view label2 = "Popis instalace:";

inline constexpr std::string_view label3 =
    "        Klikněte na tlačítko \"Start\", pak \"Nastavení\" a \"Ovládací panely\". Tam "
    "zvolte \"Písma\" (Ikonka složky na které jsou písmenka). Klikněte na \"Soubor\" (vpravo "
    "nahoře) a vyberte \"Nainstalovat nové písmo\". Vyberte adresář s hrou označte "
    "\"Lincoln\" pak už jen stiskněte \"OK\" a je to.";

// The line under test: the table asks for it in Lincoln at 18 points, so a substitute face shows
// here.
inline constexpr std::string_view label4 = "Jak se vám zobrazuje tento text?";
inline constexpr std::string_view label4_tip = "Jak se vám zobrazuje tento text?";
// The numbers that label7 and label8 refer to; the table puts "1" under Picture1 and "2" under
// Picture2, so the texts and places must change together.
inline constexpr std::string_view label5 = "1";
inline constexpr std::string_view label6 = "2";
inline constexpr std::string_view label7 = "Pokud podobně jako 1 Lincoln nemáte nainstalován.";
// The leading space counts in the measured width of this label.
inline constexpr std::string_view label8 =
    " Pokud alespoň přibližně jako 2 Lincoln je instalován a vše je v pořádku.";
inline constexpr std::string_view label9 = "Test";

inline constexpr std::string_view picture1_tip =
    "Takhle vypadají velká písmena napsaná jiným fontem, který systém použije pokud Lincoln "
    "není naistalován.";
inline constexpr std::string_view picture2_tip =
    "Takhle vypadají velká písmena napsaná fontem Lincoln";

inline constexpr std::string_view command1 = "Ok";
inline constexpr std::string_view command1_tip = "Ukončit program";

} // namespace glyfotest::text
