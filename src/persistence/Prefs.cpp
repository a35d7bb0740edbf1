// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences and resume file, and saved games: one format, read and written here.
#include "shell/App.h"

#include "game/WinMain.h"
#include "persistence/Fichiers.h"
#include "persistence/FormatPrefs.h"
#include "shell/Fncts.h"
#include "shell/Signaux.h"
#include "shell/texts/Localisation.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace {

// The preferences file is read and written at launch and at quit, when the user does not
// expect a dialog: three beeps call them to it. A document gets one.
void signalerErreur(const QString& message, bool modePrefs)
{
    Fncts::BeepNbT(modePrefs ? 3 : 1);
    Fncts::MyDialogBox(message, QString(), Localisation::Btn_Ok(), QString(), QString(), Fncts::IconeAttention);
}

// The resume file could not be written. At an end by a signal nobody may be there to close
// a dialog (the session is ending, and a box would hold the program until it is killed):
// one line on stderr, and the exit status says the rest.
void signalerEcritureRatee(App& app, const QString& fichier, bool modePrefs)
{
    if (modePrefs)
        app.EchecEcriturePrefs = true;
    if (modePrefs && app.FinSurSignal) {
        // One line, whatever the folder's name holds.
        QByteArray chemin = QFile::encodeName(fichier);
        std::replace_if(chemin.begin(), chemin.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
        std::fprintf(stderr, "pioncode: the game could not be saved in \"%s\"; it ends without it.\n", chemin.constData());
        return;
    }
    signalerErreur(Localisation::Txt_ErreurEcritFich(), modePrefs);
}

// The whole file when it is an ordinary file of a sensible size; nothing otherwise (a
// pipe or a device could block or never end).
std::optional<QByteArray> lireOctets(const QString& fichier)
{
    if (!QFileInfo(fichier).isFile())
        return std::nullopt;
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray octets = f.read(FormatPrefs::TailleMax + 1);
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return octets;
}

}

bool App::PrefsLire(const QString& fichier, bool modePrefs)
{
    WinMain* w = winMain;
    if (modePrefs) {
        DateLaunch = DateDuJour;
        DejaDonne = false;
        AutoCheckUpdt = false;
        VolSon = Nombres::VolSonDefaut;
        WinCtrlOpen = false;
        w->NbTrous = Nombres::NbTrousDefaut;
        w->NbCouleurs = Nombres::NbCouleursDefaut;
        w->NoNiveau = Nombres::NoNiveauDefaut;
        w->Sfx = true;
        w->NoSkin = 0;
        w->NoPawn = 1;
        w->Zoom = 100;
        w->NoCoup = 0;
        w->Gagne = false;
        w->Perdu = true;
        w->JoueurAtriche = false;
        w->CasesChecked = {};
    }

    if (!QFileInfo::exists(fichier)) {
        if (modePrefs)
            return VerifCouleurs(false);  // first launch: nothing to say
        // The document chosen or handed over is gone: say so rather than pretend.
        signalerErreur(Localisation::Txt_ErreurLectFich(), false);
        return false;
    }

    const std::optional<QByteArray> octets = lireOctets(fichier);
    const FormatPrefs::Lecture l = FormatPrefs::Lire(octets.value_or(QByteArray()));
    const bool lu = octets && l.lisible;

    if (lu && modePrefs) {
        DateLaunch = l.DateLaunch.value_or(DateLaunch);
        DejaDonne = l.DejaDonne.value_or(DejaDonne);
        AutoCheckUpdt = l.AutoCheckUpdt.value_or(AutoCheckUpdt);
        VolSon = l.VolSon.value_or(VolSon);
        WinCtrlOpen = l.WinCtrlOpen.value_or(WinCtrlOpen);
        if (l.FichPartie)
            FichPartie = Fncts::GetFitemAbsPath(*l.FichPartie, false);
        w->NbTrous = l.NbTrous.value_or(w->NbTrous);
        w->NbCouleurs = l.NbCouleurs.value_or(w->NbCouleurs);
        w->NoNiveau = l.NoNiveau.value_or(w->NoNiveau);
        w->Sfx = l.Sfx.value_or(w->Sfx);
        w->NoSkin = l.NoSkin.value_or(w->NoSkin);
        w->NoPawn = l.NoPawn.value_or(w->NoPawn);
        // The size first, so that the window is placed at the size it will have.
        w->AppliquerZoom(l.Zoom.value_or(w->Zoom));
        if (const QScreen* ecran = QGuiApplication::primaryScreen(); ecran && l.positionFenetre)
            w->move(FormatPrefs::PositionFenetre(*l.positionFenetre, w->size(), ecran->geometry().size()));
    }
    if (lu && l.casesMalformees)
        Fncts::BeepNbT(1);

    // The game is checked against the settings it will be played with before any of it
    // is kept: a document that fails changes nothing at all.
    std::optional<Partie> partie = l.partie;
    const qint16 nbTrous = l.NbTrous.value_or(w->NbTrous);
    const qint16 nbCouleurs = l.NbCouleurs.value_or(w->NbCouleurs);
    const qint16 noNiveau = l.NoNiveau.value_or(w->NoNiveau);
    const bool ok = lu && partie && !l.reglageDePartieFaux && FormatPrefs::VerifierPartie(*partie, nbTrous, nbCouleurs, noNiveau);

    if (!ok) {
        if (modePrefs) {
            VerifCouleurs(false);
            w->CoordPionsPioch.clear();
        }
        signalerErreur(Localisation::Txt_ErreurLectFich(), modePrefs);
        return false;
    }

    if (!modePrefs) {
        VolSon = l.VolSon.value_or(VolSon);
        w->NbTrous = nbTrous;
        w->NbCouleurs = nbCouleurs;
        w->NoNiveau = noNiveau;
        w->NoSkin = l.NoSkin.value_or(w->NoSkin);
        w->NoPawn = l.NoPawn.value_or(w->NoPawn);
    }
    if (!w->CoordPionsPioch.isEmpty()) {
        Fncts::BeepNbT(1);
        Fncts::Rapport(QStringLiteral("Error ! Please contact the authors, PrefsLire\nUBound(CoordPionsPioch) should be -1 and not %1")
                           .arg(w->CoordPionsPioch.size() - 1));
        w->CoordPionsPioch.clear();
    }
    // The game of the file, already checked, becomes the window's.
    w->partie() = *partie;
    VerifCouleurs(true);
    return true;
}

bool App::PrefsEcrire(const QString& fichier, bool modePrefs)
{
    if (fichier.isEmpty())
        return modePrefs;
    WinMain* w = winMain;

    FormatPrefs::Contenu c;
    c.DateDuJour = DateDuJour;
    c.DejaDonne = DejaDonne;
    c.AutoCheckUpdt = AutoCheckUpdt;
    c.VolSon = VolSon;
    c.fenetre = QRect(w->pos(), w->size());
    c.WinCtrlOpen = WinCtrlOpen;
    c.FichPartie = Fncts::PasNil_Existe_Alias(FichPartie, false) ? Fncts::AbsPath_f(FichPartie) : QString();
    c.NbTrous = w->NbTrous;
    c.NbCouleurs = w->NbCouleurs;
    c.NoNiveau = w->NoNiveau;
    c.Sfx = w->Sfx;
    c.NoSkin = w->NoSkin;
    c.NoPawn = w->NoPawn;
    if (modePrefs)
        c.Zoom = w->Zoom;
    // The pick-area pawns where the player left them; the list lives only for this write.
    CreerCoordPionsPioch();
    c.partie = w->partie();
    w->CoordPionsPioch.clear();

    // Written beside the old file and put in its place only once complete, so that a
    // failed write leaves the previous file as it was.
    const QByteArray octets = FormatPrefs::Ecrire(c);
    // Never through a pipe, a socket or a device, nor over a folder; a link to a file is
    // written at its target and stays a link.
    const QString cible = Fncts::CibleEcriture(fichier);
    const bool ecrit = !cible.isEmpty() && Fncts::EcrireAtomique(cible, octets);
    if (modePrefs)
        SignauxDeFin::FinEcriture();
    if (!ecrit) {
        signalerEcritureRatee(*this, fichier, modePrefs);
        return modePrefs;
    }
    if (modePrefs)
        EchecEcriturePrefs = false;
    // No creator or type code to set: Linux knows a document by its extension, which the
    // installed MIME type (application/x-pioncode) ties to the program.
    return true;
}
