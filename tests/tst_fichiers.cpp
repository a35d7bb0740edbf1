// SPDX-License-Identifier: GPL-3.0-or-later
// File and folder helpers: extensions, colon paths, links, folders, the file choosers and
// the document type.
#include "persistence/CheminColon.h"
#include "persistence/Choisir.h"
#include "persistence/FileTypes.h"
#include "persistence/Fichiers.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/texts/Localisation.h"
#include "support/FakePlatform.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Tests the file and folder helpers. init and cleanup give each test function, and each row of its
// data, a fresh fake platform and an empty temporary folder. Every path a test builds lies under
// that folder.
class TestFichiers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. QVERIFY fails the row at
    // once if the temporary folder could not be created.
    void init();
    // The temporary folder is dropped first, which removes everything the row created on disk. The
    // fake platform is dropped after it.
    void cleanup();

    void lExtensionEstLaDernierePartieApresUnPoint_data();
    void lExtensionEstLaDernierePartieApresUnPoint();
    void leCheminColonDUnElementExistantMeneAuMemeElement_data();
    void leCheminColonDUnElementExistantMeneAuMemeElement();
    void leCheminColonDuVolumeRacineEstSonNomEtDeuxPoints();
    void unCheminColonMalFormeNeMeneARien_data();
    void unCheminColonMalFormeNeMeneARien();
    void unFichierSupprimeDonneLElementInexistantDeSonDossier();
    void entreDeuxVolumesDeMemeNomLePremierOuLElementExisteGagne();
    void unLienEnDernierePartieEstSuiviSaufLitteralement();
    void unLienCompteSelonQuIlMeneEncoreQuelquePart_data();
    void unLienCompteSelonQuIlMeneEncoreQuelquePart();
    void seulUnDossierEstUnDossierPasPaquet_data();
    void seulUnDossierEstUnDossierPasPaquet();
    void leChoixDOuvertureCommenceDansLeDossierDuDocument_data();
    void leChoixDOuvertureCommenceDansLeDossierDuDocument();
    void leChoixDEnregistrementProposeLeDocumentDansSonDossier_data();
    void leChoixDEnregistrementProposeLeDocumentDansSonDossier();
    void unChoixDeFichierRendLesDrapeauxCommeIlLesATrouves();
    void lesChoixCommencentAuDernierDossierSinonDocumentsSinonALaMaison_data();
    void lesChoixCommencentAuDernierDossierSinonDocumentsSinonALaMaison();
    void unArgumentDeLigneDeCommandeDevientLeCheminDUnDocument_data();
    void unArgumentDeLigneDeCommandeDevientLeCheminDUnDocument();
    void leTypeDesDocumentsEstCeluiDuProgramme();

private:
    // Returns the cleaned path even when the file could not be opened. A failed write only shows
    // later, when a check finds the file missing.
    QString creerFichier(const QString& chemin);

    // It is used as (*plateforme)->. The queued chooser answers and the recorded prompts, start
    // folders and names are therefore reached through PlatformeDeTest's own arrow operator.
    std::unique_ptr<PlatformeDeTest> plateforme;
    // Every path in these tests lies under this folder. cleanup deletes it together with its
    // contents.
    std::unique_ptr<QTemporaryDir> dossier;
};

void TestFichiers::init()
{
    plateforme = std::make_unique<PlatformeDeTest>();
    dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier->isValid());
}

void TestFichiers::cleanup()
{
    dossier.reset();
    plateforme.reset();
}

QString TestFichiers::creerFichier(const QString& chemin)
{
    // The parent folders are made first, so nested paths such as "a/b/c/d/e.pioncode" can be
    // written in one call.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write("x");
    // The path is cleaned so it compares equal to the cleaned paths that Fncts returns, for
    // example with a doubled slash removed.
    return QDir::cleanPath(chemin);
}

// The expected extension is the text from the last dot of the last path part, dot included. A name
// that only starts with a dot has none. "Partie." gives "." and the case is kept as written.
void TestFichiers::lExtensionEstLaDernierePartieApresUnPoint_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("extension");

    QTest::newRow("a document") << QStringLiteral("/jeux/Partie.pioncode") << QStringLiteral(".pioncode");
    QTest::newRow("no dot") << QStringLiteral("/jeux/Partie") << QString();
    QTest::newRow("only a leading dot") << QStringLiteral("/jeux/.pioncode") << QString();
    QTest::newRow("several dots") << QStringLiteral("a.b.pioncode") << QStringLiteral(".pioncode");
    QTest::newRow("a trailing dot") << QStringLiteral("Partie.") << QStringLiteral(".");
    QTest::newRow("written as it is") << QStringLiteral("PARTIE.PIONCODE") << QStringLiteral(".PIONCODE");
    QTest::newRow("a dot in the folder only") << QStringLiteral("/jeux.old/Partie") << QString();
    QTest::newRow("a text file") << QStringLiteral("Partie.txt") << QStringLiteral(".txt");
}

void TestFichiers::lExtensionEstLaDernierePartieApresUnPoint()
{
    QFETCH(QString, chemin);
    QFETCH(QString, extension);
    QCOMPARE(Fncts::Extension_f(chemin), extension);
}

// relatif is relative to the temporary folder. estDossier marks a folder, whose colon path must
// end with ':'.
void TestFichiers::leCheminColonDUnElementExistantMeneAuMemeElement_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::addColumn<bool>("estDossier");

    QTest::newRow("a document") << QStringLiteral("Jeux/Partie.pioncode") << false;
    QTest::newRow("a folder ends with a colon") << QStringLiteral("Jeux") << true;
    // A name holding a colon must still survive the round trip through a colon path.
    QTest::newRow("a colon inside a name") << QStringLiteral("Jeux/12:30 partie.pioncode") << false;
    QTest::newRow("a slash-free name with accents") << QStringLiteral("Été à Noël/Partie n°2.pioncode") << false;
    QTest::newRow("a hidden file") << QStringLiteral(".cache/.partie") << false;
    QTest::newRow("deep folders") << QStringLiteral("a/b/c/d/e.pioncode") << false;
}

void TestFichiers::leCheminColonDUnElementExistantMeneAuMemeElement()
{
    QFETCH(QString, relatif);
    QFETCH(bool, estDossier);
    QString item = dossier->filePath(relatif);
    // Folders are made with mkpath. Files go through creerFichier, which also replaces item with
    // its cleaned form so the final comparisons match.
    if (estDossier)
        QVERIFY(QDir().mkpath(item));
    else
        item = creerFichier(item);

    const QString chemin = Fncts::AbsPath_f(item);

    QVERIFY(!chemin.isEmpty());
    // A folder's colon path ends in ':' and a file's does not.
    QCOMPARE(chemin.endsWith(QLatin1Char(':')), estDossier);
    QVERIFY(!chemin.contains(QLatin1Char('/') + relatif));  // a colon path, not a Unix one
    // Nothing here is a link, so both settings of the flag must lead back to the very same item.
    QCOMPARE(Fncts::GetFitemAbsPath(chemin, false), QDir::cleanPath(item));
    QCOMPARE(Fncts::GetFitemAbsPath(chemin, true), QDir::cleanPath(item));
}

// The root "/" acts as a volume whose name is "/". Its colon path is "/:" and that maps back to
// "/".
void TestFichiers::leCheminColonDuVolumeRacineEstSonNomEtDeuxPoints()
{
    QCOMPARE(Fncts::AbsPath_f(QStringLiteral("/")), QStringLiteral("/:"));
    QCOMPARE(Fncts::GetFitemAbsPath(QStringLiteral("/:"), false), QStringLiteral("/"));
}

// Each row must map to an empty string. The cases are: no colon, a leading colon (relative), an
// unknown volume name, an empty folder between two colons, a ".." part and an empty last name.
void TestFichiers::unCheminColonMalFormeNeMeneARien_data()
{
    QTest::addColumn<QString>("chemin");

    QTest::newRow("empty") << QString();
    QTest::newRow("no colon at all") << QStringLiteral("Partie.pioncode");
    QTest::newRow("a relative path") << QStringLiteral(":Jeux:Partie.pioncode");
    QTest::newRow("an unknown volume") << QStringLiteral("Pas un volume:Jeux:Partie.pioncode");
    QTest::newRow("an empty folder name") << QStringLiteral("/:tmp::Partie.pioncode");
    QTest::newRow("climbing out of a folder") << QStringLiteral("/:tmp:..:etc:passwd");
    QTest::newRow("an empty last name") << QStringLiteral("/:tmp::");
}

void TestFichiers::unCheminColonMalFormeNeMeneARien()
{
    QFETCH(QString, chemin);
    QCOMPARE(Fncts::GetFitemAbsPath(chemin, false), QString());
}

// The colon path is taken while the file exists and resolved after it is deleted. Because its
// folder is still there, the missing item's full path comes back.
void TestFichiers::unFichierSupprimeDonneLElementInexistantDeSonDossier()
{
    const QString item = creerFichier(dossier->filePath(QStringLiteral("Jeux/Partie.pioncode")));
    const QString chemin = Fncts::AbsPath_f(item);
    QVERIFY(QFile::remove(item));

    const QString trouve = Fncts::GetFitemAbsPath(chemin, false);

    QCOMPARE(trouve, item);
    QVERIFY(!QFileInfo::exists(trouve));
}

// Two volumes share the name "Disque". The explicit volume list given to CheminColon decides which
// one a colon path resolves to.
void TestFichiers::entreDeuxVolumesDeMemeNomLePremierOuLElementExisteGagne()
{
    const QString a = QDir::cleanPath(dossier->filePath(QStringLiteral("a")));
    const QString b = QDir::cleanPath(dossier->filePath(QStringLiteral("b")));
    QDir().mkpath(a);
    QDir().mkpath(b);
    const QList<CheminColon::Volume> volumes{{QStringLiteral("Disque"), a}, {QStringLiteral("Disque"), b}};
    // "seul" exists only under b. "double" exists under both a and b.
    creerFichier(b + QStringLiteral("/Jeux/seul.pioncode"));
    creerFichier(a + QStringLiteral("/Jeux/double.pioncode"));
    creerFichier(b + QStringLiteral("/Jeux/double.pioncode"));

    // a is listed first, but the item is found only under b, so b wins.
    QCOMPARE(CheminColon::Item(QStringLiteral("Disque:Jeux:seul.pioncode"), false, volumes), b + QStringLiteral("/Jeux/seul.pioncode"));
    // The item exists on both volumes, so the first in the list, a, wins.
    QCOMPARE(CheminColon::Item(QStringLiteral("Disque:Jeux:double.pioncode"), false, volumes), a + QStringLiteral("/Jeux/double.pioncode"));
    // Found nowhere: where it would be on the first volume of that name.
    QCOMPARE(CheminColon::Item(QStringLiteral("Disque:Jeux:aucun.pioncode"), false, volumes), a + QStringLiteral("/Jeux/aucun.pioncode"));
    // The volume itself.
    QCOMPARE(CheminColon::Item(QStringLiteral("Disque:"), false, volumes), a);
    // The reverse direction names the volume that holds the path. A folder's colon path ends with
    // ':'.
    QCOMPARE(CheminColon::Chemin(b + QStringLiteral("/Jeux"), volumes), QStringLiteral("Disque:Jeux:"));
}

void TestFichiers::unLienEnDernierePartieEstSuiviSaufLitteralement()
{
    const QString cible = creerFichier(dossier->filePath(QStringLiteral("vrai/Partie.pioncode")));
    const QString lien = QDir::cleanPath(dossier->filePath(QStringLiteral("Raccourci.pioncode")));
    // On Linux QFile::link makes a symbolic link, so lien is a link to the real document.
    QVERIFY(QFile::link(cible, lien));
    const QString chemin = Fncts::AbsPath_f(lien);

    // With the flag true the link itself is returned, not what it points to.
    QCOMPARE(Fncts::GetFitemAbsPath(chemin, true), lien);
    // With the flag false the link is followed. The result is compared with canonicalFilePath,
    // which resolves every link in the path.
    QCOMPARE(Fncts::GetFitemAbsPath(chemin, false), QFileInfo(cible).canonicalFilePath());
}

// verifLien true asks that a link still lead somewhere. With false, a link that exists counts even
// if its target is gone.
void TestFichiers::unLienCompteSelonQuIlMeneEncoreQuelquePart_data()
{
    QTest::addColumn<QString>("quoi");
    QTest::addColumn<bool>("verifLien");
    QTest::addColumn<bool>("resultat");

    QTest::newRow("none") << QStringLiteral("none") << true << false;
    QTest::newRow("a file") << QStringLiteral("file") << true << true;
    QTest::newRow("a missing file") << QStringLiteral("missing") << false << false;
    QTest::newRow("a link to a file, checked") << QStringLiteral("link") << true << true;
    QTest::newRow("a link to a file, not checked") << QStringLiteral("link") << false << true;
    QTest::newRow("a broken link, checked") << QStringLiteral("broken") << true << false;
    QTest::newRow("a broken link, not checked: the link is there") << QStringLiteral("broken") << false << true;
}

void TestFichiers::unLienCompteSelonQuIlMeneEncoreQuelquePart()
{
    QFETCH(QString, quoi);
    QFETCH(bool, verifLien);
    QFETCH(bool, resultat);

    // The real file is created in every row, so the "link" row always has a target. In the "none"
    // row item stays empty.
    const QString fichier = creerFichier(dossier->filePath(QStringLiteral("f.pioncode")));
    const QString lien = dossier->filePath(QStringLiteral("lien"));
    QString item;
    if (quoi == QLatin1String("file")) {
        item = fichier;
    } else if (quoi == QLatin1String("missing")) {
        item = dossier->filePath(QStringLiteral("absent"));
    } else if (quoi == QLatin1String("link")) {
        QVERIFY(QFile::link(fichier, lien));
        item = lien;
    } else if (quoi == QLatin1String("broken")) {
        // "parti" is never created, so this link points nowhere.
        QVERIFY(QFile::link(dossier->filePath(QStringLiteral("parti")), lien));
        item = lien;
    }
    QCOMPARE(Fncts::PasNil_Existe_Alias(item, verifLien), resultat);
}

// On Linux no folder counts as a package, whatever its name. Only whether the item is a folder
// decides the result.
void TestFichiers::seulUnDossierEstUnDossierPasPaquet_data()
{
    QTest::addColumn<QString>("quoi");
    QTest::addColumn<bool>("resultat");

    QTest::newRow("an ordinary folder") << QStringLiteral("dossier") << true;
    QTest::newRow("a folder named like a bundle: Linux has no packages") << QStringLiteral("Jeu.app") << true;
    QTest::newRow("a file") << QStringLiteral("fichier") << false;
    QTest::newRow("nothing") << QStringLiteral("absent") << false;
}

void TestFichiers::seulUnDossierEstUnDossierPasPaquet()
{
    QFETCH(QString, quoi);
    QFETCH(bool, resultat);
    const QString item = dossier->filePath(quoi);
    if (quoi == QLatin1String("fichier"))
        creerFichier(item);
    else if (quoi != QLatin1String("absent"))
        QDir().mkpath(item);

    // In every row IsPackage_f is false. GetFileValue reports no value and leaves valeur invalid;
    // the starting 42 shows that it was actually reset.
    QCOMPARE(Fncts::DossPasPack_f(item), resultat);
    QCOMPARE(Fncts::IsPackage_f(item), false);
    QVariant valeur(42);
    QCOMPARE(Fncts::GetFileValue(item, QStringLiteral("NSURLIsPackageKey"), valeur), false);
    QVERIFY(!valeur.isValid());
}

// initial "-" stands for no document. depart "documents" means the folder given by
// Fncts::DossierDocuments.
void TestFichiers::leChoixDOuvertureCommenceDansLeDossierDuDocument_data()
{
    QTest::addColumn<QString>("initial");  // relative to the temporary folder; "-" for none
    QTest::addColumn<QString>("depart");   // idem; "documents" for the Documents folder

    QTest::newRow("no document yet: Documents") << QStringLiteral("-") << QStringLiteral("documents");
    QTest::newRow("a document: its folder") << QStringLiteral("Jeux/Partie.pioncode") << QStringLiteral("Jeux");
    QTest::newRow("a folder: the folder itself") << QStringLiteral("Jeux") << QStringLiteral("Jeux");
    // "Parti" is never created, so a document whose folder is gone falls back to Documents.
    QTest::newRow("a document in a vanished folder: Documents") << QStringLiteral("Parti/Partie.pioncode")
                                                               << QStringLiteral("documents");
}

void TestFichiers::leChoixDOuvertureCommenceDansLeDossierDuDocument()
{
    QFETCH(QString, initial);
    QFETCH(QString, depart);
    // Jeux/Partie.pioncode is created in every row, so the "Jeux" rows start in a folder that
    // exists.
    creerFichier(dossier->filePath(QStringLiteral("Jeux/Partie.pioncode")));
    const QString item = initial == QLatin1String("-") ? QString() : dossier->filePath(initial);
    const QString attendu = depart == QLatin1String("documents") ? Fncts::DossierDocuments() : QDir::cleanPath(dossier->filePath(depart));
    (*plateforme)->reponsesFichiers << QStringLiteral("/ailleurs/Choisi.pioncode");

    // The single queued answer is returned unchanged as the chosen path.
    const QString choisi = Fncts::MyDialogLoad(item, Localisation::Txt_SelectFichier(), QStringLiteral("cette_app"));

    QCOMPARE(choisi, QStringLiteral("/ailleurs/Choisi.pioncode"));
    // The fake records one prompt, one start folder and one entry per chooser opened. For the open
    // chooser that entry is the file-type filter.
    QCOMPARE((*plateforme)->invitesFichiers, QStringList{Localisation::Txt_SelectFichier()});
    QCOMPARE((*plateforme)->dossiersFichiers, QStringList{attendu});
    // Only the program's documents are offered.
    QCOMPARE((*plateforme)->nomsFichiers, QStringList{QStringLiteral("Pioncode (*.pioncode)")});
}

// nom is the file name the save chooser proposes. When the item is missing or is a folder, the
// default passed as the last argument is proposed instead.
void TestFichiers::leChoixDEnregistrementProposeLeDocumentDansSonDossier_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QString>("nom");

    QTest::newRow("no document yet: Documents and the usual name")
        << QStringLiteral("-") << QStringLiteral("documents") << QStringLiteral("Pioncode.pioncode");
    QTest::newRow("the current document: its folder and its name")
        << QStringLiteral("Jeux/Partie.pioncode") << QStringLiteral("Jeux") << QStringLiteral("Partie.pioncode");
    // Effacee.pioncode is never created, but its folder exists, so both its folder and its name
    // are kept.
    QTest::newRow("a deleted document: its folder and its name")
        << QStringLiteral("Jeux/Effacee.pioncode") << QStringLiteral("Jeux") << QStringLiteral("Effacee.pioncode");
    QTest::newRow("a folder: the folder and the usual name")
        << QStringLiteral("Jeux") << QStringLiteral("Jeux") << QStringLiteral("Pioncode.pioncode");
    QTest::newRow("a document in a vanished folder: Documents and the usual name")
        << QStringLiteral("Parti/Partie.pioncode") << QStringLiteral("documents") << QStringLiteral("Pioncode.pioncode");
}

void TestFichiers::leChoixDEnregistrementProposeLeDocumentDansSonDossier()
{
    QFETCH(QString, initial);
    QFETCH(QString, depart);
    QFETCH(QString, nom);
    creerFichier(dossier->filePath(QStringLiteral("Jeux/Partie.pioncode")));
    const QString item = initial == QLatin1String("-") ? QString() : dossier->filePath(initial);
    const QString attendu = depart == QLatin1String("documents") ? Fncts::DossierDocuments() : QDir::cleanPath(dossier->filePath(depart));

    const QString choisi = Fncts::MyDialogSave(item, Localisation::Txt_SelectDossier(), QStringLiteral("cette_app"),
                                               QStringLiteral("Pioncode.pioncode"));

    // No answer is queued for this chooser, so it returns an empty string, which stands for a
    // cancel.
    QCOMPARE(choisi, QString());  // cancelled
    QCOMPARE((*plateforme)->invitesFichiers, QStringList{Localisation::Txt_SelectDossier()});
    QCOMPARE((*plateforme)->dossiersFichiers, QStringList{attendu});
    // For the save chooser the recorded entry is the proposed file name, not a filter.
    QCOMPARE((*plateforme)->nomsFichiers, QStringList{nom});
}

// The callback runs while a chooser is up and samples both flags and the override cursor at that
// moment.
void TestFichiers::unChoixDeFichierRendLesDrapeauxCommeIlLesATrouves()
{
    QList<bool> menuPendant;
    QList<bool> dialoguePendant;
    QList<bool> flechePendant;
    (*plateforme)->surChoixFichier = [&]() {
        menuPendant << Fncts::DrapMenu;
        dialoguePendant << Fncts::DrapDiagBox;
        flechePendant << (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::ArrowCursor);
    };

    // Each starting value of DrapMenu is tried with both choosers. The flag must come back
    // unchanged, DrapDiagBox must end false and no override cursor may remain.
    for (bool avant : {true, false}) {
        Fncts::DrapMenu = avant;
        Fncts::MyDialogLoad(QString(), QStringLiteral("t"), QStringLiteral("cette_app"));
        QCOMPARE(Fncts::DrapMenu, avant);
        Fncts::MyDialogSave(QString(), QStringLiteral("t"), QStringLiteral("cette_app"), QStringLiteral("n.pioncode"));
        QCOMPARE(Fncts::DrapMenu, avant);
        QCOMPARE(Fncts::DrapDiagBox, false);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
    // Two starting values times two choosers gives four samples. Each shows DrapMenu lowered,
    // DrapDiagBox raised and an arrow cursor while the chooser is up.
    QCOMPARE(menuPendant, (QList<bool>{false, false, false, false}));
    QCOMPARE(dialoguePendant, (QList<bool>{true, true, true, true}));
    QCOMPARE(flechePendant, (QList<bool>{true, true, true, true}));
}

// An absolute path is kept. A relative one is resolved against the current folder. A file URL is
// decoded, so "%20" becomes a space, and an empty argument gives an empty path.
void TestFichiers::unArgumentDeLigneDeCommandeDevientLeCheminDUnDocument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("chemin");

    QTest::newRow("an absolute path") << QStringLiteral("/jeux/Partie.pioncode") << QStringLiteral("/jeux/Partie.pioncode");
    QTest::newRow("a relative path") << QStringLiteral("Partie.pioncode") << QDir::current().absoluteFilePath(QStringLiteral("Partie.pioncode"));
    QTest::newRow("a file URL") << QStringLiteral("file:///jeux/Ma%20partie.pioncode") << QStringLiteral("/jeux/Ma partie.pioncode");
    QTest::newRow("nothing") << QString() << QString();
}

void TestFichiers::unArgumentDeLigneDeCommandeDevientLeCheminDUnDocument()
{
    QFETCH(QString, argument);
    QFETCH(QString, chemin);
    QCOMPARE(Fncts::DocumentArgument(argument), chemin);
}

void TestFichiers::leTypeDesDocumentsEstCeluiDuProgramme()
{
    // CetteApp must return a reference to pCetteApp itself, so the test compares addresses as well
    // as field values.
    const FileTypes::TypeFichier& t = FileTypes::CetteApp();
    QCOMPARE(&t, &FileTypes::pCetteApp);
    QCOMPARE(t.nom, QStringLiteral("cette_app"));
    QCOMPARE(t.extensions, QStringLiteral(".pioncode"));
    QCOMPARE(t.codeType, QStringLiteral("????"));
    QCOMPARE(t.codeCreateur, QStringLiteral("Gpcd"));
    QCOMPARE(t.typeMime, QStringLiteral("application/x-pioncode"));
    QCOMPARE(FileTypes::Filtre(QStringLiteral("cette_app")), QStringLiteral("Pioncode (*.pioncode)"));
    // A type name that is not known gives an empty filter.
    QCOMPARE(FileTypes::Filtre(QStringLiteral("autre")), QString());
}

// An account as a new player has it, with or without ~/Documents: the choosers start in
// the folder of the last game saved or loaded, else in Documents, else at home; never in
// the program's own folder, which an install makes /usr/bin.
void TestFichiers::lesChoixCommencentAuDernierDossierSinonDocumentsSinonALaMaison_data()
{
    QTest::addColumn<bool>("documents");    // ~/Documents exists
    QTest::addColumn<QString>("dernier");   // the last game, relative to the temporary folder; "-" for none
    QTest::addColumn<bool>("enregistrer");  // the save chooser, else the open one
    QTest::addColumn<QString>("depart");    // relative to the temporary folder

    // Every case is run for both choosers, which makes ten rows.
    for (bool enregistrer : {false, true}) {
        const char* quoi = enregistrer ? "save" : "open";
        QTest::addRow("%s, no Documents, no game yet: home", quoi) << false << QStringLiteral("-") << enregistrer << QStringLiteral("maison");
        QTest::addRow("%s, Documents, no game yet: Documents", quoi) << true << QStringLiteral("-") << enregistrer << QStringLiteral("maison/Documents");
        QTest::addRow("%s, no Documents, a last game: its folder", quoi)
            << false << QStringLiteral("Jeux/Partie.pioncode") << enregistrer << QStringLiteral("Jeux");
        QTest::addRow("%s, Documents, a last game: its folder", quoi)
            << true << QStringLiteral("Jeux/Partie.pioncode") << enregistrer << QStringLiteral("Jeux");
        QTest::addRow("%s, no Documents, the last folder is gone: home", quoi)
            << false << QStringLiteral("Parti/Partie.pioncode") << enregistrer << QStringLiteral("maison");
    }
}

void TestFichiers::lesChoixCommencentAuDernierDossierSinonDocumentsSinonALaMaison()
{
    QFETCH(bool, documents);
    QFETCH(QString, dernier);
    QFETCH(bool, enregistrer);
    QFETCH(QString, depart);
    // HOME and DossierApplication are saved here so they can be put back before any check runs.
    const QByteArray maisonAvant = qgetenv("HOME");
    const QString maison = dossier->filePath(QStringLiteral("maison"));
    QVERIFY(QDir().mkpath(documents ? maison + QStringLiteral("/Documents") : maison));
    qputenv("HOME", QFile::encodeName(maison));
    App* app = App::instance();
    const QString programmeAvant = app->DossierApplication;
    // The program folder is pointed at a temporary "bin" folder, so the checks can tell whether a
    // chooser started there.
    app->DossierApplication = dossier->filePath(QStringLiteral("bin"));
    QDir().mkpath(app->DossierApplication);
    creerFichier(dossier->filePath(QStringLiteral("Jeux/Partie.pioncode")));
    const QString item = dernier == QLatin1String("-") ? QString() : dossier->filePath(dernier);

    if (enregistrer)
        Fncts::MyDialogSave(item, Localisation::Txt_SelectDossier(), QStringLiteral("cette_app"), QStringLiteral("Pioncode.pioncode"));
    else
        Fncts::MyDialogLoad(item, Localisation::Txt_SelectFichier(), QStringLiteral("cette_app"));

    // Both values are restored before the QCOMPAREs. A failing compare returns from the test and
    // would otherwise leave HOME and the program folder changed for later tests.
    qputenv("HOME", maisonAvant);
    app->DossierApplication = programmeAvant;
    QCOMPARE((*plateforme)->dossiersFichiers, QStringList{QDir::cleanPath(dossier->filePath(depart))});
    // Neither the temporary program folder nor the real one may be the start folder.
    QVERIFY((*plateforme)->dossiersFichiers.constFirst() != dossier->filePath(QStringLiteral("bin")));
    QVERIFY((*plateforme)->dossiersFichiers.constFirst() != QCoreApplication::applicationDirPath());
}

PIONCODE_TEST_MAIN(TestFichiers)
#include "tst_fichiers.moc"
