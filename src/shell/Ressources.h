// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

class Son;

// The pictures and sounds of the resources folder, each loaded on first use and kept
// for the whole run. A picture that could not be read comes back empty and is tried
// again at the next call; a sound is looked for once only.
namespace Ressources {

// The resources folder: "resources" beside the program, or share/pioncode/resources
// under the installation prefix. Empty when neither exists.
QString Dossier();
// Where an installed program keeps them: the folder set at build time, from the
// program's own folder.
QString DossierInstalle();
// The folder the program looks in: Dossier(), or the installed one when there is none.
QString DossierCherche();
// The pictures and sounds (file names) that are missing from the folder or do not
// start as a PNG or WAV file does; empty when all are there.
QStringList Manquants();
// At start-up: false, after a line on stderr naming the folder and the files and, with
// boite, a message box, when any picture or sound is missing or unreadable.
bool SignalerManquants(bool boite = true);
// Uses another folder from now on (the tests use the build tree's); forgets nothing loaded.
void setDossier(const QString& dossier);

// The names of every picture and every sound, without extension.
QStringList NomsImages();
QStringList NomsSons();

// The picture or sound of that name.
const QImage& ImageNommee(const QString& nom);

// Pictures to read ahead: these (noms) and the fine versions of those (nomsFins).
struct Demande {
    QStringList noms;
    QStringList nomsFins;
};
// Starts reading the batches, in order, on a thread of their own while start-up goes on;
// the accessors take a picture from there when first asked, waiting for its batch to be
// read if it is not yet. A picture needed first need not wait for a batch needed later.
void Precharger(const QList<Demande>& demandes);
// Pictures read ahead and not yet taken.
bool PrechargementEnCours();
// Waits for every batch still being read and drops what was read.
void AttendrePrechargements();
Son& SonNomme(const QString& nom);

// Every picture is also drawn at twice the resolution, for screens above 100 %: the
// file "name@2x.png" ("name@2x.jpg" for the board backgrounds), twice as wide and high,
// loaded on first use like the others and given a device pixel ratio of 2. Null when
// the file is missing.
const QImage& ImageNommee2x(const QString& nom);
// Whether the fine versions are worth loading for the pictures built now: some
// screen is above 100 %, the board is zoomed (setZoomPlateau), or setFinesToujours. On a plain 100 % desktop they are never
// read, which spares their memory and the start-up time of decoding them.
bool FinesUtiles();
// Loads the fine versions whatever the screens (the tests, which draw at ratio 2 offscreen).
void setFinesToujours(bool toujours);
// The board's zoom (1 for 100 %): above 1 the fine versions are worth loading too.
void setZoomPlateau(qreal zoom);
// The fine version of a picture that an accessor above gave (Fine(Capot())); null
// while FinesUtiles() is false.
const QImage& Fine(const QImage& image);
// The picture to draw with on a device of that pixel ratio: its fine version above 1
// when there is one (read then, on first need), else the picture itself.
const QImage& AuRatio(const QImage& image, qreal ratio);
// The program's icon at 128 pixels, and 256 on screens above 100 %, for the window.
QIcon IconeApp();
// A picture ready to show on a device of that pixel ratio: itself at 1, its fine
// version at 2, the fine version scaled smoothly to any other ratio above 1.
QPixmap PixmapAuRatio(const QImage& image, qreal ratio);

const QImage& IconApp_128();
const QImage& Capot();
const QImage& CapotMasque();
const QImage& BoutonOk();
const QImage& BoutonOkOn();
const QImage& BoutonOkMasque();
const QImage& BoutonEff();
const QImage& BoutonEffOn();
const QImage& BoutonEffMasque();
const QImage& ImgTriche();
const QImage& ImgTricheMasque();
const QImage& DropZone4();
const QImage& DropZoneMasque4();
const QImage& DropZone6();
const QImage& DropZoneMasque6();
const QImage& DropZoneCheck();
const QImage& DropZoneCheckMasque();
const QImage& CheckMark();
const QImage& CheckMarkMasque();
const QImage& Pions1();
const QImage& PionMasque1();
const QImage& Pions2();
const QImage& PionMasque2();
const QImage& Fiches();
const QImage& FicheMasque();
const QImage& TrouPion();
const QImage& TrouPionMasque();
const QImage& TrouFiche();
const QImage& TrouFicheMasque();
const QImage& FondDefaut();
const QImage& FondChene();
const QImage& FondErable();
const QImage& FondTeck();
const QImage& FondRadial();
const QImage& FondRecycle();
const QImage& ToolLogo();

Son& Aaah_decuC();
Son& Beep3();
Son& Bravo();
Son& Buzzer();
Son& Diapo();
Son& Enterprise_3();
Son& Enterprise_4();
Son& Glass();
Son& Good_Bad();
Son& He();
Son& Pong2003();
Son& Pouet();
Son& RadioBeep_t();
Son& Tic();
Son& Toiiing();
Son& Whit();
Son& WindUp();
Son& Zoum();

}
