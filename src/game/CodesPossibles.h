// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Regles.h"

#include <QtGlobal>

#include <atomic>
#include <vector>

// The codes still possible: every code that the level allows with the colours in play
// and that gives exactly the answers of the rows already validated. Pure computation,
// safe to run on any thread; the control window shows its result.
namespace CodesPossibles {

using Regles::Ligne;

// A validated row and the number of black and white pegs it got.
struct Coup {
    Ligne essai{};
    int noires = 0;
    int blanches = 0;
};

// The black and white pegs among the six slots of a stored answer.
Coup CoupDe(const Ligne& essai, const Ligne& reponse);

// The codes of one game: its board, level and colours in play. A code is kept as one
// small number, four bits per used column holding the rank of its value among the
// values a column may take (at Expert the empty hole first, then the colours).
class Espace {
public:
    Espace(int nbTrous, int niveau, const std::vector<qint16>& couleurs);

    int Trous() const { return trous; }
    // How many codes the level allows.
    quint64 Taille() const;
    // Whether the level allows this code with the colours in play.
    bool Permis(const Ligne& code) const;
    Ligne Decoder(quint32 code) const;
    // False when the level does not allow the code.
    bool Encoder(const Ligne& code, quint32& resultat) const;

    // Whether code gives exactly the answer of the row.
    bool Compatible(const Ligne& code, const Coup& coup) const;
    bool Compatible(const Ligne& code, const std::vector<Coup>& coups) const;

    // The allowed codes that answer the row as it was answered. arret, when given and
    // set, stops the work early (the result is then incomplete and must be dropped).
    std::vector<quint32> FiltrerTout(const Coup& coup, const std::atomic<bool>* arret = nullptr) const;
    // The codes of possibles that answer the row as it was answered.
    std::vector<quint32> Filtrer(const std::vector<quint32>& possibles, const Coup& coup,
                                 const std::atomic<bool>* arret = nullptr) const;
    // Every allowed code, in order (only for small boards).
    std::vector<quint32> Tous() const;

    // A code of possibles to play next: the one whose worst answer leaves the fewest
    // codes (the minimax rule; the first such code on a tie), trying as many codes as
    // budget answer evaluations allow. possibles must not be empty.
    quint32 Suggestion(const std::vector<quint32>& possibles, quint64 budget,
                       const std::atomic<bool>* arret = nullptr) const;
    // The same rule over candidats, which may hold codes no longer possible (Knuth's way,
    // that finds every code of 4 holes and 6 colours in five rows); on a tie a code still
    // possible comes first.
    quint32 Meilleur(const std::vector<quint32>& possibles, const std::vector<quint32>& candidats,
                     quint64 budget, const std::atomic<bool>* arret = nullptr) const;

private:
    // The rank of v among the values of a column, or a rank no code holds.
    int rang(qint16 v) const;
    // The answers of one guess to every code, by halves: each half of a code (its first
    // columns, its last ones) has a signature, its blacks and how many of each colour of
    // the guess it holds, and the answer depends on the two signatures alone.
    struct Tables;
    Tables preparer(const Ligne& essai) const;
    Tables preparer(quint32 essai) const;
    Tables preparerRangs(const int* g) const;
    // The same answer worked out column by column, for a few codes.
    int reponseDirecte(const int* g, const int* cg, quint32 c) const;
    static int indexDe(int noires, int blanches) { return noires * 8 + blanches; }

    int trous = 4;
    int niveau = 0;
    std::vector<qint16> valeurs;                   // the value of each rank
    std::array<int, Nombres::NbColonnes> colonnes{};  // the used columns, in order
    std::vector<quint32> moitiesBas, moitiesHaut;    // the first and last halves of the codes
    std::vector<quint16> masquesBas, masquesHaut;    // the ranks each holds
};

// The codes still possible after the rows, from the start.
std::vector<quint32> Possibles(const Espace& espace, const std::vector<Coup>& coups,
                               const std::atomic<bool>* arret = nullptr);

// The evaluations a suggestion may make: a little under 50 ms on a desktop.
inline constexpr quint64 BudgetSuggestion = 2'000'000;

}
