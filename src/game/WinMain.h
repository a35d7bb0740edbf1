// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/JeuDuPlateau.h"
#include "game/CodesPossibles.h"
#include "game/Nombres.h"
#include "game/Partie.h"
#include "persistence/FichierStats.h"
#include "update/ClientVersion.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class CalculPossibles;
class DragCanvas;
class QLabel;
class QAction;
class QMenuBar;
class Image;
class Son;
class QUrl;
class QTimer;

// The main window: it holds the whole state of the game and every game operation.
// The game and its settings are values it inherits (game/Partie.h), so that their
// fields are its members of the same names. Building it creates its controls and
// nothing else; Event_Open does the start-up.
class WinMain : public QMainWindow, public JeuDuPlateau, public ReglagesPartie, public Partie {
    Q_OBJECT
public:
    static constexpr int Largeur = 266;
    static constexpr int Hauteur = 456;
    static constexpr int NbColonnes = Nombres::NbColonnes;
    static constexpr int NbEssais = Nombres::NbEssais;

    // --- Constructor, destructor, start-up and quitting: game/WinMain.cpp ---
    explicit WinMain(QWidget* parent = nullptr);
    ~WinMain() override;
    void Event_Open();
    void CanvPlateau_Open();
    // True refuses the close: an operation is running.
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();
    void TimerFermeWM_Action();
    bool _FichierQuitter_Action();
    // Plays a sound effect when sound effects are on.
    void Jouer(Son& son) override;

    // --- What the board canvas reads of the game and asks of it (board/JeuDuPlateau.h):
    // here, the busy flag in game/WinMain.cpp, the commands in game/Edition.cpp ---
    // The game and its settings as values (the bases of the window).
    const Partie& partie() const override { return *this; }
    Partie& partie() { return *this; }
    const ReglagesPartie& reglages() const override { return *this; }
    bool operationEnCours() const override;
    void setOperationEnCours(bool occupe) override;
    bool poserPion(int colonne, qint16 couleur) override;
    void remplacerPion(int colonne, qint16 couleur) override;
    void echanger(int a, int b) override;
    void retirer(int colonne) override;
    void basculerCoche(int colonne) override;
    bool copieDemandee() const override { return DrapCopyCheck; }
    void setCopieDemandee(bool copie) override { DrapCopyCheck = copie; }
    bool modeTest() const override { return TricheTest; }
    void setModeTest(bool actif) override { TricheTest = actif; }
    bool partieAbandonnee() const override { return Perdu && DrapAbandon; }

    // --- The window's own state around the game (the game and its settings are the
    // bases ReglagesPartie and Partie: NoCoup, Essai, NbTrous... are members too) ---
    bool Sfx = true;
    qint16 DebCoup = 0;                                  // NoCoup when the game last needed no saving
    qint16 NoSkin = 0;
    bool DrapCopyCheck = false;                          // the click or key came with Shift, Alt or Control
    bool TricheTest = false;                             // test mode
    bool ReponseAlerte = false;
    qint16 NoPawn = 1;
    // The board's size in percent, one of PasZoom (shell/Zoom.cpp).
    qint16 Zoom = 100;
    // The game in progress ended because the player revealed the code (not kept in files).
    bool DrapAbandon = false;

    // --- Controls, made by the constructor (game/WinMain.cpp) ---
    DragCanvas* CanvPlateau = nullptr;
    // The request of the update check; its network module is loaded with the first one.
    std::unique_ptr<ClientVersion> SocketVerMaJ;
    QTimer* TimerVerMaJ = nullptr;
    QTimer* TimerFermeWM = nullptr;

    // --- Menus and keyboard: shell/Menus.cpp ---
    QMenuBar* Menubar1 = nullptr;
    // The menu items, by name (and index for the option lists); nullptr when unknown.
    QAction* ItemMenu(const QString& nom, int index = -1) const;
    QAction* FichierNouvellePartie() const { return ItemMenu(QStringLiteral("FichierNouvellePartie")); }
    QAction* FichierNouvPartEssai() const { return ItemMenu(QStringLiteral("FichierNouvPartEssai")); }
    QAction* FichierOuvrirPartie() const { return ItemMenu(QStringLiteral("FichierOuvrirPartie")); }
    QAction* FichierEnregistrerPartie() const { return ItemMenu(QStringLiteral("FichierEnregistrerPartie")); }
    QAction* FichierQuitter() const { return ItemMenu(QStringLiteral("FichierQuitter")); }
    QAction* EditEffEss() const { return ItemMenu(QStringLiteral("EditEffEss")); }
    QAction* EditCopiEss() const { return ItemMenu(QStringLiteral("EditCopiEss")); }
    QAction* AppleApropos() const { return ItemMenu(QStringLiteral("AppleApropos")); }
    QAction* AppleVMaJ() const { return ItemMenu(QStringLiteral("AppleVMaJ")); }
    QAction* FichierDon() const { return ItemMenu(QStringLiteral("FichierDon")); }
    QAction* FichierPreferences() const { return ItemMenu(QStringLiteral("FichierPreferences")); }
    QAction* OptionsPlateau() const { return ItemMenu(QStringLiteral("OptionsPlateau")); }
    QAction* OptionsNbCouleurs() const { return ItemMenu(QStringLiteral("OptionsNbCouleurs")); }
    QAction* OptionsNiveau() const { return ItemMenu(QStringLiteral("OptionsNiveau")); }
    QAction* OptionsSfx() const { return ItemMenu(QStringLiteral("OptionsSfx")); }
    QAction* OptionsSkin() const { return ItemMenu(QStringLiteral("OptionsSkin")); }
    QAction* OptionsPawn() const { return ItemMenu(QStringLiteral("OptionsPawn")); }
    QAction* OptionsControle() const { return ItemMenu(QStringLiteral("OptionsControle")); }
    QAction* OptionsVoirComb() const { return ItemMenu(QStringLiteral("OptionsVoirComb")); }
    QAction* AideAide() const { return ItemMenu(QStringLiteral("AideAide")); }
    QAction* OptionsStats() const { return ItemMenu(QStringLiteral("OptionsStats")); }
    QAction* TypePlateau(int index) const { return ItemMenu(QStringLiteral("TypePlateau"), index); }
    QAction* NbC(int index) const { return ItemMenu(QStringLiteral("NbC"), index); }
    QAction* Niveau(int index) const { return ItemMenu(QStringLiteral("Niveau"), index); }
    QAction* Skin(int index) const { return ItemMenu(QStringLiteral("Skin"), index); }
    QAction* Pawn(int index) const { return ItemMenu(QStringLiteral("Pawn"), index); }
    // Builds the menu bar once and binds every item to its handler.
    void AddMenuHandlers();
    // Applies the menu enabling rule to every menu item now.
    void EnableMenuBoutons() override;
    // Brings the options in line with their check marks and the board's skin.
    void MajMenuOptions();
    bool _OptionsSfx_Action();
    bool _Skin_Action(int index);
    bool _Pawn_Action(int index);

    // --- The board's size: shell/Zoom.cpp ---
    // The steps offered, in percent, smallest first.
    static constexpr std::array<qint16, 5> PasZoom{100, 150, 200, 250, 300};
    // Whether the window at that step fits the available height of its screen; 100 %
    // always does.
    bool ZoomOffert(qint16 pourcent) const;
    // The largest step that is offered and not above pourcent (100 for anything unknown).
    qint16 ZoomPossible(qint16 pourcent) const;
    // Draws the board, its window and the control window at that step (made possible
    // first), and sets the check marks.
    void AppliquerZoom(qint16 pourcent);
    // Shows only the steps that fit and checks the current one.
    void CocherZoom();
    bool _Zoom_Action(int index);
    bool _OptionsZoomPlus_Action();
    bool _OptionsZoomMoins_Action();
    bool _OptionsZoomNormal_Action();
    QAction* ZoomPas(int index) const { return ItemMenu(QStringLiteral("Zoom"), index); }

    // --- Keyboard and quitting: shell/Menus.cpp ---
    // The key-down event: Return validates, Backspace and Delete clear (or copy with a
    // modifier); the arrows, digits and Space play on the current row (shell/ClavierJeu.cpp).
    // codeNatif is the platform's scan code, which tells where a digit key lies.
    bool Event_KeyDown(int touche, Qt::KeyboardModifiers modificateurs, quint32 codeNatif = 0);
    // Keys that compose the row, typed while the board was busy; they play, in order, as
    // soon as it is free again (EnableMenuBoutons sees it free).
    struct ToucheTapee {
        int touche;
        Qt::KeyboardModifiers modificateurs;
        quint32 codeNatif;
    };
    QList<ToucheTapee> touchesEnAvance;
    // The platform's quit: every window is asked to close, the main window last.
    void Quitter();

    // --- Preferences, about and help windows: shell/Dialogues.cpp ---
    bool _FichierPreferences_Action();
    bool _AppleApropos_Action();
    bool _AideAide_Action();
    bool _FichierDon_Action();
    // Shows the about window modally, as it is.
    void MontrerAPropos();
    // Shows the about window as a donation reminder.
    void RappelDon();

    // --- Control window: board/Controle.cpp ---
    bool _OptionsControle_Action();
    // Shows the control window (creating it the first time).
    void MontrerControle();
    // Closes the control window, if open, on the program's behalf.
    void FermerControle();
    // Opens or closes the control window to match App::WinCtrlOpen.
    void MajControle();
    // True while the quit command asks the windows to close (set in shell/Menus.cpp).
    bool EnTrainDeQuitter() const { return fermetureApplication; }

    // --- Update check: update/VerifMaJ.cpp ---
    bool _AppleVMaJ_Action();
    // Starts fetching the version file; the answer arrives later.
    void LancerVerifMaJ();
    // The socket's answer: a page (whatever its HTTP status) or a network error.
    void SocketVerMaJ_Reponse(const ResultatVersion& reponse);
    void SocketVerMaJ_PageReceived(const QUrl& url, int statut, const QByteArray& contenu);
    void SocketVerMaJ_Error(qint32 erreur);
    // Hands the fetched text to Fncts::VrfVerMaJ; tries again every second while busy.
    void TimerVerMaJ_Action();

    // --- Saved games: persistence/Documents.cpp ---
    // Loads a saved game; a document that cannot be read leaves the game as it was.
    void OuvrPartie(const QString& document);
    bool _FichierEnregistrerPartie_Action();
    bool _FichierOuvrirPartie_Action();

    // --- New game, from every command that starts one: game/NouvellePartie.cpp ---
    bool _FichierNouvellePartie_Action();
    // Starts a game whose code is the current row, or the same code once the game is over.
    bool _FichierNouvPartEssai_Action();
    bool _TypePlateau_Action(int index);
    bool _NbC_Action(int index);
    bool _Niveau_Action(int index);
    // How Initialisation sets the board up (its TypeInit).
    enum ModeInit : qint16 {
        InitTirage = 0,        // a new game draws a code; otherwise the board is rebuilt as it stands
        InitEssaiCourant = 1,  // the current row becomes the code of the new game
        InitMemeCode = 2,      // the finished game's code again, the hood still open
        InitPioche = 3,        // the pick area laid out again (another pawn set)
    };
    void Initialisation(bool NouvPartie, qint16 TypeInit);
    void TirageCombinaison();
    // The same draw from the generator given (a seeded one replays it).
    void TirageCombinaison(std::mt19937& generateur);

    // --- Board pictures and layout: board/Layout.cpp ---
    // The pictures of the board's sprites, made from the resources.
    Image ImagePion(qint16 valeur);
    Image ImageFiche(qint16 valeur);
    Image ImageTrouPion();
    Image ImageTrouFiche();
    Image ImageCapot();
    Image ImageTriche();
    // The caption of level n, as the level menu shows it.
    static QString TexteNiveau(qint16 niveau);

    // --- Cheating and revealing the code: game/Triche.cpp ---
    // Records the cheat and puts the cheating picture on the board.
    void JoueurTriche(bool rebuilding) override;
    bool _OptionsVoirComb_Action();

    // --- Skins: shell/Habillage.cpp ---
    // Puts the background of skin NoSkin under the board.
    void ChargerSkin();
    // The picture name of a skin's background; empty for no skin.
    static QString NomFond(qint16 skin);
    // Starts reading the pictures of the board the resume file describes (its skin, pawn
    // set and size, or the first launch's), while the window is being built.
    void PrechargerPlateau() const;

    // --- Scoring: game/Scoring.cpp ---
    // Scores the current row; true when it could win at the level.
    bool AffichageReponse(bool Afficher, bool Controle) override;
    // Decides whether the game is won, lost or goes on, after a validation or giving up.
    void TestFinDePartie(bool Abandon);
    // Waits, handling events, until the sound has finished (or ten seconds at most).
    void AttendreFinSon(Son& son);
    // The row as Regles sees it.
    std::array<qint16, NbColonnes> EssaiCourant() const;

    // --- Editing the current row: game/Edition.cpp ---
    void BtnValider() override;
    void BtnEffacer() override;
    void ValEssEnCours();
    void EffEssEnCours();
    void CopieEssai() override;
    bool _EditCopiEss_Action();
    bool _EditEffEss_Action();

    // --- Codes still possible, the record of games, the end in words: game/Bilan.cpp ---
    // Counts the codes still possible, away from the main thread; made on first use.
    CalculPossibles* CalculCodes = nullptr;
    // The rows whose answer is known: those below the current row, and the current row
    // too once it is being validated or the game is over.
    std::vector<CodesPossibles::Coup> CoupsValides(bool rangeeEnCours) const;
    // Counts again when the rows have changed; the control window shows the result.
    void MajCodesPossibles(bool rangeeEnCours);
    // Whether the row being composed could be the code, after the rows already answered.
    bool EssaiEstPossible() const;
    // Fills the current row with the suggested code, pawn by pawn as the keyboard does.
    void PoserSuggestion();
    // The record of finished games, read from its file the first time it is needed.
    Statistiques::Tableau& Stats();
    QString FichierStats() const;
    // Writes the record beside the resume file; false when it could not be written, or
    // when the file there could not be read (it is then left as it is).
    bool EcrireStats();
    // The record's file is there but could not be read: games are counted for this run only.
    bool StatsIllisibles();
    // Counts the game that has just ended and writes the record.
    void CompterFinDePartie();
    // A game in progress that a new game or a document is about to replace, in the
    // middle (rows played since it began or was last saved): it counts as given up.
    struct PartieLachee {
        Statistiques::Sorte sorte;
        int coups = 0;
        bool triche = false;
    };
    std::optional<PartieLachee> PartieEnSuspens() const;
    void CompterPartieLachee(const std::optional<PartieLachee>& partie);
    // The end of the game in words, on the board; cleared by the next game.
    QLabel* LabelFin = nullptr;
    QString TexteFin() const;
    void MontrerFin();
    void EffacerFin();
    bool _OptionsStats_Action();

protected:
    // game/WinMain.cpp
    void closeEvent(QCloseEvent* event) override;
    // shell/Menus.cpp
    void keyPressEvent(QKeyEvent* event) override;

private:
    // --- game/WinMain.cpp and shell/Menus.cpp ---
    bool fermetureApplication = false;

    // --- shell/Menus.cpp ---
    QHash<QString, QList<QAction*>> itemsMenu;

    // --- game/Bilan.cpp ---
    std::optional<Statistiques::Tableau> stats;
    Statistiques::EtatFichier etatStats = Statistiques::EtatFichier::Absent;
    std::vector<qint16> cleComptee;  // the game and rows of the last count asked
    bool abandonEnCours = false;     // the game being ended is given up

    // --- shell/Menus.cpp ---
    // Puts the check marks of the option lists in line with the options.
    void CocherOptions();
    // Presses a board button visibly, as the keyboard does.
    bool enfoncerBouton(qint32 id);

    bool rejeuPrevu = false;
    void rejouerTouchesEnAvance();

    // --- shell/ClavierJeu.cpp ---
    // The keys that play on the current row; false for any other key.
    bool ToucheDeLaLigne(int touche, Qt::KeyboardModifiers modificateurs, quint32 codeNatif);
    // Drops the pick-area pawn of the colour in play at this rank into column colonne.
    void PoserCouleurParTouche(int rang, int colonne);

    // --- game/NouvellePartie.cpp ---
    // A new game with a new code and the new hood shaken: the new-game command, the
    // board, colour and level options, and the buttons of a finished game.
    // lachee: the game it replaces, when that one counts as given up.
    void SequenceNouvellePartie(const std::optional<PartieLachee>& lachee = std::nullopt);
    bool optionDePartie(int index, qint16& propriete, const QList<qint16>& valeurs);

    // --- board/Layout.cpp ---
    // Puts every sprite of the board on the canvas; false when Initialisation must stop.
    bool ConstruirePlateau(bool NouvPartie, qint16 TypeInit, std::mt19937& generateur);
    void ConstruirePioche(bool NouvPartie, std::mt19937& generateur);

    // --- game/Triche.cpp ---
    // In test mode the hood may lie over the board: keep it on top.
    void CapotDevantEnModeTest();
};
