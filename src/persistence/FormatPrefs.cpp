// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/FormatPrefs.h"

#include <limits>

namespace FormatPrefs {

namespace {

constexpr QChar Tab = QLatin1Char('\t');
constexpr int NbChampsLigne = 2 * NbColonnes;

QString texteBool(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

bool lireBool(const QString& valeur)
{
    return valeur == QLatin1String("True");
}

// A Boolean of the game: exactly what the writer writes, or nothing.
std::optional<bool> lireBoolDePartie(const QString& valeur)
{
    if (valeur == QLatin1String("True"))
        return true;
    if (valeur == QLatin1String("False"))
        return false;
    return std::nullopt;
}

// A decimal integer that fits an Int16, blanks around it allowed; nothing else.
std::optional<qint16> lireNombre(const QString& texte)
{
    bool ok = false;
    const int n = texte.trimmed().toInt(&ok, 10);
    if (!ok || n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(n);
}

// Every field of a TAB list as a number, when there are exactly n of them and all are numbers.
template <std::size_t N>
bool lireNombres(const QString& valeur, std::array<qint16, N>& resultat)
{
    const QStringList champs = valeur.split(Tab);
    if (champs.size() != static_cast<qsizetype>(N))
        return false;
    std::array<qint16, N> lus{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto n = lireNombre(champs.at(static_cast<qsizetype>(i)));
        if (!n)
            return false;
        lus[i] = *n;
    }
    resultat = lus;
    return true;
}

template <std::size_t N>
QString joindre(const std::array<qint16, N>& valeurs)
{
    QStringList champs;
    for (qint16 v : valeurs)
        champs << QString::number(v);
    return champs.join(Tab);
}

// What a damaged byte becomes when a line is decoded.
constexpr QChar Remplacement = QChar(QChar::ReplacementCharacter);

// A text file, even with a few damaged bytes: no NUL byte (UTF-16 and UTF-32 text, and
// nearly every binary file, hold some), no byte-order mark of those encodings, and most
// of it valid UTF-8.
bool estDuTexte(const QByteArray& octets)
{
    if (octets.contains('\0') || octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF"))
        return false;
    const QString texte = QString::fromUtf8(octets);
    const qsizetype abimes = texte.count(Remplacement);
    return abimes * 8 <= texte.size();
}

// A pick-area list describes the pawns in play when it has one "id,x,y" per colour in play.
bool coordonneesValides(const QStringList& coord, const QList<qint16>& enJeu)
{
    if (coord.size() != enJeu.size())
        return false;
    QList<qint16> vus;
    for (const QString& entree : coord) {
        const QStringList champs = entree.split(QLatin1Char(','));
        if (champs.size() != 3)
            return false;
        std::array<std::optional<qint16>, 3> n{lireNombre(champs.at(0)), lireNombre(champs.at(1)), lireNombre(champs.at(2))};
        if (!n[0] || !n[1] || !n[2])
            return false;
        if (!enJeu.contains(*n[0]) || vus.contains(*n[0]))
            return false;
        vus << *n[0];
    }
    return true;
}

}

bool NbTrousValide(int n) { return Nombres::NbTrousValide(n); }
bool NbCouleursValide(int n) { return Nombres::NbCouleursValide(n); }
bool NoNiveauValide(int n) { return Nombres::NoNiveauValide(n); }
bool VolSonValide(int n) { return n >= 0 && n <= 100; }
bool NoSkinValide(int n) { return n >= 0 && n <= 5; }
bool NoPawnValide(int n) { return n == 0 || n == 1; }
bool ZoomValide(int n) { return n >= 100 && n <= 300 && n % 50 == 0; }
bool NoCoupValide(int n) { return n >= 0 && n < NbEssais; }

bool CouleursValides(const std::array<qint16, NbCouleursMax>& couleurs)
{
    std::array<bool, NbCouleursMax> vue{};
    for (qint16 c : couleurs) {
        if (c < 0 || c >= NbCouleursMax || vue[c])
            return false;
        vue[c] = true;
    }
    return true;
}

namespace {

// What the reader has gathered so far.
struct EnLecture {
    Lecture& l;
    Partie& p;
    bool partieTrouvee = false;
    bool couleursLues = false;
    // The lines of the game's section met sound (see Ligne::dePartie).
    int lignesDePartie = 0;
};

// A setting whose value must lie in its range; out of range it is left out.
bool lireReglage(std::optional<qint16>& cible, const QString& valeur, bool (*valide)(int))
{
    const auto v = lireNombre(valeur);
    if (v && valide(*v))
        cible = v;
    return v && valide(*v);
}

// A setting of the game: a wrong value means no game of the file can be trusted.
bool lireReglageDePartie(std::optional<qint16>& cible, EnLecture& e, const QString& valeur, bool (*valide)(int))
{
    const auto v = lireNombre(valeur);
    if (v && valide(*v))
        cible = v;
    else
        e.l.reglageDePartieFaux = true;
    return v && valide(*v);
}

// A Boolean of the game; unreadable, it keeps siNon and the line does not count as met.
bool lireBoolPartie(bool& cible, const QString& valeur, bool siNon)
{
    const auto b = lireBoolDePartie(valeur);
    cible = b.value_or(siNon);
    return b.has_value();
}

// One line of the file: its key, how it is written and how it is read back (True when
// the value was sound).
struct Ligne {
    const char* cle;
    QString (*ecrire)(const Contenu& c);
    bool (*lire)(EnLecture& e, const QString& valeur);
    // Every line of the game's section must be met sound, or there is no game: one damaged
    // line must not bring back a different game (a game in progress as lost because its
    // "Partie Perdue" line was unreadable).
    bool dePartie = false;
    // Lines that are not always written say when they are; the others always are.
    bool (*ecrite)(const Contenu& c) = nullptr;
};

// Every setting line, in the order the writer writes them. "Positions Pions" ends them.
const Ligne Lignes[] = {
    {CleDateLaunch,
     [](const Contenu& c) { return c.DateDuJour.toLocalTime().toString(QLatin1String(FormatDate)); },
     [](EnLecture& e, const QString& v) {
         const QDateTime d = QDateTime::fromString(v, QLatin1String(FormatDate));
         if (d.isValid())
             e.l.DateLaunch = d;
         return d.isValid();
     }},
    {CleDejaDonne, [](const Contenu& c) { return texteBool(c.DejaDonne); },
     [](EnLecture& e, const QString& v) { e.l.DejaDonne = lireBool(v); return true; }},
    {CleAutoCheckUpdt, [](const Contenu& c) { return texteBool(c.AutoCheckUpdt); },
     [](EnLecture& e, const QString& v) { e.l.AutoCheckUpdt = lireBool(v); return true; }},
    {CleVolSon, [](const Contenu& c) { return QString::number(c.VolSon); },
     [](EnLecture& e, const QString& v) { return lireReglage(e.l.VolSon, v, VolSonValide); }},
    {CleFenetre,
     [](const Contenu& c) {
         const QRect& f = c.fenetre;
         return QStringLiteral("%1,%2,%3,%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
     },
     [](EnLecture& e, const QString& v) {
         // Text that is not a number counts as 0, which puts the window in the middle.
         const QStringList champs = v.split(QLatin1Char(','));
         e.l.positionFenetre = QPoint(lireNombre(champs.value(0)).value_or(0), lireNombre(champs.value(1)).value_or(0));
         return true;
     }},
    {CleWinCtrlOpen, [](const Contenu& c) { return texteBool(c.WinCtrlOpen); },
     [](EnLecture& e, const QString& v) { e.l.WinCtrlOpen = lireBool(v); return true; }},
    {CleFichPartie,
     [](const Contenu& c) {
         // A file name may hold a line break; such a path would break the file's lines.
         const bool sur = !c.FichPartie.contains(QLatin1Char('\n')) && !c.FichPartie.contains(QLatin1Char('\r'));
         return sur ? c.FichPartie : QString();
     },
     [](EnLecture& e, const QString& v) { e.l.FichPartie = v; return true; }},
    {CleNbTrous, [](const Contenu& c) { return QString::number(c.NbTrous); },
     [](EnLecture& e, const QString& v) { return lireReglageDePartie(e.l.NbTrous, e, v, NbTrousValide); }, true},
    {CleNbCouleurs, [](const Contenu& c) { return QString::number(c.NbCouleurs); },
     [](EnLecture& e, const QString& v) { return lireReglageDePartie(e.l.NbCouleurs, e, v, NbCouleursValide); }, true},
    {CleNoNiveau, [](const Contenu& c) { return QString::number(c.NoNiveau); },
     [](EnLecture& e, const QString& v) { return lireReglageDePartie(e.l.NoNiveau, e, v, NoNiveauValide); }, true},
    {CleSfx, [](const Contenu& c) { return texteBool(c.Sfx); },
     [](EnLecture& e, const QString& v) { e.l.Sfx = lireBool(v); return true; }},
    {CleNoSkin, [](const Contenu& c) { return QString::number(c.NoSkin); },
     [](EnLecture& e, const QString& v) { return lireReglage(e.l.NoSkin, v, NoSkinValide); }},
    {CleNoPawn, [](const Contenu& c) { return QString::number(c.NoPawn); },
     [](EnLecture& e, const QString& v) { return lireReglage(e.l.NoPawn, v, NoPawnValide); }},
    {CleZoom, [](const Contenu& c) { return QString::number(c.Zoom.value_or(100)); },
     [](EnLecture& e, const QString& v) { return lireReglage(e.l.Zoom, v, ZoomValide); }, false,
     [](const Contenu& c) { return c.Zoom.has_value(); }},
    {CleNoCoup, [](const Contenu& c) { return QString::number(c.partie.NoCoup); },
     [](EnLecture& e, const QString& v) {
         std::optional<qint16> n;
         lireReglageDePartie(n, e, v, NoCoupValide);
         if (n)
             e.p.NoCoup = *n;
         return n.has_value();
     },
     true},
    {CleGagne, [](const Contenu& c) { return texteBool(c.partie.Gagne); },
     [](EnLecture& e, const QString& v) { return lireBoolPartie(e.p.Gagne, v, false); }, true},
    {ClePerdu, [](const Contenu& c) { return texteBool(c.partie.Perdu); },
     [](EnLecture& e, const QString& v) { return lireBoolPartie(e.p.Perdu, v, true); }, true},
    {CleJoueurAtriche, [](const Contenu& c) { return texteBool(c.partie.JoueurAtriche); },
     [](EnLecture& e, const QString& v) { return lireBoolPartie(e.p.JoueurAtriche, v, false); }, true},
    {CleCoulPions, [](const Contenu& c) { return joindre(c.partie.CoulPions); },
     [](EnLecture& e, const QString& v) {
         e.couleursLues = lireNombres(v, e.p.CoulPions) && CouleursValides(e.p.CoulPions);
         return e.couleursLues;
     }},
    {CleCoordPionsPioch, [](const Contenu& c) { return c.partie.CoordPionsPioch.join(Tab); },
     [](EnLecture& e, const QString& v) {
         e.p.CoordPionsPioch = v.isEmpty() ? QStringList() : v.split(Tab);
         return true;
     },
     true},
    {CleCasesChecked,
     [](const Contenu& c) {
         QStringList cases;
         for (bool b : c.partie.CasesChecked)
             cases << texteBool(b);
         return cases.join(Tab);
     },
     [](EnLecture& e, const QString& v) {
         const QStringList champs = v.split(Tab);
         e.l.casesMalformees = champs.size() != NbColonnes;
         for (int i = 0; i < NbColonnes; ++i)
             e.p.CasesChecked[i] = !e.l.casesMalformees && lireBool(champs.at(i));
         // Of the wrong length the marks, only the player's notes, are cleared with a beep
         // and the game goes on: the line counts as met.
         return true;
     },
     true},
    {CleCombinaison, [](const Contenu& c) { return joindre(c.partie.Combinaison); },
     [](EnLecture& e, const QString& v) {
         e.partieTrouvee = lireNombres(v, e.p.Combinaison);
         return e.partieTrouvee;
     }},
    {ClePositionsPions, [](const Contenu&) { return texteBool(true); },
     [](EnLecture& e, const QString& v) {
         e.partieTrouvee = e.partieTrouvee && v == QLatin1String("True");
         return e.partieTrouvee;
     }},
};

// One bit per line of the game's section, at the line's place in the table.
int lignesDePartieAttendues()
{
    int bits = 0;
    for (const Ligne& ligne : Lignes)
        bits |= ligne.dePartie ? 1 << (&ligne - Lignes) : 0;
    return bits;
}

const Ligne* ligneDe(const QString& cle)
{
    for (const Ligne& ligne : Lignes) {
        if (cle == QLatin1String(ligne.cle))
            return &ligne;
    }
    return nullptr;
}

}

QByteArray Ecrire(const Contenu& c)
{
    const Partie& p = c.partie;
    QStringList lignes;
    for (const Ligne& ligne : Lignes) {
        if (ligne.ecrite == nullptr || ligne.ecrite(c))
            lignes << QLatin1String(ligne.cle) + QLatin1String(Separateur) + ligne.ecrire(c);
    }

    for (int r = 0; r < NbEssais; ++r) {
        QStringList champs;
        for (int col = 0; col < NbColonnes; ++col)
            champs << QString::number(p.Essai[col][r]);
        for (int s = 0; s < NbColonnes; ++s)
            champs << QString::number(p.EssaiReponse[s][r]);
        lignes << champs.join(Tab);
    }

    QString texte = lignes.join(QLatin1Char('\n'));
    texte += QLatin1Char('\n');
    return texte.toUtf8();
}

Lecture Lire(const QByteArray& octets)
{
    Lecture l;
    if (octets.size() > TailleMax || !estDuTexte(octets))
        return l;
    l.lisible = true;

    // Line by line, so that a damaged byte spoils its own line only: it becomes U+FFFD
    // and the line is then ignored like an unknown one. The writer ends every line with
    // "\n"; files edited elsewhere may use "\r\n" or "\r".
    QStringList lignes;
    qsizetype debut = 0;
    if (octets.startsWith("\xEF\xBB\xBF"))
        debut = 3;
    while (debut < octets.size()) {
        qsizetype fin = debut;
        while (fin < octets.size() && octets.at(fin) != '\n' && octets.at(fin) != '\r')
            ++fin;
        lignes << QString::fromUtf8(octets.mid(debut, fin - debut));
        if (fin + 1 < octets.size() && octets.at(fin) == '\r' && octets.at(fin + 1) == '\n')
            ++fin;
        debut = fin + 1;
    }

    Partie p;
    EnLecture e{l, p};
    bool marqueurVu = false;
    int debutLignes = 0;
    const QString separateur = QLatin1String(Separateur);

    for (int n = 0; n < lignes.size() && !marqueurVu; ++n) {
        const QString& ligne = lignes.at(n);
        const qsizetype pos = ligne.indexOf(separateur);
        if (pos < 0 || ligne.contains(Remplacement)) {
            // A damaged marker line still ends the settings: the rows follow it.
            if (ligne.startsWith(QLatin1String(ClePositionsPions) + separateur)) {
                marqueurVu = true;
                e.partieTrouvee = false;
                debutLignes = n + 1;
            }
            continue;
        }
        const QString cle = ligne.left(pos);
        const Ligne* connue = ligneDe(cle);
        if (connue == nullptr)
            continue;
        if (connue->lire(e, ligne.mid(pos + separateur.size())) && connue->dePartie)
            e.lignesDePartie |= 1 << (connue - Lignes);
        if (cle == QLatin1String(ClePositionsPions)) {
            marqueurVu = true;
            debutLignes = n + 1;
        }
    }

    if (!marqueurVu || !e.partieTrouvee || !e.couleursLues || l.reglageDePartieFaux
        || e.lignesDePartie != lignesDePartieAttendues())
        return l;
    for (int r = 0; r < NbEssais; ++r) {
        std::array<qint16, NbChampsLigne> champs{};
        if (debutLignes + r >= lignes.size() || !lireNombres(lignes.at(debutLignes + r), champs))
            return l;
        for (int c = 0; c < NbColonnes; ++c) {
            p.Essai[c][r] = champs[c];
            p.EssaiReponse[c][r] = champs[NbColonnes + c];
        }
    }
    l.partie = p;
    return l;
}

bool VerifierPartie(Partie& p, qint16 nbTrous, qint16 nbCouleurs, qint16 noNiveau)
{
    if (!NbTrousValide(nbTrous) || !NbCouleursValide(nbCouleurs) || !NoNiveauValide(noNiveau))
        return false;
    if (!NoCoupValide(p.NoCoup) || (p.Gagne && p.Perdu) || !CouleursValides(p.CoulPions))
        return false;

    QList<qint16> enJeu;
    for (int i = 0; i < nbCouleurs; ++i)
        enJeu << p.CoulPions[i];
    auto pion = [&enJeu](qint16 v) { return v == Nombres::Trou || enJeu.contains(v); };

    for (int c = 0; c < NbColonnes; ++c) {
        const bool utilisee = Nombres::ColonneUtilisee(c, nbTrous);
        const qint16 code = p.Combinaison[c];
        if (utilisee ? !(enJeu.contains(code) || (code == Nombres::Trou && noNiveau == Nombres::Expert)) : code != Nombres::Inutilisee)
            return false;
        for (int k = 0; k < NbEssais; ++k) {
            const qint16 v = p.Essai[c][k];
            if (utilisee ? !(pion(v) && (k <= p.NoCoup || v == Nombres::Trou)) : v != Nombres::Inutilisee)
                return false;
        }
    }

    for (int k = 0; k < NbEssais; ++k) {
        int inutilises = 0;
        for (int s = 0; s < NbColonnes; ++s) {
            const qint16 v = p.EssaiReponse[s][k];
            if (v < Nombres::Inutilisee || v > Nombres::Noire || (k > p.NoCoup && v >= Nombres::Blanche))
                return false;
            inutilises += v == Nombres::Inutilisee ? 1 : 0;
        }
        // Four holes leave two slots unused: at the ends before scoring, first two after.
        if (inutilises != (nbTrous == 4 ? 2 : 0))
            return false;
    }

    for (int c = 0; c < NbColonnes; ++c) {
        if (!Nombres::ColonneUtilisee(c, nbTrous))
            p.CasesChecked[c] = false;
    }
    if (!coordonneesValides(p.CoordPionsPioch, enJeu))
        p.CoordPionsPioch.clear();
    return true;
}

QPoint PositionFenetre(QPoint lue, QSize fenetre, QSize ecran)
{
    if (lue.x() < 0 || lue.y() < YFenetreMin || lue.x() + fenetre.width() > ecran.width()
        || lue.y() + fenetre.height() > ecran.height())
        return QPoint((ecran.width() - fenetre.width()) / 2, (ecran.height() - fenetre.height()) / 2);
    return lue;
}

}
