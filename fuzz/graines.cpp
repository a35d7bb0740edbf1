// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the fuzz targets: resume files and saved games of every
// board, colour count and level, made by the program's own writer from games played by
// its own rules, and the damaged files the reader must refuse or mend; version files;
// colon and native paths; key presses; hand-over messages; statistics files, written by
// the program's own writer from games counted by its own rules, and damaged ones.
// Usage: fuzz_graines <corpus folder>   (then commit what changed in fuzz/corpus/)
#include "game/Nombres.h"
#include "game/Regles.h"
#include "persistence/FormatPrefs.h"
#include "persistence/Statistiques.h"
#include "shell/MessageInstance.h"
#include "board/Geometrie.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QPair>
#include <QFile>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>

namespace {

using FormatPrefs::Contenu;
using Nombres::NbColonnes;
using Nombres::NbEssais;

// Creates the folder first, so each target's subfolder need not exist beforehand. It truncates any
// older seed of the same name, so a rerun replaces seeds rather than appending to them. A failed
// open and a short write both count as failure. Failures are reported on stderr and returned as
// false; callers combine the results with &=, so one failed write does not stop the others but
// still makes main return 1.
bool ecrire(const QString& dossier, const QString& nom, const QByteArray& octets)
{
    QDir().mkpath(dossier);
    QFile f(QDir(dossier).filePath(nom));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

// The four states a seed game can be left in; fichiersPrefs cycles through them in this order with
// n % 4.
enum class Etat { Nouvelle, EnCours, Gagnee, Perdue };

// A game as the program leaves it in the file: the code drawn by the level's rule, the
// rows played before the current one scored and their pegs shuffled, the current row
// half composed with its live answer, the pick area where the pawns were put.
Contenu partieJouee(int trous, int couleurs, int niveau, Etat etat, std::mt19937& g)
{
    // Every setting is derived from the sort of game, so the seeds spread over many values. For
    // example, 6 holes, 8 colours, level 2 gives VolSon 48, a window at x 200, NoSkin 5, NoPawn 0,
    // Sfx true and WinCtrlOpen only if in progress.
    Contenu c;
    c.DateDuJour = QDateTime(QDate(2026, 12, 12), QTime(21, 4, 7));
    c.DejaDonne = niveau == 1;
    c.AutoCheckUpdt = trous == 6;
    // 20 * niveau + couleurs runs from 6 (level 0, 6 colours) to 52 (level 2, 12 colours), always
    // within the reader's 0 to 100.
    c.VolSon = static_cast<qint16>(20 * niveau + couleurs);
    c.fenetre = QRect(120 + 10 * couleurs, 80, 400, 520);
    c.WinCtrlOpen = etat == Etat::EnCours && niveau == 2;
    // Left empty at level 0, so the corpus holds both an empty and a set Fichier Partie line.
    c.FichPartie = niveau == 0 ? QString() : QStringLiteral("/:home:anne:Documents:Partie %1.pioncode").arg(couleurs);
    c.NbTrous = static_cast<qint16>(trous);
    c.NbCouleurs = static_cast<qint16>(couleurs);
    c.NoNiveau = static_cast<qint16>(niveau);
    c.Sfx = couleurs != 10;
    // couleurs / 2 - 1 gives 2 to 5, and adding the level gives up to 7, so the modulo keeps it
    // among the six skins; for example, 12 colours at level 2 gives 7 % 6 = 1.
    c.NoSkin = static_cast<qint16>(couleurs / 2 - 1 + niveau) % 6;
    c.NoPawn = static_cast<qint16>(trous == 4 ? 1 : 0);

    Partie& p = c.partie;
    // Starts from 0..11 and shuffles, so CoulPions is always a permutation of the twelve colours,
    // as verifierJouable requires; the colours in play are its first couleurs entries.
    for (int i = 0; i < Nombres::NbCouleursMax; ++i)
        p.CoulPions[i] = static_cast<qint16>(i);
    std::shuffle(p.CoulPions.begin(), p.CoulPions.end(), g);
    // The pion lambda draws only from that in-play prefix, so every pawn and code colour it gives
    // is in play.
    std::uniform_int_distribution<int> couleur(0, couleurs - 1);
    const auto pion = [&] { return p.CoulPions[couleur(g)]; };

    // The code: all different at Débutant, repeats at Normal, holes too at Expert.
    QList<qint16> restantes(p.CoulPions.begin(), p.CoulPions.begin() + couleurs);
    // The shuffled in-play colours are handed out by takeFirst at Débutant, one per used column,
    // so the code never repeats a colour; the list must hold at least as many colours as the board
    // has used columns.
    std::shuffle(restantes.begin(), restantes.end(), g);
    // Unused columns hold Inutilisee. At Expert, the used columns among 1 and 4 (col % 3 == 1)
    // hold a hole, and the rest are drawn with repeats.
    for (int col = 0; col < NbColonnes; ++col) {
        if (!Nombres::ColonneUtilisee(col, trous))
            p.Combinaison[col] = Nombres::Inutilisee;
        else if (niveau == 0)
            p.Combinaison[col] = restantes.takeFirst();
        else if (niveau == 2 && col % 3 == 1)
            p.Combinaison[col] = Nombres::Trou;
        else
            p.Combinaison[col] = pion();
    }

    // Every row begins empty before any is played: Trou in used columns and Inutilisee in the
    // others, for the pawns and for the key-peg slots alike.
    for (int k = 0; k < NbEssais; ++k) {
        for (int col = 0; col < NbColonnes; ++col) {
            const qint16 v = Nombres::ColonneUtilisee(col, trous) ? Nombres::Trou : Nombres::Inutilisee;
            p.Essai[col][k] = v;
            p.EssaiReponse[col][k] = v;
        }
    }
    // The number of rows already played: 0 for a new game, 5 in progress, 9 for a win whose last
    // row is the winning one, and every row for a loss.
    const int joues = etat == Etat::Nouvelle ? 0 : etat == Etat::EnCours ? 5 : etat == Etat::Gagnee ? 9 : NbEssais;
    // Copies row k out of the column-major Essai, scores it against the code with Regles::Evaluer,
    // and shuffles the pegs with Melanger, so that they are not stored in column order. The pegs
    // are then written back slot by slot.
    const auto marquer = [&](int k) {
        Regles::Ligne essai{};
        for (int col = 0; col < NbColonnes; ++col)
            essai[col] = p.Essai[col][k];
        const Regles::Ligne pegs = Regles::Melanger(Regles::Evaluer(essai, p.Combinaison).pegs, false, g);
        for (int s = 0; s < NbColonnes; ++s)
            p.EssaiReponse[s][k] = pegs[s];
    };
    // Played rows get random in-play pawns in their used columns, except the last row of a won
    // game, which copies the code (holes included at Expert) so that it scores as the winning
    // guess.
    for (int k = 0; k < joues; ++k) {
        const bool gagnant = etat == Etat::Gagnee && k == joues - 1;
        for (int col = 0; col < NbColonnes; ++col) {
            if (Nombres::ColonneUtilisee(col, trous))
                p.Essai[col][k] = gagnant ? p.Combinaison[col] : pion();
        }
        marquer(k);
    }
    // The current row is the one after those played, capped at NbEssais - 1 so that a lost game,
    // with every row used, still names a row on the board.
    p.NoCoup = static_cast<qint16>(std::min(joues, NbEssais - 1));
    // A won game stays on its winning row: 9 rows played gives NoCoup 8, not 9.
    if (etat == Etat::Gagnee)
        p.NoCoup = static_cast<qint16>(joues - 1);
    // NoCoup is 5 here, and row 5 has not been touched yet. Two pawns go in columns premiere and
    // premiere + 2, which shift one column right on a four-hole board. Scoring the half-filled row
    // gives the live answer the file keeps, and the check mark goes on the column between them.
    if (etat == Etat::EnCours) {
        // Two pawns of the current row put down, and a check mark.
        const int premiere = trous == 4 ? 1 : 0;
        p.Essai[premiere][p.NoCoup] = pion();
        p.Essai[premiere + 2][p.NoCoup] = pion();
        marquer(p.NoCoup);
        p.CasesChecked[premiere + 1] = true;
    }
    // Won and lost are exclusive here, since etat is one state; JoueurAtriche is set only on lost
    // Expert games.
    p.Gagne = etat == Etat::Gagnee;
    p.Perdu = etat == Etat::Perdue;
    p.JoueurAtriche = etat == Etat::Perdue && niveau == 2;

    // Where the pawns lie in the pick area, as the board lists them.
    std::uniform_int_distribution<int> decalage(0, 9);
    // The pick area is couleurs / 2 rows of two places. The entry at row i, column j is
    // CoulPions[(i - 1) + (j - 1) * lignes], so column 1 lists the first half of the in-play
    // colours and column 2 the second half. For example, with 8 colours, lignes is 4, and row 2,
    // column 2 is index 5. Each colour in play thus appears exactly once, and each coordinate is
    // jittered by 0 to 9.
    const int lignes = couleurs / 2;
    for (int i = 1; i <= lignes; ++i) {
        for (int j = 1; j <= 2; ++j) {
            const qint16 v = p.CoulPions[(i - 1) + (j - 1) * lignes];
            p.CoordPionsPioch << QStringLiteral("%1,%2,%3").arg(v).arg(Geometrie::XPioche(j) + decalage(g)).arg(
                                     Geometrie::YPioche(i) + decalage(g));
        }
    }
    return c;
}

// Replaces every line that begins with the key and " :@: " by the given line, and leaves the file
// unchanged when none does. Splitting on '\n' keeps the trailing empty piece, so the join restores
// the final end of line.
QByteArray remplacerLigne(const QByteArray& fichier, const QByteArray& cle, const QByteArray& ligne)
{
    QList<QByteArray> lignes = fichier.split('\n');
    for (QByteArray& l : lignes) {
        if (l.startsWith(cle + " :@: "))
            l = ligne;
    }
    return lignes.join('\n');
}

// The fixed seed makes reruns with the same standard library write the same files, so only real
// changes show in the corpus.
bool fichiersPrefs(const QString& dossier)
{
    std::mt19937 g(2026);
    bool ok = true;
    const char* const nomsEtats[] = {"new", "playing", "won", "lost"};
    int n = 0;
    QByteArray exemple;
    for (int trous : Nombres::ValeursTrous) {
        for (int couleurs : Nombres::ValeursCouleurs) {
            // n counts every seed over the three loops, so the states follow new, playing, won,
            // lost from one seed to the next, whatever the loop it is in.
            for (int niveau = 0; niveau < Nombres::NbNiveaux; ++niveau, ++n) {
                const Etat etat = static_cast<Etat>(n % 4);
                // Each seed is written by the program's writer, then read back and passed through
                // VerifierPartie with its own settings. A refused seed is reported and fails the
                // run, but its file is still written.
                const QByteArray f = FormatPrefs::Ecrire(partieJouee(trous, couleurs, niveau, etat, g));
                // A seed of a sound game that the reader refused would say the seeds are wrong.
                std::optional<Partie> lue = FormatPrefs::Lire(f).partie;
                if (!lue || !FormatPrefs::VerifierPartie(*lue, static_cast<qint16>(trous), static_cast<qint16>(couleurs),
                                                         static_cast<qint16>(niveau))) {
                    std::fprintf(stderr, "game %d refused by the reader\n", n);
                    ok = false;
                }
                ok &= ecrire(dossier, QStringLiteral("game-%1-holes-%2-colours-level-%3-%4").arg(trous).arg(couleurs).arg(niveau).arg(
                                          QLatin1String(nomsEtats[static_cast<int>(etat)])),
                             f);
                // This one seed is kept as the base of every damaged and edge file below.
                if (trous == 6 && couleurs == 8 && niveau == 2)  // a game in progress
                    exemple = f;
            }
        }
    }

    // Damaged and edited files: what the reader refuses, mends or reads as it must.
    QList<QByteArray> lignes = exemple.split('\n');
    // A file that ends with '\n' splits into its lines plus one empty piece; dropping that piece
    // lets sans and rangee add the final end of line back themselves.
    lignes.removeLast();  // after the last end of line
    // Returns the file without line i, still ended by a newline.
    const auto sans = [&lignes](int i) {
        QList<QByteArray> l = lignes;
        l.removeAt(i);
        return l.join('\n') + '\n';
    };
    struct Abime {
        const char* nom;
        QByteArray octets;
    };
    // The same file with CRLF and with bare CR line breaks, which the reader must take like LF.
    QByteArray crlf = exemple;
    crlf.replace("\n", "\r\n");
    QByteArray cr = exemple;
    cr.replace("\n", "\r");
    QByteArray octetAbime = exemple;
    // Damages one byte inside a key name only, so the line still looks like a setting line to a
    // reader that does not check the encoding.
    octetAbime.replace("Nb Couleurs", "Nb Coul\xC3\x28urs");
    // Each entry's name says what the reader meets: lost or cut lines, fields of the wrong count,
    // repeated colours, out-of-range numbers, a bad encoding, and edits a person might make.
    const QList<Abime> abimes{
        {"damaged-last-row-lost", sans(lignes.size() - 1)},
        {"damaged-cut-in-a-row", exemple.left(exemple.size() - 20)},
        {"damaged-code-line-lost", sans(20)},
        {"damaged-colour-line-11-fields", remplacerLigne(exemple, "Couleurs Pions", "Couleurs Pions :@: 0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10")},
        {"damaged-colour-twice", remplacerLigne(exemple, "Couleurs Pions", "Couleurs Pions :@: 0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t10")},
        {"damaged-checked-5-fields", remplacerLigne(exemple, "Cases Checked", "Cases Checked :@: True\tFalse\tFalse\tFalse\tFalse")},
        {"damaged-no-coup-16", remplacerLigne(exemple, "No Coup", "No Coup :@: 16")},
        {"damaged-board-5-holes", remplacerLigne(exemple, "Nb Trous", "Nb Trous :@: 5")},
        {"damaged-pick-area-short", remplacerLigne(exemple, "Coord Pions Pioche", "Coord Pions Pioche :@: 3,210,20\t4,240,20")},
        {"damaged-marker-false", remplacerLigne(exemple, "Positions Pions", "Positions Pions :@: False")},
        {"damaged-utf8-byte", octetAbime},
        {"damaged-utf16", QByteArray("\xFF\xFE" "D\0a\0t\0e\0", 10)},
        {"edited-crlf", crlf},
        {"edited-cr", cr},
        {"edited-bom", "\xEF\xBB\xBF" + exemple},
        {"edited-vol-son-150", remplacerLigne(exemple, "Vol Son", "Vol Son :@: 150")},
        {"edited-window-10-20", remplacerLigne(exemple, "Fenetre Win", "Fenetre Win :@: 10,20,400,520")},
        {"edited-separator-in-value", remplacerLigne(exemple, "Fichier Partie", "Fichier Partie :@: /:tmp:a :@: b.pioncode")},
        {"edited-date-summer-gap", remplacerLigne(exemple, "Date Launch", "Date Launch :@: 2024-03-31 02:30:00")},
        {"edited-settings-only", "Vol Son :@: 35\nNb Trous :@: 6\nNo Skin :@: 4\nOption Sons :@: False\n"},
    };
    // A failed write marks the run as failed but does not stop the others.
    for (const Abime& a : abimes)
        ok &= ecrire(dossier, QLatin1String(a.nom), a.octets);

    // Each range the reader checks, at its first value out: a check that lets it through
    // is met at once.
    const auto rangee = [&lignes](int r, int champ, const QByteArray& valeur) {
        // Rewrites field champ of row r of the board, where rows are counted among the file's last
        // FormatPrefs::NbEssais lines, so it relies on the writer putting the rows last; r = 0 is
        // the first of those lines.
        QList<QByteArray> l = lignes;
        // For example, with L lines and r = 0, this is line L - NbEssais.
        const int ligne = static_cast<int>(l.size()) - FormatPrefs::NbEssais + r;
        // Fields within a row are tab-separated, and the other fields are rejoined unchanged.
        QList<QByteArray> champs = l.at(ligne).split('\t');
        champs[champ] = valeur;
        l[ligne] = champs.join('\t');
        return l.join('\n') + '\n';
    };
    // Each value sits just outside the range the reader accepts, or just outside qint16 for the
    // two number entries, so a bound that is off by one is met by the first run.
    const QList<Abime> bords{
        {"edge-vol-son-101", remplacerLigne(exemple, "Vol Son", "Vol Son :@: 101")},
        {"edge-vol-son-minus-1", remplacerLigne(exemple, "Vol Son", "Vol Son :@: -1")},
        {"edge-no-skin-6", remplacerLigne(exemple, "No Skin", "No Skin :@: 6")},
        {"edge-no-pawn-2", remplacerLigne(exemple, "No Pawn", "No Pawn :@: 2")},
        {"edge-no-coup-minus-1", remplacerLigne(exemple, "No Coup", "No Coup :@: -1")},
        {"edge-nb-couleurs-14", remplacerLigne(exemple, "Nb Couleurs", "Nb Couleurs :@: 14")},
        {"edge-no-niveau-3", remplacerLigne(exemple, "No Niveau", "No Niveau :@: 3")},
        {"edge-number-32768", remplacerLigne(exemple, "Nb Couleurs", "Nb Couleurs :@: 32768")},
        {"edge-number-minus-32769", remplacerLigne(exemple, "No Coup", "No Coup :@: -32769")},
        {"edge-colour-12", remplacerLigne(exemple, "Couleurs Pions", "Couleurs Pions :@: 0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t12")},
        {"edge-colour-minus-1", remplacerLigne(exemple, "Couleurs Pions", "Couleurs Pions :@: -1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11")},
        {"edge-code-12", remplacerLigne(exemple, "Combinaison", "Combinaison :@: 12\t0\t0\t0\t0\t0")},
        {"edge-pawn-12-in-row", rangee(0, 0, "12")},
        {"edge-pawn-minus-3-in-row", rangee(0, 1, "-3")},
        {"edge-peg-2", rangee(0, 7, "2")},
        {"edge-peg-minus-3", rangee(0, 8, "-3")},
    };
    for (const Abime& a : bords)
        ok &= ecrire(dossier, QLatin1String(a.nom), a.octets);
    return ok;
}

// Version files: the one the server publishes, with every line-break convention, and the
// answers that are not one.
bool fichiersVersion(const QString& dossier)
{
    // The file as published, with an "Older versions" history after a blank line that the reader
    // must not take into any field.
    const QByteArray publie =
        "Release Notes\nhttp://pioncode.example.org/telechargement.html\nv.1.1.0\n"
        "-- Plays from the keyboard -- Crisp on fine screens\n-- Saved games open from the desktop\n\n"
        "Older versions\nv.1.0.0\n-- First version\n";
    QByteArray crlf = publie;
    crlf.replace("\n", "\r\n");
    QByteArray cr = publie;
    cr.replace("\n", "\r");
    // Forty note lines, each holding two notes, so the reader must cut the notes by their number
    // of lines.
    QByteArray longues = "Release Notes\nhttps://pioncode.example.org/\nv.2.0\n";
    for (int i = 0; i < 40; ++i)
        longues += "-- Note " + QByteArray::number(i) + " \xF0\x9F\x8E\xB2 -- a second one on the line\n";
    // Once cut the notes between the two halves of the emoji (the limit is 3000 characters).
    QByteArray coupee = "Release Notes\nhttp://pioncode.example.org/\nv.2.0\n";
    // The four UTF-8 bytes make one character but two UTF-16 units, so a cut at 3000 units falls
    // between them, as the comment above says.
    coupee += QByteArray(2999, 'x') + "\xF0\x9F\x8E\xB2 and more\n";
    bool ok = true;
    // Valid files, and answers a valid file must not come from: a page that is not http(s) with a
    // host, a version with a space or too long, an HTML error page, and nothing at all.
    const QList<QPair<const char*, QByteArray>> fichiers{
        {"published", publie},
        {"published-crlf", crlf},
        {"published-cr", cr},
        {"same-version", "Release Notes\nhttp://pioncode.example.org/\nv.1.0.0\n"},
        {"notes-too-many-lines", longues},
        {"regression-notes-cut-inside-a-character", coupee},
        {"page-javascript", "Release Notes\njavascript:alert(1)\nv.9\n-- x\n"},
        {"page-file", "Release Notes\nhttp:///etc/passwd\nv.9\n"},
        {"version-with-space", "Release Notes\nhttp://pioncode.example.org/\nv.1 beta\n"},
        {"version-too-long", "Release Notes\nhttp://pioncode.example.org/\nv.1234567890123456789012345678901234\n"},
        {"server-error-page", "<html><head><title>404 Not Found</title></head><body>Not Found</body></html>\n"},
        {"empty", ""},
    };
    for (const auto& f : fichiers)
        ok &= ecrire(dossier, QLatin1String(f.first), f.second);
    return ok;
}

// Colon paths and native paths on the fuzz target's volumes (see fuzz_chemincolon.cpp):
// the first byte says which, and whether a final link is kept.
bool chemins(const QString& dossier)
{
    // Must name the same tree that fuzz_chemincolon.cpp builds in LLVMFuzzerInitialize, or these
    // seeds name nothing that exists.
    const QByteArray t = "/tmp/pioncode-fuzz-chemins";
    // These are the first bytes the target reads: bit 0 clear means colon to item, and bit 1 set
    // keeps a final link; 1 means native to colon.
    const char versItem = 0;
    const char versItemLitteral = 2;
    const char versChemin = 1;
    // Adding a char to a QByteArray prepends that byte. The seeds pair a native name's colon with
    // a slash in its colon path, as in a:b.pioncode and a/b.pioncode.
    const QList<QPair<const char*, QByteArray>> entrees{
        {"colon-document", versItemLitteral + t + "/Disque:Jeux:Partie.pioncode"},
        {"colon-name-with-colon", versItemLitteral + t + "/Disque:Jeux:a/b.pioncode"},
        {"colon-deep", versItemLitteral + t + "/Disque:Jeux:Sous dossier:Vieille partie.pioncode"},
        {"colon-folder", versItemLitteral + t + "/Disque:Jeux:"},
        {"colon-volume", versItemLitteral + t + "/Disque:"},
        {"colon-volume-with-colon", versItemLitteral + t + "/Cl\xC3\xA9/USB:Partie.pioncode"},
        {"colon-link-followed", versItem + t + "/Disque:lien"},
        {"colon-link-kept", versItemLitteral + t + "/Disque:lien"},
        {"colon-link-nowhere", versItem + t + "/Disque:perdu"},
        {"colon-link-out", versItem + t + "/Disque:dehors"},
        {"colon-link-parent", versItem + t + "/Disque:parent:x"},
        {"colon-climbing", versItemLitteral + t + "/Disque:..:..:etc:passwd"},
        {"colon-deleted", versItemLitteral + t + "/Disque:Jeux:Effacee.pioncode"},
        {"colon-root", versItemLitteral + QByteArray("/:etc:hostname")},
        {"colon-relative", versItemLitteral + QByteArray(":Jeux:Partie.pioncode")},
        {"colon-none", versItemLitteral + QByteArray("Partie.pioncode")},
        {"colon-empty-part", versItemLitteral + t + "/Disque:Jeux::Partie.pioncode"},
        {"native-document", versChemin + t + "/Disque/Jeux/Partie.pioncode"},
        {"native-name-with-colon", versChemin + t + "/Disque/Jeux/a:b.pioncode"},
        {"native-volume-with-colon", versChemin + t + "/Cl\xC3\xA9:USB/Partie.pioncode"},
        {"native-link", versChemin + t + "/Disque/lien"},
        {"native-folder", versChemin + t + "/Disque/Jeux"},
        {"native-root", versChemin + QByteArray("/")},
        {"native-above-root", versChemin + QByteArray("/../../etc/./hostname")},
        {"native-relative", versChemin + QByteArray("Jeux/../Partie.pioncode")},
        {"native-slashes", versChemin + t + "//Disque///Jeux/"},
        // Was read as one of Qt's resources and had no colon path.
        {"regression-native-relative-beginning-with-colon", versChemin + QByteArray(":etc:hostname")},
    };
    bool ok = true;
    for (const auto& e : entrees)
        ok &= ecrire(dossier, QLatin1String(e.first), e.second);
    return ok;
}

// Key presses: key, modifiers and scan code as three little-endian 32-bit words.
bool touches(const QString& dossier)
{
    // Builds the bytes lowest first for each word, whatever the host's byte order, giving twelve
    // bytes for key, modifiers and scan code.
    const auto appui = [](quint32 touche, quint32 modificateurs, quint32 code) {
        QByteArray octets;
        for (quint32 mot : {touche, modificateurs, code}) {
            for (int i = 0; i < 4; ++i)
                octets += static_cast<char>((mot >> (8 * i)) & 0xFF);
        }
        return octets;
    };
    // The keys come from several layouts, from the keypad, with and without a scan code, and
    // outside the top row; the expected numbers follow from the target's own checks.
    const QList<QPair<const char*, QByteArray>> entrees{
        {"qwerty-1", appui(Qt::Key_1, 0, 10)},
        {"azerty-ampersand", appui(Qt::Key_Ampersand, 0, 10)},
        {"azerty-equal-shift", appui(Qt::Key_Plus, Qt::ShiftModifier, 21)},
        {"keypad-7", appui(Qt::Key_7, Qt::KeypadModifier, 79)},
        {"keypad-minus", appui(Qt::Key_Minus, Qt::KeypadModifier, 82)},
        {"no-scan-code-minus", appui(Qt::Key_Minus, 0, 0)},
        {"no-scan-code-underscore-shift", appui(Qt::Key_Underscore, Qt::ShiftModifier, 0)},
        {"letter-a", appui(Qt::Key_A, 0, 38)},
        {"below-the-row", appui(Qt::Key_Escape, 0, 9)},
        {"above-the-row", appui(Qt::Key_Q, 0, 22)},
    };
    bool ok = true;
    for (const auto& e : entrees)
        ok &= ecrire(dossier, QLatin1String(e.first), e.second);
    return ok;
}

// Hand-over messages as a later launch sends them: the first byte sets the size of the
// pieces the socket delivers them in.
bool messages(const QString& dossier)
{
    // The target makes pieces of morceau % 64 + 1 bytes, so 63 means 64-byte pieces, 0 means one
    // byte at a time, and 5 means 6 bytes.
    const auto envoi = [](char morceau, const QByteArray& message) { return morceau + message; };
    const QStringList deux{QStringLiteral("/home/anne/Jeux/Partie.pioncode"), QStringLiteral("/home/anne/Été 2026/b.pioncode")};
    // The first entries come from the program's encoder. The last four are written by hand: one
    // with no end, text after the end, broken percent escapes, and carriage returns.
    const QList<QPair<const char*, QByteArray>> entrees{
        {"no-document", envoi(63, MessageInstance::Encoder({}))},
        {"two-documents", envoi(63, MessageInstance::Encoder(deux))},
        {"two-documents-byte-by-byte", envoi(0, MessageInstance::Encoder(deux))},
        {"tokens", envoi(5, MessageInstance::Encoder(deux, "pioncode-1234_TIME5678", "pioncode/123-0-host_TIME5678"))},
        {"name-with-line-break", envoi(7, MessageInstance::Encoder({QStringLiteral("/tmp/a\nb.pioncode")}))},
        {"name-like-a-token", envoi(63, MessageInstance::Encoder({QStringLiteral("XDG_ACTIVATION_TOKEN=x")}))},
        {"unfinished", envoi(3, "/home/anne/Partie.pioncode\n/tmp/x")},
        {"after-the-end", envoi(2, "/a.pioncode\n\n/b.pioncode\n\n")},
        {"broken-percent", envoi(63, "/a%ZZ%2.pioncode\n%\nXDG_ACTIVATION_TOKEN=%F0%9F\n\n")},
        {"carriage-returns", envoi(63, "/a.pioncode\r\n\r\n\n\n")},
    };
    bool ok = true;
    for (const auto& e : entrees)
        ok &= ecrire(dossier, QLatin1String(e.first), e.second);
    return ok;
}

// Statistics files: records of games counted as the program counts them, written by its
// writer, and the damaged or edited files the reader must read a line at a time.
bool statistiques(const QString& dossier)
{
    using Statistiques::Fin;
    using Statistiques::Sorte;
    using Statistiques::Tableau;
    // rangs gives a winning row from 1 to NbEssais. In fins, 0 to 2 is a win, 3 a loss and 4 or 5
    // a game given up.
    std::mt19937 g(2027);
    std::uniform_int_distribution<int> rangs(1, NbEssais);
    std::uniform_int_distribution<int> fins(0, 5);
    const auto jouer = [&](Tableau& t, const Sorte& s, int parties) {
        for (int i = 0; i < parties; ++i) {
            const int f = fins(g);
            // Mostly won, some lost or given up, now and then with the answer in view.
            const Fin fin = f < 3 ? Fin::Gagnee : f == 3 ? Fin::Perdue : Fin::Abandonnee;
            // A lost game counts every row. The last argument is set for every f == 5 and for a
            // win drawn as 0 on every seventh game.
            t.Compter(s, fin, fin == Fin::Perdue ? NbEssais : rangs(g), f == 5 || (f == 0 && i % 7 == 0));
        }
    };

    // A record of three sorts with uneven numbers of games, the main base for the damaged files
    // below.
    Tableau unJoueur;
    jouer(unJoueur, Sorte{4, 6, 0}, 40);
    jouer(unJoueur, Sorte{4, 8, 1}, 12);
    jouer(unJoueur, Sorte{6, 12, 2}, 3);
    Tableau tout;
    // Every sort gets 1 + (trous + couleurs + niveau) % 9 games, so between 1 and 9; for example,
    // 4 holes, 6 colours, level 0 gives 1 + 10 % 9 = 2.
    for (qint16 trous : Nombres::ValeursTrous) {
        for (qint16 couleurs : Nombres::ValeursCouleurs) {
            for (qint16 niveau = 0; niveau < Nombres::NbNiveaux; ++niveau)
                jouer(tout, Sorte{trous, couleurs, niveau}, 1 + (trous + couleurs + niveau) % 9);
        }
    }
    // The smallest record: one game won on its fifth row.
    Tableau une;
    une.Compter(Sorte{4, 6, 0}, Fin::Gagnee, 5, false);

    const QByteArray ecrit = unJoueur.Ecrire();
    QByteArray crlf = ecrit;
    crlf.replace("\n", "\r\n");
    QByteArray octetAbime = ecrit;
    // Damages a byte inside one figure's name, so only that line should be lost.
    octetAbime.replace("4-8-1 Gagnees :@: ", "4-8-1 Gagn\xC3\x28" "es :@: ");
    // The program's own records are listed first. They are followed by hand-made files whose lines
    // the reader must skip one at a time: unknown figures, sorts out of range or spelt otherwise,
    // values outside 32 bits or badly written, repeated lines or separators, figures no play can
    // give, and a resume file.
    const QList<QPair<const char*, QByteArray>> entrees{
        {"record-three-sorts", ecrit},
        {"record-every-sort", tout.Ecrire()},
        {"record-one-game", une.Ecrire()},
        {"record-carriage-returns", crlf},
        {"record-no-final-end-of-line", ecrit.chopped(1)},
        {"empty", QByteArray()},
        {"damaged-byte", octetAbime},
        {"damaged-cut-in-a-line", ecrit.left(ecrit.size() / 2)},
        {"damaged-byte-order-mark", "\xEF\xBB\xBF" + une.Ecrire()},
        {"edited-unknown-figure", "4-6-0 Jouees :@: 3\n4-6-0 Nulles :@: 2\n4-6-0 Gagnees :@: 1\n"},
        {"edited-sorts-out-of-range", "5-6-0 Jouees :@: 3\n4-7-0 Jouees :@: 3\n4-6-3 Jouees :@: 3\n4-6 Jouees :@: 3\n4-6-0-1 Jouees :@: 3\n"},
        {"edited-sort-spelt-otherwise", "+4-06-0 Jouees :@: 3\n 4-6-0 Gagnees :@: 2\n4-6-0  Perdues :@: 1\n"},
        {"edited-values-out-of-range", "4-6-0 Jouees :@: 4294967295\n4-6-0 Gagnees :@: 4294967296\n4-6-0 Perdues :@: -1\n"
                                       "4-6-0 Trichees :@: 0x10\n4-6-0 Serie :@:  7 \n4-6-0 Meilleur :@: \n"},
        {"edited-line-twice", "4-6-0 Jouees :@: 3\n4-6-0 Jouees :@: 5\n"},
        {"edited-separator-twice", "4-6-0 Jouees :@: 3 :@: 4\n4-6-0 :@: Jouees :@: 3\n"},
        // Figures that no game can give: more won than played, a best of more rows than
        // the board has, a streak longer than the games.
        {"edited-impossible-figures", "6-10-2 Jouees :@: 2\n6-10-2 Gagnees :@: 5\n6-10-2 Gagnees Sans Triche :@: 5\n"
                                      "6-10-2 Meilleur :@: 17\n6-10-2 Serie :@: 9\n6-10-2 Meilleure Serie :@: 4\n"
                                      "6-10-2 Coups Gagnees :@: 4294967295\n"},
        {"not-statistics-a-resume-file", "Date Launch :@: 2026-12-12 21:04:07\nNb Trous :@: 4\nNo Niveau :@: 1\n"},
    };
    bool ok = true;
    for (const auto& e : entrees)
        ok &= ecrire(dossier, QLatin1String(e.first), e.second);
    return ok;
}

}

// Each target's seeds go into a subfolder of the corpus folder named after it. Every group runs
// even after one fails, and the exit code is 2 for a bad usage and 1 when any write or seed check
// failed.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    // The argument is decoded as local 8-bit text, as the system passes file names.
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    bool ok = fichiersPrefs(corpus + QStringLiteral("/formatprefs"));
    ok &= fichiersVersion(corpus + QStringLiteral("/fichierversion"));
    ok &= chemins(corpus + QStringLiteral("/chemincolon"));
    ok &= touches(corpus + QStringLiteral("/touchecouleur"));
    ok &= messages(corpus + QStringLiteral("/messageinstance"));
    ok &= statistiques(corpus + QStringLiteral("/statistiques"));
    return ok ? 0 : 1;
}
