// Table sounds (cue strikes, ball clicks, cushion thumps, pocket drops), interface sounds and jingles.
// Strength families are scaled together so that the softer clips of a family stay softer.
#include <string>

#include "Clips.h"

namespace SoundSynth {
namespace {

// Each clip is computed sample by sample or mixed from small instrument buffers, and EffectRecipes
// hands out the results as named recipes. The three strength families go through Family, which
// renders six strengths at once and applies one common gain. The other clips end in Finish, which
// adds optional reverb, sets the peak and fades the ends; they are passed on as callables and not
// rendered while the list is built. The noise generators start from fixed seeds, so the same code
// produces the same samples on every run.
constexpr int kTableRate = 44100;  // contact clicks carry energy up to the top of the band
constexpr int kUiRate = 32000;

/// Strength of the n-th clip of a family: 1 is the strongest ("Hit_1 #1"), 6 the softest.
double StrengthOf(int n) {
    // Linear steps of one sixth: n = 1 gives 6/6 = 1.0, n = 4 gives 0.5 and n = 6 gives 1/6, so
    // even the softest clip keeps some level and brightness.
    return (7 - n) / 6.0;
}

// Strength changes the timbre as well as the level: the low-pass cutoff runs from 4000 Hz at s =
// 1/6 to 11500 Hz at s = 1, and the noise tick gets louder against the tonal parts. A harder
// strike is therefore brighter, not just louder.
Buffer CueHit(double s, std::uint32_t seed) {
    Buffer out(kTableRate, 0.3);
    Noise noise(seed);
    Biquad click(Biquad::Kind::BandPass, 2500 + 3000 * s, 0.9, kTableRate);
    Biquad tone(Biquad::Kind::LowPass, 2500 + 9000 * s, 0.7, kTableRate);
    const double f = 1150 + 500 * s;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kTableRate;
        double thump = Sine((170 + 40 * s) * t) * ExpDecay(t, 0.025);
        double tok = Sine(f * t) * ExpDecay(t, 0.018) + 0.6 * Sine(f * 2.31 * t) * ExpDecay(t, 0.010);
        double tick = click.Process(noise.Next()) * ExpDecay(t, 0.0025) * (0.6 + 0.8 * s);
        out.samples[i] = tone.Process(static_cast<float>(0.5 * thump + 0.7 * tok + 2.0 * tick));
    }
    // Sets the level relative to the rest of the family: 1.0 at s = 1 and about 0.31 at s = 1/6.
    // Normalizing here would erase that difference, so the final peak is left to Family.
    out.Scale(0.22 + 0.78 * std::pow(s, 1.2));
    out.Declick(0.0003, 0.02);
    return out;
}

// Four decaying sine modes plus a very short high-passed noise tick, all through one low-pass.
// Strength opens that low-pass from 5500 Hz (s = 1/6) to 15500 Hz (s = 1) and stretches the mode
// decays from about 0.87 to 1.2 times their listed tau.
Buffer BallClick(double s, std::uint32_t seed) {
    Buffer out(kTableRate, 0.18);
    Noise noise(seed);
    Biquad air(Biquad::Kind::HighPass, 2000, 0.7, kTableRate);
    Biquad tone(Biquad::Kind::LowPass, 3500 + 12000 * s, 0.7, kTableRate);
    struct Mode {
        double hz, level, tau;
    };
    const Mode modes[] = {{2200, 0.4, 0.020}, {3100, 1.0, 0.012}, {4650, 0.7, 0.008}, {6400, 0.45, 0.006}};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kTableRate;
        double v = 0;
        for (const auto& m : modes) v += m.level * Sine(m.hz * t) * ExpDecay(t, m.tau * (0.8 + 0.4 * s));
        v += 1.5 * air.Process(noise.Next()) * ExpDecay(t, 0.0015);
        out.samples[i] = tone.Process(static_cast<float>(v));
    }
    out.Scale(0.15 + 0.85 * std::pow(s, 1.3));
    out.Declick(0.0002, 0.02);
    return out;
}

Buffer CushionThump() {
    Buffer out(kTableRate, 0.4);
    Noise noise(77);
    Biquad low(Biquad::Kind::LowPass, 500, 0.7, kTableRate);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kTableRate;
        // The pitch falls from 140 Hz towards 85 Hz, so the phase is summed step by step.
        // Computing Sine(f * t) with a changing f would bend the pitch wrongly, because the whole
        // elapsed time would be multiplied by the new frequency.
        phase += (85 + 55 * ExpDecay(t, 0.03)) / kTableRate;
        double body = Sine(phase) * ExpDecay(t, 0.07);
        double rubber = low.Process(noise.Next()) * ExpDecay(t, 0.03) * 1.8;
        double ball = Sine(2800 * t) * ExpDecay(t, 0.006) * 0.25;
        out.samples[i] = static_cast<float>(body + rubber + ball);
    }
    out.Declick(0.0003, 0.05);
    return out;
}

// Strength sets the clip length, the number of rattles and their level. The generator is shared by
// the thud and the rattle pitches, so changing the length of the thud also changes the pitches
// drawn after it.
Buffer PocketDrop(double s, std::uint32_t seed) {
    Buffer out(kTableRate, 0.45 + 0.35 * s);
    Noise noise(seed);
    // The drop: a soft thud of the pocket liner and a knock of the ball against it.
    Buffer thud(kTableRate, 0.25);
    Biquad low(Biquad::Kind::LowPass, 800, 0.7, kTableRate);
    for (size_t i = 0; i < thud.size(); ++i) {
        double t = static_cast<double>(i) / kTableRate;
        thud.samples[i] = static_cast<float>(Sine(120 * t) * ExpDecay(t, 0.05) +
                                             low.Process(noise.Next()) * ExpDecay(t, 0.02) * 1.5 +
                                             0.5 * Sine(900 * t) * ExpDecay(t, 0.015));
    }
    out.Mix(thud, 0.0, 1.0);
    // Then the ball rattles down: clicks that come faster and fade.
    const int rattles = 3 + static_cast<int>(6 * s);
    // Gaps shrink by 0.82 and levels by 0.7 per click: at s = 1 the clicks start at 0.05, 0.12 and
    // about 0.177 s with levels 1.0, 0.7 and 0.49. The loop condition keeps a 0.05 s ping inside
    // the buffer, so Mix has no need to lengthen the clip.
    double at = 0.05, gap = 0.07, level = 0.55 + 0.45 * s;
    for (int k = 0; k < rattles && at < out.seconds() - 0.05; ++k) {
        Buffer ping(kTableRate, 0.05);
        const double hz = noise.Range(1800, 2600);
        for (size_t i = 0; i < ping.size(); ++i) {
            double t = static_cast<double>(i) / kTableRate;
            ping.samples[i] = static_cast<float>(Sine(hz * t) * ExpDecay(t, 0.006) +
                                                 0.6 * Sine(300 * t) * ExpDecay(t, 0.01));
        }
        out.Mix(ping, at, level);
        at += gap;
        gap *= 0.82;
        level *= 0.7;
    }
    out.Scale(0.35 + 0.65 * s);
    out.Declick(0.0003, 0.05);
    return out;
}

/// Noise whose band-pass centre glides from `fromHz` to `toHz`; a rounded swell over `seconds`.
Buffer Swish(double seconds, double fromHz, double toHz, std::uint32_t seed) {
    Buffer out(kUiRate, seconds);
    Noise noise(seed);
    Biquad band;
    for (size_t i = 0; i < out.size(); ++i) {
        double x = static_cast<double>(i) / static_cast<double>(out.size());
        // The glide is exponential, giving equal musical intervals in equal times: from 600 to
        // 2600 Hz the midpoint is about 1249 Hz, not 1600. Both frequencies must be above zero.
        // Coefficients are refreshed every 32 samples (1 ms) to save work, and i = 0 replaces the
        // pass-through default before the first sample.
        if (i % 32 == 0) band.Set(Biquad::Kind::BandPass, fromHz * std::pow(toHz / fromHz, x), 1.4, kUiRate);
        out.samples[i] =
            band.Process(noise.Next()) * static_cast<float>(std::sin(kPi * x) * std::sin(kPi * x));
    }
    return out;
}

// The order matters. Reverb changes the peak and lengthens the clip, so it precedes Normalize, and
// the fade comes last so that it covers the real end, tail included. With `reverbWet` at 0, `tail`
// has no effect. The fade-out is at most a fifth of the clip: 0.16 s gets 0.032 s, while clips of
// 0.25 s or more get 0.05 s. Gains used before this call only set the balance between parts.
Buffer Finish(Buffer b, double peak, double reverbWet = 0.0, double tail = 0.0) {
    if (reverbWet > 0) Reverb::Apply(b, reverbWet, tail, 0.72, 0.4);
    b.Normalize(peak);
    b.Declick(0.0005, std::min(0.05, b.seconds() * 0.2));
    return b;
}

Buffer Countdown() {
    Buffer b(kUiRate, 0.16);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kUiRate;
        // Hold and release add up to 0.15 s, so the tone has died away just before the 0.16 s
        // buffer ends.
        double env = Adsr(t, 0.003, 0.03, 0.8, 0.10, 0.05);
        b.samples[i] = static_cast<float>(env * (Sine(1046.5 * t) + 0.25 * Sine(2093 * t)));
    }
    return Finish(b, 0.55);
}

Buffer RoundChime() {
    Buffer b(kUiRate, 1.2);
    b.Mix(Bell(kUiRate, NoteHz(76), 1.0), 0.0, 1.0);
    // Placed at 0.28 s, a 1.0 s bell runs to 1.28 s, past the 1.2 s buffer; Mix grows the buffer
    // instead of cutting the ring.
    b.Mix(Bell(kUiRate, NoteHz(72), 1.0), 0.28, 0.9);
    return Finish(b, 0.6, 0.25, 0.3);
}

Buffer TurnChange() {
    Buffer b(kUiRate, 0.6);
    b.Mix(Mallet(kUiRate, NoteHz(79), 0.4), 0.0, 0.8);
    b.Mix(Mallet(kUiRate, NoteHz(84), 0.5), 0.1, 1.0);
    return Finish(b, 0.55, 0.2, 0.25);
}

Buffer Caution() {
    Buffer b(kUiRate, 0.45);
    b.Mix(Chip(kUiRate, NoteHz(69), 0.17, 0.5), 0.0, 1.0);
    b.Mix(Chip(kUiRate, NoteHz(57), 0.17, 0.5), 0.0, 0.5);
    b.Mix(Chip(kUiRate, NoteHz(65), 0.22, 0.5), 0.2, 1.0);
    b.Mix(Chip(kUiRate, NoteHz(53), 0.22, 0.5), 0.2, 0.5);
    // Filtering the finished mix dulls both tones and their lower octaves alike, and it comes
    // before Finish so that the peak is measured on the filtered sound.
    Biquad(Biquad::Kind::LowPass, 2500, 0.7, kUiRate).Run(b);
    return Finish(b, 0.5, 0.1, 0.15);
}

Buffer SadTrombone() {
    struct Note {
        double at, length, midi;
    };
    const Note notes[] = {{0.0, 0.32, 62}, {0.34, 0.32, 61}, {0.68, 0.32, 60}, {1.02, 0.95, 59}};
    Buffer b(kUiRate, 2.0);
    for (const auto& n : notes) {
        Buffer voice(kUiRate, n.length);
        Biquad wah;
        double phase = 0;
        // Compares addresses to find the last note, which works only because the loop takes `n` by
        // reference; a copy would never match. The index 3 must follow the table if notes are
        // added or removed.
        const bool last = &n == &notes[3];
        for (size_t i = 0; i < voice.size(); ++i) {
            double t = static_cast<double>(i) / kUiRate;
            double scoop = 1.0 - 0.03 * ExpDecay(t, 0.04);  // slides up into the note
            double vib = last ? 1.0 + 0.02 * Sine(5.0 * t) * std::min(1.0, t / 0.3) : 1.0;
            double hz = NoteHz(n.midi) * scoop * vib;
            phase += hz / kUiRate;
            // Hold plus release equals the note length, for example 0.24 + 0.08 = 0.32 s, so each
            // voice fades out within its own buffer.
            double env = Adsr(t, 0.03, 0.1, 0.8, n.length - 0.08, 0.08);
            // The cutoff follows the envelope between 350 and 2150 Hz, so the tone opens and
            // closes with each note. It is updated every 16 samples, which is 0.5 ms at this rate.
            if (i % 16 == 0) wah.Set(Biquad::Kind::LowPass, 350 + 1800 * env, 2.5, kUiRate);
            voice.samples[i] = wah.Process(static_cast<float>(Saw(phase, hz / kUiRate) * env));
        }
        b.Mix(voice, n.at, 1.0);
    }
    return Finish(b, 0.6, 0.15, 0.3);
}

Buffer WinFanfare() {
    Buffer b(kUiRate, 1.6);
    const double lead[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) b.Mix(Chip(kUiRate, NoteHz(lead[i]), 0.1, 0.25), 0.1 * i, 0.8);
    // The three short notes start at 0, 0.1 and 0.2 s, so 0.3 s is the next step of the run; the
    // held top note, the chord and the first bell all land there together.
    b.Mix(Chip(kUiRate, NoteHz(84), 0.5, 0.25, 1.0), 0.3, 0.8);
    for (double m : {60.0, 64.0, 67.0, 72.0}) b.Mix(Keys(kUiRate, NoteHz(m), 1.2, 0.8), 0.3, 0.35);
    b.Mix(Bell(kUiRate, NoteHz(84), 1.0), 0.3, 0.3);
    b.Mix(Bell(kUiRate, NoteHz(91), 0.8, 0.6), 0.55, 0.15);
    b.Mix(Bell(kUiRate, NoteHz(96), 0.8, 0.5), 0.65, 0.12);
    return Finish(b, 0.7, 0.3, 0.6);
}

Buffer ScoreTicks() {
    Buffer b(kUiRate, 1.7);
    Noise noise(5);
    const int ticks = 30;
    for (int i = 0; i < ticks; ++i) {
        Buffer tick(kUiRate, 0.03);
        const double hz = 2200 + 20.0 * i;
        Biquad band(Biquad::Kind::BandPass, 4000, 2.0, kUiRate);
        for (size_t k = 0; k < tick.size(); ++k) {
            double t = static_cast<double>(k) / kUiRate;
            tick.samples[k] = static_cast<float>(Sine(hz * t) * ExpDecay(t, 0.004) +
                                                 0.5 * band.Process(noise.Next()) * ExpDecay(t, 0.002));
        }
        // Ticks sit on a 0.05 s grid with alternating accents, the last at 1.45 s, so the closing
        // bell at 1.5 s falls on the next step. Changing `ticks` or the spacing means moving the
        // bell too.
        b.Mix(tick, 0.05 * i, i % 2 ? 0.7 : 1.0);
    }
    b.Mix(Bell(kUiRate, NoteHz(88), 0.6), 1.5, 0.8);
    return Finish(b, 0.5, 0.1, 0.2);
}

Buffer Coin() {
    Buffer b(kUiRate, 0.42);
    auto square = [](double hz, double seconds, double tau) {
        Buffer n(kUiRate, seconds);
        for (size_t i = 0; i < n.size(); ++i) {
            double t = static_cast<double>(i) / kUiRate;
            n.samples[i] = static_cast<float>(Pulse(hz * t, hz / kUiRate, 0.5) * ExpDecay(t, tau));
        }
        Biquad(Biquad::Kind::LowPass, 5000, 0.7, kUiRate).Run(n);
        return n;
    };
    // With a tau of 1.0 s the first note loses only about 7% over its 0.07 s and stops abruptly as
    // the second begins; the second, with tau 0.12, is the one that rings out.
    b.Mix(square(NoteHz(83), 0.07, 1.0), 0.0, 0.8);
    b.Mix(square(NoteHz(88), 0.34, 0.12), 0.07, 1.0);
    return Finish(b, 0.5, 0.1, 0.1);
}

Buffer StarSparkle() {
    Buffer b(kUiRate, 1.1);
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) b.Mix(Bell(kUiRate, NoteHz(notes[i]), 0.9, 0.8), 0.06 * i, 1.0 - 0.1 * i);
    Noise noise(9);
    b.Mix(NoiseBurst(kUiRate, noise, 0.6, 9000, 1.0, 0.25), 0.0, 0.06);
    return Finish(b, 0.6, 0.35, 0.5);
}

Buffer ButtonClick() {
    Buffer b(kUiRate, 0.08);
    Noise noise(3);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kUiRate;
        phase += (1300 + 600 * ExpDecay(t, 0.01)) / kUiRate;
        b.samples[i] =
            static_cast<float>(Sine(phase) * ExpDecay(t, 0.012) + 0.3 * noise.Next() * ExpDecay(t, 0.001));
    }
    return Finish(b, 0.5);
}

Buffer WindowOpen() {
    Buffer b = Swish(0.2, 600, 2600, 21);
    // Lowers the swish before the mallets are added, so it stays beneath them. Finish rescales the
    // sum, so this factor sets the balance and not the final loudness.
    b.Scale(0.5);
    b.Mix(Mallet(kUiRate, NoteHz(81), 0.25), 0.02, 0.8);
    b.Mix(Mallet(kUiRate, NoteHz(88), 0.3), 0.09, 1.0);
    return Finish(b, 0.5, 0.12, 0.15);
}

Buffer WindowClose() {
    Buffer b = Swish(0.18, 2600, 600, 22);
    b.Scale(0.5);
    b.Mix(Mallet(kUiRate, NoteHz(88), 0.2), 0.0, 0.9);
    b.Mix(Mallet(kUiRate, NoteHz(81), 0.25), 0.07, 0.8);
    return Finish(b, 0.5, 0.12, 0.15);
}

Buffer PageSwitch() {
    Buffer b = Swish(0.22, 700, 3500, 23);
    return Finish(b, 0.45, 0.1, 0.1);
}

Buffer Prize() {
    Buffer b(kUiRate, 1.4);
    const double run[] = {79, 84, 88, 91};
    for (int i = 0; i < 4; ++i) b.Mix(Keys(kUiRate, NoteHz(run[i]), 0.5, 0.9), 0.08 * i, 0.7);
    for (double m : {84.0, 88.0, 91.0}) b.Mix(Bell(kUiRate, NoteHz(m), 1.0, 0.7), 0.35, 0.35);
    for (double m : {72.0, 76.0, 79.0}) b.Mix(Keys(kUiRate, NoteHz(m), 1.0, 0.6), 0.35, 0.3);
    return Finish(b, 0.65, 0.3, 0.5);
}

Buffer Purchase() {
    Buffer b(kUiRate, 1.0);
    Noise noise(31);
    b.Mix(NoiseBurst(kUiRate, noise, 0.05, 5500, 2.0, 0.01), 0.0, 1.2);
    b.Mix(Bell(kUiRate, NoteHz(91), 0.8, 1.2), 0.06, 0.8);
    b.Mix(Bell(kUiRate, NoteHz(96), 0.7, 1.0), 0.15, 0.7);
    for (int i = 0; i < 5; ++i) {
        Buffer ping(kUiRate, 0.05);
        const double hz = noise.Range(3000, 5000);
        for (size_t k = 0; k < ping.size(); ++k) {
            double t = static_cast<double>(k) / kUiRate;
            ping.samples[k] = static_cast<float>(Sine(hz * t) * ExpDecay(t, 0.008));
        }
        // The start times come from the same generator as the pitches, one draw of each per ping,
        // so adding or reordering draws changes every later ping.
        b.Mix(ping, noise.Range(0.05, 0.3), 0.25);
    }
    return Finish(b, 0.6, 0.2, 0.3);
}

/// One hand clap: a few quick bursts (the hands meeting unevenly), then a short body.
Buffer HandClap(Noise& noise, double centreHz) {
    Buffer clap(kUiRate, 0.12);
    for (double at : {0.0, 0.007, 0.015})
        clap.Mix(NoiseBurst(kUiRate, noise, 0.02, centreHz, 1.2, 0.003), at, 0.8);
    // This body starts with the third burst and ends at 0.015 + 0.12 = 0.135 s, so the clap grows
    // a little beyond its initial 0.12 s.
    clap.Mix(NoiseBurst(kUiRate, noise, 0.12, centreHz * 1.1, 1.0, 0.025), 0.015, 1.0);
    return clap;
}

Buffer Applause(double seconds, int clappers, std::uint32_t seed) {
    Buffer b(kUiRate, seconds);
    Noise noise(seed);
    for (int c = 0; c < clappers; ++c) {
        const double period = noise.Range(0.18, 0.28);
        const double centre = noise.Range(800, 2000);
        const double gain = noise.Range(0.6, 1.0);
        // Each clapper starts at a random point of its own period and then varies each step by up
        // to 7%, so the clappers neither start together nor lock into a common beat. Stopping 0.15
        // s before the end leaves room for a whole 0.135 s clap.
        for (double at = noise.Range(0.0, period); at < seconds - 0.15;
             at += period * noise.Range(0.93, 1.07)) {
            // the crowd swells in and fades over the last part
            double x = at / seconds;
            // Rises over the first 8% of the clip, holds until 60%, then decays exponentially: at
            // x = 0.8 the factor is about 0.30.
            double shape = std::min(1.0, x / 0.08) * (x > 0.6 ? std::exp(-(x - 0.6) * 6.0) : 1.0);
            b.Mix(HandClap(noise, centre), at, gain * shape);
        }
    }
    // Larger crowds get a slightly higher peak: 4 clappers give 0.62 and 18 give 0.69.
    return Finish(b, 0.6 + 0.03 * clappers / 6.0, 0.25, 0.4);
}

/// A family of six strengths, scaled together so the strongest peaks at `peak`.
std::vector<ClipRecipe> Family(const std::string& prefix, double peak,
                               Buffer (*make)(double, std::uint32_t)) {
    std::vector<Buffer> clips;
    double loudest = 0;
    for (int n = 1; n <= 6; ++n) {
        clips.push_back(make(StrengthOf(n), static_cast<std::uint32_t>(1000 + n)));
        loudest = std::max(loudest, clips.back().Peak());
    }
    std::vector<ClipRecipe> out;
    for (int n = 1; n <= 6; ++n) {
        Buffer clip = clips[static_cast<size_t>(n - 1)];
        // One common factor keeps the ratios between the strengths. That is why every clip is
        // rendered in the first loop, before `loudest` can be used.
        clip.Scale(peak / loudest);
        // The lambda captures the clip by value, so the recipe owns its samples after `clips` is
        // gone, and each call returns a fresh copy.
        out.push_back({prefix + std::to_string(n) + " #1", [clip] { return clip; }});
    }
    return out;
}

}  // namespace

std::vector<ClipRecipe> EffectRecipes() {
    std::vector<ClipRecipe> out;
    for (auto& r : Family("Hit_", 0.85, CueHit)) out.push_back(std::move(r));
    for (auto& r : Family("Collide_", 0.8, BallClick)) out.push_back(std::move(r));
    for (auto& r : Family("InPocket_", 0.8, PocketDrop)) out.push_back(std::move(r));
    // The cushion has a single strength, so it can be normalized by Finish on its own; the
    // families above must not be, or all six strengths would peak alike.
    out.push_back({"CollideEdge #1", [] { return Finish(CushionThump(), 0.7); }});
    out.push_back({"OnTurn", TurnChange});
    out.push_back({"caution #1", Caution});
    out.push_back({"7Combo #1", WinFanfare});
    out.push_back({"FoulCatcall", SadTrombone});
    out.push_back({"WheelRotate #1", ScoreTicks});
    out.push_back({"GetScore", Coin});
    out.push_back({"TimeEnd #1", RoundChime});
    out.push_back({"Star #1", StarSparkle});
    out.push_back({"DialogSwitch #1", PageSwitch});
    out.push_back({"CommonSelect #1", ButtonClick});
    out.push_back({"CommonConfirm #1", WindowOpen});
    out.push_back({"CommonClose #1", WindowClose});
    out.push_back({"GetPrize #1", Prize});
    out.push_back({"Clap", [] { return Applause(0.9, 4, 41); }});
    out.push_back({"Clap_1", [] { return Applause(1.6, 9, 42); }});
    out.push_back({"Clap_2", [] { return Applause(2.6, 18, 43); }});
    out.push_back({"BuySuccess #1", Purchase});
    out.push_back({"Countdown #1", Countdown});
    return out;
}

}  // namespace SoundSynth
