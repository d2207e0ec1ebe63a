/*
 * Synthesises sound offline: oscillators, an envelope, a filter and a reverb, and the notes and
 * noise bursts built from them. Each generator fills a new Buffer sample by sample, and the Buffer
 * methods then place, scale and fade such clips. Times are in seconds and become sample counts
 * through the buffer's rate; oscillator phase is counted in cycles, not radians. Biquad and Reverb
 * carry state from one sample to the next, so samples must pass through them in order.
 */
#include "Dsp.h"

namespace SoundSynth {

// Adds the other clip sample for sample without resampling, so both buffers need the same rate. A
// negative start is moved to 0, which delays the clip rather than cutting its beginning.
void Buffer::Mix(const Buffer& other, double at, double gain) {
    const auto start = static_cast<size_t>(std::max(0.0, at) * rate);
    if (samples.size() < start + other.size()) samples.resize(start + other.size(), 0.f);
    for (size_t i = 0; i < other.size(); ++i)
        samples[start + i] += static_cast<float>(other.samples[i] * gain);
}

// Keeps the length fixed and carries whatever runs past the end round to the beginning, as a
// seamless loop needs. In a buffer of 10 samples with start 8, the third sample of the clip lands
// on index 0. The empty check also protects the modulo.
void Buffer::MixWrapped(const Buffer& other, double at, double gain) {
    if (samples.empty()) return;
    const auto start = static_cast<size_t>(std::max(0.0, at) * rate);
    for (size_t i = 0; i < other.size(); ++i)
        samples[(start + i) % samples.size()] += static_cast<float>(other.samples[i] * gain);
}

void Buffer::Scale(double gain) {
    for (float& s : samples) s = static_cast<float>(s * gain);
}

double Buffer::Peak() const {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

void Buffer::Normalize(double target) {
    double peak = Peak();
    // Near silence is left alone, since dividing by a peak of almost 0 would blow it up.
    if (peak > 1e-9) Scale(target / peak);
}

// The ramps start at a factor of 0, so the first and the last sample become exactly 0; a fade of 4
// samples uses 0, 0.25, 0.5 and 0.75. Fades are cut to the buffer's length, and where they overlap
// both factors apply. A fade of no samples skips its loop and so never divides by 0.
void Buffer::Declick(double fadeIn, double fadeOut) {
    const auto in = std::min(samples.size(), static_cast<size_t>(fadeIn * rate));
    const auto out = std::min(samples.size(), static_cast<size_t>(fadeOut * rate));
    for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void Biquad::Set(Kind kind, double freq, double q, int rate, double gainDb) {
    // Keeps the frequency under half the sample rate, where the formulas stop being valid; at
    // 44100 the ceiling is 19845 Hz.
    freq = std::clamp(freq, 10.0, rate * 0.45);
    const double w = 2.0 * kPi * freq / rate;
    const double cw = std::cos(w), sw = std::sin(w);
    const double alpha = sw / (2.0 * q);
    double nb0 = 0, nb1 = 0, nb2 = 0, na0 = 1, na1 = 0, na2 = 0;
    switch (kind) {
        case Kind::LowPass:
            nb0 = (1 - cw) / 2, nb1 = 1 - cw, nb2 = (1 - cw) / 2;
            na0 = 1 + alpha, na1 = -2 * cw, na2 = 1 - alpha;
            break;
        case Kind::HighPass:
            nb0 = (1 + cw) / 2, nb1 = -(1 + cw), nb2 = (1 + cw) / 2;
            na0 = 1 + alpha, na1 = -2 * cw, na2 = 1 - alpha;
            break;
        case Kind::BandPass:  // constant 0 dB peak gain
            nb0 = alpha, nb1 = 0, nb2 = -alpha;
            na0 = 1 + alpha, na1 = -2 * cw, na2 = 1 - alpha;
            break;
        case Kind::Peak: {
            // Divides by 40, not 20, because the gain acts twice at the centre: a in the numerator
            // and 1/a in the denominator. For 6 dB, a is about 1.41 and the centre gain a * a
            // about 2.
            const double a = std::pow(10.0, gainDb / 40.0);
            nb0 = 1 + alpha * a, nb1 = -2 * cw, nb2 = 1 - alpha * a;
            na0 = 1 + alpha / a, na1 = -2 * cw, na2 = 1 - alpha / a;
            break;
        }
    }
    // Dividing through by na0 makes the leading feedback coefficient 1, so it need not be stored.
    b0 = nb0 / na0, b1 = nb1 / na0, b2 = nb2 / na0, a1 = na1 / na0, a2 = na2 / na0;
}

// roomSize is used directly as the comb feedback, so it must stay below 1 for the tail to die
// away.
Reverb::Reverb(int rate, double roomSize, double damping)
    : m_Feedback(static_cast<float>(roomSize)), m_Damp(static_cast<float>(damping)) {
    const double scale = rate / 44100.0;
    for (int d : {1116, 1188, 1277, 1356, 1422, 1491}) {
        Comb c;
        // Delay lengths are given for 44100 Hz and scaled to keep their duration: at 48000, 1116
        // becomes 1214 + 1. The added sample also keeps a line from being empty, which the modulo
        // in Process relies on.
        c.line.assign(static_cast<size_t>(d * scale) + 1, 0.f);
        m_Combs.push_back(std::move(c));
    }
    for (int d : {556, 441, 341}) {
        Allpass a;
        a.line.assign(static_cast<size_t>(d * scale) + 1, 0.f);
        m_Allpasses.push_back(std::move(a));
    }
}

// Six combs run side by side on the same input and are summed; the allpasses then follow one
// another to thicken the echoes. Only the wet signal is returned, and the callers add it to the
// dry one.
float Reverb::Process(float x) {
    float out = 0.f;
    const float input = x * 0.15f;
    for (auto& c : m_Combs) {
        float y = c.line[c.pos];
        // A low-pass inside the feedback path: the larger m_Damp is, the faster the high
        // frequencies fade with each trip round the line.
        c.store = y * (1.f - m_Damp) + c.store * m_Damp;
        c.line[c.pos] = input + c.store * m_Feedback;
        c.pos = (c.pos + 1) % c.line.size();
        out += y;
    }
    for (auto& a : m_Allpasses) {
        float buffered = a.line[a.pos];
        a.line[a.pos] = out + buffered * 0.5f;
        a.pos = (a.pos + 1) % a.line.size();
        // out still holds this stage's input here, so it must be stored in the line before it is
        // replaced.
        out = buffered - out;
    }
    return out;
}

void Reverb::Apply(Buffer& buffer, double wet, double tail, double roomSize, double damping) {
    Reverb reverb(buffer.rate, roomSize, damping);
    // Adds silence at the end so the reverb has room to ring out after the last dry sample.
    buffer.samples.resize(buffer.size() + static_cast<size_t>(tail * buffer.rate), 0.f);
    for (float& s : buffer.samples) s += static_cast<float>(wet * reverb.Process(s));
}

// Keeps the length, unlike Apply. The output of the first lap is thrown away, so the second starts
// with the echoes of the loop's end already sounding and the seam is not heard.
void Reverb::ApplyLooped(Buffer& buffer, double wet, double roomSize, double damping) {
    Reverb reverb(buffer.rate, roomSize, damping);
    for (float s : buffer.samples) reverb.Process(s);  // a first lap fills the reverb's memory
    for (float& s : buffer.samples) s += static_cast<float>(wet * reverb.Process(s));
}

// dt is the phase step per sample, frequency over rate. The raw ramp jumps from 1 to -1 at each
// whole cycle, which would alias; within one step of the jump the value is bent towards 0. With dt
// 0.01, phase 0.005 gives -0.74 instead of -0.99.
double Saw(double phase, double dt) {
    double p = phase - std::floor(phase);
    double v = 2.0 * p - 1.0;
    // polyBLEP correction around the jump
    if (p < dt) {
        double t = p / dt;
        v -= t + t - t * t - 1.0;
    } else if (p > 1.0 - dt) {
        double t = (p - 1.0) / dt;
        v -= t * t + t + t + 1.0;
    }
    return v;
}

// Subtracting a shifted saw cancels the slopes and leaves two flat levels, 1 - duty and -duty,
// with a mean of 0. A duty of 0.25 gives 0.75 for a quarter of the cycle and -0.25 for the rest.
double Pulse(double phase, double dt, double duty) {
    return 0.5 * (Saw(phase, dt) - Saw(phase + duty, dt));
}

// hold is counted from the start of the note, attack and decay included.
double Adsr(double t, double attack, double decay, double sustain, double hold, double release) {
    if (t < 0) return 0;
    double level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    if (t > hold) {
        // level at the moment of release, then a linear fall
        double atHold = Adsr(hold, attack, decay, sustain, hold + 1.0, release);
        // The recursive call moves its own hold past t, so it cannot recurse again. A note let go
        // halfway through its attack therefore falls from 0.5, not from the sustain level.
        double r = (t - hold) / release;
        level = r >= 1.0 ? 0.0 : atHold * (1.0 - r);
    }
    return level;
}

Buffer Bell(int rate, double hz, double seconds, double brightness) {
    // Partials of a small struck bar/bell: ratio, relative level, decay time.
    struct Partial {
        double ratio, level, tau;
    };
    const Partial partials[] = {{1.0, 1.0, 0.9},
                                {2.0, 0.45, 0.5},
                                {2.76, 0.35 * brightness, 0.35},
                                {5.40, 0.18 * brightness, 0.18},
                                {8.93, 0.08 * brightness, 0.09}};
    Buffer out(rate, seconds);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double v = 0;
        for (const auto& p : partials) {
            // Partials too close to half the sample rate are dropped, as they would fold back as
            // false tones. At 44100, a 2500 Hz bell loses its 8.93 partial (22325 Hz).
            if (hz * p.ratio > rate * 0.45) continue;
            v += p.level * ExpDecay(t, p.tau * seconds) * Sine(hz * p.ratio * t);
        }
        out.samples[i] = static_cast<float>(v * std::min(1.0, t / 0.002));
    }
    return out;
}

Buffer Keys(int rate, double hz, double seconds, double velocity) {
    Buffer out(rate, seconds);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // The modulation depth falls as the note rings, so the tone starts bright and mellows.
        // Velocity raises both depth and loudness: from 0.6 and 0.5 at velocity 0 to 2.2 and 1 at
        // velocity 1.
        double index = (0.6 + 1.6 * velocity) * ExpDecay(t, 0.35);
        double mod = index * Sine(hz * t);
        double v = std::sin(2.0 * kPi * hz * t + mod) + 0.15 * Sine(2.0 * hz * t) * ExpDecay(t, 0.2);
        double env = std::min(1.0, t / 0.004) * ExpDecay(t, 0.9) * std::min(1.0, (seconds - t) / 0.05);
        out.samples[i] = static_cast<float>(v * env * (0.5 + 0.5 * velocity));
    }
    return out;
}

Buffer Mallet(int rate, double hz, double seconds) {
    Buffer out(rate, seconds);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // The decay times are absolute, unlike Bell's, so seconds only sets where the ring is cut
        // off.
        double v = Sine(hz * t) * ExpDecay(t, 0.22) + 0.25 * Sine(4.0 * hz * t) * ExpDecay(t, 0.03) +
                   0.1 * Sine(10.0 * hz * t) * ExpDecay(t, 0.008);
        out.samples[i] = static_cast<float>(v * std::min(1.0, t / 0.001));
    }
    return out;
}

Buffer Chip(int rate, double hz, double seconds, double duty, double vibrato) {
    Buffer out(rate, seconds);
    double phase = 0;
    Biquad soften(Biquad::Kind::LowPass, std::min(6000.0, hz * 7.0), 0.7, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double f = hz * (1.0 + vibrato * 0.012 * Sine(5.5 * t) * std::min(1.0, t / 0.25));
        // Phase is summed step by step because vibrato changes f; computing f * t instead would
        // make the phase jump.
        phase += f / rate;
        double v = Pulse(phase, f / rate, duty);
        // Release starts 0.03 s before the end, so the note closes at silence. A note of 0.03 s or
        // less has no time before release and comes out silent.
        double env = Adsr(t, 0.004, 0.08, 0.7, seconds - 0.03, 0.03);
        out.samples[i] = soften.Process(static_cast<float>(v * env));
    }
    return out;
}

Buffer NoiseBurst(int rate, Noise& noise, double seconds, double centreHz, double q, double tau) {
    Buffer out(rate, seconds);
    Biquad band(Biquad::Kind::BandPass, centreHz, q, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // The decay is applied before the filter, so the band can ring on a little after the
        // noise. The caller's generator moves on with each sample, so the order of bursts affects
        // how later ones sound.
        out.samples[i] = band.Process(static_cast<float>(noise.Next() * ExpDecay(t, tau)));
    }
    return out;
}

}  // namespace SoundSynth
