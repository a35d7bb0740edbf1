// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CalculPossibles.h"

#include <QMetaObject>

using CodesPossibles::Coup;
using CodesPossibles::Espace;

namespace {
// Below this many codes the whole set is listed even before the first row, so that
// the first suggestion can be compared over all of them.
bool listeSansRangee(quint64 taille)
{
    return taille * taille <= CodesPossibles::BudgetSuggestion;
}

bool memeCoup(const Coup& a, const Coup& b)
{
    return a.essai == b.essai && a.noires == b.noires && a.blanches == b.blanches;
}
}

struct CalculPossibles::Etat {
    int trous = 4;
    int niveau = 0;
    std::vector<qint16> couleurs;
    std::vector<Coup> coups;
    // The codes left after coups; empty with liste false when there are too many to list
    // (no row yet on a large board).
    std::vector<quint32> possibles;
    bool liste = false;
    quint64 nombre = 0;
    Regles::Ligne suggestion{};
    std::shared_ptr<const Etat> depart;  // an earlier state whose rows start ours
    quint64 generation = 0;
};

CalculPossibles::CalculPossibles(QObject* parent)
    : QObject(parent)
{
}

CalculPossibles::~CalculPossibles()
{
    ramasser(true);
}

void CalculPossibles::ramasser(bool tous)
{
    for (Fil& f : fils) {
        if (tous)
            *f.stop = true;
    }
    for (auto it = fils.begin(); it != fils.end();) {
        if (tous || *it->fini) {
            it->fil.join();
            it = fils.erase(it);
        } else {
            ++it;
        }
    }
}

void CalculPossibles::Lancer(int nbTrous, int niveau, const std::vector<qint16>& couleurs,
                             const std::vector<Coup>& coups)
{
    for (Fil& f : fils)
        *f.stop = true;
    ramasser(false);
    ++generation;
    pret = false;
    {
        std::lock_guard<std::mutex> l(verrou);
        termine.reset();
    }

    auto etat = std::make_shared<Etat>();
    etat->trous = nbTrous;
    etat->niveau = niveau;
    etat->couleurs = couleurs;
    etat->coups = coups;
    etat->generation = generation;
    // Start from the last count when its game is this one and its rows begin ours.
    if (cache && cache->liste && cache->trous == nbTrous && cache->niveau == niveau && cache->couleurs == couleurs
        && cache->coups.size() <= coups.size()
        && std::equal(cache->coups.begin(), cache->coups.end(), coups.begin(), memeCoup))
        etat->depart = cache;

    Fil f;
    f.stop = std::make_shared<std::atomic<bool>>(false);
    f.fini = std::make_shared<std::atomic<bool>>(false);
    f.fil = std::thread(&CalculPossibles::travailler, this, etat, generation, f.stop, f.fini);
    fils.push_back(std::move(f));
}

void CalculPossibles::travailler(std::shared_ptr<Etat> etat, quint64 gen, std::shared_ptr<std::atomic<bool>> arret,
                                 std::shared_ptr<std::atomic<bool>> fini)
{
    struct Fin {
        std::atomic<bool>& fini;
        ~Fin() { fini = true; }
    } finAuRetour{*fini};
    const std::atomic<bool>& stop = *arret;
    const Espace espace(etat->trous, etat->niveau, etat->couleurs);
    std::size_t fait = 0;
    if (etat->depart) {
        etat->possibles = etat->depart->possibles;
        etat->liste = true;
        fait = etat->depart->coups.size();
        etat->depart.reset();
    }
    for (std::size_t i = fait; i < etat->coups.size(); ++i) {
        if (stop)
            return;
        etat->possibles = etat->liste ? espace.Filtrer(etat->possibles, etat->coups[i], &stop)
                                      : espace.FiltrerTout(etat->coups[i], &stop);
        etat->liste = true;
    }
    if (stop)
        return;
    if (!etat->liste && listeSansRangee(espace.Taille())) {
        etat->possibles = espace.Tous();
        etat->liste = true;
    }

    if (etat->liste) {
        etat->nombre = etat->possibles.size();
        if (!etat->possibles.empty())
            etat->suggestion = espace.Decoder(espace.Suggestion(etat->possibles, CodesPossibles::BudgetSuggestion, &stop));
    } else {
        // No row yet on a large board: every code is possible, and any will do to start;
        // two of each colour tells most, the empty hole left out.
        etat->nombre = espace.Taille();
        quint32 code = 0;
        const int decalage = etat->niveau == Nombres::Expert ? 1 : 0;
        for (int i = 0; i < espace.Trous(); ++i) {
            const int r = decalage + (etat->niveau == Nombres::Debutant ? i : i / 2);
            code |= quint32(r) << (4 * i);
        }
        etat->suggestion = espace.Decoder(code);
    }
    if (stop)
        return;

    {
        std::lock_guard<std::mutex> l(verrou);
        // A count that was stopped too late never takes the place of a newer one.
        if (!termine || termine->generation <= gen)
            termine = etat;
    }
    QMetaObject::invokeMethod(this, [this, gen] { appliquer(gen); }, Qt::QueuedConnection);
}

void CalculPossibles::appliquer(quint64 gen)
{
    std::shared_ptr<Etat> etat;
    {
        std::lock_guard<std::mutex> l(verrou);
        if (gen != generation || !termine || termine->generation != generation)
            return;
        etat = termine;
        termine.reset();
    }
    cache = etat;
    nombre = etat->nombre;
    suggestion = etat->suggestion;
    pret = true;
    Q_EMIT Pret();
}

void CalculPossibles::Attendre()
{
    if (!fils.empty() && fils.back().fil.joinable()) {
        fils.back().fil.join();
        fils.pop_back();
    }
    ramasser(false);
    appliquer(generation);
}
