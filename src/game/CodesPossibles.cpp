// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CodesPossibles.h"

#include <algorithm>
#include <cstring>

namespace CodesPossibles {

namespace {
// Each used column holds a 4-bit rank, so up to 16 ranks fit and a code of 6 columns fits in 24
// bits.
constexpr int BitsParColonne = 4;
constexpr int RangAbsent = 15;  // a value no code holds (a hole below Expert)
constexpr int NbRangs = 16;
// Answers are indexed by indexDe, blacks times 8 plus whites; 64 slots cover blacks and whites up
// to 7 each, e.g. 4 blacks and 0 whites give 32.
constexpr int NbReponses = 64;
// How often a pass over a list looks whether it must stop.
constexpr quint32 PasArret = 1u << 16;

// Column 0 sits in the lowest bits: code 0x321 gives rank 1 at i=0, 2 at i=1 and 3 at i=2.
int chiffre(quint32 code, int i) { return static_cast<int>((code >> (BitsParColonne * i)) & 15u); }
}

Coup CoupDe(const Ligne& essai, const Ligne& reponse)
{
    Coup c;
    c.essai = essai;
    for (qint16 v : reponse) {
        if (v == Nombres::Noire)
            ++c.noires;
        else if (v == Nombres::Blanche)
            ++c.blanches;
    }
    return c;
}

// Any board size other than 6 is treated as 4 holes. Ranks follow order of arrival: at Expert the
// hole takes rank 0, then each colour in range, a duplicate keeping its first rank.
Espace::Espace(int nbTrous, int niveau, const std::vector<qint16>& couleurs)
    : trous(nbTrous == 6 ? 6 : 4), niveau(niveau)
{
    if (niveau == Nombres::Expert)
        valeurs.push_back(Nombres::Trou);
    for (qint16 c : couleurs) {
        if (c >= 0 && c < Nombres::NbCouleursMax && std::find(valeurs.begin(), valeurs.end(), c) == valeurs.end())
            valeurs.push_back(c);
    }
    int k = 0;
    for (int c = 0; c < Nombres::NbColonnes; ++c) {
        if (Nombres::ColonneUtilisee(c, trous))
            colonnes[k++] = c;
    }

    // The halves a code is made of, in order, the last column turning fastest; below
    // Expert no colour twice in a half at Débutant.
    auto moities = [this](int n, std::vector<quint32>& liste, std::vector<quint16>& masques) {
        const int base = int(valeurs.size());
        std::vector<int> d(n, 0);
        // With no values nothing is enumerated and both halves stay empty.
        if (base == 0)
            return;
        // Counts through every n-digit tuple in base valeurs.size(); with 6 values and n=2 that is
        // 36 halves, 30 at Débutant where repeats are dropped.
        for (;;) {
            quint32 brut = 0;
            quint16 masque = 0;
            bool double_ = false;
            for (int j = 0; j < n; ++j) {
                brut |= quint32(d[j]) << (BitsParColonne * j);
                double_ = double_ || (masque & (1u << d[j]));
                masque |= quint16(1u << d[j]);
            }
            // Repeats across the two halves are left to FiltrerTout, which compares these masks.
            if (!(double_ && this->niveau == Nombres::Debutant)) {
                liste.push_back(brut);
                masques.push_back(masque);
            }
            // Advances the digit in the highest bits first, carrying downward; when the carry
            // passes digit 0 every tuple has been seen.
            int j = n - 1;
            while (j >= 0 && ++d[j] == base)
                d[j--] = 0;
            if (j < 0)
                break;
        }
    };
    // The first half takes trous/2 columns and the last the rest: 2 and 2 for 4 holes, 3 and 3 for
    // 6.
    moities(trous / 2, moitiesBas, masquesBas);
    moities(trous - trous / 2, moitiesHaut, masquesHaut);
}

quint64 Espace::Taille() const
{
    const quint64 n = valeurs.size();
    quint64 t = 1;
    for (int i = 0; i < trous; ++i) {
        // Débutant counts arrangements without repeat, n·(n−1)·…; other levels n to the power
        // trous. With 6 values and 4 holes that is 360 against 1296; fewer values than holes at
        // Débutant gives 0.
        if (niveau == Nombres::Debutant)
            t *= (n > quint64(i)) ? n - i : 0;
        else
            t *= n;
    }
    return t;
}

int Espace::rang(qint16 v) const
{
    for (std::size_t r = 0; r < valeurs.size(); ++r) {
        if (valeurs[r] == v)
            return static_cast<int>(r);
    }
    return RangAbsent;
}

// Packs rank i into bits 4i, the inverse of Decoder; resultat is written only on success.
bool Espace::Encoder(const Ligne& code, quint32& resultat) const
{
    quint32 r = 0;
    unsigned vus = 0;
    for (int c = 0; c < Nombres::NbColonnes; ++c) {
        if (!Nombres::ColonneUtilisee(c, trous)) {
            if (code[c] != Nombres::Inutilisee)
                return false;
        }
    }
    for (int i = 0; i < trous; ++i) {
        const int d = rang(code[colonnes[i]]);
        if (d == RangAbsent)
            return false;
        // vus is a bit set of ranks already seen, so at Débutant a second pawn of one value
        // rejects the code.
        if (niveau == Nombres::Debutant) {
            if (vus & (1u << d))
                return false;
            vus |= 1u << d;
        }
        r |= quint32(d) << (BitsParColonne * i);
    }
    resultat = r;
    return true;
}

bool Espace::Permis(const Ligne& code) const
{
    quint32 r;
    return Encoder(code, r);
}

Ligne Espace::Decoder(quint32 code) const
{
    Ligne l;
    l.fill(Nombres::Inutilisee);
    // The rank is clamped to the last value, so a digit beyond valeurs, such as RangAbsent, still
    // decodes to a value.
    for (int i = 0; i < trous; ++i)
        l[colonnes[i]] = valeurs[std::min<std::size_t>(chiffre(code, i), valeurs.size() - 1)];
    return l;
}

int Espace::reponseDirecte(const int* g, const int* cg, quint32 c) const
{
    // restant lets a code pawn count toward the total only while the guess has an unmatched pawn
    // of that rank. Example: guess ranks 0,0,1,2 and code 0,1,0,3 give 1 black and total 3, so 2
    // whites.
    int restant[NbRangs];
    std::memcpy(restant, cg, sizeof restant);
    int noires = 0;
    int total = 0;
    for (int i = 0; i < trous; ++i) {
        const int d = chiffre(c, i);
        noires += d == g[i];
        if (restant[d] > 0) {
            --restant[d];
            ++total;
        }
    }
    return indexDe(noires, total - noires);
}

// The signature arrays cover every raw bit pattern of a half, allowed or not, so a lookup needs no
// check.
struct Espace::Tables {
    int bitsBas = 0;
    quint32 masqueBas = 0;
    std::vector<quint16> sigBas;   // signature of the first half, by its bits
    std::vector<quint16> sigHaut;  // signature of the last half, by its bits
    int nHaut = 0;
    std::vector<quint8> rep;       // answer of (first signature, last signature)
    std::vector<quint8> utile;     // a first signature that some last one completes
    // The low bitsBas bits give the first half and the rest the last half; their signature ids
    // pick one row-major cell of rep.
    int reponse(quint32 code) const
    {
        return rep[std::size_t(sigBas[code & masqueBas]) * nHaut + sigHaut[code >> bitsBas]];
    }
};

Espace::Tables Espace::preparer(const Ligne& essai) const
{
    int g[Nombres::NbColonnes];
    for (int i = 0; i < trous; ++i)
        g[i] = rang(essai[colonnes[i]]);
    return preparerRangs(g);
}

Espace::Tables Espace::preparer(quint32 essai) const
{
    int g[Nombres::NbColonnes];
    for (int i = 0; i < trous; ++i)
        g[i] = chiffre(essai, i);
    return preparerRangs(g);
}

Espace::Tables Espace::preparerRangs(const int* g) const
{
    // The colours of the guess, each with its number of pawns.
    int indice[NbRangs];
    // indice numbers the distinct ranks of the guess from 0 in order of first appearance, and
    // cg[k] counts its pawns of colour k. Columns at RangAbsent count toward no colour.
    std::fill(std::begin(indice), std::end(indice), -1);
    int cg[Nombres::NbColonnes] = {};
    int m = 0;
    for (int i = 0; i < trous; ++i) {
        if (g[i] == RangAbsent)
            continue;
        if (indice[g[i]] < 0)
            indice[g[i]] = m++;
        ++cg[indice[g[i]]];
    }

    Tables t;
    const int bas = trous / 2;
    t.bitsBas = BitsParColonne * bas;
    t.masqueBas = (1u << t.bitsBas) - 1;

    // A signature: 2 bits of blacks, then 2 bits per colour of the guess.
    std::vector<int> idDe(1 << (2 + 2 * Nombres::NbColonnes), -1);
    // Every one of the 16^n raw patterns of a half gets a key, its blacks in the low 2 bits plus a
    // 2-bit count per guess colour (a half has at most 3 columns, so each count fits), renumbered
    // densely in order of first appearance.
    auto signer = [&](int debut, int n, std::vector<quint16>& sig, std::vector<int>& cles) {
        const int nb = 1 << (BitsParColonne * n);
        sig.resize(nb);
        for (int brut = 0; brut < nb; ++brut) {
            int noires = 0;
            int cles2 = 0;
            for (int j = 0; j < n; ++j) {
                const int d = (brut >> (BitsParColonne * j)) & 15;
                noires += d == g[debut + j];
                if (indice[d] >= 0)
                    cles2 += 1 << (2 + 2 * indice[d]);
            }
            const int cle = noires + cles2;
            if (idDe[cle] < 0) {
                idDe[cle] = int(cles.size());
                cles.push_back(cle);
            }
            sig[brut] = quint16(idDe[cle]);
        }
        // Only the keys used are cleared, so idDe serves the second half without being refilled.
        for (int cle : cles)
            idDe[cle] = -1;
    };
    std::vector<int> clesBas;
    std::vector<int> clesHaut;
    signer(0, bas, t.sigBas, clesBas);
    signer(bas, trous - bas, t.sigHaut, clesHaut);

    t.nHaut = int(clesHaut.size());
    t.rep.resize(clesBas.size() * clesHaut.size());
    // For each pair of signatures, blacks add up, and each guess colour matches the smaller of the
    // code's and the guess's counts; whites are the total minus the blacks.
    for (std::size_t a = 0; a < clesBas.size(); ++a) {
        for (std::size_t b = 0; b < clesHaut.size(); ++b) {
            const int noires = (clesBas[a] & 3) + (clesHaut[b] & 3);
            int total = 0;
            for (int k = 0; k < m; ++k) {
                const int n = ((clesBas[a] >> (2 + 2 * k)) & 3) + ((clesHaut[b] >> (2 + 2 * k)) & 3);
                total += std::min(n, cg[k]);
            }
            t.rep[a * clesHaut.size() + b] = quint8(indexDe(noires, total - noires));
        }
    }
    return t;
}

// Works on full rows through Regles::Evaluer, apart from the ranks and tables used by the filters.
bool Espace::Compatible(const Ligne& code, const Coup& coup) const
{
    const Regles::Evaluation e = Regles::Evaluer(coup.essai, code);
    const Coup obtenu = CoupDe(coup.essai, e.pegs);
    return obtenu.noires == coup.noires && obtenu.blanches == coup.blanches;
}

bool Espace::Compatible(const Ligne& code, const std::vector<Coup>& coups) const
{
    return std::all_of(coups.begin(), coups.end(), [&](const Coup& c) { return Compatible(code, c); });
}

std::vector<quint32> Espace::FiltrerTout(const Coup& coup, const std::atomic<bool>* arret) const
{
    std::vector<quint32> resultat;
    const Tables t = preparer(coup.essai);
    const int voulue = indexDe(coup.noires, coup.blanches);
    const bool distincts = niveau == Nombres::Debutant;
    // Room for them all at once, counted by signatures (an upper bound at Débutant): a
    // list of millions grown step by step would be copied over and over.
    {
        // Summing, for each first half, the last halves whose cell gives the wanted answer sizes
        // the result exactly, except at Débutant where halves sharing a rank are counted but
        // dropped below.
        std::vector<quint32> parSignature(t.nHaut, 0);
        for (quint32 haut : moitiesHaut)
            ++parSignature[t.sigHaut[haut]];
        std::size_t total = 0;
        for (quint32 bas : moitiesBas) {
            const quint8* ligne = &t.rep[std::size_t(t.sigBas[bas]) * t.nHaut];
            for (int h = 0; h < t.nHaut; ++h)
                total += ligne[h] == voulue ? parSignature[h] : 0;
        }
        resultat.reserve(total);
    }
    // The first halves in order, each followed by the last halves in order: the codes
    // come in the order of their rows read from the left.
    for (std::size_t a = 0; a < moitiesBas.size(); ++a) {
        // The flag is read every 8 first halves; a stopped pass returns the codes found so far.
        if (arret != nullptr && (a & 7) == 0 && arret->load(std::memory_order_relaxed))
            return resultat;
        const quint32 bas = moitiesBas[a];
        const quint8* ligne = &t.rep[std::size_t(t.sigBas[bas]) * t.nHaut];
        const quint16 masque = masquesBas[a];
        for (std::size_t b = 0; b < moitiesHaut.size(); ++b) {
            const quint32 haut = moitiesHaut[b];
            // At Débutant, halves sharing a rank would repeat a value, so that code is left out.
            if (ligne[t.sigHaut[haut]] == voulue && !(distincts && (masque & masquesHaut[b])))
                resultat.push_back(bas | (haut << t.bitsBas));
        }
    }
    return resultat;
}

std::vector<quint32> Espace::Filtrer(const std::vector<quint32>& possibles, const Coup& coup,
                                     const std::atomic<bool>* arret) const
{
    std::vector<quint32> resultat;
    const Tables t = preparer(coup.essai);
    const int voulue = indexDe(coup.noires, coup.blanches);
    quint32 compte = 0;
    for (quint32 code : possibles) {
        if (t.reponse(code) == voulue)
            resultat.push_back(code);
        // The flag is read once every PasArret (65536) codes, keeping the atomic load out of most
        // iterations.
        if (++compte % PasArret == 0 && arret != nullptr && arret->load(std::memory_order_relaxed))
            return resultat;
    }
    return resultat;
}

std::vector<quint32> Espace::Tous() const
{
    // Every code answers an all-hole row of a value no code holds with no peg at all.
    Coup vide;
    vide.essai.fill(Nombres::Inutilisee);
    // At Expert the hole is a value, so NbCouleursMax, outside the accepted colour range, is used;
    // below Expert the hole itself is absent. Either way the guess has no colour, the answer 0
    // black 0 white fits every code, and FiltrerTout still applies the Débutant rule.
    for (int i = 0; i < trous; ++i)
        vide.essai[colonnes[i]] = niveau == Nombres::Expert ? Nombres::NbCouleursMax : Nombres::Trou;
    return FiltrerTout(vide);
}

quint32 Espace::Suggestion(const std::vector<quint32>& possibles, quint64 budget,
                           const std::atomic<bool>* arret) const
{
    return Meilleur(possibles, possibles, budget, arret);
}

quint32 Espace::Meilleur(const std::vector<quint32>& possibles, const std::vector<quint32>& candidats,
                         quint64 budget, const std::atomic<bool>* arret) const
{
    const std::size_t n = possibles.size();
    const std::size_t nc = candidats.size();
    // With one or two codes left, playing the first leaves at most one other, so no search is
    // needed.
    if (n <= 2 && !possibles.empty())
        return possibles.front();
    // Each code tried costs one answer per code still possible, and its tables when there
    // are enough codes to make them worth building; without them an answer costs about
    // as much as a column of each half of the tables.
    const std::size_t tailleTables = 2 * (std::size_t(1) << (BitsParColonne * ((trous + 1) / 2)));
    // Tables pay off only above their size, 2·16^⌈trous/2⌉: 512 for 4 holes, 8192 for 6.
    const bool parTables = n > tailleTables;
    const std::size_t parEssai = parTables ? n + tailleTables : n * std::size_t(trous);
    // Example: 1296 codes of 4 holes use tables at 1296+512=1808 per trial, so a budget of
    // 2,000,000 allows 1106 trials of 1296. candidats must hold at least one code.
    const std::size_t essais = std::clamp<std::size_t>(static_cast<std::size_t>(budget / parEssai), 1, nc);
    // The all-black answer comes only from the guess itself, so a part there means the guess may
    // win.
    const int gagne = indexDe(trous, 0);

    // Fewest codes left by the worst answer; on a tie, a code that may win; then the first.
    quint32 meilleur = candidats.front();
    // n+1 is worse than any real part, so the first trial is always kept.
    std::size_t pireMeilleur = n + 1;
    bool possibleMeilleur = false;
    for (std::size_t k = 0; k < essais; ++k) {
        if (arret != nullptr && arret->load(std::memory_order_relaxed))
            break;
        // Trials are evenly spaced over candidats; when essais equals nc every candidate is tried
        // in order.
        const quint32 essai = candidats[k * nc / essais];
        const Tables t = parTables ? preparer(essai) : Tables();
        int g[Nombres::NbColonnes];
        int cg[NbRangs] = {};
        for (int i = 0; i < trous; ++i) {
            g[i] = chiffre(essai, i);
            ++cg[g[i]];
        }
        std::size_t parts[NbReponses] = {};
        std::size_t pire = 0;
        for (quint32 code : possibles) {
            const std::size_t taille = ++parts[parTables ? t.reponse(code) : reponseDirecte(g, cg, code)];
            if (taille > pire) {
                pire = taille;
                // A worst part beyond the best cannot win, so the remaining codes are skipped; an
                // equal one keeps counting, so parts[gagne] is complete for the tie rule.
                if (pire > pireMeilleur)
                    break;
            }
        }
        if (pire > pireMeilleur)
            continue;
        const bool possible = parts[gagne] > 0;
        // An equal worst part replaces the best only when it may win and the best cannot, so among
        // equals the earliest is kept.
        if (pire < pireMeilleur || (possible && !possibleMeilleur)) {
            pireMeilleur = pire;
            possibleMeilleur = possible;
            meilleur = essai;
        }
    }
    return meilleur;
}

std::vector<quint32> Possibles(const Espace& espace, const std::vector<Coup>& coups, const std::atomic<bool>* arret)
{
    // No row gives every allowed code; otherwise the first row filters the whole space and each
    // next one the survivors.
    if (coups.empty())
        return espace.Tous();
    std::vector<quint32> p = espace.FiltrerTout(coups.front(), arret);
    for (std::size_t i = 1; i < coups.size(); ++i)
        p = espace.Filtrer(p, coups[i], arret);
    return p;
}

}
