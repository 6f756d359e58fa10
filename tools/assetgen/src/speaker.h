// SPDX-License-Identifier: GPL-3.0-or-later
// A speaker of the conversation screen, as a coloured shadow puppet against a lit paper screen:
// cut from its own face, hair, head gear and clothes, every piece a shaped, rim-lit cut-out.
// Every piece is drawn in head units: radius 1 round the head's centre, facing right.
#pragma once

#include "canvas.h"
#include "figures.h"

#include <cstdint>
#include <vector>

namespace assetgen {

enum class Hair { Cropped, Hooded, Ponytail, Curls, Fringe, Flowing };
enum class Hat { None, Beret, Kettle, Hood, Headband, HoodDown, Crown, FurCap, Skullcap };
enum class Coat { Laced, Surcoat, Cloak, Jerkin, Embroidered, Robe, FurCoat, RoyalRobe };
enum class Beard { None, Short, Long, Forked, Full };

// A profile facing right: how the nose, chin, brow and lips stand out, in head radii.
struct Face {
    double nose = 0;     // length
    double hook = 0;     // bump on the bridge
    double upturn = 0;   // tip turned up
    double chin = 0;     // forward
    double brow = 0;     // forward
    double jaw = 0;      // squareness
    double forehead = 0; // slope back
    double lips = 0;     // fullness
    double length = 0;   // the face below the eye, longer or shorter
    double skull = 0;    // the back of the head, rounder or flatter
    double neck = 0;     // thickness
};

struct Speaker {
    const char* file;
    Face face;
    Hair hair;
    Rgb hairColour;
    Hat hat;
    Rgb hatColour;
    Coat coat;
    Rgb coatColour;
    Rgb trimColour;
    Beard beard;
    bool old;
    Rgb lamp;
    std::uint32_t seed;
    double headSize = 1; // against the common head
    Pt headShift{0, 0};  // in pixels
};

// The lamp seen through the cuts.
inline const Rgb kLampLight = rgb(255, 226, 160);
// Where the clothes end: below the arch, so the arch's own bottom edge cuts the bust.
constexpr double kHem = 5.6;

// The whole portrait: the puppet laid into the arch of its backdrop.
Image speakerPortrait(const Speaker& s);

// Faces and hair (speaker_face.cpp).
// A smooth closed outline through the points (Catmull-Rom turned into Bezier curves).
void smoothOutline(cairo_t* cr, const std::vector<Pt>& pts);
// A lock of hair or fur: the outline's points pushed in and out along the way, so the edge
// reads as strands rather than a cut line.
std::vector<Pt> tufted(const std::vector<Pt>& pts, double depth, int perSpan);
// Lines cut through a piece, with the lamp showing through: eye, wrinkles, ear, lacing.
void slit(cairo_t* cr, const std::vector<Pt>& pts, double width);
// The head and neck, facing right, radius 1 round (0, 0).
void headPath(cairo_t* cr, const Face& f);
// Hair behind the head and neck, and hair over the crown.
void hairBackPath(cairo_t* cr, Hair hair);
void hairFrontPath(cairo_t* cr, Hair hair);
// The beard with its moustache.
void beardPath(cairo_t* cr, Beard beard);
// Cut into the finished head: the eye, the ear, an elder's lines and brows, combed strands.
void cutFaceDetails(cairo_t* cr, const Speaker& s);

// Clothes and head gear (speaker_clothes.cpp).
// Shoulders and chest, down past the bottom of the frame.
void bodyPath(cairo_t* cr, Coat coat);
// Pieces lying on the clothes: collars, trims, the hood down on the back.
void trimPath(cairo_t* cr, const Speaker& s);
void hatPath(cairo_t* cr, Hat hat);
// Each coat's own stitching and ornaments, and the head gear's.
void coatOrnaments(cairo_t* cr, const Speaker& s);
void hatOrnaments(cairo_t* cr, const Speaker& s);

} // namespace assetgen
