// Writers for the file formats the game reads: JPEG, GIF, PNG, ICO/CUR.
#pragma once

#include "canvas.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

enum class Jpeg { baseline, progressive };

void write_jpeg(const Image& img, const std::filesystem::path& file, Jpeg kind);
// Pixels where `keep` is below one half become the GIF's transparent colour.
void write_gif(const Image& img, const Mask& keep, const std::filesystem::path& file);
void write_png(const Image& img, const std::filesystem::path& file);

enum class IconKind { icon = 1, cursor = 2 };
// One image per file, BMP inside, with a one-bit AND mask from the picture's alpha.
// bits is 8 (palette of 256) or 24.
void write_icon(const Image& img, const std::filesystem::path& file, IconKind kind, int bits,
                int hot_x = 0, int hot_y = 0);

// Median-cut palette of at most `count` colours over the pixels whose alpha is at least half.
std::vector<std::array<std::uint8_t, 3>> median_cut(const Image& img, int count);

// Where the generated files go, and a record of every picture for the contact sheet.
class Output {
  public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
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
    std::vector<Entry> pictures_;
    std::map<std::string, Image> full_;
};

Image contact_sheet(const std::vector<Output::Entry>& entries, const Fonts& fonts);

} // namespace assetgen
