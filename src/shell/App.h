// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Nombres.h"

#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QTranslator>

#include <functional>

class WinMain;

// The application object: settings and application-wide flags. Building it does no
// start-up work; main() runs the start-up order.
class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The App of this process, or nullptr when the QApplication is not one.
    static App* instance();

    void Event_Open();

    // Chooses the language of the texts from the locale's languages (French when the
    // program speaks none of them), installs its table, and Qt's own table for that
    // language (file choosers, standard buttons, key names) from dossierQt when the file
    // is there. True when a table of the program was installed; French, built in, needs none.
    bool InstallerTraduction(const QLocale& locale, const QString& dossierQt = DossierTraductionsQt());
    // Where Qt's own translations are installed.
    static QString DossierTraductionsQt();

    // The short version string shown to the user: "v." and the version.
    static QString VersionCourte();

    // Checks WinMain's CoulPions after a read; installs 0..11 when it is not a permutation.
    bool VerifCouleurs(bool ListeLue);

    // Records where the player left the pick-area pawns, in WinMain's CoordPionsPioch.
    void CreerCoordPionsPioch();

    // Reads the resume file (modePrefs True: settings and game) or a saved game (False:
    // the game and its board settings); true when a complete game was restored. A missing
    // resume file is no error; anything else that fails is reported and, for a document,
    // changes nothing.
    bool PrefsLire(const QString& fichier, bool modePrefs);
    // Writes the resume file (modePrefs True) or a saved game. For a document, true when
    // it was written; the resume file's result is always true. A failed write is reported
    // and leaves the previous file whole.
    bool PrefsEcrire(const QString& fichier, bool modePrefs);
    // The resume file: its name inside DossierPref, or inside the folder given.
    QString FichierPrefs() const;
    static QString FichierPrefsDans(const QString& dossier);
    // Opens a document handed over by the desktop, or the one that waited for start-up
    // to finish when fichier is empty.
    void EvOpDoc(const QString& fichier);
    void Event_OpenDocument(const QString& document);

    // Before a game in progress is replaced: true when the caller must stop.
    bool DiagSiPartEnCours(bool partieEnCours);
    // A document that arrived before the end of start-up; empty when none.
    QString MemCetElt;

    // Documents handed over by a second launch (possibly none): the window comes to the
    // front, with the launch's activation token when it had one, and the first saved game
    // among them goes the way of a document opened from the desktop, as a drop does.
    void DocumentsRecus(const QStringList& documents, const QByteArray& jetonWayland = QByteArray(),
                        const QByteArray& jetonX11 = QByteArray());
    // The document that a drop or a hand-over of several opens: the first saved game,
    // otherwise the first item (which the opening refuses with its beep).
    static QString PremierDocument(const QStringList& chemins);

    // A termination signal or the end of the session: the program ends as the Quit
    // command ends it, the resume file written once with the state as it stands. When an
    // operation or a modal window runs, the program ends at once after the write, through
    // SortieImmediate.
    void QuitterCommeLaCommande();
    // The same end for a termination signal: nobody may be there to answer a dialog (the
    // session is ending), so a resume file that cannot be written is told in one line on
    // stderr and in the exit status, StatutEcritureRatee, never in a message box.
    void QuitterSurSignal(int signal);
    static constexpr int StatutEcritureRatee = 1;
    // The program ends on a signal (QuitterSurSignal).
    bool FinSurSignal = false;
    // The last write of the resume file failed.
    bool EchecEcriturePrefs = false;
    // The status of the end asked last (QuitterCommeLaCommande): what main() returns when
    // the end came before the event loop ran.
    int StatutDeFin = 0;
    // How a busy program ends after its final save; std::_Exit by default. Tests record.
    std::function<void(int)> SortieImmediate;

    // Gives every sound effect the volume VolSon.
    void DefVolSon();

    WinMain* winMain = nullptr;

    QString FichPartie;            // the document last saved or loaded; empty when none
    bool initProg = false;
    QString DossierPref;           // the folder of the resume file; empty when none
    bool OpEnCours = false;
    bool WinCtrlOpen = false;
    bool AutoCheckUpdt = false;
    QDateTime DateDuJour;
    QDateTime DateLaunch;
    bool DejaDonne = false;
    // The build asks for donations: reminder, menu item and buttons (PIONCODE_DONATION).
    bool AvecDon = true;
    qint16 VolSon = Nombres::VolSonDefaut;
    bool DrapOkQuit = false;
    // Start-up is reading the resume file: the game in memory is not yet the player's,
    // and the file on disk is the best state there is. Nothing is written meanwhile.
    bool DrapLecturePrefs = false;

    // Where the preferences folder is looked for: the system's, then one beside the program.
    QString DossierPrefSysteme;
    QString DossierApplication;

protected:
    // Documents that the desktop asks the program to open arrive as file-open events.
    bool event(QEvent* e) override;
    // Files dropped on the main window (which installs this filter) open as documents.
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QTranslator traduction;
    QTranslator traductionQt;
};
