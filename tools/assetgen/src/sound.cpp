// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds, synthesised: plucked strings, brass, flute, bells and drums, written as
// 16-bit mono RIFF WAVE files whatever their extension.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// Seconds become sample indices through this rate, so it sets buffer lengths, filter pitches and
// the rate in the file header together. Nothing above half of it, 11025 Hz, can be represented.
constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;

// Equal temperament counted from note 69 at 440 Hz: twelve steps double the frequency, so 81 gives
// 880 Hz and 57 gives 220 Hz.
double midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

class Track {
  public:
    explicit Track(double seconds) : s_(static_cast<size_t>(seconds * kRate), 0.0) {}
    size_t size() const { return s_.size(); }
    // Mixes v on top of what is already there, so notes may overlap freely. The track never grows:
    // samples past its end are dropped, and a start beyond the end adds nothing. The start time
    // must not be negative, because it is converted to an unsigned index.
    void add(double at, const std::vector<double>& v, double gain = 1.0) {
        const auto start = static_cast<size_t>(at * kRate);
        for (size_t i = 0; i < v.size() && start + i < s_.size(); ++i) {
            s_[start + i] += v[i] * gain;
        }
    }
    // A small room: a few feedback delays give the tunes some air.
    void room(double wet) {
        // The delay lines all read the dry s_ while the echoes collect in this copy, so the four
        // run side by side instead of feeding one another.
        std::vector<double> out = s_;
        const int delays[] = {1117, 1423, 1597, 1871};
        for (int d : delays) {
            std::vector<double> line(s_.size(), 0.0);
            for (size_t i = 0; i < s_.size(); ++i) {
                // The first d samples have no echo yet. After that each round trip comes back at
                // 0.55 of the last, so a click of 1.0 returns as 1.0, 0.55, 0.30 before the wet
                // gain. The delays last about 51 to 85 ms.
                const double back = i >= static_cast<size_t>(d) ? line[i - d] : 0.0;
                line[i] = s_[i] + back * 0.55;
                // Just the delayed part is added, since the dry sound is already in out. The 4.0
                // is the number of delays and has to change with that list.
                out[i] += back * wet / 4.0;
            }
        }
        s_ = std::move(out);
    }
    // A tune ends by dying away, never by being cut off.
    void fadeOut(double seconds) {
        const auto n = static_cast<size_t>(seconds * kRate);
        // Counts backwards from the last sample, which gets a gain of 0. Squaring bends the curve:
        // halfway through the fade the gain is 0.25. The second test covers a fade longer than the
        // track.
        for (size_t i = 0; i < n && i < s_.size(); ++i) {
            const double k = static_cast<double>(i) / n;
            s_[s_.size() - 1 - i] *= k * k;
        }
    }
    // Scales the loudest sample to peak, then ramps both ends over 110 samples, about 5 ms, so
    // playback does not start or stop with a click. It comes last in each sound because mixing and
    // room change the level, and the writer clips whatever lies beyond 1.
    void finish(double peak = 0.8) {
        // The tiny floor keeps a silent track from dividing by zero; it simply stays silent.
        double m = 1e-9;
        for (double v : s_) {
            m = std::max(m, std::abs(v));
        }
        const size_t fade = kRate / 200;
        for (size_t i = 0; i < s_.size(); ++i) {
            double g = peak / m;
            if (i < fade) {
                g *= static_cast<double>(i) / fade;
            }
            // Written as a sum because the sizes are unsigned: size minus fade would wrap round on
            // a track shorter than the ramp.
            if (i + fade > s_.size()) {
                g *= static_cast<double>(s_.size() - i) / fade;
            }
            s_[i] *= g;
        }
    }
    const std::vector<double>& samples() const { return s_; }

  private:
    // Raw sums with no upper limit until finish scales them. The length is set once by the
    // constructor.
    std::vector<double> s_;
};

std::vector<double> buffer(double seconds) {
    return std::vector<double>(static_cast<size_t>(seconds * kRate), 0.0);
}

// Karplus-Strong plucked string; the noise comes from a fixed seed.
std::vector<double> pluck(double freq, double seconds, std::uint64_t seed, double damp = 0.994) {
    auto out = buffer(seconds);
    // The ring holds one period in whole samples, so the pitch is rounded: 440 Hz needs 50.1
    // samples and gets 50. At least two are kept so that a sample always has a different
    // neighbour.
    const auto period = static_cast<size_t>(std::max(2.0, kRate / freq));
    std::vector<double> ring(period);
    Rng rng(seed);
    for (auto& v : ring) {
        v = rng.range(-1, 1);
    }
    // A soft finger, not a pick: smooth the excitation so the string starts mellow.
    for (int pass = 0; pass < 4; ++pass) {
        // A fresh vector each pass, so that neighbours are read before they are smoothed. The ring
        // is circular, and adding period before subtracting 1 keeps the unsigned index from
        // wrapping.
        std::vector<double> smooth(period);
        for (size_t i = 0; i < period; ++i) {
            smooth[i] = 0.25 * ring[(i + period - 1) % period] + 0.5 * ring[i] +
                        0.25 * ring[(i + 1) % period];
        }
        ring = std::move(smooth);
    }
    // Smoothing lowers the noise by an amount that depends on the seed; dividing by the peak makes
    // notes start equally strong.
    double peak = 1e-9;
    for (double v : ring) {
        peak = std::max(peak, std::abs(v));
    }
    for (auto& v : ring) {
        v /= peak;
    }
    size_t idx = 0;
    double prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double cur = ring[idx];
        const double next = ring[(idx + 1) % period];
        // Averaging with the next sample on each trip round the ring wears away high harmonics
        // first, as on a real string. A damp nearer 1 rings longer, which is why the bass in
        // calmTune passes 0.998.
        ring[idx] = damp * 0.5 * (cur + next);
        // This blend softens what is heard but is not fed back, so it does not shorten the note.
        out[i] = cur * 0.6 + prev * 0.4;
        prev = cur;
        idx = (idx + 1) % period;
    }
    return out;
}

// Straight ramps up and down with a level of 1 between them. Attack is tested first, so len should
// be at least attack plus release or the level jumps when the attack ends.
double envelope(double t, double len, double attack, double release) {
    if (t < attack) {
        return t / attack;
    }
    if (t > len - release) {
        return std::max(0.0, (len - t) / release);
    }
    return 1.0;
}

// Brass: harmonics that open up as the note swells.
std::vector<double> brass(double freq, double seconds) {
    // The extra 0.15 s holds the release, so seconds is roughly the time the note is held and its
    // tail runs on under the next one.
    auto out = buffer(seconds + 0.15);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = envelope(t, seconds + 0.15, 0.05, 0.18);
        const double vib = 1.0 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 3);
        // The phase is summed step by step so that vibrato bends the pitch smoothly; working it
        // out from t times a changing frequency would make it jump.
        phase += 2 * kPi * freq * vib / kRate;
        // Brightness runs from 0.35 in silence to 0.85 at full level. The third harmonic, for
        // example, grows from 0.04 to 0.24 of the fundamental.
        const double bright = 0.35 + 0.5 * env;
        double v = 0;
        // Nine harmonics still fit under half the sample rate for the highest brass note used
        // here, 84: about 1047 Hz times 9 is 9419 Hz.
        for (int h = 1; h <= 9; ++h) {
            v += std::pow(bright, h - 1) * std::sin(phase * h) / h;
        }
        out[i] = v * env;
    }
    return out;
}

std::vector<double> flute(double freq, double seconds, std::uint64_t seed) {
    auto out = buffer(seconds + 0.2);
    Rng rng(seed);
    double phase = 0;
    double breath = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = envelope(t, seconds + 0.2, 0.08, 0.25);
        phase += 2 * kPi * freq * (1.0 + 0.005 * std::sin(2 * kPi * 4.8 * t)) / kRate;
        // A running average that takes the hiss out of the noise, leaving a soft breath under the
        // tone.
        breath = breath * 0.9 + rng.range(-1, 1) * 0.1;
        out[i] = env * (std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.08 * breath);
    }
    return out;
}

std::vector<double> bell(double freq, double seconds) {
    auto out = buffer(seconds);
    // Each row is frequency ratio, loudness and decay rate. The ratios are not whole numbers,
    // which gives the metallic ring, and higher partials die sooner: after one second the first is
    // at 0.20 of its start, the last below 0.001.
    const double partials[][3] = {
        {1.0, 1.0, 1.6}, {2.76, 0.5, 3.0}, {5.4, 0.25, 5.0}, {8.93, 0.12, 8.0}};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const auto& p : partials) {
            v += p[1] * std::exp(-t * p[2]) * std::sin(2 * kPi * freq * p[0] * t);
        }
        out[i] = v * std::min(1.0, t * 400);
    }
    return out;
}

// Bowed low strings: a soft sawtooth with slow attack and vibrato.
std::vector<double> strings(double freq, double seconds) {
    auto out = buffer(seconds + 0.4);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = envelope(t, seconds + 0.4, 0.25, 0.45);
        phase += 2 * kPi * freq * (1.0 + 0.006 * std::sin(2 * kPi * 5 * t)) / kRate;
        double v = 0;
        for (int h = 1; h <= 7; ++h) {
            v += std::sin(phase * h) / (h * 1.3);
        }
        out[i] = v * env;
    }
    return out;
}

// A drum: a falling tone plus a burst of noise.
std::vector<double> drum(double f0, double f1, double decay, double noise, std::uint64_t seed) {
    // Six decay times bring the level down to e^-6, about 0.0025, so the end of the buffer is not
    // heard as a cut.
    auto out = buffer(decay * 6);
    Rng rng(seed);
    double phase = 0;
    double lp = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch drops fast: from 110 towards 60 Hz it is already near 78 Hz after 33 ms. The
        // noise has its own quicker fade, leaving the tone to ring alone.
        const double f = f1 + (f0 - f1) * std::exp(-t * 30);
        phase += 2 * kPi * f / kRate;
        lp = lp * 0.6 + rng.range(-1, 1) * 0.4;
        out[i] = std::exp(-t / decay) * (std::sin(phase) + noise * lp * std::exp(-t * 25));
    }
    return out;
}

void writeWave(const std::filesystem::path& file, const Track& track) {
    std::vector<std::uint8_t> b;
    // Numbers are split into bytes by hand, lowest first, as RIFF wants, whatever the byte order
    // of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    const auto dataBytes = static_cast<std::uint32_t>(track.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, plus the
    // samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // 16-bit mono and must change together.
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (double v : track.samples()) {
        const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        u16(static_cast<std::uint16_t>(s));
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // A failed open leaves the stream in a failed state, so this check catches that too.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Track click() {
    Track t(0.07);
    Rng rng(5);
    auto v = buffer(0.07);
    // Two resonances of a small wooden block, struck.
    double y1 = 0;
    double y2 = 0;
    const double f = 1900;
    const double r = 0.985;
    // A two-pole resonator at 1900 Hz, set ringing by 40 samples of noise. The radius r must stay
    // below 1 or the ringing would grow; at 0.985 it falls to a third in about 3 ms. The second
    // resonance is the decaying 620 Hz sine added below.
    const double a1 = 2 * r * std::cos(2 * kPi * f / kRate);
    const double a2 = -r * r;
    for (size_t i = 0; i < v.size(); ++i) {
        const double tt = static_cast<double>(i) / kRate;
        const double x = i < 40 ? rng.range(-1, 1) : 0.0;
        const double y = x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        v[i] = y * 0.08 + 0.8 * std::exp(-tt * 90) * std::sin(2 * kPi * 620 * tt);
    }
    t.add(0, v);
    t.finish(0.7);
    return t;
}

Track intro() {
    Track t(4.2);
    // Rows are note, start and held seconds, the layout brass melodies use throughout.
    const double notes[][3] = {{67, 0.0, 0.22},  {72, 0.25, 0.22}, {76, 0.5, 0.22},
                               {79, 0.75, 0.55}, {76, 1.38, 0.18}, {79, 1.6, 0.3}};
    for (const auto& n : notes) {
        t.add(n[1], brass(midi(n[0]), n[2]), 0.5);
    }
    for (double n : {84.0, 79.0, 76.0, 72.0, 60.0}) {
        t.add(1.95, brass(midi(n), 1.75), n > 70 ? 0.35 : 0.3);
    }
    for (double at : {0.0, 0.75, 1.95}) {
        t.add(at, drum(110, 60, 0.35, 0.3, 7), 0.7);
    }
    for (int i = 0; i < 8; ++i) {
        // A drum roll under the final chord, one stroke each 60 ms; a new seed per stroke keeps
        // them from sounding like one repeated sample.
        t.add(1.95 + i * 0.06, drum(95, 60, 0.2, 0.2, 8 + i), 0.25);
    }
    t.room(0.25);
    t.finish();
    return t;
}

// Plucked arpeggios under a slow flute line.
Track calmTune(const int chords[][4], int chordCount, const int* melody, double beat, double total,
               std::uint64_t seed) {
    Track t(total);
    // Eight plucks make a bar. The melody array must hold twice chordCount entries: first the
    // opening notes of all bars, then their second notes, with 0 for a rest.
    const double bar = beat * 8;
    for (int c = 0; c < chordCount; ++c) {
        for (int s = 0; s < 8; ++s) {
            // Up the chord and back down. For 50, 57, 62, 65 the plucks are 50, 57, 62, 65, 77,
            // 65, 62, 57; the fifth step gives index 4, which min brings back to 3 before the
            // octave is added.
            const int idx = (s < 4) ? s : 7 - s + 1;
            const int note = chords[c][std::min(idx, 3)] + (s == 4 ? 12 : 0);
            t.add(c * bar + s * beat, pluck(midi(note), 1.6, seed + c * 8 + s), 0.35);
        }
        // The offsets 500, 900 and 950 keep the seeds of bass and flute apart from those of the
        // plucks within a tune.
        t.add(c * bar, pluck(midi(chords[c][0] - 12), 2.4, seed + 500 + c, 0.998), 0.45);
        if (melody[c] > 0) {
            t.add(c * bar + beat * 0.5, flute(midi(melody[c]), bar * 0.55, seed + 900 + c), 0.22);
        }
        if (melody[c + chordCount] > 0) {
            t.add(c * bar + beat * 5,
                  flute(midi(melody[c + chordCount]), bar * 0.3, seed + 950 + c), 0.2);
        }
    }
    t.room(0.35);
    t.fadeOut(1.2);
    t.finish();
    return t;
}

Track story() {
    // D minor, unhurried.
    const int chords[][4] = {{50, 57, 62, 65}, {46, 53, 58, 62}, {53, 57, 60, 65},
                             {48, 55, 60, 64}, {50, 57, 62, 65}, {43, 50, 55, 58},
                             {45, 52, 57, 61}, {50, 57, 62, 65}};
    const int melody[] = {74, 74, 72, 76, 77, 74, 73, 74, 72, 70, 69, 67, 69, 70, 76, 0};
    // Eight bars of 8 times 0.3 s take 19.2 s; the remaining second lets the last notes ring out.
    return calmTune(chords, 8, melody, 0.3, 20.2, 300);
}

Track credits() {
    // F major, light.
    const int chords[][4] = {{53, 60, 65, 69}, {50, 57, 62, 65}, {46, 53, 58, 62},
                             {48, 55, 60, 64}, {46, 53, 58, 65}, {53, 60, 65, 69}};
    const int melody[] = {77, 76, 74, 72, 74, 77, 79, 77, 72, 76, 70, 0};
    return calmTune(chords, 6, melody, 0.3, 15.2, 700);
}

Track battle() {
    Track t(10.2);
    const double beat = 60.0 / 126.0;
    // Twenty beats at 126 a minute last about 9.5 s. Deep drums fall on even beats, sharper noisy
    // ones on odd beats, a lighter hit halfway through each, and an extra one leads out of beats 7
    // and 15.
    for (int b = 0; b < 20; ++b) {
        const double at = b * beat;
        if (b % 4 == 0 || b % 4 == 2) {
            t.add(at, drum(120, 48, 0.22, 0.4, 20 + b), 0.9);
        }
        if (b % 4 == 1 || b % 4 == 3) {
            t.add(at, drum(220, 170, 0.09, 2.2, 60 + b), 0.55);
        }
        t.add(at + beat * 0.5, drum(170, 120, 0.12, 0.6, 100 + b), b % 2 ? 0.45 : 0.3);
        if (b % 8 == 7) {
            t.add(at + beat * 0.75, drum(150, 100, 0.12, 0.6, 140 + b), 0.4);
        }
    }
    // Low horns swelling over the drums.
    const double horns[][3] = {{38, 0.0, 3.6}, {41, 3.8, 1.8}, {43, 5.7, 1.8}, {38, 7.6, 2.2}};
    for (const auto& h : horns) {
        t.add(h[1], brass(midi(h[0]), h[2]), 0.35);
        // Seven semitones up is a fifth, which thickens the horn without making it major or minor.
        t.add(h[1], brass(midi(h[0] + 7), h[2]), 0.2);
    }
    t.room(0.2);
    t.fadeOut(0.8);
    t.finish();
    return t;
}

Track victoryBrass() {
    Track t(3.2);
    const double notes[][3] = {{67, 0.0, 0.16}, {67, 0.18, 0.16}, {67, 0.36, 0.16},
                               {72, 0.55, 0.5}, {76, 1.1, 0.25},  {79, 1.38, 1.4}};
    for (const auto& n : notes) {
        t.add(n[1], brass(midi(n[0]), n[2]), 0.5);
    }
    for (double n : {72.0, 76.0, 64.0}) {
        // These notes join the held top note at 1.38 s, so the fanfare ends on a full chord with
        // the drum beneath.
        t.add(1.38, brass(midi(n), 1.4), 0.28);
    }
    t.add(1.38, drum(110, 60, 0.4, 0.3, 33), 0.6);
    t.room(0.25);
    t.fadeOut(0.4);
    t.finish();
    return t;
}

Track victoryBells() {
    Track t(3.2);
    const double notes[][2] = {{86, 0.0}, {83, 0.2}, {79, 0.4}, {83, 0.6}, {86, 0.8}, {91, 1.05}};
    for (const auto& n : notes) {
        t.add(n[1], bell(midi(n[0]), 2.0), 0.4);
    }
    for (double n : {67.0, 71.0, 74.0, 79.0}) {
        t.add(1.05, pluck(midi(n), 2.0, 40 + static_cast<std::uint64_t>(n)), 0.35);
        // A quiet bell on the same notes as the plucks adds shimmer to the closing chord.
        t.add(1.05, bell(midi(n), 2.1), 0.12);
    }
    t.room(0.35);
    t.fadeOut(0.6);
    t.finish();
    return t;
}

Track death() {
    Track t(3.4);
    // A falling line in A minor, sinking to a low minor chord.
    const double notes[][3] = {{69, 0.0, 0.5}, {67, 0.5, 0.5}, {65, 1.0, 0.5}, {64, 1.5, 0.7}};
    for (const auto& n : notes) {
        // Strings ring 0.4 s past their held time, so each note melts into the next. The last
        // chord ends at 2.1 + 0.9 + 0.4 = 3.4 s, the exact length of the track.
        t.add(n[1], strings(midi(n[0]), n[2]), 0.5);
        t.add(n[1], strings(midi(n[0] - 12), n[2]), 0.3);
    }
    for (double n : {45.0, 52.0, 57.0, 60.0}) {
        t.add(2.1, strings(midi(n), 0.9), 0.3);
    }
    t.add(2.1, drum(70, 45, 0.5, 0.2, 66), 0.6);
    t.room(0.3);
    t.fadeOut(0.6);
    t.finish();
    return t;
}

} // namespace

void makeSounds(Job& job) {
    // All tunes are rendered before the first file is written. A failed write throws out of the
    // loop, leaving the earlier files in place and the later ones unwritten.
    const std::pair<const char*, Track> sounds[] = {
        {"sound/klik.dat", click()},        {"sound/intro.dat", intro()},
        {"sound/příběh.dat", story()},      {"sound/boj.dat", battle()},
        {"sound/win1.dat", victoryBrass()}, {"sound/win2.dat", victoryBells()},
        {"sound/died.dat", death()},        {"sound/about.dat", credits()},
    };
    for (const auto& [file, track] : sounds) {
        writeWave(job.out.prepare(file), track);
    }
}

} // namespace assetgen
