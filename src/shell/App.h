#pragma once

#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QTranslator>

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

    // Installs the texts of the locale's language when the program has them (English);
    // French, built in, needs none. True when a table was installed.
    bool InstallerTraduction(const QLocale& locale);

    // The short version string shown to the user: "v." and the version.
    static QString VersionCourte();

    // Checks WinMain's CoulPions after a read; installs 0..11 when it is not a permutation.
    bool VerifCouleurs(bool ListeLue);

    // Records where the player left the pick-area pawns, in WinMain's CoordPionsPioch.
    void CreerCoordPionsPioch();

    // Reads the preferences file (withGame: the game in progress too); true when a
    // complete game was restored.
    bool PrefsLire(const QString& fichier, bool withGame);
    // Writes the preferences and the game to fichier; true on success.
    bool PrefsEcrire(const QString& fichier, bool withGame);
    // Opens a document handed over by the desktop, or the one that waited for start-up
    // to finish when fichier is empty.
    void EvOpDoc(const QString& fichier);

    // Before a game in progress is replaced: true when the caller must stop.
    bool DiagSiPartEnCours(bool partieEnCours);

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
    qint16 VolSon = 80;
    bool DrapOkQuit = false;

    // Where the preferences folder is looked for: the system's, then one beside the program.
    QString DossierPrefSysteme;
    QString DossierApplication;

private:
    QTranslator traduction;
};
