// The two background loops. Each is rendered into a buffer of exactly its bars, with every note tail
// and the reverb wrapped around, so the clip loops without a seam.
#include "Clips.h"

namespace SoundSynth {
namespace {

// Builds two background loops from small synthesized instruments, on a clock counted in beats.
// Arcade and Lounge place notes with MixWrapped into separate layers created from the loop's
// length, so tails that run past the end continue at the start. Selected layers then get looped
// reverb, all are summed, and the sum is normalized once. MusicRecipes returns the two functions
// under their clip names without running them.
constexpr int kMusicRate = 22050;

// Start and length are in beats, so a melody table is independent of tempo; Arcade multiplies both
// by the length of a beat in seconds.
struct Note {
    double beat, beats, midi;
};

/// Kick drum: a sine whose pitch falls quickly.
Buffer Kick(double fromHz, double toHz, double tau) {
    Buffer b(kMusicRate, 0.3);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kMusicRate;
        // Summing the phase keeps the falling pitch continuous. From 110 to 50 Hz the frequency is
        // about 72 Hz after 0.03 s, while the loudness decays separately with `tau`.
        phase += (toHz + (fromHz - toHz) * ExpDecay(t, 0.03)) / kMusicRate;
        b.samples[i] = static_cast<float>(Sine(phase) * ExpDecay(t, tau));
    }
    return b;
}

// The generator is passed by reference and keeps advancing, so successive hats use different noise
// and do not sound like one repeated sample.
Buffer HiHat(Noise& noise, double tau) {
    Buffer b(kMusicRate, 0.08);
    Biquad high(Biquad::Kind::HighPass, 6500, 0.7, kMusicRate);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kMusicRate;
        b.samples[i] = high.Process(static_cast<float>(noise.Next() * ExpDecay(t, tau)));
    }
    return b;
}

Buffer Snare(Noise& noise) {
    Buffer b(kMusicRate, 0.25);
    Biquad band(Biquad::Kind::BandPass, 1800, 0.8, kMusicRate);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kMusicRate;
        b.samples[i] = static_cast<float>(1.6 * band.Process(noise.Next()) * ExpDecay(t, 0.07) +
                                          0.5 * Sine(190 * t) * ExpDecay(t, 0.05));
    }
    return b;
}

/// A warm pad: two detuned saws, low-passed, with slow attack and release.
Buffer Pad(double hz, double seconds, double attack, double release) {
    // The buffer is longer than `seconds` by the release, because Adsr begins the release only
    // once `seconds` have passed. A caller must allow for that overlap.
    Buffer b(kMusicRate, seconds + release);
    Biquad low(Biquad::Kind::LowPass, 1100, 0.6, kMusicRate);
    // The second saw starts at a different phase, so the two do not begin aligned. Their detuning
    // makes them beat slowly, about 3 times a second at 440 Hz.
    double p1 = 0, p2 = 0.37;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kMusicRate;
        double f1 = hz * 1.0035, f2 = hz * 0.9965;
        p1 += f1 / kMusicRate;
        p2 += f2 / kMusicRate;
        double env = Adsr(t, attack, 0.5, 0.85, seconds, release);
        b.samples[i] = low.Process(
            static_cast<float>(0.5 * (Saw(p1, f1 / kMusicRate) + Saw(p2, f2 / kMusicRate)) * env));
    }
    return b;
}

/// A round bass note: sine with a little second harmonic.
Buffer Bass(double hz, double seconds) {
    Buffer b(kMusicRate, seconds + 0.1);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kMusicRate;
        double env = Adsr(t, 0.01, 0.3, 0.7, seconds, 0.1);
        b.samples[i] = static_cast<float>((Sine(hz * t) + 0.25 * Sine(2 * hz * t)) * env);
    }
    return b;
}

/// A soft triangle bass for the chiptune loop.
Buffer TriBass(double hz, double seconds) {
    Buffer b(kMusicRate, seconds + 0.02);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kMusicRate;
        // The release starts at 85% of `seconds`, so the note is silent before its buffer ends and
        // repeated eighths stay separate.
        b.samples[i] = static_cast<float>(Triangle(hz * t) * Adsr(t, 0.005, 0.05, 0.8, seconds * 0.85, 0.02));
    }
    return b;
}

// Calm loop of the lobby and the table: Cmaj7 - Am7 - Fmaj7 - G6, two bars each, 80 beats a minute.
Buffer Lounge() {
    const double beat = 60.0 / 80.0;
    const int bars = 8;
    // Eight bars of four 0.75 s beats make 24 s. This length fixes the loop point, so nothing
    // later may lengthen the buffer.
    Buffer loop(kMusicRate, bars * 4 * beat);
    struct Chord {
        int bass;
        int tones[4];
    };
    const Chord chords[] = {
        {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {53, 57, 60, 64}}, {43, {55, 59, 62, 64}}};
    // MixWrapped wraps at the end of the buffer it is called on, so every layer has to be as long
    // as the loop. Separate layers also allow different reverb settings, or none.
    Buffer pads(kMusicRate, loop.seconds()), keys(kMusicRate, loop.seconds()),
        low(kMusicRate, loop.seconds()), drums(kMusicRate, loop.seconds());
    Noise noise(2024);
    for (int c = 0; c < 4; ++c) {
        const Chord& chord = chords[c];
        const double start = c * 8 * beat;
        for (int tone : chord.tones)
            pads.MixWrapped(Pad(NoteHz(tone), 8 * beat - 0.4, 1.2, 1.6), start, 0.16);
        // Electric-piano arpeggio in eighths, thinner in the second bar of each chord.
        const int first[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        // Entries index the chord's tones and -1 is a rest, leaving five notes of eight in this
        // bar.
        const int second[8] = {0, -1, 2, 3, -1, 2, -1, 1};
        for (int bar = 0; bar < 2; ++bar) {
            for (int e = 0; e < 8; ++e) {
                int index = bar == 0 ? first[e] : second[e];
                if (index < 0) continue;
                double velocity = e % 2 == 0 ? 0.75 : 0.5;
                keys.MixWrapped(Keys(kMusicRate, NoteHz(chord.tones[index] + 12), 1.2, velocity),
                                start + (bar * 4 + e * 0.5) * beat, 0.22);
            }
            // Bass on beats 1 and 3; kick with it, hats on the off-beats.
            const double barStart = start + bar * 4 * beat;
            low.MixWrapped(Bass(NoteHz(chord.bass), 1.6 * beat), barStart, 0.34);
            // The second bass note is a fifth above the root in the first bar of a chord and an
            // octave above it in the second.
            low.MixWrapped(Bass(NoteHz(chord.bass + (bar == 0 ? 7 : 12)), 0.9 * beat), barStart + 2 * beat,
                           0.26);
            drums.MixWrapped(Kick(110, 50, 0.12), barStart, 0.28);
            drums.MixWrapped(Kick(110, 50, 0.12), barStart + 2 * beat, 0.24);
            for (int e = 1; e < 8; e += 2)
                drums.MixWrapped(HiHat(noise, 0.02), barStart + e * 0.5 * beat, 0.07);
        }
        // A high bell at each chord change.
        keys.MixWrapped(Bell(kMusicRate, NoteHz(chord.tones[3] + 12), 2.5, 0.5), start + 0.02, 0.08);
    }
    // Runs after all notes are in place, since the reverb of the end has to carry into the start.
    // Bass and drums are left dry.
    Reverb::ApplyLooped(pads, 0.5, 0.8, 0.4);
    Reverb::ApplyLooped(keys, 0.35, 0.75, 0.4);
    loop.Mix(pads, 0);
    loop.Mix(keys, 0);
    loop.Mix(low, 0);
    loop.Mix(drums, 0);
    // Only the level is changed here. A fade at the ends would leave an audible dip each time the
    // loop repeats.
    loop.Normalize(0.6);
    return loop;
}

// Lighter chiptune loop of the level list, in G: twelve bars at 112 beats a minute.
Buffer Arcade() {
    const double beat = 60.0 / 112.0;
    const int bars = 12;
    Buffer loop(kMusicRate, bars * 4 * beat);
    struct Chord {
        int bass;
        int triad[3];
    };
    const Chord G{43, {55, 59, 62}}, Em{40, {52, 55, 59}}, C{36, {48, 52, 55}}, D{38, {50, 54, 57}};
    // Must hold one chord per bar, in step with the melody selection below.
    const Chord progression[bars] = {G, Em, C, D, G, Em, C, D, Em, C, G, D};
    // Melody per bar: beat within the bar, length in beats, note.
    const std::vector<Note> phraseA[4] = {
        {{0, 1, 74}, {1, .5, 71}, {1.5, .5, 74}, {2, 1, 79}, {3, .5, 78}, {3.5, .5, 76}},
        {{0, 1.5, 76}, {1.5, .5, 74}, {2, 1, 71}, {3, 1, 67}},
        {{0, .5, 72}, {.5, .5, 76}, {1, 1, 79}, {2, .5, 81}, {2.5, .5, 79}, {3, 1, 76}},
        {{0, 1, 78}, {1, .5, 76}, {1.5, .5, 74}, {2, 2, 69}},
    };
    const std::vector<Note> endA2 = {{0, .5, 78}, {.5, .5, 79}, {1, 1, 81}, {2, 2, 74}};
    const std::vector<Note> phraseB[4] = {
        {{0, 1, 83}, {1, .5, 81}, {1.5, .5, 79}, {2, 1, 76}, {3, 1, 79}},
        {{0, 1.5, 76}, {1.5, .5, 79}, {2, 1, 84}, {3, 1, 83}},
        {{0, 1, 83}, {1, 1, 79}, {2, .5, 74}, {2.5, .5, 76}, {3, 1, 79}},
        {{0, 1, 81}, {1, .5, 78}, {1.5, .5, 76}, {2, 1, 74}, {3, .5, 72}, {3.5, .5, 69}},
    };
    Buffer lead(kMusicRate, loop.seconds()), harmony(kMusicRate, loop.seconds()),
        bass(kMusicRate, loop.seconds()), drums(kMusicRate, loop.seconds());
    Noise noise(112);
    // Rendered once and reused, so all snare hits are identical, unlike the hats, which draw new
    // noise each time.
    Buffer snare = Snare(noise);
    for (int bar = 0; bar < bars; ++bar) {
        const double barStart = bar * 4 * beat;
        // Bars 0 to 3 play phrase A, bars 4 to 6 repeat its first three bars, bar 7 substitutes
        // the other ending, and bars 8 to 11 play phrase B. The subtractions keep each index
        // within 0 to 3.
        const std::vector<Note>& melody = bar < 4    ? phraseA[bar]
                                          : bar < 7  ? phraseA[bar - 4]
                                          : bar == 7 ? endA2
                                                     : phraseB[bar - 8];
        for (const Note& n : melody)
            lead.MixWrapped(
                Chip(kMusicRate, NoteHz(n.midi), n.beats * beat * 0.9, 0.25, n.beats >= 1.5 ? 1.0 : 0.3),
                barStart + n.beat * beat, 0.34);
        const Chord& chord = progression[bar];
        const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int e = 0; e < 8; ++e) {
            harmony.MixWrapped(Chip(kMusicRate, NoteHz(chord.triad[pattern[e]] + 12), 0.45 * beat, 0.5),
                               barStart + e * 0.5 * beat, 0.08);
            bass.MixWrapped(TriBass(NoteHz(chord.bass + (e % 2 ? 12 : 0)), 0.45 * beat),
                            barStart + e * 0.5 * beat, 0.28);
            drums.MixWrapped(HiHat(noise, e % 2 ? 0.012 : 0.02), barStart + e * 0.5 * beat,
                             e % 2 ? 0.06 : 0.09);
        }
        drums.MixWrapped(Kick(150, 45, 0.09), barStart, 0.4);
        drums.MixWrapped(Kick(150, 45, 0.09), barStart + 2 * beat, 0.36);
        // Odd bars get an extra kick half a beat after the one on the third beat, giving a two-bar
        // drum pattern.
        if (bar % 2 == 1) drums.MixWrapped(Kick(150, 45, 0.09), barStart + 2.5 * beat, 0.24);
        drums.MixWrapped(snare, barStart + beat, 0.3);
        drums.MixWrapped(snare, barStart + 3 * beat, 0.3);
    }
    Reverb::ApplyLooped(lead, 0.25, 0.7, 0.45);
    Reverb::ApplyLooped(harmony, 0.3, 0.7, 0.45);
    loop.Mix(lead, 0);
    loop.Mix(harmony, 0);
    loop.Mix(bass, 0);
    loop.Mix(drums, 0);
    loop.Normalize(0.6);
    return loop;
}

}  // namespace

std::vector<ClipRecipe> MusicRecipes() {
    return {
        {"GameMusic #1", Arcade},
        {"GameMusic #2", Lounge},
    };
}

}  // namespace SoundSynth
