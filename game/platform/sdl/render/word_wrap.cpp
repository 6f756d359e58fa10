// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/word_wrap.h"

namespace velmora::sdl {

namespace {

// Length in bytes of the UTF-8 sequence at `at`. A malformed one counts as its first byte alone,
// as the decoder drops that byte and reads on from the next: a stray lead byte never swallows
// the letters after it.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t n = 1;
    if ((lead & 0xE0) == 0xC0) {
        n = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (at + i >= text.size() || (static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return n;
}

// The longest prefix of word (whole code points, at least one) that fits in width.
std::size_t fittingPrefix(std::string_view word, int width, const MeasureLine& measure) {
    std::size_t fit = 0;
    std::size_t at = 0;
    while (at < word.size()) {
        const std::size_t next = at + sequenceLength(word, at);
        if (fit > 0 && measure(word.substr(0, next)) > width) {
            break;
        }
        fit = next;
        at = next;
    }
    return fit;
}

void wrapParagraph(std::string_view text, int width, const MeasureLine& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    bool lineOpen = false; // a line holds something, even if only leading spaces
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t wordStart = text.find_first_not_of(' ', at);
        std::string_view spaces =
            text.substr(at, (wordStart == std::string_view::npos ? text.size() : wordStart) - at);
        if (line.empty() && !lines.empty()) {
            spaces = {}; // a continued line never starts with the spaces of its break
        }
        if (wordStart == std::string_view::npos) {
            line += spaces; // trailing spaces stay on the last line
            lineOpen = lineOpen || !line.empty();
            break;
        }
        std::size_t wordEnd = text.find(' ', wordStart);
        if (wordEnd == std::string_view::npos) {
            wordEnd = text.size();
        }
        std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        at = wordEnd;

        std::string candidate = line + std::string(spaces) + std::string(word);
        if (measure(candidate) <= width) {
            line = std::move(candidate);
            lineOpen = true;
            continue;
        }
        if (lineOpen && !line.empty() && line.find_first_not_of(' ') != std::string::npos) {
            lines.push_back(line); // break here: the spaces between are dropped
            line.clear();
        } else {
            line += spaces; // only indentation so far: it stays with the first word
        }
        // The word starts the new line; a word too long for any line is split between letters.
        while (!word.empty() && measure(line + std::string(word)) > width) {
            const std::size_t base = line.size();
            const std::size_t cut =
                fittingPrefix(word, width - (base == 0 ? 0 : measure(line)), measure);
            if (cut == 0) {
                break;
            }
            line += word.substr(0, cut);
            word.remove_prefix(cut);
            lines.push_back(line);
            line.clear();
        }
        line += word;
        lineOpen = !line.empty();
    }
    if (lineOpen || lines.empty()) {
        lines.push_back(line);
    }
}

} // namespace

std::vector<std::string> wrapWords(std::string_view text, int width, const MeasureLine& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        std::vector<std::string> part;
        wrapParagraph(paragraph, width, measure, part);
        lines.insert(lines.end(), part.begin(), part.end());
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

} // namespace velmora::sdl
