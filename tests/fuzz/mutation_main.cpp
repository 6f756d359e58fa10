// SPDX-License-Identifier: GPL-3.0-or-later
// Where libFuzzer is not available: a fixed-seed mutation loop over the seed files, run under the
// sanitizers for a bounded time. Usage: <target> -max_total_time=S <seed folder>...

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Runs the target's entry point on every seed as it stands, then on mutated copies of randomly
// picked seeds until the time is up. Seeds are read from the folders named on the command line and
// held in memory. Each round copies one seed, edits the copy in mutate and hands it to the target,
// so changes do not build up from round to round. One generator drives both the pick and the
// edits, so the same seeds in the same order give the same sequence of inputs, and the clock
// decides only how far it gets.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::vector<std::uint8_t>;

// Makes one to eight edits in place, each on the result of the one before. Edits that need more
// bytes than the input has are skipped.
void mutate(Input& in, std::mt19937_64& rng) {
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        // The zero case keeps the modulo from dividing by zero.
        const auto pick = [&](std::size_t n) { return n == 0 ? 0 : rng() % n; };
        switch (rng() % 6) {
        case 0: // flip a bit
            if (!in.empty()) {
                in[pick(in.size())] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
            }
            break;
        case 1: // an interesting byte
            if (!in.empty()) {
                const std::uint8_t values[] = {0, 1, 0x7F, 0x80, 0xFF, 0xFE};
                in[pick(in.size())] = values[rng() % sizeof values];
            }
            break;
        case 2: // an interesting 16-bit value, either byte order
            if (in.size() >= 2) {
                const std::uint16_t values[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF, 30000, 256, 257};
                const auto v = values[rng() % 8];
                // One less than the size leaves room for the second byte: with 5 bytes, at is 0 to
                // 3.
                const auto at = pick(in.size() - 1);
                in[at] = static_cast<std::uint8_t>(v & 0xFF);
                in[at + 1] = static_cast<std::uint8_t>(v >> 8);
            }
            break;
        case 3: // cut short
            // The added one lets the full length come up too: 3 bytes become 0 to 3.
            in.resize(pick(in.size() + 1));
            break;
        case 4: // repeat a stretch
            if (!in.empty() && in.size() < (1u << 20)) {
                const auto from = pick(in.size());
                // The stretch stays inside the input: from 98 of 100 bytes, the limit is 2, so n
                // is 1 or 2.
                const auto n = 1 + pick(std::min<std::size_t>(64, in.size() - from));
                in.insert(in.begin() + static_cast<long>(pick(in.size())),
                          in.begin() + static_cast<long>(from),
                          in.begin() + static_cast<long>(from + n));
            }
            break;
        default: // random bytes
            for (int i = 0; i < 4 && !in.empty(); ++i) {
                in[pick(in.size())] = static_cast<std::uint8_t>(rng());
            }
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 25;
    std::vector<Input> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-max_total_time=", 16) == 0) {
            // Text that is not a number gives 0, and then only the plain seeds run.
            seconds = std::atof(argv[i] + 16);
            continue;
        }
        if (argv[i][0] == '-') {
            continue; // libFuzzer's other flags mean nothing here
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (entry.is_regular_file() && entry.file_size() <= (1u << 20)) {
                std::ifstream in(entry.path(), std::ios::binary);
                seeds.emplace_back(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
            }
        }
    }
    // One empty input keeps the modulo in the loop below from dividing by zero.
    if (seeds.empty()) {
        seeds.emplace_back();
    }
    std::mt19937_64 rng(20240611);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::uint64_t runs = 0;
    for (const auto& seed : seeds) {
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
        ++runs;
    }
    while (std::chrono::steady_clock::now() < end) {
        Input in = seeds[rng() % seeds.size()];
        mutate(in, rng);
        LLVMFuzzerTestOneInput(in.data(), in.size());
        ++runs;
    }
    // The same closing line as libFuzzer's, so the runner reads both alike.
    std::printf("Done %llu runs in %.0f second(s)\n", static_cast<unsigned long long>(runs),
                seconds);
    return 0;
}
