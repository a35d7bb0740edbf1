// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Hasard.h"

#include <QByteArray>

#include <vector>

// A small synthesiser: oscillators, envelopes, noise, filters and a formant
// voice, enough for the program's short sound effects. Sample rate 44.1 kHz,
// mono, in floating point until the WAV file is written.
namespace Synthe {

constexpr int kTaux = 44100;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

inline int echantillons(double secondes) { return int(secondes * kTaux + 0.5); }
Signal silence(double secondes);

// Adds source into cible from debut seconds on, times gain (cible grows if needed).
void mixer(Signal& cible, const Signal& source, double debut = 0.0, double gain = 1.0);

// Band-limited oscillators with a running phase: call with the current
// frequency, one sample at a time.
class Oscillateur {
public:
    double sinus(double frequence);
    double dentDeScie(double frequence);
    double carre(double frequence, double rapport = 0.5);
    double phase() const { return m_phase; }

private:
    double avancer(double frequence);
    double m_phase = 0.0;
};

// RBJ biquad; coefficients may be changed between samples.
class Biquad {
public:
    void passeBas(double frequence, double q = 0.7071);
    void passeHaut(double frequence, double q = 0.7071);
    void passeBande(double frequence, double q);  // 0 dB at the centre
    double operator()(double x);

private:
    void regler(double b0, double b1, double b2, double a0, double a1, double a2);
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Attack-hold-release envelope with curved segments; value at t seconds.
double enveloppe(double t, double attaque, double maintien, double relache);
// Exponential decay with time constant tau after an attack of attaque seconds.
double percussion(double t, double attaque, double tau);

// Vowel formants: frequencies and relative gains of the first three formants.
struct Voyelle {
    double f1, f2, f3;
    double g1 = 1.0, g2 = 0.5, g3 = 0.25;
};

// A singing or speaking voice: a glottal source through three parallel formant
// filters. Pitch, vowel and loudness are given per sample by the caller.
class Voix {
public:
    explicit Voix(std::uint64_t graine);
    // souffle: 0 fully voiced, 1 whispered.
    double echantillon(double hauteur, const Voyelle& v, double souffle);

private:
    Oscillateur m_source;
    Biquad m_pente;
    Biquad m_formants[3];
    Hasard::Generateur m_bruit;
    int m_compteur = 0;
};

// Makes the sound ready to ship: removes any DC offset, fades both ends so
// nothing clicks, and scales the peak to -3 dBFS.
void finaliser(Signal& s, double fonduEntree = 0.002, double fonduSortie = 0.010);

// 16-bit mono PCM WAV.
QByteArray wav(const Signal& s);

}
