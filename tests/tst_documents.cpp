// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: the save question, the save and load commands, documents handed over by
// the desktop, and a whole game that survives quitting and starting again.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "persistence/FormatPrefs.h"
#include "persistence/Choisir.h"
#include "persistence/Fichiers.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/texts/Localisation.h"
#include "support/FichiersDeTest.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr quint64 DureeDiapo = 45;
// Button numbers queued as dialog answers: the data rows give 1 to the save button, 2 to cancel
// and 3 to don't save, and use 0 for a dialog closed without any button.
constexpr qint16 Enregistrer = 1;
constexpr qint16 Annuler = 2;
constexpr qint16 NePasEnregistrer = 3;

// Everything of the game that a file carries, as the window holds it.
struct Etat {
    qint16 NoCoup, NbTrous, NbCouleurs, NoNiveau, NoSkin, NoPawn;
    bool Gagne, Perdu, JoueurAtriche;
    std::array<qint16, 12> CoulPions;
    std::array<bool, 6> CasesChecked;
    std::array<qint16, 6> Combinaison;
    FormatPrefs::Grille Essai, EssaiReponse;
    QStringList pioche;  // the pick-area pawns: colour, x, y, sorted

    // Takes a snapshot of the window's game. It asks App to build the pick-area coordinates,
    // copies them and sorts them so that their order never matters. It then clears the window's
    // list, so a later check can tell whether the code under test filled it again.
    static Etat de(WinMain& w)
    {
        Etat e{w.NoCoup, w.NbTrous, w.NbCouleurs, w.NoNiveau, w.NoSkin, w.NoPawn, w.Gagne, w.Perdu, w.JoueurAtriche,
               w.CoulPions, w.CasesChecked, w.Combinaison, w.Essai, w.EssaiReponse, {}};
        App::instance()->CreerCoordPionsPioch();
        e.pioche = w.CoordPionsPioch;
        e.pioche.sort();
        w.CoordPionsPioch.clear();
        return e;
    }
};

}

// Each test starts from init with a fresh temporary folder and a fresh PartieDeTest. The App
// singleton outlives every test, so init and cleanup reset the App fields these tests touch.
class TestDocuments : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void laQuestionDeSauvegardeSuitLaReponse_data();
    void laQuestionDeSauvegardeSuitLaReponse();
    void sansPartieEnCoursRienNEstDemande();
    void enregistrerEcritLaPartieEtLaProposeEnsuiteDansSonDossier();
    void unEnregistrementAnnuleOuRateNeChangeRien_data();
    void unEnregistrementAnnuleOuRateNeChangeRien();
    void chargerRestaureLaPartieEnregistreeApresLaQuestion();
    void chargerJusteApresAvoirEnregistreNeDemandeRien();
    void sansEffetsSonoresLeChargementEstMuet();
    void annulerLeChoixDansLaQuestionAnnuleLeChargement();
    void unDocumentIllisibleLaissePartieEtDocumentCourantsEtSecoueLeCapot_data();
    void unDocumentIllisibleLaissePartieEtDocumentCourantsEtSecoueLeCapot();
    void unElementDuBureauEstOuvertRefuseOuIgnore_data();
    void unElementDuBureauEstOuvertRefuseOuIgnore();
    void unEvenementDOuvertureDeFichierOuvreLeDocument();
    void unDocumentArriveAuDemarrageEstOuvertApres_data();
    void unDocumentArriveAuDemarrageEstOuvertApres();
    void unePartieQuitteeReprendALIdentiqueAuLancementSuivant_data();
    void unePartieQuitteeReprendALIdentiqueAuLancementSuivant();
    void leRappelDeDonNeVientQueDansUneConstructionAvecDon_data();
    void leRappelDeDonNeVientQueDansUneConstructionAvecDon();

private:
    // A fresh program: the App as a new process has it, preferences in the temporary folder.
    void nouveauProcessus();
    // A 4-hole game at level Normal with one attempt validated and a second begun.
    void partieEnCours();
    // Paths are cleaned so that they compare equal, as strings, to the paths the game stores in
    // FichPartie and offers to the fake choosers.
    QString chemin(const QString& nom) const { return QDir::cleanPath(dossier->filePath(nom)); }
    // Compares two snapshots field by field. The flag relaxes only the answer row of the row in
    // play, which is compared as a multiset.
    void comparer(const Etat& a, const Etat& b, bool reponseCouranteMelangee);

    // Holds config, bin and Jeux for one test. Nothing creates a Parti folder, so a path into it
    // stands for a folder that cannot be written.
    std::unique_ptr<QTemporaryDir> dossier;
    std::unique_ptr<PartieDeTest> jeu;
    App* app = nullptr;
    // Points into the game owned by jeu, so it must be taken again after every jeu.reset, as
    // nouveauProcessus does.
    WinMain* w = nullptr;
};

// Puts back the App fields a new launch would find, points its preference folders into the
// temporary folder, then builds a new game and window.
void TestDocuments::nouveauProcessus()
{
    app = App::instance();
    app->DossierPrefSysteme = chemin(QStringLiteral("config"));
    // The folder must exist, because closing the window writes "Pioncode Prefs.txt" there and a
    // later test checks for that file.
    QDir().mkpath(app->DossierPrefSysteme);
    app->DossierApplication = chemin(QStringLiteral("bin"));
    app->DossierPref.clear();
    app->FichPartie.clear();
    app->MemCetElt.clear();
    app->initProg = false;
    app->DrapOkQuit = false;
    app->WinCtrlOpen = false;
    app->AutoCheckUpdt = false;
    app->DejaDonne = false;
    app->VolSon = 80;
    app->DateLaunch = QDateTime();
    // Resetting first destroys the old game before the new one is built, so two windows never
    // exist at once; a plain assignment would build the new one first.
    jeu.reset();
    jeu = std::make_unique<PartieDeTest>();
    w = &jeu->fenetre();
    // The fake platform reports this length for the Diapo sound; load tests compare the ticks
    // waited against it to show that loading waited for the sound.
    jeu->f().dureesSons.insert(QStringLiteral("Diapo"), DureeDiapo);
}

void TestDocuments::init()
{
    dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier->isValid());
    nouveauProcessus();
    // nouveauProcessus clears initProg as a new launch would, and each test starts as a program
    // already running.
    app->initProg = true;
    QDir().mkpath(chemin(QStringLiteral("Jeux")));
}

void TestDocuments::cleanup()
{
    // The game goes first, while the temporary folder it may still write into exists.
    jeu.reset();
    app->initProg = false;
    app->MemCetElt.clear();
    dossier.reset();
}

// The fourth argument is the secret combination, as the winning row in the resume test shows. One
// row is validated and a second is begun with two pawns and check mark 2, so NoCoup (1) differs
// from DebCoup (0). The fake's record is then wiped, so each test sees only its own calls.
void TestDocuments::partieEnCours()
{
    jeu->nouvellePartie(4, 8, 1, {0, 1, 2, 3});
    jeu->composer(jeu->rangee({3, 2, 1, 0}));
    jeu->valider();
    jeu->composer(jeu->rangee({0, 0}));
    jeu->toile().DessDrZoneCheck(2);
    QCOMPARE(w->NoCoup, qint16(1));
    QCOMPARE(w->DebCoup, qint16(0));
    jeu->f().effacer();
}

void TestDocuments::comparer(const Etat& a, const Etat& b, bool reponseCouranteMelangee)
{
    QCOMPARE(a.NoCoup, b.NoCoup);
    QCOMPARE(a.NbTrous, b.NbTrous);
    QCOMPARE(a.NbCouleurs, b.NbCouleurs);
    QCOMPARE(a.NoNiveau, b.NoNiveau);
    QCOMPARE(a.NoSkin, b.NoSkin);
    QCOMPARE(a.NoPawn, b.NoPawn);
    QCOMPARE(a.Gagne, b.Gagne);
    QCOMPARE(a.Perdu, b.Perdu);
    QCOMPARE(a.JoueurAtriche, b.JoueurAtriche);
    QCOMPARE(a.CoulPions, b.CoulPions);
    QCOMPARE(a.CasesChecked, b.CasesChecked);
    QCOMPARE(a.Combinaison, b.Combinaison);
    QCOMPARE(a.Essai, b.Essai);
    QCOMPARE(a.pioche, b.pioche);
    // EssaiReponse is indexed slot first and row second, so each of the 16 rows is gathered into
    // six values before comparing.
    for (int k = 0; k < 16; ++k) {
        std::array<qint16, 6> ra{}, rb{};
        for (int s = 0; s < 6; ++s) {
            ra[s] = a.EssaiReponse[s][k];
            rb[s] = b.EssaiReponse[s][k];
        }
        // The live answer of a row in play is shuffled again when the board is rebuilt.
        if (reponseCouranteMelangee && k == a.NoCoup) {
            std::sort(ra.begin(), ra.end());
            std::sort(rb.begin(), rb.end());
        }
        QCOMPARE(ra, rb);
    }
}

void TestDocuments::laQuestionDeSauvegardeSuitLaReponse_data()
{
    // The answer queued for the save question.
    QTest::addColumn<qint16>("reponse");
    QTest::addColumn<QString>("cible");  // the save chooser's answer
    // The expected result of DiagSiPartEnCours: true means the caller must stop what it was doing.
    QTest::addColumn<bool>("arret");
    QTest::addColumn<bool>("enregistre");

    QTest::newRow("Enregistrer, a file chosen: saved, go on") << Enregistrer << QStringLiteral("Jeux/Sauvee.pioncode") << false << true;
    QTest::newRow("Enregistrer, the chooser cancelled: stop") << Enregistrer << QString() << true << false;
    // Parti is never created, so this write fails and shows the write error.
    QTest::newRow("Enregistrer, the file cannot be written: stop") << Enregistrer << QStringLiteral("Parti/Sauvee.pioncode") << true << false;
    QTest::newRow("Annuler: stop") << Annuler << QString() << true << false;
    QTest::newRow("Ne pas enregistrer: go on") << NePasEnregistrer << QString() << false << false;
    QTest::newRow("closed without a button: go on") << qint16(0) << QString() << false << false;
}

void TestDocuments::laQuestionDeSauvegardeSuitLaReponse()
{
    QFETCH(qint16, reponse);
    QFETCH(QString, cible);
    QFETCH(bool, arret);
    QFETCH(bool, enregistre);
    partieEnCours();
    jeu->f().reponsesDialogue << reponse;
    // With no file answer queued, the fake save chooser is cancelled, as in the row that cancels
    // the chooser.
    if (!cible.isEmpty())
        jeu->f().reponsesFichiers << chemin(cible);

    // NoCoup is 1 and DebCoup is 0 here, so the question is asked as for a game in progress.
    QCOMPARE(app->DiagSiPartEnCours(w->NoCoup != w->DebCoup), arret);

    // Only the first two entries are fixed: a beep, then the question. A save chooser or an error
    // may follow.
    QCOMPARE(jeu->f().journal.mid(0, 2), (QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_EnrPartieEnCours()}));
    const DialogueMessage& d = jeu->f().dialogues.constFirst();
    QCOMPARE(d.btnAction, Localisation::Btn_Enreg());
    QCOMPARE(d.btnAnnuler, Localisation::Btn_Annuler());
    QCOMPARE(d.btnAlternatif, Localisation::Btn_NePasEnreg());
    QCOMPARE(d.icone, qint16(0));
    // Only the save button leads to the save chooser.
    QCOMPARE(jeu->f().invitesFichiers.size(), reponse == Enregistrer ? 1 : 0);
    // chemin("") is the temporary folder itself, which exists, so the empty target must be ruled
    // out explicitly.
    QCOMPARE(QFileInfo::exists(chemin(cible)) && !cible.isEmpty(), enregistre);
    QCOMPARE(app->FichPartie, enregistre ? chemin(cible) : QString());
    // A successful save sets DebCoup to NoCoup, which marks the game as saved. Otherwise DebCoup
    // stays at 0.
    QCOMPARE(w->DebCoup, enregistre ? w->NoCoup : qint16(0));
    if (cible.startsWith(QLatin1String("Parti")))
        QCOMPARE(jeu->f().dialogues.constLast().message, Localisation::Txt_ErreurEcritFich());
}

void TestDocuments::sansPartieEnCoursRienNEstDemande()
{
    // False means the game is not in progress: there is no beep and no dialog, and the caller may
    // go on.
    QCOMPARE(app->DiagSiPartEnCours(false), false);
    QCOMPARE(jeu->f().journal, QStringList());
}

void TestDocuments::enregistrerEcritLaPartieEtLaProposeEnsuiteDansSonDossier()
{
    partieEnCours();
    const Etat avant = Etat::de(*w);
    const QString cible = chemin(QStringLiteral("Jeux/Ma partie.pioncode"));
    // The second, empty answer cancels the second save further down.
    jeu->f().reponsesFichiers << cible << QString();

    QCOMPARE(w->_FichierEnregistrerPartie_Action(), true);

    QCOMPARE(jeu->f().invitesFichiers, QStringList{Localisation::Txt_SelectDossier()});
    // A first save, with no current document, is offered in the documents folder under the default
    // name.
    QCOMPARE(jeu->f().dossiersFichiers, QStringList{Fncts::DossierDocuments()});
    QCOMPARE(jeu->f().nomsFichiers, QStringList{QStringLiteral("Pioncode.pioncode")});
    QCOMPARE(app->FichPartie, cible);
    QCOMPARE(w->DebCoup, w->NoCoup);
    QCOMPARE(jeu->f().dialogues.size(), 0);
    QCOMPARE(jeu->f().beeps, 0);
    // The file is read back with the same format reader, and its rows and check marks must match
    // the snapshot taken before saving.
    const FormatPrefs::Lecture l = FormatPrefs::Lire(lire(cible));
    QVERIFY(l.partie.has_value());
    QCOMPARE(l.partie->Essai, avant.Essai);
    QCOMPARE(l.partie->CasesChecked, avant.CasesChecked);
    // The snapshot cleared this list, so it is empty again after saving.
    QCOMPARE(w->CoordPionsPioch, QStringList());

    // Saving again proposes that document in its folder.
    jeu->f().effacer();
    w->_FichierEnregistrerPartie_Action();
    QCOMPARE(jeu->f().dossiersFichiers, QStringList{chemin(QStringLiteral("Jeux"))});
    QCOMPARE(jeu->f().nomsFichiers, QStringList{QStringLiteral("Ma partie.pioncode")});
    QCOMPARE(app->FichPartie, cible);
}

void TestDocuments::unEnregistrementAnnuleOuRateNeChangeRien_data()
{
    // The expected record of the fake platform, complete for the row.
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QStringList>("journal");

    QTest::newRow("cancelled") << QString() << QStringList{QStringLiteral("save-chooser:") + Localisation::Txt_SelectDossier()};
    QTest::newRow("into a vanished folder")
        << QStringLiteral("Parti/Partie.pioncode")
        << QStringList{QStringLiteral("save-chooser:") + Localisation::Txt_SelectDossier(), QStringLiteral("beep"),
                       QStringLiteral("dialog:") + Localisation::Txt_ErreurEcritFich()};
}

void TestDocuments::unEnregistrementAnnuleOuRateNeChangeRien()
{
    QFETCH(QString, cible);
    QFETCH(QStringList, journal);
    partieEnCours();
    // A current document set beforehand must survive both a cancelled save and a failed one.
    app->FichPartie = chemin(QStringLiteral("Jeux/Ancienne.pioncode"));
    if (!cible.isEmpty())
        jeu->f().reponsesFichiers << chemin(cible);

    // The command returns true even when the save is cancelled or fails.
    QCOMPARE(w->_FichierEnregistrerPartie_Action(), true);

    QCOMPARE(jeu->f().journal, journal);
    QCOMPARE(app->FichPartie, chemin(QStringLiteral("Jeux/Ancienne.pioncode")));
    // DebCoup was 0 after partieEnCours, and only a successful save changes it.
    QCOMPARE(w->DebCoup, qint16(0));  // still in progress
}

void TestDocuments::chargerRestaureLaPartieEnregistreeApresLaQuestion()
{
    partieEnCours();
    const QString document = chemin(QStringLiteral("Jeux/Partie.pioncode"));
    jeu->f().reponsesFichiers << document;
    w->_FichierEnregistrerPartie_Action();
    // The snapshot taken just after saving is what loading must bring back.
    const Etat enregistre = Etat::de(*w);
    // One more attempt: the game is in progress again.
    jeu->composer(jeu->rangee({-1, -1, 1, 2}));
    jeu->valider();
    // After a third attempt NoCoup (2) differs from DebCoup, so opening asks the save question
    // again.
    QCOMPARE(w->NoCoup, qint16(2));
    jeu->f().effacer();
    // Don't save answers the question, and the file answer then feeds the open chooser.
    jeu->f().reponsesDialogue << NePasEnregistrer;
    jeu->f().reponsesFichiers << document;

    QCOMPARE(w->_FichierOuvrirPartie_Action(), true);

    QCOMPARE(jeu->f().journal.mid(0, 3), (QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_EnrPartieEnCours(),
                                                      QStringLiteral("open-chooser:") + Localisation::Txt_SelectFichier()}));
    // The open chooser starts in the current document's folder, with the game filter.
    QCOMPARE(jeu->f().dossiersFichiers, QStringList{chemin(QStringLiteral("Jeux"))});
    QCOMPARE(jeu->f().nomsFichiers, QStringList{QStringLiteral("Pioncode (*.pioncode)")});
    // The row in play has its answer shuffled again when the board is rebuilt, so that row is
    // compared as a multiset.
    comparer(Etat::de(*w), enregistre, true);
    // A freshly loaded game counts as saved.
    QCOMPARE(w->DebCoup, w->NoCoup);
    QCOMPARE(app->FichPartie, document);
    // DrapMenu is true again once loading is over; in these tests false marks an operation that is
    // running.
    QCOMPARE(Fncts::DrapMenu, true);
    // The board shows the saved rows, not the third attempt made after saving.
    QCOMPARE(jeu->pionsAffiches(0), jeu->rangee({3, 2, 1, 0}));
    QCOMPARE(jeu->pionsAffiches(1), (PartieDeTest::Rangee{-2, jeu->couleur(0), jeu->couleur(0), -1, -1, -2}));
    // With sound effects on, loading plays Diapo and waits at least its length.
    QCOMPARE(jeu->f().sons, QStringList{QStringLiteral("Diapo")});
    QVERIFY(jeu->f().ticksAttendus >= DureeDiapo);
    QCOMPARE(jeu->f().boites, QStringList());
}

void TestDocuments::chargerJusteApresAvoirEnregistreNeDemandeRien()
{
    partieEnCours();
    const QString document = chemin(QStringLiteral("Jeux/Partie.pioncode"));
    // The first answer is the save target and the second is the file to open.
    jeu->f().reponsesFichiers << document << document;
    w->_FichierEnregistrerPartie_Action();

    w->_FichierOuvrirPartie_Action();

    // The game was saved just before, so DebCoup equals NoCoup and opening asks nothing.
    QCOMPARE(jeu->f().dialogues.size(), 0);
    QCOMPARE(jeu->f().invitesFichiers, (QStringList{Localisation::Txt_SelectDossier(), Localisation::Txt_SelectFichier()}));
    // NoCoup is still 1: the same game was loaded again.
    QCOMPARE(w->NoCoup, qint16(1));
}

void TestDocuments::sansEffetsSonoresLeChargementEstMuet()
{
    partieEnCours();
    const QString document = chemin(QStringLiteral("Jeux/Partie.pioncode"));
    // Writes the game straight to the path, with no chooser, so it can be opened directly.
    QVERIFY(app->PrefsEcrire(document, false));
    w->Sfx = false;
    jeu->f().effacer();

    w->OuvrPartie(document);

    QCOMPARE(jeu->f().sons, QStringList());
    // With Sfx off, no sound plays and loading does not wait the Diapo length.
    QVERIFY(jeu->f().ticksAttendus < DureeDiapo);
}

void TestDocuments::annulerLeChoixDansLaQuestionAnnuleLeChargement()
{
    partieEnCours();
    const Etat avant = Etat::de(*w);
    // No file answer is queued, so the save chooser that follows the save button is cancelled.
    jeu->f().reponsesDialogue << Enregistrer;  // then the save chooser is cancelled

    w->_FichierOuvrirPartie_Action();

    // Only the save chooser was shown: opening stopped before the open chooser.
    QCOMPARE(jeu->f().invitesFichiers, QStringList{Localisation::Txt_SelectDossier()});
    comparer(Etat::de(*w), avant, false);
    QCOMPARE(w->DebCoup, qint16(0));
}

void TestDocuments::unDocumentIllisibleLaissePartieEtDocumentCourantsEtSecoueLeCapot_data()
{
    QTest::addColumn<QString>("defaut");

    QTest::newRow("a damaged code line") << QStringLiteral("code");
    QTest::newRow("deleted after it was chosen") << QStringLiteral("deleted");
    QTest::newRow("not a game at all") << QStringLiteral("garbage");
}

void TestDocuments::unDocumentIllisibleLaissePartieEtDocumentCourantsEtSecoueLeCapot()
{
    QFETCH(QString, defaut);
    // A good document of another board, then damaged.
    jeu->nouvellePartie(6, 12, 2);
    const QString document = chemin(QStringLiteral("Jeux/Abimee.pioncode"));
    QVERIFY(app->PrefsEcrire(document, false));
    QByteArray octets = lire(document);
    if (defaut == QLatin1String("code"))
        octets.replace("Combinaison :@: ", "Combinaison :@: 1\t");
    else if (defaut == QLatin1String("garbage"))
        octets = QByteArray(5000, '\x01');
    QVERIFY(ecrire(document, octets));
    // The file is removed before the open chooser returns its path.
    if (defaut == QLatin1String("deleted"))
        QVERIFY(QFile::remove(document));

    partieEnCours();
    // A current document is named, so the test can check that the failed load keeps it.
    app->FichPartie = chemin(QStringLiteral("Jeux/Courante.pioncode"));
    const Etat avant = Etat::de(*w);
    jeu->f().reponsesDialogue << NePasEnregistrer;
    jeu->f().reponsesFichiers << document;

    w->_FichierOuvrirPartie_Action();

    // The first three entries are the beep, the save question and the open chooser. The failure
    // then adds a beep, the read error and the Beep3 sound.
    QCOMPARE(jeu->f().journal.mid(3), (QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_ErreurLectFich(),
                                                   QStringLiteral("sound:Beep3")}));
    // The read error uses icon 1, while the save question uses icon 0.
    QCOMPARE(jeu->f().dialogues.constLast().icone, qint16(1));
    QVERIFY(jeu->toile().nbImagesAnimees() > 0);  // the hood shakes
    comparer(Etat::de(*w), avant, false);
    QCOMPARE(w->DebCoup, qint16(0));  // still a game in progress
    QCOMPARE(app->FichPartie, chemin(QStringLiteral("Jeux/Courante.pioncode")));
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(jeu->f().boites, QStringList());
}

void TestDocuments::unElementDuBureauEstOuvertRefuseOuIgnore_data()
{
    QTest::addColumn<QString>("nom");
    // Whether an operation runs when the document arrives; it is set up by clearing DrapMenu.
    QTest::addColumn<bool>("occupe");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<bool>("ouvert");

    const QStringList diapo{QStringLiteral("sound:Diapo")};
    QTest::newRow("a document: opened") << QStringLiteral("Partie.pioncode") << false << diapo << true;
    QTest::newRow("its extension in capitals: opened") << QStringLiteral("PARTIE.PIONCODE") << false << diapo << true;
    // A file without the game extension is opened in no case: there is only a beep and no message.
    QTest::newRow("a text file: a beep, nothing else") << QStringLiteral("Partie.txt") << false << QStringList{QStringLiteral("beep")} << false;
    QTest::newRow("while an operation runs: refused with a message")
        << QStringLiteral("Partie.pioncode") << true
        << QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_OpEnCours()} << false;
}

void TestDocuments::unElementDuBureauEstOuvertRefuseOuIgnore()
{
    QFETCH(QString, nom);
    QFETCH(bool, occupe);
    QFETCH(QStringList, journal);
    QFETCH(bool, ouvert);
    jeu->nouvellePartie(6, 10, 2);
    const QString document = chemin(QStringLiteral("Jeux/") + nom);
    // The document is written under the row's name, even with a .txt extension, so that only the
    // name decides the outcome.
    QVERIFY(app->PrefsEcrire(document, false));
    const Etat enregistre = Etat::de(*w);
    jeu->nouvellePartie(4, 6, 0);
    const Etat avant = Etat::de(*w);
    jeu->f().effacer();
    // DrapMenu false marks an operation in progress, during which a document is refused.
    Fncts::DrapMenu = !occupe;

    app->EvOpDoc(document);

    QCOMPARE(jeu->f().journal, journal);
    comparer(Etat::de(*w), ouvert ? enregistre : avant, ouvert);
    // nouveauProcessus left FichPartie empty, so it stays empty unless the document was opened.
    QCOMPARE(app->FichPartie, ouvert ? document : QString());
    if (occupe) {
        QCOMPARE(jeu->f().dialogues.constFirst().btnAction, Localisation::Btn_Ok());
        QCOMPARE(jeu->f().dialogues.constFirst().icone, qint16(0));
        // Refused for good: it is not opened once the operation is over.
        Fncts::DrapMenu = true;
        jeu->f().effacer();
        // An empty path opens nothing remembered, which shows that the refused document was not
        // kept.
        app->EvOpDoc(QString());
        QCOMPARE(jeu->f().journal, QStringList());
        comparer(Etat::de(*w), avant, false);
    }
    // In every row no document is left waiting, unlike a document that arrives during startup.
    QCOMPARE(app->MemCetElt, QString());
}

void TestDocuments::unEvenementDOuvertureDeFichierOuvreLeDocument()
{
    jeu->nouvellePartie(6, 8, 1);
    const QString document = chemin(QStringLiteral("Jeux/Partie.pioncode"));
    QVERIFY(app->PrefsEcrire(document, false));
    const Etat enregistre = Etat::de(*w);
    jeu->nouvellePartie(4, 6, 0);

    QFileOpenEvent evenement(document);
    // sendEvent returns true because App handled the file-open event.
    QVERIFY(QCoreApplication::sendEvent(app, &evenement));

    comparer(Etat::de(*w), enregistre, true);
    QCOMPARE(app->FichPartie, document);
}

void TestDocuments::unDocumentArriveAuDemarrageEstOuvertApres_data()
{
    // When true, the previous run was closed with a game in progress, so the resumed game raises
    // the save question before the document opens.
    QTest::addColumn<bool>("partieReprise");  // the resume file holds a game in progress

    QTest::newRow("first launch: opened at once") << false;
    QTest::newRow("a game in progress resumed: asked first, then opened") << true;
}

void TestDocuments::unDocumentArriveAuDemarrageEstOuvertApres()
{
    QFETCH(bool, partieReprise);
    const QString document = chemin(QStringLiteral("Jeux/Double-clic.pioncode"));
    jeu->nouvellePartie(6, 12, 1);
    QVERIFY(app->PrefsEcrire(document, false));
    const Etat attendu = Etat::de(*w);
    // Opening the window, starting a game and closing it writes the preferences that the next
    // launch resumes from.
    if (partieReprise) {
        w->Event_Open();
        partieEnCours();
        QVERIFY(w->close());
    }
    nouveauProcessus();

    // Launched by a double-click: the document arrives before the window is ready.
    app->EvOpDoc(Fncts::DocumentArgument(QStringLiteral("file://") + document));
    QCOMPARE(jeu->f().journal, QStringList());
    QCOMPARE(app->MemCetElt, document);
    // Used only in the row where a resumed game asks the save question.
    jeu->f().reponsesDialogue << NePasEnregistrer;

    w->Event_Open();

    QCOMPARE(app->initProg, true);
    const QStringList journal = jeu->f().journal;
    QCOMPARE(journal.contains(QStringLiteral("dialog:") + Localisation::Txt_EnrPartieEnCours()), partieReprise);
    // Diapo must come after every window shown at launch. If no modal window was shown,
    // lastIndexOf gives -1 and any index of Diapo passes.
    QVERIFY(journal.indexOf(QStringLiteral("sound:Diapo")) > journal.lastIndexOf(QRegularExpression(QStringLiteral("^modal:"))));
    comparer(Etat::de(*w), attendu, true);
    QCOMPARE(app->FichPartie, document);
    // Once opened, the kept path is cleared so it cannot be opened a second time.
    QCOMPARE(app->MemCetElt, QString());
    QCOMPARE(jeu->f().boites, QStringList());
}

void TestDocuments::unePartieQuitteeReprendALIdentiqueAuLancementSuivant_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("finie");

    QTest::newRow("4 holes in progress, check marks, pawns moved") << 4 << 8 << 1 << false;
    QTest::newRow("6 holes at Expert, holes in the rows") << 6 << 12 << 2 << false;
    // A won game: the second attempt matches the combination.
    QTest::newRow("a won game") << 4 << 6 << 0 << true;
}

void TestDocuments::unePartieQuitteeReprendALIdentiqueAuLancementSuivant()
{
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    QFETCH(bool, finie);
    const QString document = chemin(QStringLiteral("Jeux/Derniere.pioncode"));

    // The window is opened first, so the settings set below change the running program and are
    // saved when it closes.
    w->Event_Open();
    // A document that exists is named as current, and it must still be current after relaunching.
    QVERIFY(app->PrefsEcrire(document, false));
    app->FichPartie = document;
    // Every setting here is off its reset value, so each check after relaunching shows that the
    // setting was kept.
    app->VolSon = 55;
    app->DejaDonne = true;
    app->AutoCheckUpdt = true;
    w->Sfx = false;
    w->NoSkin = 3;
    w->NoPawn = 0;
    jeu->nouvellePartie(trous, couleurs, niveau, {0, 1, 2, 3, 4, 5});
    // For a 4-hole game only the first values of the combination and of the rows matter to the
    // board; -1 leaves a hole empty.
    jeu->composer(jeu->rangee({5, 4, -1, 2, 1, 0}));
    jeu->valider();
    if (finie) {
        jeu->composer(jeu->rangee({0, 1, 2, 3, 4, 5}));
        jeu->valider();
        QVERIFY(w->Gagne);
    } else {
        jeu->composer(jeu->rangee({1, -1, 3}));
        // Check marks 1 and 3 are marked on the row in play and must come back after relaunching.
        jeu->toile().DessDrZoneCheck(1);
        jeu->toile().DessDrZoneCheck(3);
        // A pick-area pawn put somewhere else in the pick area.
        jeu->glisser(jeu->pioche(jeu->couleur(couleurs - 1)), QPoint(Geometrie::XPiocheMin + 4, Geometrie::YPiocheMin + 6));
    }
    w->move(100, 90);
    const Etat avant = Etat::de(*w);
    const QPoint position = w->pos();

    QVERIFY(w->close());
    // Closing writes the preference file that the next launch reads.
    QVERIFY(QFileInfo::exists(chemin(QStringLiteral("config/Pioncode Prefs.txt"))));
    nouveauProcessus();
    w->Event_Open();

    // Only a game still in play has its live answer shuffled again when the board is rebuilt.
    comparer(Etat::de(*w), avant, !finie);
    // A finished game comes back with DebCoup equal to NoCoup. An unfinished one comes back with
    // DebCoup 0, unlike NoCoup, which is the in-progress condition these tests pass to
    // DiagSiPartEnCours.
    QCOMPARE(w->DebCoup, finie ? w->NoCoup : qint16(0));
    QCOMPARE(w->Sfx, false);
    QCOMPARE(app->VolSon, qint16(55));
    QCOMPARE(app->DejaDonne, true);
    QCOMPARE(app->AutoCheckUpdt, true);
    QCOMPARE(app->FichPartie, document);
    QCOMPARE(w->pos(), position);
    // Resuming a game asks nothing and shows no message box.
    QCOMPARE(jeu->f().dialogues.size(), 0);
    QCOMPARE(jeu->f().boites, QStringList());
    // Each row up to the current one must show the pawns of the saved Essai, read column by column
    // for that row.
    for (int k = 0; k <= w->NoCoup; ++k) {
        PartieDeTest::Rangee r{};
        for (int c = 0; c < 6; ++c)
            r[c] = avant.Essai[c][k];
        QCOMPARE(jeu->pionsAffiches(k), r);
    }
}

// A game resumed at launch brings the donation reminder, unless the player gave already
// or the build has no donations at all (PIONCODE_DONATION off).
void TestDocuments::leRappelDeDonNeVientQueDansUneConstructionAvecDon_data()
{
    QTest::addColumn<bool>("avecDon");
    QTest::addColumn<bool>("dejaDonne");
    QTest::addColumn<QStringList>("fenetres");

    QTest::newRow("donations, not given yet: the reminder") << true << false << QStringList{QStringLiteral("WinInfos")};
    QTest::newRow("donations, given: nothing") << true << true << QStringList();
    QTest::newRow("no donations: nothing") << false << false << QStringList();
}

void TestDocuments::leRappelDeDonNeVientQueDansUneConstructionAvecDon()
{
    QFETCH(bool, avecDon);
    QFETCH(bool, dejaDonne);
    QFETCH(QStringList, fenetres);
    // The first launch records DejaDonne and keeps it through close, so the second launch reads it
    // from the preferences.
    w->Event_Open();
    app->DejaDonne = dejaDonne;
    QVERIFY(w->close());
    nouveauProcessus();
    // AvecDon is changed at run time, after nouveauProcessus, which does not reset it.
    app->AvecDon = avecDon;
    // Only the modal windows of the relaunch are counted.
    jeu->f().fenetresModales.clear();

    w->Event_Open();
    // The App singleton outlives this test, so AvecDon is set back before the comparisons can
    // fail.
    app->AvecDon = true;

    QCOMPARE(jeu->f().fenetresModales, fenetres);
    // The reminder leaves DejaDonne as it was.
    QCOMPARE(app->DejaDonne, dejaDonne);
}

PIONCODE_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
