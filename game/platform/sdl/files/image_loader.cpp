// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/image_loader.h"

#include "platform/sdl/files/checked_file.h"
#include "platform/sdl/files/image_limits.h"

#include <SDL_image.h>

namespace velmora::sdl {

namespace {

using Decoder = SDL_Surface* (*)(SDL_RWops*);

// The decoder of the format checked, called by name: asked for a type, SDL_image would still
// try every decoder whose signature it finds in the bytes (SVG, TIFF, XCF, ...), none of which
// our checks have read.
Decoder decoderOf(ImageFormat f) {
    switch (f) {
    case ImageFormat::Jpeg:
        return IMG_LoadJPG_RW;
    case ImageFormat::Gif:
        return IMG_LoadGIF_RW;
    case ImageFormat::Png:
        return IMG_LoadPNG_RW;
    // Leaves the switch for the null return, which decodeWith answers with a null surface.
    case ImageFormat::Unknown:
        break;
    }
    return nullptr;
}

// The stream reads straight from bytes without copying them, so they must stay alive until the
// decoder returns. Empty input gives no stream, and so a null surface.
SurfacePtr decodeWith(std::span<const std::byte> bytes, Decoder decode) {
    const RWopsPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw || decode == nullptr) {
        return nullptr;
    }
    // These decoders leave the stream open, so rw keeps it until the surface has been made.
    return SurfacePtr(decode(rw.get()));
}

// SDL keeps only the latest error message, so call this right after the failed decode, before
// another SDL call can replace it.
std::string decodeFailure() {
    const char* why = IMG_GetError();
    return std::string("cannot be decoded: ") + (why != nullptr && *why != '\0' ? why : "unknown");
}

} // namespace

LoadedImage decodePicture(std::span<const std::byte> bytes, int maxSide) {
    LoadedImage out;
    const ImageHeader header = readImageHeader(bytes, maxSide);
    if (!header.ok()) {
        out.failWith(header);
        return out;
    }
    out.surface = decodeWith(bytes, decoderOf(header.format));
    if (!out.surface) {
        out.problem = decodeFailure();
        return out;
    }
    // What was decoded must be what the header promised, before SDL makes a texture of it.
    if (out.surface->w != header.width || out.surface->h != header.height) {
        // A header of 800x600 decoded to 800x599 ends here. The text reads the surface's size, so
        // it is built before the surface is dropped.
        out.problem = "decoded as " + std::to_string(out.surface->w) + "x" +
                      std::to_string(out.surface->h) + " where the header says " +
                      std::to_string(header.width) + "x" + std::to_string(header.height);
        // With a problem set the result is not ok(), and LoadedImage then may hold no surface.
        out.surface.reset();
        return out;
    }
    // A warning leaves the result ok(): the caller still gets the surface.
    if (!header.complete) {
        out.warning = "cut short: only part of the picture is drawn";
    }
    return out;
}

LoadedImage loadPicture(const std::filesystem::path& file) {
    CheckedRead read = readChecked(file, FileKind::Picture);
    if (!read.ok()) {
        LoadedImage out;
        out.failWith(read);
        return out;
    }
    return decodePicture(read.bytes);
}

LoadedImage decodeIcon(std::span<const std::byte> bytes, IconType type) {
    LoadedImage out;
    if (const Checked directory = checkIconDirectory(bytes, type); !directory.ok()) {
        out.failWith(directory);
        return out;
    }
    out.surface = decodeWith(bytes, type == IconType::Cursor ? IMG_LoadCUR_RW : IMG_LoadICO_RW);
    if (!out.surface) {
        out.problem = decodeFailure();
        return out;
    }
    // The size is tested on the decoded surface; a side of exactly kMaxIconSide still passes.
    if (out.surface->w <= 0 || out.surface->h <= 0 || out.surface->w > kMaxIconSide ||
        out.surface->h > kMaxIconSide) {
        out.problem = "decoded as " + std::to_string(out.surface->w) + "x" +
                      std::to_string(out.surface->h) + ", larger than any pointer or icon";
        out.surface.reset();
    }
    return out;
}

// A missing .ico stays silent while the .png exists; a broken one is reported and the .png is
// still tried. When both are missing, one report under the .ico name covers them.
SurfacePtr loadWindowIcon(Assets& assets) {
    constexpr const char* kIco = "icon/velmora.ico";
    constexpr const char* kPng = "icon/velmora.png";
    const CheckedRead ico = readChecked(assets.file(kIco), FileKind::Icon);
    LoadedImage image;
    if (ico.ok()) {
        image = decodeIcon(ico.bytes, IconType::Icon);
        if (image.surface) {
            // The surface is a member of a local, which return does not move by itself, hence the
            // explicit move.
            return std::move(image.surface);
        }
        assets.report(kIco, image.problem);
    } else if (!ico.missing) {
        assets.report(kIco, ico.problem);
    }
    const CheckedRead png = readChecked(assets.file(kPng), FileKind::Icon);
    if (png.ok()) {
        // Replaces whatever the .ico attempt left in image, and holds the picture to the icon
        // limit instead of kMaxPictureSide.
        image = decodePicture(png.bytes, kMaxIconSide);
        if (image.surface) {
            return std::move(image.surface);
        }
        assets.report(kPng, image.problem);
    } else if (!png.missing) {
        assets.report(kPng, png.problem);
    } else if (ico.missing) {
        assets.report(kIco, "missing");
    }
    return nullptr;
}

} // namespace velmora::sdl
