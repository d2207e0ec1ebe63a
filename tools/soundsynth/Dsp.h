#pragma once
// Small synthesis toolkit for the build-time sound generator: mono float buffers, oscillators,
// envelopes, filters, noise and a plate-like reverb. Times in seconds, frequencies in Hz.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace SoundSynth {

constexpr double kPi = 3.14159265358979323846;

struct Buffer {
    int rate = 44100;
    std::vector<float> samples;

    Buffer() = default;
    Buffer(int sampleRate, double seconds)
        : rate(sampleRate), samples(static_cast<size_t>(std::max(0.0, seconds) * sampleRate), 0.f) {}
    size_t size() const { return samples.size(); }
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    /// Adds `other` starting at `at` seconds, scaled, growing this buffer when needed.
    void Mix(const Buffer& other, double at, double gain = 1.0);
    /// Like Mix, but what runs past the end continues at the beginning (seamless loops).
    void MixWrapped(const Buffer& other, double at, double gain = 1.0);
    void Scale(double gain);
    double Peak() const;
    /// Scales so the peak is `target` (nothing for silence).
    void Normalize(double target);
    /// Short fade at both ends so the clip starts and stops without a click.
    void Declick(double fadeIn = 0.001, double fadeOut = 0.01);
};

/// Deterministic white noise (xorshift), -1..1.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_State(seed ? seed : 1u) {}
    float Next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return static_cast<float>(m_State) / 2147483648.f - 1.f;
    }
    /// Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * (Next() * 0.5 + 0.5); }

private:
    std::uint32_t m_State;
};

/// RBJ biquad filter.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass, Peak };
    Biquad() = default;
    Biquad(Kind kind, double freq, double q, int rate, double gainDb = 0.0) {
        Set(kind, freq, q, rate, gainDb);
    }
    void Set(Kind kind, double freq, double q, int rate, double gainDb = 0.0);
    float Process(float x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return static_cast<float>(y);
    }
    void Run(Buffer& buffer) {
        for (float& s : buffer.samples) s = Process(s);
    }

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
};

/// Mono reverb after the classic comb-and-allpass design, scaled to the sample rate.
class Reverb {
public:
    Reverb(int rate, double roomSize = 0.78, double damping = 0.35);
    float Process(float x);
    /// Adds the reverb of the buffer to itself with `wet`; the buffer grows by `tail` seconds.
    static void Apply(Buffer& buffer, double wet, double tail, double roomSize = 0.78, double damping = 0.35);
    /// For loops: the reverb of a buffer that repeats forever, so the end flows into the start.
    static void ApplyLooped(Buffer& buffer, double wet, double roomSize = 0.78, double damping = 0.35);

private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        float store = 0.f;
    };
    struct Allpass {
        std::vector<float> line;
        size_t pos = 0;
    };
    std::vector<Comb> m_Combs;
    std::vector<Allpass> m_Allpasses;
    float m_Feedback, m_Damp;
};

// ---- oscillators: phase in cycles ----
inline double Sine(double phase) {
    return std::sin(2.0 * kPi * phase);
}
inline double Triangle(double phase) {
    double p = phase - std::floor(phase);
    return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}
/// Band-limited saw and pulse (polyBLEP), `dt` = frequency / rate.
double Saw(double phase, double dt);
double Pulse(double phase, double dt, double duty);

// ---- envelopes: gain at time t ----
inline double ExpDecay(double t, double tau) {
    return t < 0 ? 0.0 : std::exp(-t / tau);
}
/// Attack, decay to sustain, release after `hold` seconds.
double Adsr(double t, double attack, double decay, double sustain, double hold, double release);

/// Equal-tempered pitch of a MIDI note (69 = A4 = 440 Hz).
inline double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// ---- instruments used by both effects and music ----
/// A struck bell or chime: inharmonic partials with their own decays.
Buffer Bell(int rate, double hz, double seconds, double brightness = 1.0);
/// A soft electric-piano tone (two-operator FM with a decaying index).
Buffer Keys(int rate, double hz, double seconds, double velocity = 1.0);
/// A plucked mallet tone (marimba-like).
Buffer Mallet(int rate, double hz, double seconds);
/// A chiptune pulse note with a little vibrato, softened by a low-pass.
Buffer Chip(int rate, double hz, double seconds, double duty = 0.25, double vibrato = 0.0);
/// A noise burst through a band-pass, gated by an exponential decay.
Buffer NoiseBurst(int rate, Noise& noise, double seconds, double centreHz, double q, double tau);

}  // namespace SoundSynth
