// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sons.h"

#include "Rendu.h"
#include "Synthe.h"

#include <array>
#include <cmath>

namespace Sons {

using namespace Synthe;

namespace {

// Vowels (French): formant frequencies in Hz and gains.
const Voyelle kA{760, 1250, 2600, 1.0, 0.55, 0.22};
const Voyelle kAo{650, 1000, 2550, 1.0, 0.45, 0.18};  // a darker "ah", towards "o"
const Voyelle kE{400, 2100, 2750, 1.0, 0.60, 0.40};   // "é"
const Voyelle kEh{560, 1780, 2550, 1.0, 0.40, 0.22};  // "è"
const Voyelle kOu{320, 820, 2400, 1.0, 0.35, 0.10};   // "ou"

Voyelle entre(const Voyelle& a, const Voyelle& b, double t)
{
    return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t,
            a.g1 + (b.g1 - a.g1) * t, a.g2 + (b.g2 - a.g2) * t, a.g3 + (b.g3 - a.g3) * t};
}

double temps(int i) { return double(i) / kTaux; }

// A bell-like partial: sine with exponential decay.
Signal partiel(double duree, double frequence, double tau, double gain = 1.0, double attaque = 0.001)
{
    Signal s = silence(duree);
    Oscillateur o;
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = gain * o.sinus(frequence) * percussion(temps(int(i)), attaque, tau);
    return s;
}

// A burst of filtered noise: band centre, Q, decay.
Signal eclat(double duree, double centre, double q, double tau, std::uint64_t graine, double attaque = 0.0005)
{
    Signal s = silence(duree);
    Hasard::Generateur h(graine);
    Biquad f;
    f.passeBande(centre, q);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = f(h.uniforme() * 2.0 - 1.0) * percussion(temps(int(i)), attaque, tau);
    return s;
}

// ----------------------------------------------------------------- the sounds

Signal glass()
{
    // A struck wine glass: a few inharmonic partials, the first one beating slightly.
    const double f0 = 2093.0;
    Signal s = partiel(0.62, f0, 0.24, 1.0);
    mixer(s, partiel(0.62, f0 + 2.2, 0.24, 0.6));
    mixer(s, partiel(0.62, f0 * 2.32, 0.11, 0.45));
    mixer(s, partiel(0.62, f0 * 4.25, 0.05, 0.22));
    mixer(s, partiel(0.62, f0 * 6.63, 0.025, 0.12));
    mixer(s, eclat(0.01, 6000, 1.5, 0.0015, 11), 0.0, 0.5);
    finaliser(s, 0.0008, 0.06);
    return s;
}

Signal buzzer()
{
    // A game-show buzzer: two rough low tones a tritone apart, a little rattle.
    Signal s = silence(0.50);
    Oscillateur a, b, r;
    Biquad lp;
    lp.passeBas(2600, 0.8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        const double v = 0.6 * a.carre(118.0, 0.42) + 0.5 * b.dentDeScie(167.0);
        const double rattle = 1.0 - 0.25 * (0.5 + 0.5 * r.sinus(48.0));
        s[i] = lp(v) * rattle * enveloppe(t, 0.008, 0.42, 0.06);
    }
    finaliser(s);
    return s;
}

Signal toiiing()
{
    // A doorstop spring: "t" click, pitch flung up ("oi"), then a long wobbling "iiing".
    Signal s = silence(0.62);
    Oscillateur porteuse, modulante;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        const double f = 240.0 + 190.0 * (1.0 - std::exp(-t / 0.035));
        const double vibrato = 1.0 + 0.07 * std::exp(-t / 0.22) * std::sin(2.0 * kPi * 16.0 * t);
        const double indice = 0.7 + 2.6 * std::exp(-t / 0.09);
        const double fm = indice * modulante.sinus(f * vibrato * 2.0);
        const double v = std::sin(2.0 * kPi * porteuse.phase() + fm);
        porteuse.sinus(f * vibrato);
        s[i] = v * percussion(t, 0.003, 0.22);
    }
    // The spring's dispersive "tchoo" at the strike.
    Signal chirp = silence(0.05);
    Oscillateur o;
    for (std::size_t i = 0; i < chirp.size(); ++i) {
        const double t = temps(int(i));
        chirp[i] = o.sinus(3800.0 * std::exp(-t / 0.012) + 500.0) * percussion(t, 0.0005, 0.012);
    }
    mixer(s, chirp, 0.0, 0.35);
    finaliser(s, 0.001, 0.08);
    return s;
}

Signal windUp()
{
    // A wind-up ratchet: a fast train of pawl clicks over the spring's faint whirr.
    Signal s = silence(0.46);
    Hasard::Generateur h(71);
    double t = 0.012;
    int n = 0;
    while (t < 0.42) {
        const bool fort = n % 2 == 0;
        Signal clic = eclat(0.02, fort ? 3200.0 : 2500.0, 3.0, 0.0025, 100 + std::uint64_t(n));
        mixer(clic, partiel(0.02, 1150.0 + 12.0 * n, 0.004, 0.5));
        mixer(s, clic, t, (fort ? 1.0 : 0.65) * (0.8 + 0.2 * h.uniforme()));
        t += 0.026 - 0.0002 * n;
        ++n;
    }
    Hasard::Generateur bruit(73);
    Biquad bp;
    bp.passeBande(900.0, 2.0);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += 0.02 * bp(bruit.uniforme() * 2.0 - 1.0) * enveloppe(temps(int(i)), 0.03, 0.36, 0.05);
    finaliser(s, 0.001, 0.02);
    return s;
}

Signal pouet()
{
    // A bulb horn: a nasal reed "pou-" sliding up into "-et".
    Signal s = silence(0.36);
    Voix v(81);
    Oscillateur anche;
    Biquad nasal;
    nasal.passeBande(1400.0, 3.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        const double glisse = Rendu::lisser(0.11, 0.17, t);
        const double f = 300.0 + 95.0 * glisse + 6.0 * std::sin(2.0 * kPi * 7.0 * t);
        const Voyelle voy = entre(kOu, kEh, glisse);
        const double corps = v.echantillon(f, voy, 0.02);
        const double reed = nasal(anche.carre(f, 0.3));
        const double creux = 1.0 - 0.45 * std::exp(-std::pow((t - 0.125) / 0.018, 2.0));
        s[i] = (corps + 0.35 * reed) * creux * enveloppe(t, 0.012, 0.27, 0.07);
    }
    finaliser(s);
    return s;
}

Signal he()
{
    // A short surprised "hé": a breath of "h", then a rising "é".
    Signal s = silence(0.30);
    Voix v(91);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        const double souffle = 1.0 - Rendu::lisser(0.035, 0.065, t);
        const double f = 175.0 + 75.0 * Rendu::lisser(0.05, 0.20, t) + 2.0 * std::sin(2.0 * kPi * 5.5 * t);
        const double volume = 0.35 + 0.65 * Rendu::lisser(0.03, 0.07, t);
        s[i] = v.echantillon(f, kE, souffle) * volume * enveloppe(t, 0.02, 0.18, 0.09);
    }
    finaliser(s, 0.005, 0.03);
    return s;
}

// One voice of a small crowd, for the cheer and the disappointed "aaah".
Signal voixFoule(double duree, double debut, double fin, const Voyelle& va, const Voyelle& vb, double tauChute,
                 std::uint64_t graine, double attaque, double relache)
{
    Signal s = silence(duree);
    Voix v(graine);
    Hasard::Generateur h(graine + 1);
    const double vitesseVibrato = h.entre(4.5, 6.0);
    double derive = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        derive = 0.999 * derive + 0.001 * (h.uniforme() - 0.5);
        const double chute = 1.0 - std::exp(-t / tauChute);
        const double f = (debut + (fin - debut) * chute) * (1.0 + 0.012 * std::sin(2.0 * kPi * vitesseVibrato * t) + 0.6 * derive);
        const Voyelle voy = entre(va, vb, Rendu::borner(t / duree));
        s[i] = v.echantillon(f, voy, 0.06) * enveloppe(t, attaque, duree - attaque - relache, relache);
    }
    return s;
}

Signal aaahDecu()
{
    // A small disappointed crowd: "aaah..." falling in pitch and fading.
    Signal s;
    const std::array<double, 5> hauteurs = {262.0, 231.0, 300.0, 196.0, 340.0};
    const std::array<double, 5> decalages = {0.0, 0.03, 0.07, 0.02, 0.11};
    for (std::size_t k = 0; k < hauteurs.size(); ++k) {
        const double duree = 1.55 - decalages[k];
        const Signal voix = voixFoule(duree, hauteurs[k] * 1.06, hauteurs[k] * 0.62, kA, kAo, 0.55,
                                      200 + k * 10, 0.14, 0.55);
        mixer(s, voix, decalages[k], k == 0 ? 1.0 : 0.7);
    }
    finaliser(s, 0.01, 0.1);
    return s;
}

Signal cuivre(double duree, double frequence, std::uint64_t graine)
{
    // A brass note: sawtooths whose brightness swells at the attack.
    Signal s = silence(duree);
    Oscillateur a, b;
    Biquad lp;
    Hasard::Generateur h(graine);
    const double desaccord = 1.0 + h.entre(0.002, 0.004);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        const double env = enveloppe(t, 0.025, duree - 0.025 - 0.09, 0.09);
        if (i % 16 == 0)
            lp.passeBas(frequence * (2.0 + 5.0 * env * (0.7 + 0.3 * std::exp(-t / 0.08))), 0.9);
        const double f = frequence * (1.0 + 0.004 * std::sin(2.0 * kPi * 5.2 * t) * Rendu::lisser(0.15, 0.4, t));
        s[i] = lp(a.dentDeScie(f) + 0.7 * b.dentDeScie(f * desaccord)) * env;
    }
    return s;
}

Signal bravo()
{
    // A short rising fanfare over applause.
    Signal s = silence(2.7);
    const std::array<double, 4> arpege = {392.00, 523.25, 659.25, 783.99};
    for (std::size_t k = 0; k < arpege.size(); ++k)
        mixer(s, cuivre(0.16, arpege[k], 300 + k), 0.0 + 0.11 * double(k), 0.55);
    const std::array<double, 4> accord = {523.25, 659.25, 783.99, 1046.50};
    for (std::size_t k = 0; k < accord.size(); ++k)
        mixer(s, cuivre(1.05, accord[k], 310 + k), 0.46, k == 3 ? 0.32 : 0.42);
    // Applause: many claps, each a short band of noise, thickening then thinning.
    Hasard::Generateur h(333);
    Signal applaudissements = silence(2.7);
    for (int n = 0; n < 150; ++n) {
        const double t = 0.25 + 2.3 * std::pow(h.uniforme(), 1.25);
        const double densite = std::sin(kPi * Rendu::borner((t - 0.25) / 2.35));
        // One draw after the other, in the order the sound was first made with: the order
        // in which a compiler evaluates function arguments is its own choice.
        const double tau = h.entre(0.006, 0.012);
        const double q = h.entre(1.0, 2.0);
        const double centre = h.entre(900.0, 2400.0);
        Signal clap = eclat(0.05, centre, q, tau, 400 + std::uint64_t(n));
        mixer(applaudissements, clap, t, densite * h.entre(0.5, 1.0));
    }
    mixer(s, applaudissements, 0.0, 0.55);
    // A couple of cheering voices under the claps.
    mixer(s, voixFoule(0.9, 330.0, 420.0, kEh, kA, 0.3, 350, 0.12, 0.4), 0.55, 0.10);
    mixer(s, voixFoule(0.8, 280.0, 370.0, kA, kEh, 0.3, 360, 0.10, 0.4), 0.65, 0.08);
    finaliser(s, 0.002, 0.25);
    return s;
}

Signal beep3()
{
    // Three quick beeps.
    Signal s = silence(0.33);
    for (int k = 0; k < 3; ++k) {
        Signal b = silence(0.065);
        Oscillateur o, h3;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = temps(int(i));
            b[i] = (o.sinus(1046.5) + 0.18 * h3.sinus(3139.5)) * enveloppe(t, 0.004, 0.052, 0.008);
        }
        mixer(s, b, 0.11 * k);
    }
    finaliser(s, 0.001, 0.01);
    return s;
}

Signal diapo()
{
    // A slide projector: the shutter's click, the slide dropping in, a last snap.
    Signal s = silence(0.34);
    mixer(s, eclat(0.04, 3200.0, 2.0, 0.004, 501), 0.0, 0.7);
    mixer(s, partiel(0.05, 1250.0, 0.010, 0.35), 0.0);
    Signal bruitSourd = silence(0.12);
    Oscillateur o;
    for (std::size_t i = 0; i < bruitSourd.size(); ++i) {
        const double t = temps(int(i));
        bruitSourd[i] = o.sinus(150.0 - 40.0 * t / 0.12) * percussion(t, 0.001, 0.035);
    }
    mixer(s, bruitSourd, 0.085, 0.9);
    mixer(s, eclat(0.08, 1400.0, 1.6, 0.018, 503), 0.085, 1.0);
    mixer(s, eclat(0.03, 2600.0, 2.5, 0.003, 505), 0.22, 0.45);
    finaliser(s, 0.0008, 0.03);
    return s;
}

Signal blip(double duree, double f0, double f1, double tauGlisse, double tau, double fm)
{
    // A soft electronic blip: a gliding sine with a light touch of FM.
    Signal s = silence(duree);
    Oscillateur p, m;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        const double f = f1 + (f0 - f1) * std::exp(-t / tauGlisse);
        const double mod = fm * std::exp(-t / 0.04) * m.sinus(f * 1.5);
        const double v = std::sin(2.0 * kPi * p.phase() + mod);
        p.sinus(f);
        s[i] = v * percussion(t, 0.004, tau);
    }
    return s;
}

Signal enterprise3()
{
    // White key peg: a bright blip that rises.
    Signal s = blip(0.18, 1050.0, 1400.0, 0.018, 0.05, 0.6);
    mixer(s, blip(0.18, 2100.0, 2800.0, 0.018, 0.03, 0.0), 0.0, 0.15);
    finaliser(s, 0.002, 0.03);
    return s;
}

Signal enterprise4()
{
    // Black key peg: a rounder, lower blip that falls.
    Signal s = blip(0.20, 820.0, 560.0, 0.025, 0.06, 1.2);
    mixer(s, blip(0.20, 410.0, 280.0, 0.025, 0.05, 0.0), 0.0, 0.35);
    finaliser(s, 0.002, 0.03);
    return s;
}

Signal goodBad()
{
    // Good then bad: a bright chime answered by a low, flat, buzzing tone.
    Signal s = silence(0.62);
    Signal bon = partiel(0.28, 1318.5, 0.09, 1.0, 0.002);
    mixer(bon, partiel(0.28, 1975.5, 0.06, 0.5, 0.002));
    mixer(s, bon, 0.0, 0.9);
    Signal mauvais = silence(0.36);
    Oscillateur a, b;
    Biquad lp;
    lp.passeBas(1400.0, 0.8);
    for (std::size_t i = 0; i < mauvais.size(); ++i) {
        const double t = temps(int(i));
        const double f = 233.0 - 28.0 * Rendu::lisser(0.05, 0.3, t);
        mauvais[i] = lp(a.carre(f, 0.35) + 0.6 * b.dentDeScie(f * 1.006)) * enveloppe(t, 0.01, 0.24, 0.10);
    }
    mixer(s, mauvais, 0.24, 0.55);
    finaliser(s);
    return s;
}

Signal pong()
{
    // A soft "pong": a round wooden knock with a short pitch drop.
    Signal s = silence(0.22);
    Oscillateur o, h2;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        const double f = 520.0 + 60.0 * std::exp(-t / 0.012);
        s[i] = (o.sinus(f) + 0.12 * h2.sinus(2.0 * f)) * percussion(t, 0.0015, 0.055);
    }
    Signal choc = eclat(0.02, 1800.0, 1.2, 0.002, 601);
    mixer(s, choc, 0.0, 0.25);
    finaliser(s, 0.001, 0.03);
    return s;
}

Signal radioBeep()
{
    // A radio's double beep: band-limited, slightly overdriven, over static,
    // closed by the squelch.
    Signal s = silence(0.34);
    Hasard::Generateur h(701);
    Oscillateur o;
    Biquad haut, bas;
    haut.passeHaut(450.0, 0.7);
    bas.passeBas(2800.0, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        const double b1 = enveloppe(t - 0.02, 0.003, 0.065, 0.005);
        const double b2 = enveloppe(t - 0.13, 0.003, 0.065, 0.005);
        const double f = t < 0.12 ? 1250.0 : 1560.0;
        double v = o.sinus(f) * (b1 + b2) * 1.8;
        v = std::tanh(v);
        const double statique = (h.uniforme() * 2.0 - 1.0) * (0.05 + 0.30 * enveloppe(t - 0.245, 0.004, 0.03, 0.04));
        s[i] = bas(haut(v + statique));
    }
    finaliser(s, 0.002, 0.02);
    return s;
}

Signal tic()
{
    // A dry tick.
    Signal s = eclat(0.045, 3000.0, 4.0, 0.0035, 801);
    mixer(s, partiel(0.045, 5400.0, 0.0018, 0.25));
    finaliser(s, 0.0003, 0.01);
    return s;
}

Signal whit()
{
    // A quick whoosh: noise through a band sweeping upwards.
    Signal s = silence(0.22);
    Hasard::Generateur h(901);
    Biquad bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        const double u = t / 0.22;
        if (i % 8 == 0)
            bp.passeBande(500.0 * std::pow(9.0, u), 2.2);
        const double env = std::pow(std::sin(kPi * std::pow(u, 0.8)), 2.0);
        s[i] = bp(h.uniforme() * 2.0 - 1.0) * env;
    }
    finaliser(s, 0.003, 0.02);
    return s;
}

Signal zoum()
{
    // A zoom: a bright tone sweeping up with a rush of air, swelling then gone.
    Signal s = silence(0.42);
    Hasard::Generateur h(951);
    Oscillateur o, o2;
    Biquad lp, bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = temps(int(i));
        const double u = t / 0.42;
        const double f = 160.0 * std::pow(9.0, u * u * (3.0 - 2.0 * u));
        if (i % 8 == 0) {
            lp.passeBas(f * 4.0, 0.8);
            bp.passeBande(f * 3.0, 1.5);
        }
        const double env = std::sin(kPi * std::pow(u, 0.7));
        const double ton = lp(o.dentDeScie(f) * 0.6 + o2.sinus(f * 0.5) * 0.5);
        s[i] = (ton + 0.5 * bp(h.uniforme() * 2.0 - 1.0)) * env;
    }
    finaliser(s, 0.003, 0.02);
    return s;
}

}

std::vector<Images::Fichier> tous()
{
    const std::pair<const char*, Signal (*)()> liste[] = {
        {"Aaah_decuC", aaahDecu}, {"Beep3", beep3},         {"Bravo", bravo},
        {"Buzzer", buzzer},       {"Diapo", diapo},         {"Enterprise_3", enterprise3},
        {"Enterprise_4", enterprise4}, {"Glass", glass},    {"Good_Bad", goodBad},
        {"He", he},               {"Pong2003", pong},       {"Pouet", pouet},
        {"RadioBeep_t", radioBeep}, {"Tic", tic},           {"Toiiing", toiiing},
        {"Whit", whit},           {"WindUp", windUp},       {"Zoum", zoum},
    };
    std::vector<Images::Fichier> f;
    for (const auto& [nom, fabrique] : liste)
        f.push_back({QString::fromLatin1(nom) + QStringLiteral(".wav"), wav(fabrique())});
    return f;
}

}
