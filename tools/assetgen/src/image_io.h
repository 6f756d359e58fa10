// SPDX-License-Identifier: GPL-3.0-or-later
// Writers for the file formats the game reads: JPEG, GIF, PNG, ICO/CUR.
#pragma once

#include "canvas.h"
#include "jpeg_mode.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

void writeJpeg(const Image& img, const std::filesystem::path& file, Jpeg kind);
// Pixels where `keep` is below one half become the GIF's transparent colour.
void writeGif(const Image& img, const Mask& keep, const std::filesystem::path& file);
void writePng(const Image& img, const std::filesystem::path& file);

enum class IconKind { Icon = 1, Cursor = 2 };
// One image per file, BMP inside, with a one-bit AND mask from the picture's alpha.
// bits is 8 (palette of 256) or 24.
void writeIcon(const Image& img, const std::filesystem::path& file, IconKind kind, int bits,
               int hotX = 0, int hotY = 0);

// Median-cut palette of at most `count` colours over the pixels whose alpha is at least half.
std::vector<std::array<std::uint8_t, 3>> medianCut(const Image& img, int count);

// Where the generated files go, and a record of every picture for the contact sheet.
class Output {
  public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
    // Where frame masks go (<dir>/<picture path>.png); none are written without it.
    void setMaskDir(std::filesystem::path dir) { maskDir_ = std::move(dir); }
    void frameMask(const std::string& picture, const Image& mask) const;
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path prepare(const std::string& relative) const;

    void jpeg(const std::string& relative, const Image& img, Jpeg kind);
    void gif(const std::string& relative, const Image& img, const Mask& keep);

    struct Entry {
        std::string name;
        Image thumb;
    };
    const std::vector<Entry>& pictures() const { return pictures_; }
    void note(const std::string& name, const Image& img);
    // A picture written earlier in this run, at full size (for the screen previews).
    const Image& picture(const std::string& relative) const;

  private:
    std::filesystem::path root_;
    std::filesystem::path maskDir_;
    std::vector<Entry> pictures_;
    std::map<std::string, Image> full_;
};

Image contactSheet(const std::vector<Output::Entry>& entries, const Fonts& fonts);

} // namespace assetgen
