// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Regles.h"

#include <vector>

namespace Regles {

namespace {
using Nombres::Blanche;
using Nombres::Inutilisee;
using Nombres::Noire;
using Nombres::SansFiche;
using Nombres::Trou;

// Two used columns holding the same colour.
bool repete(const Ligne& essai)
{
    for (int i = 0; i < Nombres::NbColonnes; ++i) {
        // Holes and unused columns are negative and are skipped, so two holes never count as a
        // repeated colour.
        if (essai[i] < 0)
            continue;
        for (int j = i + 1; j < Nombres::NbColonnes; ++j) {
            if (essai[j] == essai[i])
                return true;
        }
    }
    return false;
}
}

Evaluation Evaluer(const Ligne& essai, const Ligne& code)
{
    Evaluation e;
    // Working copies: each matched entry is overwritten with -2 so it cannot be matched again, and
    // the caller's rows stay untouched.
    Ligne p = essai;
    Ligne k = code;

    for (int j = 0; j < Nombres::NbColonnes; ++j) {
        if (p[j] == Inutilisee) {
            e.pegs[j] = Inutilisee;
            continue;
        }
        if (p[j] == Trou)
            e.trou = true;
        // A black peg for an equal value, which on Expert includes a hole facing a hole of the
        // code.
        if (p[j] == k[j]) {
            e.pegs[j] = Noire;
            k[j] = Inutilisee;
            p[j] = Inutilisee;
            continue;
        }
        // A code pawn that will score black in its own column is not taken for a white;
        // matched entries are -2 and never match again.
        int trouve = -1;
        for (int i = 0; i < Nombres::NbColonnes; ++i) {
            // Trace on 4 holes, attempt 3,3,5,6 against code 5,3,7,8: column 1 skips code column
            // 2, whose 3 will score black there, so it gets no peg; column 2 gets black; column
            // 3's 5 takes code column 1 as a white.
            if (k[i] == p[j] && k[i] != p[i]) {
                trouve = i;
                break;
            }
        }
        if (trouve >= 0) {
            e.pegs[j] = Blanche;
            k[trouve] = Inutilisee;
            p[j] = Inutilisee;
        } else {
            e.pegs[j] = SansFiche;
        }
    }
    e.repetition = repete(essai);
    return e;
}

bool PeutGagner(const Evaluation& e, qint16 niveau)
{
    // Expert has neither condition, so it always answers true.
    return !((niveau == Nombres::Debutant && (e.trou || e.repetition)) || (niveau == Nombres::Normal && e.trou));
}

Ligne Melanger(const Ligne& pegs, bool enOrdre, std::mt19937& generateur)
{
    std::vector<qint16> r(pegs.begin(), pegs.end());
    std::vector<qint16> q;
    q.reserve(6);
    while (!r.empty()) {
        std::size_t n = 0;
        if (!enOrdre) {
            std::uniform_int_distribution<std::size_t> tirage(0, r.size() - 1);
            // With enOrdre, n stays 0 and the pegs are taken in column order.
            n = tirage(generateur);
        }
        // Unused slots go to the front and the pegs to the back: {-2,1,-1,0,1,-2} in order gives
        // {-2,-2,1,-1,0,1}.
        if (r[n] == Inutilisee)
            q.insert(q.begin(), Inutilisee);
        else
            q.push_back(r[n]);
        r.erase(r.begin() + static_cast<std::ptrdiff_t>(n));
    }
    Ligne resultat{};
    // q always ends up with six entries, one for each of the six values taken from r.
    for (int s = 0; s < Nombres::NbColonnes; ++s)
        resultat[s] = q[s];
    return resultat;
}

}
