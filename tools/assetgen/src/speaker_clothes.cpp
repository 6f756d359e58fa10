// SPDX-License-Identifier: GPL-3.0-or-later
// The speakers' clothes and head gear: the cut-out pieces and the ornaments on them.
#include "speaker.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

// Shoulders and chest, down past the bottom of the frame.
void bodyPath(cairo_t* cr, Coat coat) {
    // Extra width on each side for the looser garments: a robe's hem runs from -2.95 to 2.55, a
    // laced coat's from -2.6 to 2.2. The neck points stay fixed, so the head joins every coat the
    // same way.
    const double wide = (coat == Coat::Robe || coat == Coat::RoyalRobe || coat == Coat::Cloak)
                            ? 0.35
                            : (coat == Coat::Surcoat ? 0.2 : 0.0);
    // Goes from the nape to the throat, over the front shoulder, along the hem and back up behind;
    // closing joins the back shoulder to the nape. y grows downwards, and the back reaches further
    // out than the front because the figure faces right.
    cairo_move_to(cr, -0.45, 0.7);
    cairo_line_to(cr, 0.3, 0.7);
    cairo_line_to(cr, 0.42, 1.35);
    if (coat == Coat::Surcoat) {
        // Square, padded shoulders.
        cairo_curve_to(cr, 1.3, 1.35, 2.0 + wide, 1.5, 2.1 + wide, 3.4);
        cairo_line_to(cr, 2.2 + wide, kHem);
        cairo_line_to(cr, -2.6 - wide, kHem);
        cairo_line_to(cr, -2.5 - wide, 3.4);
        cairo_curve_to(cr, -2.4 - wide, 1.5, -1.6, 1.4, -0.6, 1.3);
    } else {
        // The control points sit lower than the surcoat's, so the shoulders slope instead of
        // standing square.
        cairo_curve_to(cr, 1.4, 1.5, 1.9 + wide, 1.9, 2.1 + wide, 3.4);
        cairo_line_to(cr, 2.2 + wide, kHem);
        cairo_line_to(cr, -2.6 - wide, kHem);
        cairo_line_to(cr, -2.5 - wide, 3.4);
        cairo_curve_to(cr, -2.3 - wide, 1.9, -1.6, 1.5, -0.6, 1.3);
    }
    cairo_close_path(cr);
}

// Adds the outline to the current path and paints nothing; colour and fill are left to the caller.
// None and HoodDown leave the path as it was, since a lowered hood belongs to trimPath.
void hatPath(cairo_t* cr, Hat hat) {
    switch (hat) {
    case Hat::None:
    case Hat::HoodDown:
        break;
    case Hat::Beret:
        // A soft beret pulled to one side.
        smoothOutline(cr, {{0.75, -0.7},
                           {0.55, -1.12},
                           {-0.2, -1.42},
                           {-1.15, -1.2},
                           {-1.2, -0.85},
                           {-0.6, -0.8},
                           {0.2, -0.78}});
        break;
    case Hat::Kettle:
        // Kettle hat: a dome with a wide, straight brim.
        cairo_move_to(cr, -0.98, -0.42);
        cairo_curve_to(cr, -1.0, -1.55, 0.82, -1.55, 0.84, -0.42);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        // Around the middle the brim spans y from about -0.48 to -0.30, so the dome's flat base at
        // -0.42 ends inside it and no gap shows between the two.
        cairo_move_to(cr, -1.55, -0.34);
        cairo_curve_to(cr, -0.5, -0.5, 0.6, -0.52, 1.45, -0.46);
        cairo_line_to(cr, 1.42, -0.3);
        cairo_curve_to(cr, 0.6, -0.34, -0.5, -0.3, -1.5, -0.16);
        cairo_close_path(cr);
        break;
    case Hat::Hood:
        // A deep hood framing the face and falling onto the shoulders.
        cairo_move_to(cr, 0.8, -0.62);
        cairo_curve_to(cr, 0.55, -1.45, -1.1, -1.6, -1.35, -0.35);
        cairo_curve_to(cr, -1.55, 0.7, -1.55, 1.4, -1.1, 1.75);
        cairo_line_to(cr, 0.55, 1.45);
        cairo_curve_to(cr, 0.25, 1.1, 0.05, 0.6, 0.15, -0.1);
        cairo_curve_to(cr, 0.25, -0.5, 0.45, -0.6, 0.8, -0.62);
        cairo_close_path(cr);
        break;
    case Hat::Headband:
        // A band round the brow, knotted at the back with two loose ends.
        cairo_move_to(cr, 0.72, -0.58);
        cairo_curve_to(cr, 0.2, -0.78, -0.5, -0.72, -0.98, -0.38);
        cairo_line_to(cr, -0.96, -0.2);
        cairo_curve_to(cr, -0.5, -0.52, 0.2, -0.58, 0.76, -0.42);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        // Both loose ends start at about x -0.96, within the back end of the band, so they look
        // tied to it. One hangs down, the other swings out further behind, which keeps them
        // readable as two.
        cairo_move_to(cr, -0.96, -0.34);
        cairo_curve_to(cr, -1.3, -0.2, -1.5, 0.2, -1.45, 0.55);
        cairo_line_to(cr, -1.3, 0.5);
        cairo_curve_to(cr, -1.3, 0.2, -1.15, -0.1, -0.94, -0.22);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.98, -0.3);
        cairo_curve_to(cr, -1.45, -0.4, -1.7, -0.1, -1.8, 0.2);
        cairo_line_to(cr, -1.65, 0.22);
        cairo_curve_to(cr, -1.55, -0.05, -1.3, -0.22, -0.95, -0.2);
        cairo_close_path(cr);
        break;
    case Hat::FurCap:
        // A round fur cap pulled down to the brow, its rim rolled up.
        smoothOutline(cr, tufted({{0.74, -0.6},
                                  {0.66, -1.12},
                                  {0.12, -1.44},
                                  {-0.6, -1.38},
                                  {-1.06, -0.98},
                                  {-1.04, -0.42},
                                  {-0.3, -0.56},
                                  {0.32, -0.62}},
                                 0.06, 3));
        cairo_new_sub_path(cr);
        // The rim reaches a little beyond the dome at front and back and covers its lower edge.
        cairo_move_to(cr, 0.8, -0.72);
        cairo_curve_to(cr, 0.2, -0.86, -0.6, -0.78, -1.12, -0.5);
        cairo_line_to(cr, -1.08, -0.3);
        cairo_curve_to(cr, -0.6, -0.56, 0.2, -0.62, 0.82, -0.5);
        cairo_close_path(cr);
        break;
    case Hat::Skullcap:
        // A scholar's close black cap on the crown, with a button on top.
        cairo_move_to(cr, 0.48, -0.84);
        cairo_curve_to(cr, 0.32, -1.2, -0.62, -1.22, -0.88, -0.58);
        cairo_curve_to(cr, -0.42, -0.74, 0.1, -0.82, 0.48, -0.84);
        cairo_close_path(cr);
        // Without a new sub-path cairo would draw a line from the cap's starting corner to the
        // arc. The button's centre lies close to the top of the cap's curve, at about -1.09, so it
        // looks half sunk into the cloth.
        cairo_new_sub_path(cr);
        cairo_arc(cr, -0.12, -1.12, 0.09, 0, 2 * kPi);
        break;
    case Hat::Crown:
        // A crown of five points with balls on their tips, on a broad band.
        cairo_move_to(cr, -0.92, -0.62);
        cairo_line_to(cr, -1.0, -1.5);
        cairo_line_to(cr, -0.62, -1.1);
        cairo_line_to(cr, -0.35, -1.72);
        cairo_line_to(cr, -0.05, -1.12);
        cairo_line_to(cr, 0.25, -1.72);
        cairo_line_to(cr, 0.5, -1.1);
        cairo_line_to(cr, 0.86, -1.5);
        cairo_line_to(cr, 0.82, -0.62);
        // The lower edge bows slightly downwards in the middle, so the band seems to wrap round
        // the head.
        cairo_curve_to(cr, 0.3, -0.52, -0.4, -0.52, -0.92, -0.62);
        cairo_close_path(cr);
        // The centres repeat the tips of the outline above; move a tip and its ball has to move
        // with it.
        for (const auto& tip :
             {Pt{-1.0, -1.5}, Pt{-0.35, -1.72}, Pt{0.25, -1.72}, Pt{0.86, -1.5}}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, tip.x, tip.y, 0.1, 0, 2 * kPi);
        }
        break;
    }
}

// Pieces lying on the clothes: collars, trims, the hood down on the back.
void trimPath(cairo_t* cr, const Speaker& s) {
    // Adds at most one coat trim and, after the switch, the lowered hood. For Laced or Robe
    // without that hood nothing is added, so the caller may be left with an empty path.
    switch (s.coat) {
    case Coat::Laced:
    case Coat::Robe:
        break;
    case Coat::Surcoat:
        // Mail showing at the shoulders and round the neck.
        cairo_move_to(cr, -0.55, 0.75);
        cairo_curve_to(cr, -0.9, 1.0, -1.3, 1.3, -1.7, 1.4);
        cairo_curve_to(cr, -1.0, 1.75, 0.8, 1.75, 1.6, 1.45);
        cairo_curve_to(cr, 1.0, 1.3, 0.6, 1.0, 0.4, 0.75);
        cairo_close_path(cr);
        break;
    case Coat::Cloak:
        // The round clasp at the throat.
        cairo_arc(cr, 0.45, 1.45, 0.16, 0, 2 * kPi);
        break;
    case Coat::Jerkin:
        // A standing collar and a neckerchief knotted at the front.
        smoothOutline(cr, {{-0.45, 0.95}, {0.38, 0.95}, {0.62, 1.35}, {0.25, 1.7}, {-0.6, 1.5}});
        break;
    case Coat::Embroidered:
        // An embroidered yoke.
        cairo_move_to(cr, -1.5, 1.55);
        cairo_curve_to(cr, -0.8, 1.25, 0.6, 1.25, 1.3, 1.5);
        cairo_line_to(cr, 1.4, 1.75);
        cairo_curve_to(cr, 0.6, 1.52, -0.8, 1.52, -1.6, 1.82);
        cairo_close_path(cr);
        // And the strap of a bag across the chest.
        cairo_new_sub_path(cr);
        // The strap starts on the front shoulder and runs to the hem behind, ending where the
        // frame's arch cuts it off instead of stopping on the coat.
        cairo_move_to(cr, 1.1, 1.5);
        cairo_line_to(cr, 1.35, 1.55);
        cairo_line_to(cr, -2.5, kHem);
        cairo_line_to(cr, -2.8, kHem);
        cairo_close_path(cr);
        break;
    case Coat::FurCoat:
        // The collar is ragged by 0.08 where the fur cap uses 0.06, giving the larger piece a
        // shaggier edge.
        smoothOutline(cr, tufted({{-1.7, 1.4},
                                  {-0.6, 1.05},
                                  {0.45, 1.1},
                                  {1.5, 1.45},
                                  {1.3, 1.95},
                                  {0.3, 1.7},
                                  {-0.7, 1.7},
                                  {-1.8, 1.95}},
                                 0.08, 3));
        break;
    case Coat::RoyalRobe:
        // The ermine cape over the shoulders.
        cairo_move_to(cr, -2.3, 2.2);
        cairo_curve_to(cr, -1.6, 1.35, 1.2, 1.35, 2.1, 2.1);
        cairo_curve_to(cr, 1.4, 2.55, -1.6, 2.6, -2.3, 2.2);
        cairo_close_path(cr);
        break;
    }
    // Tested outside the switch because the hood depends on the head gear, so it can lie on any
    // coat, including those with no trim of their own.
    if (s.hat == Hat::HoodDown) {
        // The hood lies in folds on the back below the long hair.
        cairo_new_sub_path(cr);
        smoothOutline(cr, {{-0.3, 1.0}, {-1.2, 0.9}, {-1.9, 1.45}, {-1.4, 1.9}, {-0.4, 1.55}});
    }
}

// Unlike the path functions, this one sets colours and paints at once, so the order of the calls
// is the order of the layers. It belongs after the clothes themselves have been filled, or they
// would cover it.
void coatOrnaments(cairo_t* cr, const Speaker& s) {
    switch (s.coat) {
    case Coat::Laced:
        // A laced opening down the chest.
        setSource(cr, kLampLight, 0.9);
        // The opening goes first so that the laces cross over it. slit uses whatever colour was
        // set last.
        slit(cr, {{0.45, 1.45}, {0.6, 2.2}}, 0.05);
        setSource(cr, rgb(230, 210, 170));
        // Four crosses start at y 1.55, 1.72, 1.89 and 2.06. The last ends at 2.16, just above the
        // foot of the opening at 2.2.
        for (int i = 0; i < 4; ++i) {
            const double y = 1.55 + i * 0.17;
            slit(cr, {{0.38, y}, {0.7, y + 0.1}}, 0.025);
            slit(cr, {{0.38, y + 0.1}, {0.7, y}}, 0.025);
        }
        break;
    case Coat::Surcoat: {
        // A gold cross on the surcoat, and the rings of the mail.
        setSource(cr, rgb(236, 196, 96));
        // Upright and arm share the centre line x = -0.05. Both rectangles run the same way round,
        // so under cairo's default winding rule their overlap stays filled.
        cairo_rectangle(cr, -0.2, 2.0, 0.3, 1.9);
        cairo_rectangle(cr, -0.7, 2.35, 1.3, 0.3);
        cairo_fill(cr);
        setSource(cr, rgb(40, 40, 46), 0.8);
        for (int row = 0; row < 3; ++row) {
            // Nineteen rings a row, from x -1.44 to 1.44. The middle row is shifted by 0.08, half
            // the spacing, so the rings sit staggered like woven mail. They gather in one path and
            // are stroked together after the loops.
            for (int i = -9; i <= 9; ++i) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, i * 0.16 + (row % 2) * 0.08, 1.3 + row * 0.12, 0.04, 0, 2 * kPi);
            }
        }
        cairo_set_line_width(cr, 0.018);
        cairo_stroke(cr);
        break;
    }
    case Coat::Cloak:
        setSource(cr, rgb(236, 196, 96));
        cairo_arc(cr, 0.45, 1.45, 0.16, 0, 2 * kPi);
        cairo_fill(cr);
        // The red stone is painted after the gold and is smaller, so a gold rim remains. Each
        // cairo_fill clears the path, which is why these arcs need no new sub-path.
        setSource(cr, rgb(120, 20, 20));
        cairo_arc(cr, 0.45, 1.45, 0.07, 0, 2 * kPi);
        cairo_fill(cr);
        setSource(cr, scale(s.coatColour, 0.55));
        // The folds fan out as they fall: 0.5 apart at the top, 0.55 halfway and 0.6 at the hem.
        // Their colour is derived from the coat's, so it follows any change of coatColour.
        for (int i = 0; i < 3; ++i) {
            slit(cr, {{-0.9 + i * 0.5, 1.9}, {-1.1 + i * 0.55, 2.9}, {-1.3 + i * 0.6, kHem}}, 0.03);
        }
        break;
    case Coat::Jerkin:
        setSource(cr, rgb(236, 196, 96));
        for (int i = 0; i < 4; ++i) {
            cairo_new_sub_path(cr);
            // Each button moves 0.02 forward as the row goes down, following the swell of the
            // chest.
            cairo_arc(cr, 0.62 + i * 0.02, 1.95 + i * 0.35, 0.06, 0, 2 * kPi);
        }
        cairo_fill(cr);
        break;
    case Coat::Embroidered:
        setSource(cr, rgb(236, 196, 96));
        for (int i = 0; i < 12; ++i) {
            // Dividing by 11.0 makes t run from 0 to exactly 1 over the twelve dots and avoids
            // integer division. The sine lifts the middle of the row to about y 1.37, inside the
            // yoke, while the ends stay near 1.62 and 1.67.
            const double t = i / 11.0;
            cairo_new_sub_path(cr);
            cairo_arc(cr, -1.4 + t * 2.7, 1.62 - 0.28 * std::sin(t * kPi) + 0.05 * t, 0.035, 0,
                      2 * kPi);
        }
        cairo_fill(cr);
        break;
    case Coat::Robe:
        // Deep folds of the robe and a rope tie.
        setSource(cr, scale(s.coatColour, 0.55));
        for (int i = 0; i < 4; ++i) {
            // The same fan as on the cloak but with four wider folds, spaced from 0.7 at the top
            // to 0.8 at the hem.
            slit(cr, {{-1.5 + i * 0.7, 1.7}, {-1.6 + i * 0.75, 2.9}, {-1.85 + i * 0.8, kHem}},
                 0.04);
        }
        break;
    case Coat::FurCoat:
        setSource(cr, rgb(236, 196, 96));
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            // The first button sits at y 2.25, clear of the fur collar, whose points go down to
            // 1.95.
            cairo_arc(cr, 0.55, 2.25 + i * 0.4, 0.07, 0, 2 * kPi);
        }
        cairo_fill(cr);
        break;
    case Coat::RoyalRobe:
        // Ermine tails on the cape and a gold chain with a medallion.
        setSource(cr, rgb(20, 16, 14));
        for (int i = 0; i < 8; ++i) {
            const double x = -1.8 + i * 0.5;
            // The distance from 3.5, the middle of indices 0 to 7, lowers the outer tails: the end
            // ones start at about 2.13 and the two middle ones at about 1.98, following the cape
            // as it falls away at the sides.
            cairo_move_to(cr, x, 1.95 + 0.05 * std::abs(i - 3.5));
            cairo_line_to(cr, x + 0.06, 2.15 + 0.05 * std::abs(i - 3.5));
            cairo_line_to(cr, x - 0.06, 2.15 + 0.05 * std::abs(i - 3.5));
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        setSource(cr, rgb(236, 196, 96));
        for (int i = 0; i < 13; ++i) {
            const double t = i / 12.0;
            cairo_new_sub_path(cr);
            // The chain hangs from y 2.45 at its ends to 2.9 in the middle, at x = -0.05. The
            // medallion has the same x and its top edge is at 2.85, so the lowest link touches it;
            // move one and the other must follow.
            cairo_arc(cr, -1.2 + t * 2.3, 2.45 + 0.45 * std::sin(t * kPi), 0.05, 0, 2 * kPi);
        }
        cairo_fill(cr);
        cairo_arc(cr, -0.05, 3.05, 0.2, 0, 2 * kPi);
        cairo_fill(cr);
        setSource(cr, rgb(170, 30, 30));
        cairo_arc(cr, -0.05, 3.05, 0.09, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    }
}

// Paints straight onto the finished hat, on the same head-unit coordinates as hatPath, so a
// changed hat outline means checking the numbers here as well.
void hatOrnaments(cairo_t* cr, const Speaker& s) {
    switch (s.hat) {
    case Hat::Beret: {
        // A long feather swept back from the beret.
        cairo_move_to(cr, -0.4, -1.15);
        cairo_curve_to(cr, -1.1, -1.75, -1.9, -1.85, -2.35, -1.5);
        cairo_curve_to(cr, -1.8, -1.5, -1.0, -1.3, -0.4, -1.02);
        cairo_close_path(cr);
        setSource(cr, rgb(240, 232, 214));
        cairo_fill(cr);
        setSource(cr, rgb(150, 40, 30));
        // The quill is drawn after the vane has been filled, or the vane would hide it.
        slit(cr, {{-0.4, -1.08}, {-1.3, -1.55}, {-2.3, -1.5}}, 0.03);
        break;
    }
    case Hat::Kettle:
        setSource(cr, rgb(230, 230, 236), 0.9);
        for (int i = 0; i < 7; ++i) {
            cairo_new_sub_path(cr);
            // The rivets rise from y -0.32 at the back to -0.44 at the front, matching the slight
            // tilt of the brim.
            cairo_arc(cr, -1.3 + i * 0.43, -0.38 - 0.02 * (i - 3), 0.035, 0, 2 * kPi);
        }
        cairo_fill(cr);
        // Still in the pale rivet colour: a thin gleam down the dome, ending just above the brim.
        slit(cr, {{-0.1, -1.28}, {-0.05, -0.55}}, 0.03);
        break;
    case Hat::Crown:
        for (const auto& j : {Pt{-0.6, -0.82}, Pt{-0.05, -0.8}, Pt{0.45, -0.8}}) {
            setSource(cr, rgb(200, 30, 40));
            cairo_arc(cr, j.x, j.y, 0.08, 0, 2 * kPi);
            cairo_fill(cr);
        }
        setSource(cr, rgb(40, 90, 200));
        // Both blue stones share one fill. cairo joins the circles with a straight line, but it
        // runs out and back along the same path and encloses no area, so it does not show.
        cairo_arc(cr, -0.32, -0.8, 0.06, 0, 2 * kPi);
        cairo_arc(cr, 0.2, -0.8, 0.06, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    case Hat::Headband:
        setSource(cr, rgb(236, 196, 96));
        // The three points follow the curve of the band in hatPath and keep the gold thread
        // between its edges.
        slit(cr, {{0.6, -0.52}, {0.0, -0.66}, {-0.8, -0.4}}, 0.025);
        break;
    // The remaining hats, among them the hoods and the fur cap, are complete with their outline
    // alone.
    default:
        break;
    }
}

} // namespace assetgen
