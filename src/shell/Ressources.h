#pragma once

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
// Uses another folder from now on (the tests use the build tree's); forgets nothing loaded.
void setDossier(const QString& dossier);

// The names of every picture and every sound, without extension.
QStringList NomsImages();
QStringList NomsSons();

// The picture or sound of that name.
const QImage& ImageNommee(const QString& nom);
Son& SonNomme(const QString& nom);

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
