// SPDX-License-Identifier: GPL-3.0-or-later
#include "Synthe.h"

#include <algorithm>
#include <cmath>

namespace Synthe {

namespace {

// -3 dBFS.
constexpr double kCrete = 0.70794578;

// Smooths the discontinuity of a naive waveform (polyBLEP).
double polyBlep(double t, double dt)
{
    // Works on a phase t in [0, 1) and dt, the phase step per sample. Just after the wrap it
    // returns 2u - u² - 1 with u = t/dt, rising from -1 to 0. Just before the wrap it returns (u +
    // 1)² with u = (t - 1)/dt, rising from 0 to 1. Everywhere else it returns 0, so the correction
    // only touches the samples next to a jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Writes the low byte first, as RIFF requires. A negative v goes out as its two's complement bits,
// so -1 becomes ff ff.
void ecrire16(QByteArray& o, int v)
{
    o.append(char(v & 0xff));
    o.append(char((v >> 8) & 0xff));
}

void ecrire32(QByteArray& o, unsigned v)
{
    for (int i = 0; i < 4; ++i)
        o.append(char((v >> (8 * i)) & 0xff));
}

}

// The length is rounded to the nearest sample, so 0.5 s gives 22050 zeros.
Signal silence(double secondes) { return Signal(std::size_t(echantillons(secondes)), 0.0); }

void mixer(Signal& cible, const Signal& source, double debut, double gain)
{
    // The start is rounded to a sample, and cible is padded with zeros so that source is never cut
    // short. Existing samples are summed, not replaced, which lets an empty Signal collect several
    // voices.
    const std::size_t d = std::size_t(echantillons(debut));
    if (cible.size() < d + source.size())
        cible.resize(d + source.size(), 0.0);
    for (std::size_t i = 0; i < source.size(); ++i)
        cible[d + i] += gain * source[i];
}

// Returns the phase before the step and keeps m_phase in [0, 1). For example, 441 Hz steps by
// 0.01, which is 100 samples per cycle.
double Oscillateur::avancer(double frequence)
{
    const double p = m_phase;
    m_phase += frequence / kTaux;
    m_phase -= std::floor(m_phase);
    return p;
}

double Oscillateur::sinus(double frequence) { return std::sin(2.0 * kPi * avancer(frequence)); }

double Oscillateur::dentDeScie(double frequence)
{
    // The cap at 0.5 keeps the two correction windows of polyBlep from overlapping at very high
    // frequencies.
    const double dt = std::min(0.5, frequence / kTaux);
    const double p = avancer(frequence);
    return 2.0 * p - 1.0 - polyBlep(p, dt);
}

double Oscillateur::carre(double frequence, double rapport)
{
    // The rising edge sits at p = 0 and the falling edge at p = rapport. Shifting by 1 - rapport
    // moves the falling edge onto q's wrap: with rapport 0.3, p = 0.3 gives q = 0, so the same
    // polyBlep smooths it, with opposite sign.
    const double dt = std::min(0.25, frequence / kTaux);
    const double p = avancer(frequence);
    double v = p < rapport ? 1.0 : -1.0;
    v += polyBlep(p, dt);
    double q = p + (1.0 - rapport);
    q -= std::floor(q);
    v -= polyBlep(q, dt);
    return v;
}

// Dividing by a0 here means operator() needs no division. a0 itself is not kept.
void Biquad::regler(double b0, double b1, double b2, double a0, double a1, double a2)
{
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = a1 / a0;
    m_a2 = a2 / a0;
}

void Biquad::passeBas(double f, double q)
{
    // The frequency is clamped to 0.45 × kTaux (19845 Hz), so w stays below π and sin(w) stays
    // positive.
    const double w = 2.0 * kPi * std::min(f, 0.45 * kTaux) / kTaux;
    const double c = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    regler((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::passeHaut(double f, double q)
{
    const double w = 2.0 * kPi * std::min(f, 0.45 * kTaux) / kTaux;
    const double c = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    regler((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::passeBande(double f, double q)
{
    const double w = 2.0 * kPi * std::min(f, 0.45 * kTaux) / kTaux;
    const double c = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    regler(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// This is Direct Form I. The history survives a change of coefficients, so sounds that retune
// every 8 or 16 samples keep a continuous output.
double Biquad::operator()(double x)
{
    const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
}

double enveloppe(double t, double attaque, double maintien, double relache)
{
    if (t < 0.0)
        return 0.0;
    if (t < attaque)
        return std::sin(0.5 * kPi * t / attaque);
    t -= attaque;
    if (t < maintien)
        return 1.0;
    t -= maintien;
    if (t < relache) {
        const double u = 1.0 - t / relache;
        return u * u;
    }
    return 0.0;
}

// This is a linear ramp, then exp decay. One tau after the attack the level is e^-1 ≈ 0.37.
double percussion(double t, double attaque, double tau)
{
    if (t < 0.0)
        return 0.0;
    if (t < attaque)
        return t / attaque;
    return std::exp(-(t - attaque) / tau);
}

Voix::Voix(std::uint64_t graine) : m_bruit(graine)
{
    // Glottal roll-off with the lips' radiation already folded in.
    m_pente.passeBas(1800.0, 0.55);
}

double Voix::echantillon(double hauteur, const Voyelle& v, double souffle)
{
    // Formant filters follow the vowel, recomputed every few samples.
    if (m_compteur++ % 16 == 0) {
        m_formants[0].passeBande(v.f1, 5.0);
        m_formants[1].passeBande(v.f2, 9.0);
        m_formants[2].passeBande(v.f3, 12.0);
    }
    // Glottal source: a sawtooth tilted down (-12 dB per octave above 900 Hz)
    // with a breath of noise, plus whisper noise when souffle is up.
    const double bruit = m_bruit.uniforme() * 2.0 - 1.0;
    const double onde = m_pente(m_source.dentDeScie(hauteur));
    // With souffle 0 the source is the voiced wave plus a trace of noise. With souffle 1 it is
    // noise alone. Values in between mix the two linearly.
    const double source = (1.0 - souffle) * (onde * 2.2 + 0.04 * bruit) + souffle * bruit * 0.9;
    return v.g1 * m_formants[0](source) + v.g2 * m_formants[1](source) + v.g3 * m_formants[2](source);
}

void finaliser(Signal& s, double fonduEntree, double fonduSortie)
{
    if (s.empty())
        return;
    // DC blocker.
    double x1 = 0.0;
    double y1 = 0.0;
    for (double& v : s) {
        // This is a one-pole high-pass: a constant input decays towards 0 while moving audio
        // passes.
        const double y = v - x1 + 0.9995 * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
    const std::size_t n = s.size();
    // Fade lengths are clamped to the signal length. Both fades multiply their end sample by
    // sin(0) = 0.
    const std::size_t entree = std::min(n, std::size_t(echantillons(fonduEntree)));
    const std::size_t sortie = std::min(n, std::size_t(echantillons(fonduSortie)));
    for (std::size_t i = 0; i < entree; ++i)
        s[i] *= std::sin(0.5 * kPi * double(i) / double(entree));
    for (std::size_t i = 0; i < sortie; ++i)
        s[n - 1 - i] *= std::sin(0.5 * kPi * double(i) / double(sortie));
    double crete = 0.0;
    for (double v : s)
        crete = std::max(crete, std::abs(v));
    // A silent signal is left unscaled. Otherwise the largest magnitude becomes 0.708.
    if (crete > 0.0)
        for (double& v : s)
            v *= kCrete / crete;
}

QByteArray wav(const Signal& s)
{
    // The header takes 44 bytes, and the RIFF size counts everything after its own field: 36 +
    // octetsDonnees.
    const unsigned octetsDonnees = unsigned(s.size()) * 2u;
    QByteArray o;
    o.reserve(int(44 + octetsDonnees));
    o.append("RIFF", 4);
    ecrire32(o, 36u + octetsDonnees);
    o.append("WAVE", 4);
    o.append("fmt ", 4);
    ecrire32(o, 16);
    ecrire16(o, 1);  // PCM
    ecrire16(o, 1);  // mono
    ecrire32(o, kTaux);
    // The byte rate is kTaux × 2 and the block align is 2, both for one 16-bit channel.
    ecrire32(o, kTaux * 2);
    ecrire16(o, 2);
    ecrire16(o, 16);
    o.append("data", 4);
    ecrire32(o, octetsDonnees);
    for (double v : s) {
        // Samples are clamped and then scaled by 32767, so -1 maps to -32767.
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        ecrire16(o, int(q));
    }
    return o;
}

}
