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

QByteArray Ecrire(const Contenu& c)
{
    const Partie& p = c.partie;
    QStringList lignes;
    auto ligne = [&lignes](const char* cle, const QString& valeur) {
        lignes << QLatin1String(cle) + QLatin1String(Separateur) + valeur;
    };

    ligne(CleDateLaunch, c.DateDuJour.toLocalTime().toString(QLatin1String(FormatDate)));
    ligne(CleDejaDonne, texteBool(c.DejaDonne));
    ligne(CleAutoCheckUpdt, texteBool(c.AutoCheckUpdt));
    ligne(CleVolSon, QString::number(c.VolSon));
    ligne(CleFenetre, QStringLiteral("%1,%2,%3,%4").arg(c.fenetre.x()).arg(c.fenetre.y()).arg(c.fenetre.width()).arg(c.fenetre.height()));
    ligne(CleWinCtrlOpen, texteBool(c.WinCtrlOpen));
    // A file name may hold a line break; such a path would break the file's lines.
    const bool cheminSur = !c.FichPartie.contains(QLatin1Char('\n')) && !c.FichPartie.contains(QLatin1Char('\r'));
    ligne(CleFichPartie, cheminSur ? c.FichPartie : QString());
    ligne(CleNbTrous, QString::number(c.NbTrous));
    ligne(CleNbCouleurs, QString::number(c.NbCouleurs));
    ligne(CleNoNiveau, QString::number(c.NoNiveau));
    ligne(CleSfx, texteBool(c.Sfx));
    ligne(CleNoSkin, QString::number(c.NoSkin));
    ligne(CleNoPawn, QString::number(c.NoPawn));
    ligne(CleNoCoup, QString::number(p.NoCoup));
    ligne(CleGagne, texteBool(p.Gagne));
    ligne(ClePerdu, texteBool(p.Perdu));
    ligne(CleJoueurAtriche, texteBool(p.JoueurAtriche));
    ligne(CleCoulPions, joindre(p.CoulPions));
    ligne(CleCoordPionsPioch, p.CoordPionsPioch.join(Tab));
    QStringList cases;
    for (bool b : p.CasesChecked)
        cases << texteBool(b);
    ligne(CleCasesChecked, cases.join(Tab));
    ligne(CleCombinaison, joindre(p.Combinaison));
    ligne(ClePositionsPions, texteBool(true));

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
    // Every line of the game's section must be there and sound, or there is no game: one
    // damaged line must not bring back a different game (a game in progress as lost
    // because its "Partie Perdue" line was unreadable).
    int lignesDePartie = 0;
    enum : int {
        LuNbTrous = 1 << 0,
        LuNbCouleurs = 1 << 1,
        LuNoNiveau = 1 << 2,
        LuNoCoup = 1 << 3,
        LuGagne = 1 << 4,
        LuPerdu = 1 << 5,
        LuTriche = 1 << 6,
        LuCoord = 1 << 7,
        LuCases = 1 << 8,
        ToutesLesLignes = (1 << 9) - 1,
    };
    bool partieTrouvee = false;
    bool couleursLues = false;
    bool marqueurVu = false;
    int debutLignes = 0;
    const QString separateur = QLatin1String(Separateur);

    for (int n = 0; n < lignes.size(); ++n) {
        const QString& ligne = lignes.at(n);
        const qsizetype pos = ligne.indexOf(separateur);
        if (pos < 0 || ligne.contains(Remplacement)) {
            // A damaged marker line still ends the settings: the rows follow it.
            if (ligne.startsWith(QLatin1String(ClePositionsPions) + separateur)) {
                marqueurVu = true;
                partieTrouvee = false;
                debutLignes = n + 1;
                break;
            }
            continue;
        }
        const QString cle = ligne.left(pos);
        const QString valeur = ligne.mid(pos + separateur.size());

        if (cle == QLatin1String(CleDateLaunch)) {
            const QDateTime d = QDateTime::fromString(valeur, QLatin1String(FormatDate));
            if (d.isValid())
                l.DateLaunch = d;
        } else if (cle == QLatin1String(CleDejaDonne)) {
            l.DejaDonne = lireBool(valeur);
        } else if (cle == QLatin1String(CleAutoCheckUpdt)) {
            l.AutoCheckUpdt = lireBool(valeur);
        } else if (cle == QLatin1String(CleWinCtrlOpen)) {
            l.WinCtrlOpen = lireBool(valeur);
        } else if (cle == QLatin1String(CleSfx)) {
            l.Sfx = lireBool(valeur);
        } else if (cle == QLatin1String(CleVolSon)) {
            const auto v = lireNombre(valeur);
            if (v && VolSonValide(*v))
                l.VolSon = v;
        } else if (cle == QLatin1String(CleNoSkin)) {
            const auto v = lireNombre(valeur);
            if (v && NoSkinValide(*v))
                l.NoSkin = v;
        } else if (cle == QLatin1String(CleNoPawn)) {
            const auto v = lireNombre(valeur);
            if (v && NoPawnValide(*v))
                l.NoPawn = v;
        } else if (cle == QLatin1String(CleFenetre)) {
            // Text that is not a number counts as 0, which puts the window in the middle.
            const QStringList champs = valeur.split(QLatin1Char(','));
            const int x = lireNombre(champs.value(0)).value_or(0);
            const int y = lireNombre(champs.value(1)).value_or(0);
            l.positionFenetre = QPoint(x, y);
        } else if (cle == QLatin1String(CleFichPartie)) {
            l.FichPartie = valeur;
        } else if (cle == QLatin1String(CleNbTrous)) {
            const auto v = lireNombre(valeur);
            if (v && NbTrousValide(*v)) {
                l.NbTrous = v;
                lignesDePartie |= LuNbTrous;
            } else
                l.reglageDePartieFaux = true;
        } else if (cle == QLatin1String(CleNbCouleurs)) {
            const auto v = lireNombre(valeur);
            if (v && NbCouleursValide(*v)) {
                l.NbCouleurs = v;
                lignesDePartie |= LuNbCouleurs;
            } else
                l.reglageDePartieFaux = true;
        } else if (cle == QLatin1String(CleNoNiveau)) {
            const auto v = lireNombre(valeur);
            if (v && NoNiveauValide(*v)) {
                l.NoNiveau = v;
                lignesDePartie |= LuNoNiveau;
            } else
                l.reglageDePartieFaux = true;
        } else if (cle == QLatin1String(CleNoCoup)) {
            const auto v = lireNombre(valeur);
            if (v && NoCoupValide(*v)) {
                p.NoCoup = *v;
                lignesDePartie |= LuNoCoup;
            } else
                l.reglageDePartieFaux = true;
        } else if (cle == QLatin1String(CleGagne)) {
            const auto b = lireBoolDePartie(valeur);
            p.Gagne = b.value_or(false);
            lignesDePartie |= b ? LuGagne : 0;
        } else if (cle == QLatin1String(ClePerdu)) {
            const auto b = lireBoolDePartie(valeur);
            p.Perdu = b.value_or(true);
            lignesDePartie |= b ? LuPerdu : 0;
        } else if (cle == QLatin1String(CleJoueurAtriche)) {
            const auto b = lireBoolDePartie(valeur);
            p.JoueurAtriche = b.value_or(false);
            lignesDePartie |= b ? LuTriche : 0;
        } else if (cle == QLatin1String(CleCoulPions)) {
            couleursLues = lireNombres(valeur, p.CoulPions) && CouleursValides(p.CoulPions);
        } else if (cle == QLatin1String(CleCoordPionsPioch)) {
            p.CoordPionsPioch = valeur.isEmpty() ? QStringList() : valeur.split(Tab);
            lignesDePartie |= LuCoord;
        } else if (cle == QLatin1String(CleCasesChecked)) {
            const QStringList champs = valeur.split(Tab);
            if (champs.size() == NbColonnes) {
                for (int i = 0; i < NbColonnes; ++i)
                    p.CasesChecked[i] = lireBool(champs.at(i));
                l.casesMalformees = false;
                lignesDePartie |= LuCases;
            } else {
                // Readable but of the wrong length: the marks are only the player's
                // notes; they are cleared, with a beep, and the game goes on.
                p.CasesChecked = {};
                l.casesMalformees = true;
                lignesDePartie |= LuCases;
            }
        } else if (cle == QLatin1String(CleCombinaison)) {
            partieTrouvee = lireNombres(valeur, p.Combinaison);
        } else if (cle == QLatin1String(ClePositionsPions)) {
            partieTrouvee = partieTrouvee && valeur == QLatin1String("True");
            marqueurVu = true;
            debutLignes = n + 1;
            break;
        }
    }

    if (!marqueurVu || !partieTrouvee || !couleursLues || l.reglageDePartieFaux || lignesDePartie != ToutesLesLignes)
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
    auto pion = [&enJeu](qint16 v) { return v == -1 || enJeu.contains(v); };

    for (int c = 0; c < NbColonnes; ++c) {
        const bool utilisee = Nombres::ColonneUtilisee(c, nbTrous);
        const qint16 code = p.Combinaison[c];
        if (utilisee ? !(enJeu.contains(code) || (code == -1 && noNiveau == 2)) : code != -2)
            return false;
        for (int k = 0; k < NbEssais; ++k) {
            const qint16 v = p.Essai[c][k];
            if (utilisee ? !(pion(v) && (k <= p.NoCoup || v == -1)) : v != -2)
                return false;
        }
    }

    for (int k = 0; k < NbEssais; ++k) {
        int inutilises = 0;
        for (int s = 0; s < NbColonnes; ++s) {
            const qint16 v = p.EssaiReponse[s][k];
            if (v < -2 || v > 1 || (k > p.NoCoup && v >= 0))
                return false;
            inutilises += v == -2 ? 1 : 0;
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
