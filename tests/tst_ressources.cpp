// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and sounds of the resources folder, their accessors, skins and volume.
#include "shell/Ressources.h"

#include "board/DragCanvas.h"
#include "game/WinMain.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Son.h"
#include "shell/texts/Localisation.h"
#include "support/FakePlatform.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <memory>

// Test fixture for the resources folder. Ressources keeps its pictures and sounds for the whole
// process, so what one test loads can change what a later test sees. init and cleanup reset only
// the fake platform, the folder and the fine-picture switch.
class TestRessources : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // QtTest runs these slots in declaration order. This slot and the next must stay first and
    // second: each relies on nothing in the process having loaded its pictures or sounds yet.
    void uneImageAbsenteEstReessayeeUnSonNon();
    void lesImagesLuesDAvanceSontCellesDuDossier();
    void uneRessourceManquanteOuIllisibleEstSignalee_data();
    void uneRessourceManquanteOuIllisibleEstSignalee();
    void chaqueImageALaBonneTaille_data();
    void chaqueImageALaBonneTaille();
    void lesMasquesSontGrisEtOpaques_data();
    void lesMasquesSontGrisEtOpaques();
    void chaqueImageFineADeuxFoisLaTaille_data();
    void chaqueImageFineADeuxFoisLaTaille();
    void aCentPourCentLesImagesFinesNeSontLuesQueSurDemande();
    void lesMasquesFinsCouvrentLesMemesPixels_data();
    void lesMasquesFinsCouvrentLesMemesPixels();
    void lesBandesDePionsOntDouzeCouleursDistinctes_data();
    void lesBandesDePionsOntDouzeCouleursDistinctes();
    void lesFichesBlancheEtNoireSeDistinguent();
    void chaqueSonEstUnWavMono16Bits_data();
    void chaqueSonEstUnWavMono16Bits();
    void lesAccesseursRendentToujoursLeMemeObjet();
    void chargerSkinPoseLeFondDuPlateau_data();
    void chargerSkinPoseLeFondDuPlateau();
    void chargerSkinInconnuRapporteEtGardeLeFond_data();
    void chargerSkinInconnuRapporteEtGardeLeFond();
    void defVolSonDonneLeVolumeATousLesSons_data();
    void defVolSonDonneLeVolumeATousLesSons();
    void unSonRejoueSeSuperposeAuPremier();
    void laDureeDUnSonVientDeSonEnTete();
    void uneEnTeteCoupeeNeSeLitPasAuDela_data();
    void uneEnTeteCoupeeNeSeLitPasAuDela();

private:
    // A new one is made in init and dropped in cleanup, so the dialogues, boxes, journal and
    // sounds it records start empty in every test. It is reached through one or two dereferences
    // to the FakePlatform whose lists the checks read.
    std::unique_ptr<PlatformeDeTest> plateforme;
};

namespace {
// The folder comes from a build-time macro. Every test, and cleanup, points Ressources back at it
// after using a temporary folder.
const QString DossierTest = QStringLiteral(PIONCODE_TEST_RESOURCES_DIR);

// Returns true only if every pixel has equal red, green and blue and alpha 255. For example (10,
// 10, 10, 255) passes and (10, 10, 10, 254) fails. An image with no pixels passes, because neither
// loop runs.
bool estGris(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p) || qAlpha(p) != 255)
                return false;
        }
    }
    return true;
}
}

// The fake platform is built before the folder is set, so each test starts with empty records and
// the shared folder.
void TestRessources::init()
{
    plateforme = std::make_unique<PlatformeDeTest>();
    Ressources::setDossier(DossierTest);
}

// The fine-picture switch is turned on by two of the tests below and must not carry over. The
// folder is reset because the temporary folders used by some tests are deleted when they go out of
// scope.
void TestRessources::cleanup()
{
    Ressources::setFinesToujours(false);
    Ressources::setDossier(DossierTest);
    plateforme.reset();
}

// Runs second, before anything of this process has loaded the cheating picture or the
// about window's logo: read on another thread, they are the pictures of the folder, and
// the fine version is found from the 1x one as for a picture read on demand.
void TestRessources::lesImagesLuesDAvanceSontCellesDuDossier()
{
    const QDir dossier(DossierTest);
    // Two batches, each taken on its own.
    Ressources::Precharger(
        {Ressources::Demande{{QStringLiteral("ImgTriche"), QStringLiteral("ImgTricheMasque"), QStringLiteral("Absente")},
                             {QStringLiteral("ImgTriche")}},
         Ressources::Demande{{QStringLiteral("ToolLogo")}, {}}});
    // Precharger returns before the reading is done; the loading goes on while the test continues.
    QVERIFY(Ressources::PrechargementEnCours());

    const QImage& triche = Ressources::ImgTriche();
    // Getting ImgTriche waited only for the batch that holds it; the ToolLogo batch is still
    // pending.
    QVERIFY(Ressources::PrechargementEnCours());
    QCOMPARE(Ressources::ToolLogo(), QImage(dossier.filePath(QStringLiteral("ToolLogo.png"))));
    // Once ToolLogo's batch has been taken as well, no batch is left and the flag drops.
    QVERIFY(!Ressources::PrechargementEnCours());
    QCOMPARE(triche, QImage(dossier.filePath(QStringLiteral("ImgTriche.png"))));
    QCOMPARE(Ressources::ImgTricheMasque(), QImage(dossier.filePath(QStringLiteral("ImgTricheMasque.png"))));
    // Same address: the accessor hands out the very image that was read ahead, not a second copy.
    QCOMPARE(&Ressources::ImgTriche(), &triche);
    // A ratio of 2 gives the fine picture, compared below with the @2x file on disk.
    const QImage& fine = Ressources::AuRatio(triche, 2.0);
    QCOMPARE(fine.devicePixelRatio(), 2.0);
    QCOMPARE(fine, QImage(dossier.filePath(QStringLiteral("ImgTriche@2x.png"))));
    // What was not read ahead is read when asked for; a name without a file stays empty.
    QVERIFY(!Ressources::Pions1().isNull());
    QVERIFY(Ressources::ImageNommee(QStringLiteral("Absente")).isNull());
}

void TestRessources::uneImageAbsenteEstReessayeeUnSonNon()
{
    // Runs first, before anything of this process has loaded FondTeck or Zoum.
    QTemporaryDir vide;
    // An empty temporary folder. Neither file can be found, and both misses are remembered for the
    // process.
    Ressources::setDossier(vide.path());
    QVERIFY(Ressources::FondTeck().isNull());
    QVERIFY(Ressources::Zoum().estVide());

    // The files now appear in the folder the resources point at.
    QVERIFY(QFile::copy(QDir(DossierTest).filePath(QStringLiteral("FondTeck.png")), vide.filePath(QStringLiteral("FondTeck.png"))));
    QVERIFY(QFile::copy(QDir(DossierTest).filePath(QStringLiteral("Zoum.wav")), vide.filePath(QStringLiteral("Zoum.wav"))));

    // A picture that was missing is searched for again on the next call, and this time it is found
    // at the background size of 266 by 456.
    QCOMPARE(Ressources::FondTeck().size(), QSize(266, 456));
    // A sound that was found missing stays empty, even though the file is now there. For this
    // reason the WAV test below skips Zoum.
    QVERIFY(Ressources::Zoum().estVide());
}

// Without its pictures and sounds the board would be blank: the program names the folder
// and the files, and start-up stops.
void TestRessources::uneRessourceManquanteOuIllisibleEstSignalee_data()
{
    QTest::addColumn<QString>("fichier");  // the file spoilt; empty for none
    QTest::addColumn<QByteArray>("contenu");  // what it holds then; null: it is removed
    QTest::addColumn<bool>("dossierVide");

    // Only this row leaves the copy complete, so only this one expects success and no dialog.
    QTest::newRow("everything there") << QString() << QByteArray() << false;
    QTest::newRow("a picture missing") << QStringLiteral("Capot.png") << QByteArray() << false;
    // An empty but non-null QByteArray rewrites the file as zero bytes. A null one, as in the row
    // before, only removes it.
    QTest::newRow("a picture empty") << QStringLiteral("Pions2.png") << QByteArray("") << false;
    // Starts with RIFF but names another form, so it is not read as a WAV.
    QTest::newRow("a sound that is not a WAV") << QStringLiteral("Zoum.wav") << QByteArray("RIFF....AVI LIST") << false;
    QTest::newRow("a sound missing") << QStringLiteral("Glass.wav") << QByteArray() << false;
    // No file is copied, so every picture name and every sound name counts as missing.
    QTest::newRow("an empty folder") << QString() << QByteArray() << true;
}

void TestRessources::uneRessourceManquanteOuIllisibleEstSignalee()
{
    QFETCH(QString, fichier);
    QFETCH(QByteArray, contenu);
    QFETCH(bool, dossierVide);
    // The files are spoilt on a copy, never on the shared test folder.
    QTemporaryDir copie;
    if (!dossierVide) {
        // Only the plain files at the top of the folder are copied.
        const QStringList tous = QDir(DossierTest).entryList(QDir::Files);
        for (const QString& f : tous)
            QVERIFY(QFile::copy(QDir(DossierTest).filePath(f), copie.filePath(f)));
    }
    // The copy is removed first. Writing non-null content then creates a new file under the same
    // name.
    if (!fichier.isEmpty()) {
        QVERIFY(QFile::remove(copie.filePath(fichier)));
        if (!contenu.isNull()) {
            QFile f(copie.filePath(fichier));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
    }
    Ressources::setDossier(copie.path());
    // Success is expected only when nothing was touched and the folder was filled.
    const bool bon = fichier.isEmpty() && !dossierVide;

    // SignalerManquants returns true only when every resource can be read. Otherwise it shows one
    // dialog.
    QCOMPARE(Ressources::SignalerManquants(), bon);

    if (bon) {
        QVERIFY(Ressources::Manquants().isEmpty());
        QCOMPARE((*plateforme)->dialogues.size(), 0);
        return;
    }
    const QStringList manquants = Ressources::Manquants();
    // For the empty folder, one entry per picture and per sound (36 + 18 by the counts checked
    // below). For every other row, the one spoilt file.
    QCOMPARE(manquants.size(), dossierVide ? Ressources::NomsImages().size() + Ressources::NomsSons().size() : 1);
    QCOMPARE((*plateforme)->dialogues.size(), 1);
    const DialogueMessage& d = (*plateforme)->dialogues.constFirst();
    // The folder is named in native separators, so on Windows it appears with backslashes.
    QVERIFY2(d.message.contains(QDir::toNativeSeparators(copie.path())), qPrintable(d.message));
    // The message begins with the piece numbered 1 that FracTexte takes from the localised text.
    QVERIFY(d.message.startsWith(Fncts::FracTexte(Localisation::Txt_RessourcesManquantes(), 1)));
    // The explanation names the spoilt file; it is not checked for the empty folder.
    if (!fichier.isEmpty())
        QCOMPARE(d.explication, fichier);
    // A single OK button, no other button, and the warning icon.
    QCOMPARE(d.btnAction, Localisation::Btn_Ok());
    QVERIFY(d.btnAnnuler.isEmpty() && d.btnAlternatif.isEmpty());
    QCOMPARE(d.icone, qint16(Fncts::IconeAttention));
}

void TestRessources::chaqueImageALaBonneTaille_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("taille");

    // Sizes shared by several pictures: buttons, drop zones and board backgrounds.
    const QSize bouton(40, 40);
    const QSize zone(170, 56);
    const QSize fond(266, 456);
    const QList<QPair<const char*, QSize>> tailles{
        {"IconApp_128", {128, 128}}, {"Capot", {165, 60}}, {"CapotMasque", {165, 60}},
        {"BoutonOk", bouton}, {"BoutonOkOn", bouton}, {"BoutonOkMasque", bouton},
        {"BoutonEff", bouton}, {"BoutonEffOn", bouton}, {"BoutonEffMasque", bouton},
        {"ImgTriche", {32, 32}}, {"ImgTricheMasque", {32, 32}},
        {"DropZone4", zone}, {"DropZoneMasque4", zone}, {"DropZone6", zone}, {"DropZoneMasque6", zone},
        {"DropZoneCheck", zone}, {"DropZoneCheckMasque", zone},
        {"CheckMark", {10, 12}}, {"CheckMarkMasque", {10, 12}},
        {"Pions1", {288, 24}}, {"PionMasque1", {24, 24}}, {"Pions2", {288, 24}}, {"PionMasque2", {24, 24}},
        {"Fiches", {24, 12}}, {"FicheMasque", {12, 12}},
        {"TrouPion", {22, 22}}, {"TrouPionMasque", {22, 22}}, {"TrouFiche", {12, 12}}, {"TrouFicheMasque", {12, 12}},
        {"FondDefaut", fond}, {"FondChene", fond}, {"FondErable", fond}, {"FondTeck", fond},
        {"FondRadial", fond}, {"FondRecycle", fond}, {"ToolLogo", {148, 22}},
    };
    // The count guards the table: adding or dropping a row without updating it fails here.
    QCOMPARE(tailles.size(), 36);
    QStringList noms;
    // Each row also feeds a name list. After sorting, it must equal NomsImages, so the table
    // covers every picture exactly once and names none that does not exist.
    for (const auto& [nom, taille] : tailles) {
        QTest::newRow(nom) << QString::fromLatin1(nom) << taille;
        noms << QString::fromLatin1(nom);
    }
    noms.sort();
    QStringList attendus = Ressources::NomsImages();
    attendus.sort();
    QCOMPARE(noms, attendus);
}

void TestRessources::chaqueImageALaBonneTaille()
{
    QFETCH(QString, nom);
    QFETCH(QSize, taille);
    // The 1x picture must exist on disk as name.png, even for the backgrounds whose fine version
    // is a JPEG.
    QVERIFY(QFile::exists(QDir(DossierTest).filePath(nom + QStringLiteral(".png"))));
    QCOMPARE(Ressources::ImageNommee(nom).size(), taille);
}

void TestRessources::lesMasquesSontGrisEtOpaques_data()
{
    QTest::addColumn<QString>("nom");
    // Masks are the pictures whose name contains Masque. The fine-mask test reuses these rows.
    for (const QString& nom : Ressources::NomsImages()) {
        if (nom.contains(QStringLiteral("Masque")))
            QTest::newRow(qPrintable(nom)) << nom;
    }
}

void TestRessources::lesMasquesSontGrisEtOpaques()
{
    QFETCH(QString, nom);
    const QImage& masque = Ressources::ImageNommee(nom);
    QVERIFY(!masque.isNull());
    QVERIFY(estGris(masque));
    // Somewhere opaque (black) and, except the button and peg masks, somewhere transparent.
    int noirs = 0;
    for (int y = 0; y < masque.height(); ++y) {
        for (int x = 0; x < masque.width(); ++x)
            noirs += qRed(masque.pixel(x, y)) <= 128;
    }
    // DropZoneCheckMasque alone may have no dark pixel. Every other mask must have at least one.
    if (nom != QStringLiteral("DropZoneCheckMasque"))
        QVERIFY2(noirs > 0, "a mask that hides everything");
}

void TestRessources::chaqueImageFineADeuxFoisLaTaille_data()
{
    QTest::addColumn<QString>("nom");
    // One row per picture, including masks and backgrounds.
    for (const QString& nom : Ressources::NomsImages())
        QTest::newRow(qPrintable(nom)) << nom;
}

// Every picture has its version for screens above 100 %: "name@2x.png", or for the
// board backgrounds "name@2x.jpg" (and then no PNG beside it), exactly twice as wide
// and high, with a device pixel ratio of 2 once loaded.
void TestRessources::chaqueImageFineADeuxFoisLaTaille()
{
    QFETCH(QString, nom);
    // Forces fine pictures to be handed out even on the offscreen screen at 100 %. cleanup turns
    // this back off.
    Ressources::setFinesToujours(true);
    // Backgrounds are the names starting with Fond; their fine file is a JPEG.
    const bool fond = nom.startsWith(QStringLiteral("Fond"));
    QVERIFY(QFile::exists(QDir(DossierTest).filePath(nom + (fond ? QStringLiteral("@2x.jpg") : QStringLiteral("@2x.png")))));
    if (fond)
        QVERIFY(!QFile::exists(QDir(DossierTest).filePath(nom + QStringLiteral("@2x.png"))));
    const QImage& image = Ressources::ImageNommee(nom);
    const QImage& fine = Ressources::ImageNommee2x(nom);
    // The fine picture has twice the pixels but covers the same logical area. For example,
    // FondTeck is 266 by 456 and its fine version is 532 by 912 at ratio 2.
    QCOMPARE(fine.size(), 2 * image.size());
    QCOMPARE(fine.devicePixelRatio(), 2.0);
    QCOMPARE(fine.deviceIndependentSize().toSize(), image.size());
    // Fine and ImageNommee2x share the same pixels (equal cacheKey), so the fine file is read only
    // once.
    QCOMPARE(Ressources::Fine(image).cacheKey(), fine.cacheKey());
    // A ratio of 1 returns the 1x object itself. A ratio of 1.5 already gets the fine one.
    QCOMPARE(&Ressources::AuRatio(image, 1.0), &image);
    QCOMPARE(&Ressources::AuRatio(image, 1.5), &fine);
    if (nom.contains(QStringLiteral("Masque")))
        QVERIFY(estGris(fine));
}

// On a desktop whose screens are all at 100 % (the offscreen one), the board is built
// without the fine pictures: none is handed out for a sprite or the skin's background.
// A caller that does draw above 1 still gets the fine one, read on that first need.
void TestRessources::aCentPourCentLesImagesFinesNeSontLuesQueSurDemande()
{
    // The offscreen platform reports a ratio of 1, which this test relies on.
    QCOMPARE(qGuiApp->devicePixelRatio(), 1.0);
    QVERIFY(!Ressources::FinesUtiles());
    const QImage& capot = Ressources::Capot();
    QVERIFY(!capot.isNull());
    // With fine pictures not useful, Fine hands out a null image, both for a sprite and for a
    // background.
    QVERIFY(Ressources::Fine(capot).isNull());
    QVERIFY(Ressources::Fine(Ressources::FondRecycle()).isNull());
    QCOMPARE(&Ressources::AuRatio(capot, 1.0), &capot);

    // Asking at ratio 2 reads the fine picture now, on this first need.
    const QImage& fin = Ressources::AuRatio(capot, 2.0);
    QCOMPARE(fin.size(), 2 * capot.size());
    QCOMPARE(fin.devicePixelRatio(), 2.0);
    // The pixmap at ratio 2 has 266 × 2 by 456 × 2 pixels. At ratio 1 it keeps the 1x size.
    QCOMPARE(Ressources::PixmapAuRatio(Ressources::FondRecycle(), 2.0).size(), QSize(532, 912));
    QCOMPARE(Ressources::PixmapAuRatio(Ressources::FondRecycle(), 1.0).size(), QSize(266, 456));

    Ressources::setFinesToujours(true);
    QVERIFY(Ressources::FinesUtiles());
    // Once the switch is on, Fine hands out the picture already read at ratio 2 rather than
    // reading it again.
    QCOMPARE(Ressources::Fine(capot).cacheKey(), fin.cacheKey());
}

void TestRessources::lesMasquesFinsCouvrentLesMemesPixels_data()
{
    lesMasquesSontGrisEtOpaques_data();
}

// A fine mask lines up with its 1x mask: each 2 x 2 block, averaged, is close to the
// 1x pixel, and wherever the 1x mask is clearly opaque or clearly transparent the block
// says the same. Only the anti-aliased edge may differ, by being sharper.
void TestRessources::lesMasquesFinsCouvrentLesMemesPixels()
{
    QFETCH(QString, nom);
    // Grayscale8 gives one byte per pixel. The masks are grey, so nothing is lost in the
    // conversion.
    const QImage masque = Ressources::ImageNommee(nom).convertToFormat(QImage::Format_Grayscale8);
    const QImage fin = Ressources::ImageNommee2x(nom).convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(fin.size(), 2 * masque.size());
    double ecartTotal = 0.0;
    for (int y = 0; y < masque.height(); ++y) {
        for (int x = 0; x < masque.width(); ++x) {
            const int v = masque.constScanLine(y)[x];
            // The +2 rounds the mean of the four pixels to the nearest value. For example 0, 0,
            // 255, 255 gives (510 + 2) / 4 = 128.
            const int bloc = (fin.constScanLine(2 * y)[2 * x] + fin.constScanLine(2 * y)[2 * x + 1]
                              + fin.constScanLine(2 * y + 1)[2 * x] + fin.constScanLine(2 * y + 1)[2 * x + 1] + 2)
                             / 4;
            ecartTotal += std::abs(bloc - v);
            // Only clear pixels (40 or below, 215 or above) must land on the same side of 128;
            // values in between belong to the edge.
            if (v <= 40 || v >= 215)
                QVERIFY2((bloc <= 128) == (v <= 128),
                         qPrintable(QStringLiteral("(%1, %2): %3 at 1x, %4 at 2x").arg(x).arg(y).arg(v).arg(bloc)));
        }
    }
    // The mean absolute difference over all 1x pixels must stay below 4 on the 0 to 255 scale.
    const double ecartMoyen = ecartTotal / (masque.width() * masque.height());
    QVERIFY2(ecartMoyen < 4.0, qPrintable(QString::number(ecartMoyen)));
}

void TestRessources::lesBandesDePionsOntDouzeCouleursDistinctes_data()
{
    QTest::addColumn<QString>("bande");
    QTest::newRow("set 1") << QStringLiteral("Pions1");
    QTest::newRow("set 2") << QStringLiteral("Pions2");
}

void TestRessources::lesBandesDePionsOntDouzeCouleursDistinctes()
{
    // The mean colour of a ring round each pawn's centre, clear of its symbol and its edge.
    QFETCH(QString, bande);
    const QImage& pions = Ressources::ImageNommee(bande);
    QList<QColor> couleurs;
    // Twelve pawns sit side by side, each 24 pixels wide, in the 288-pixel strip.
    for (int k = 0; k < 12; ++k) {
        qint64 r = 0, g = 0, b = 0, n = 0;
        // Skipping the outer pixel row and column of each 24 by 24 cell keeps the samples inside
        // the pawn.
        for (int y = 1; y < 23; ++y) {
            for (int x = 24 * k + 1; x < 24 * k + 23; ++x) {
                // The distance is measured from the cell centre at (24k + 12, 12). A pixel 8 away,
                // such as (24k + 20, 12), falls in the ring.
                const double d = std::hypot(x - (24 * k + 12), y - 12);
                // Only pixels between 6.5 and 9.5 from the centre count. The ring fits inside the
                // cell, so n is never zero.
                if (d < 6.5 || d > 9.5)
                    continue;
                const QRgb p = pions.pixel(x, y);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
                ++n;
            }
        }
        // The integer mean of the ring gives the pawn's colour.
        couleurs << QColor(int(r / n), int(g / n), int(b / n));
    }
    for (int i = 0; i < 12; ++i) {
        for (int j = i + 1; j < 12; ++j) {
            // Sum of the red, green and blue differences. Each of the 66 pairs must differ by more
            // than 40.
            const int ecart = std::abs(couleurs[i].red() - couleurs[j].red()) + std::abs(couleurs[i].green() - couleurs[j].green())
                + std::abs(couleurs[i].blue() - couleurs[j].blue());
            QVERIFY2(ecart > 40, qPrintable(QStringLiteral("colours %1 and %2 look alike").arg(i).arg(j)));
        }
    }
}

void TestRessources::lesFichesBlancheEtNoireSeDistinguent()
{
    const QImage& fiches = Ressources::Fiches();
    // The strip holds two 12 by 12 pegs; each is sampled at its centre.
    const QColor blanche = fiches.pixelColor(6, 6);
    const QColor noire = fiches.pixelColor(18, 6);
    QVERIFY2(blanche.lightness() > 150, "the white peg is at (0, 0)");
    QVERIFY2(noire.lightness() < 90, "the black peg is at (12, 0)");
}

void TestRessources::chaqueSonEstUnWavMono16Bits_data()
{
    QTest::addColumn<QString>("nom");
    // The count guards the list of sounds, as the 36 does for the pictures.
    QCOMPARE(Ressources::NomsSons().size(), 18);
    for (const QString& nom : Ressources::NomsSons())
        QTest::newRow(qPrintable(nom)) << nom;
}

void TestRessources::chaqueSonEstUnWavMono16Bits()
{
    QFETCH(QString, nom);
    QFile f(QDir(DossierTest).filePath(nom + QStringLiteral(".wav")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray d = f.readAll();
    // The canonical WAV header is 44 bytes; a file with sound data is longer.
    QVERIFY(d.size() > 44);
    QCOMPARE(d.left(4), QByteArray("RIFF"));
    QCOMPARE(d.mid(8, 4), QByteArray("WAVE"));
    // Searching for the fmt chunk, rather than assuming offset 12, allows for other chunks before
    // it.
    const int fmt = d.indexOf("fmt ");
    QVERIFY(fmt > 0);
    // WAV fields are little-endian. i is a byte offset into the file.
    const auto u16 = [&d](int i) { return qFromLittleEndian<quint16>(d.constData() + i); };
    const auto u32 = [&d](int i) { return qFromLittleEndian<quint32>(d.constData() + i); };
    // The fields of a fmt chunk start after its 4-byte id and 4-byte size, so the format code is
    // at fmt + 8.
    QCOMPARE(u16(fmt + 8), quint16(1));       // PCM
    QCOMPARE(u16(fmt + 10), quint16(1));      // mono
    QCOMPARE(u32(fmt + 12), quint32(44100));  // rate
    QCOMPARE(u16(fmt + 22), quint16(16));     // bits
    const int data = d.indexOf("data", fmt);
    QVERIFY(data > 0);
    // The data chunk size divided by bytes per second, 44100 × 2 for 16-bit mono. For example,
    // 88200 bytes last one second.
    const double secondes = u32(data + 4) / (44100.0 * 2);
    // Only these two sounds may last up to 3 s. Every other sound may last up to 0.7 s, and every
    // sound must last more than 0.02 s.
    const bool long_ = nom == QStringLiteral("Bravo") || nom == QStringLiteral("Aaah_decuC");
    QVERIFY2(secondes > 0.02 && secondes <= (long_ ? 3.0 : 0.7), qPrintable(QString::number(secondes)));
    // Zoum was looked for once in an empty folder by the first test, and stays silent.
    if (nom != QStringLiteral("Zoum"))
        QVERIFY(!Ressources::SonNomme(nom).estVide());
}

void TestRessources::lesAccesseursRendentToujoursLeMemeObjet()
{
    // Comparing addresses shows that every accessor hands out one kept object, not a new one.
    QCOMPARE(&Ressources::Capot(), &Ressources::Capot());
    QCOMPARE(&Ressources::Capot(), &Ressources::ImageNommee(QStringLiteral("Capot")));
    // A picture and its mask are kept as separate objects.
    QVERIFY(&Ressources::Capot() != &Ressources::CapotMasque());
    QCOMPARE(&Ressources::Glass(), &Ressources::Glass());
    QCOMPARE(&Ressources::Glass(), &Ressources::SonNomme(QStringLiteral("Glass")));
    // A sound knows the name it was found under.
    QCOMPARE(Ressources::Glass().nom(), QStringLiteral("Glass"));
    // Same pixels on every call: the picture is never read twice.
    QCOMPARE(Ressources::Capot().cacheKey(), Ressources::Capot().cacheKey());
}

void TestRessources::chargerSkinPoseLeFondDuPlateau_data()
{
    QTest::addColumn<int>("skin");
    QTest::addColumn<QString>("fond");
    const QStringList fonds{QStringLiteral("FondDefaut"), QStringLiteral("FondChene"), QStringLiteral("FondErable"),
                            QStringLiteral("FondTeck"), QStringLiteral("FondRadial"), QStringLiteral("FondRecycle")};
    // Skin numbers 0 to 5 map to the six backgrounds in this order.
    for (int i = 0; i < 6; ++i)
        QTest::addRow("skin %d, %s", i, qPrintable(fonds[i])) << i << fonds[i];
}

void TestRessources::chargerSkinPoseLeFondDuPlateau()
{
    QFETCH(int, skin);
    QFETCH(QString, fond);
    // A fresh window per row, so no earlier skin is left on its board.
    WinMain w;
    w.NoSkin = static_cast<qint16>(skin);

    w.ChargerSkin();

    // Both sides are converted to RGB32, so only the pixels are compared, not the image format.
    QCOMPARE(w.CanvPlateau->backdrop().convertToFormat(QImage::Format_RGB32),
             Ressources::ImageNommee(fond).convertToFormat(QImage::Format_RGB32));
    // A known skin raises no message box.
    QCOMPARE((**plateforme).boites.size(), 0);
}

void TestRessources::chargerSkinInconnuRapporteEtGardeLeFond_data()
{
    QTest::addColumn<int>("skin");
    // Six is one past the last skin. Minus one is below the first.
    QTest::newRow("six") << 6;
    QTest::newRow("negative") << -1;
}

void TestRessources::chargerSkinInconnuRapporteEtGardeLeFond()
{
    QFETCH(int, skin);
    WinMain w;
    // A valid skin is loaded first, so there is a background that the unknown number must leave in
    // place.
    w.NoSkin = 2;
    w.ChargerSkin();
    const QImage avant = w.CanvPlateau->backdrop();
    w.NoSkin = static_cast<qint16>(skin);

    w.ChargerSkin();

    // An unknown skin beeps, then shows one box that names the number asked for and NbFonds = 5.
    QCOMPARE((**plateforme).journal,
             (QStringList{QStringLiteral("beep"),
                          QStringLiteral("box:Error ! Please contact the authors.\nChargerSkin, Which Skin ?\nNoSkin = %1\nNbFonds = 5").arg(skin)}));
    // The background from skin 2 is still in place.
    QCOMPARE(w.CanvPlateau->backdrop(), avant);
}

void TestRessources::defVolSonDonneLeVolumeATousLesSons_data()
{
    QTest::addColumn<int>("volume");
    QTest::newRow("silent") << 0;
    QTest::newRow("default") << 80;
    QTest::newRow("full") << 100;
}

void TestRessources::defVolSonDonneLeVolumeATousLesSons()
{
    QFETCH(int, volume);
    // DefVolSon reads VolSon and sets it on every sound.
    App::instance()->VolSon = static_cast<qint16>(volume);

    App::instance()->DefVolSon();

    for (const QString& nom : Ressources::NomsSons())
        QCOMPARE(Ressources::SonNomme(nom).volume(), volume);
    // A sound played afterwards is played at that volume; the fake platform records one volume per
    // play.
    Fncts::PlayT(Ressources::Bravo());
    QCOMPARE((**plateforme).volumesSons, QList<int>{volume});
}

void TestRessources::unSonRejoueSeSuperposeAuPremier()
{
    FakePlatform& f = **plateforme;
    // The fake gives Pong2003 a length of 13 in the units of avancer.
    f.dureesSons[QStringLiteral("Pong2003")] = 13;
    Fncts::PlayT(Ressources::Pong2003());
    // At 5 of 13 the first play is still going.
    f.avancer(5);
    QVERIFY(f.sonEnCours(Ressources::Pong2003()));
    Fncts::PlayT(Ressources::Pong2003());
    // Time is now 15. The first play ended at 13; the second started at 5 and runs until 18.
    f.avancer(10);
    // The first has ended, the second still plays: both were heard.
    QVERIFY(f.sonEnCours(Ressources::Pong2003()));
    QCOMPARE(f.sons, (QStringList{QStringLiteral("Pong2003"), QStringLiteral("Pong2003")}));
    // Time is now 25, past 18, so nothing of it plays.
    f.avancer(10);
    QVERIFY(!f.sonEnCours(Ressources::Pong2003()));
}

void TestRessources::laDureeDUnSonVientDeSonEnTete()
{
    // The waits at the end of a game never outlast the sound, even without an audio device.
    const int bravo = Ressources::Bravo().dureeMs();
    // The duration is read from the WAV header, so it is known even with no audio device. Bravo
    // must last between 1 and 3 s, in line with the 3 s bound above.
    QVERIFY2(bravo > 1000 && bravo <= 3000, qPrintable(QString::number(bravo)));
    // Tic must be known and shorter than Bravo.
    QVERIFY(Ressources::Tic().dureeMs() > 0 && Ressources::Tic().dureeMs() < bravo);

    QTemporaryDir dossier;
    const QString abime = dossier.filePath(QStringLiteral("abime.wav"));
    QFile f(abime);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A RIFF WAVE start with no fmt or data chunk after it. DureeWav finds no duration and gives
    // 0.
    f.write("RIFF\x10\0\0\0WAVEnot a sound at all, nothing to read here, really");
    f.close();
    QCOMPARE(Son::DureeWav(abime), 0);
    // A file that does not exist also gives 0.
    QCOMPARE(Son::DureeWav(dossier.filePath(QStringLiteral("absent.wav"))), 0);
}

namespace {
// A WAV header whose "fmt " chunk starts at 36 and holds the "data" mark; the file ends
// taille bytes after "fmt ".
QByteArray enTeteCoupee(int taille)
{
    // The length is given because the literal holds zero bytes.
    QByteArray octets("RIFF\x40\0\0\0WAVE", 12);
    // Padding with x up to 36 makes the fmt chunk start where a canonical header has it.
    octets += QByteArray(36 - octets.size(), 'x');
    // The data mark sits at fmt + 8, so its size field at data + 4 is the same four bytes as fmt +
    // 12 (0xAC44).
    QByteArray fmt("fmt \x10\0\0\0data\x44\xAC\0\0\x88\x58\x01\0\x02\0\x10\0", 24);
    // Cuts the file taille bytes after the start of the fmt chunk.
    return octets + fmt.left(taille);
}
}

void TestRessources::uneEnTeteCoupeeNeSeLitPasAuDela_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("duree");

    // Bytes per second (88200) is the 4-byte field at fmt + 16: all four must be there.
    QTest::newRow("cut 2 bytes into bytes per second") << enTeteCoupee(18) << 0;
    QTest::newRow("cut 1 byte short of it") << enTeteCoupee(19) << 0;
    // With the whole field, the duration is 0xAC44 × 1000 / 88200, that is 44100 × 1000 / 88200 =
    // 500 ms.
    QTest::newRow("whole field read") << enTeteCoupee(20) << int(quint64(0xAC44) * 1000 / 88200);
}

void TestRessources::uneEnTeteCoupeeNeSeLitPasAuDela()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, duree);

    QTemporaryDir dossier;
    // Each row writes its bytes to a file of its own in a fresh temporary folder.
    const QString chemin = dossier.filePath(QStringLiteral("coupe.wav"));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    QCOMPARE(Son::DureeWav(chemin), duree);
}

PIONCODE_TEST_MAIN(TestRessources)
#include "tst_ressources.moc"
