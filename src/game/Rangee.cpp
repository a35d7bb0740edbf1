// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Rangee.h"

#include <utility>

namespace Rangee {

namespace {
// Every edit of the row goes through this reference, so each one acts on Essai[colonne][NoCoup]
// and never on an earlier attempt; colonne must be 0 to 5, and it is not checked here.
qint16& trou(Partie& p, int colonne)
{
    return p.Essai[colonne][p.NoCoup];
}
}

Ligne Courante(const Partie& p)
{
    Ligne ligne{};
    for (int c = 0; c < Nombres::NbColonnes; ++c)
        ligne[c] = p.Essai[c][p.NoCoup];
    return ligne;
}

bool Poser(Partie& p, int colonne, qint16 couleur)
{
    // Only Trou counts as empty: an unused column holds Inutilisee (-2), so a pawn is refused
    // there too.
    if (trou(p, colonne) != Nombres::Trou)
        return false;
    trou(p, colonne) = couleur;
    return true;
}

qint16 Remplacer(Partie& p, int colonne, qint16 couleur)
{
    // std::exchange writes the new value and hands back the old one in a single step; Retirer is
    // this with Trou as the new value.
    return std::exchange(trou(p, colonne), couleur);
}

void Echanger(Partie& p, int a, int b)
{
    std::swap(trou(p, a), trou(p, b));
}

qint16 Retirer(Partie& p, int colonne)
{
    return Remplacer(p, colonne, Nombres::Trou);
}

bool BasculerCoche(Partie& p, int colonne)
{
    p.CasesChecked[colonne] = !p.CasesChecked[colonne];
    return p.CasesChecked[colonne];
}

Ligne Effacer(Partie& p)
{
    const Ligne avant = Courante(p);
    for (int c = 0; c < Nombres::NbColonnes; ++c) {
        // Only colours (0 and up) are taken out, so an unused column keeps its -2 instead of
        // becoming a hole.
        if (avant[c] >= 0)
            Retirer(p, c);
    }
    return avant;
}

bool PeutCopierPrecedente(const Partie& p)
{
    if (p.Gagne || p.Perdu || p.NoCoup < 1)
        return false;
    for (int c = 0; c < Nombres::NbColonnes; ++c) {
        if (p.Essai[c][p.NoCoup - 1] >= 0)
            return true;
    }
    return false;
}

Ligne CopierPrecedente(Partie& p)
{
    const Ligne avant = Courante(p);
    // Reads attempt NoCoup - 1, so it needs NoCoup of 1 or more, which PeutCopierPrecedente
    // requires.
    for (int c = 0; c < Nombres::NbColonnes; ++c)
        trou(p, c) = p.Essai[c][p.NoCoup - 1];
    return avant;
}

bool Repondre(Partie& p, qint16 niveau, bool valider, bool enOrdre, std::mt19937& generateur)
{
    const Regles::Evaluation e = Regles::Evaluer(Courante(p), p.Combinaison);
    if (valider) {
        // Gagne starts true and any peg other than black or unused clears it: on 4 holes, pegs
        // {-2,1,1,1,1,-2} win, while a single white among them loses.
        p.Gagne = true;
        for (qint16 v : e.pegs) {
            if (v != Nombres::Noire && v != Nombres::Inutilisee)
                p.Gagne = false;
        }
    }
    const Ligne fiches = Regles::Melanger(e.pegs, enOrdre, generateur);
    for (int s = 0; s < Nombres::NbColonnes; ++s)
        p.EssaiReponse[s][p.NoCoup] = fiches[s];
    return Regles::PeutGagner(e, niveau);
}

Issue Conclure(Partie& p, bool abandon)
{
    if (abandon) {
        p.Perdu = true;
        p.Gagne = false;
        return Issue::Abandonnee;
    }
    if (p.Gagne)
        return Issue::Gagnee;
    // Row 15 is the last of the 16; NoCoup stays put here, and only Avancer moves it.
    if (p.NoCoup == Nombres::NbEssais - 1) {
        p.Perdu = true;
        return Issue::Perdue;
    }
    return Issue::Continue;
}

void Avancer(Partie& p)
{
    ++p.NoCoup;
}

}
