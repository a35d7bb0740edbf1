// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Ressources.h"

#include "shell/CheminsInstalles.h"
#include "shell/Fncts.h"
#include "shell/Son.h"
#include "shell/texts/Localisation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Ressources {

namespace {
// The folder given by setDossier; while it stays empty, Dossier searches the build tree and then
// the installed folder.
QString& dossierChoisi()
{
    static QString dossier;
    return dossier;
}

// A map, not a hash: the accessors hand out references to its pictures, which must
// stay valid when later pictures are loaded.
std::map<QString, QImage>& images()
{
    // Lookups go through operator[], so asking for any name leaves an entry, null when its file
    // failed to load; a null entry is loaded again on the next request.
    static std::map<QString, QImage> cache;
    return cache;
}

// The name of each loaded 1x picture by its cache key, for Fine.
QHash<qint64, QString>& nomsParCle()
{
    // Keyed by QImage::cacheKey: only the cached picture or an unmodified copy of it is found,
    // since a copy that is changed gets a new key. Only 1x pictures are entered; @2x ones never
    // are.
    static QHash<qint64, QString> noms;
    return noms;
}

// Each sound sits behind a shared_ptr, so the Son that SonNomme hands out by reference keeps its
// address when the hash grows and rehashes.
QHash<QString, std::shared_ptr<Son>>& sons()
{
    static QHash<QString, std::shared_ptr<Son>> cache;
    return cache;
}

// Empty when no resource folder is found; otherwise the folder joined with name and extension,
// e.g. "Tic" and ".wav" give "<folder>/Tic.wav". Whether the file exists is not checked here.
QString cheminDans(const QString& nom, const char* extension)
{
    const QString dossier = Dossier();
    if (dossier.isEmpty())
        return QString();
    return QDir(dossier).filePath(nom + QLatin1String(extension));
}

// A null entry, left by a failed load or by a bare lookup, counts as not read, so the picture is
// tried again.
bool dejaLue(const QString& nom)
{
    const auto trouvee = images().find(nom);
    return trouvee != images().end() && !trouvee->second.isNull();
}

// A picture to read: the name it is kept under, its file and the reader's format.
struct ALire {
    QString nom;
    QString chemin;
    // Always points to a string literal, so it outlives the reading thread that uses it.
    const char* format;
    // True for @2x pictures: after loading they get a device pixel ratio of 2.
    bool fine;
};

using Lues = QList<std::pair<QString, QImage>>;

// Pictures read ahead on another thread (Precharger), not yet taken: the names each batch
// reads, and the pictures once read.
struct Lot {
    // Matched against a requested name to find the batch that holds it.
    QStringList noms;
    // Filled by the reading thread once every picture of this batch is decoded; get may be called
    // only once, so a batch is erased as soon as it is taken.
    std::future<Lues> lues;
};
std::list<Lot>& prechargements()
{
    static std::list<Lot> lots;
    return lots;
}

// The threads that read them, one per call of Precharger.
std::list<std::future<void>>& lecteurs()
{
    // The futures come from std::async, whose destructor waits for its thread; dropping one
    // therefore blocks until that thread is done.
    static std::list<std::future<void>> fils;
    return fils;
}

// The file of a fine picture: PNG, or JPEG for the photographic ones (the board
// backgrounds); empty when there is none.
std::pair<QString, const char*> fichierFin(const QString& nomFin)
{
    for (const auto& [extension, format] : {std::pair{".png", "PNG"}, std::pair{".jpg", "JPEG"}}) {
        const QString chemin = cheminDans(nomFin, extension);
        if (!chemin.isEmpty() && QFileInfo::exists(chemin))
            return {chemin, format};
    }
    // The null format goes with an empty path; every caller checks the path before passing the
    // format on.
    return {QString(), nullptr};
}
}

// The chosen folder wins; otherwise "resources" beside the executable comes before the installed
// folder. The canonical path resolves links and "..". Empty when neither folder exists.
QString Dossier()
{
    if (!dossierChoisi().isEmpty())
        return dossierChoisi();
    const QDir programme(QCoreApplication::applicationDirPath());
    const QStringList candidats{programme.filePath(QStringLiteral("resources")), DossierInstalle()};
    for (const QString& c : candidats) {
        if (QFileInfo(c).isDir())
            return QDir(c).canonicalPath();
    }
    return QString();
}

QString DossierInstalle()
{
    // Relative to the executable's folder, so the installed tree can move as a whole; cleanPath
    // folds the ".." parts.
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(CheminsInstalles::Ressources())));
}

QString DossierCherche()
{
    // Always gives a folder to name in messages, even when none exists.
    const QString dossier = Dossier();
    return dossier.isEmpty() ? DossierInstalle() : dossier;
}

namespace {
// The file starts as its format says: a PNG signature, or a RIFF WAVE header.
bool enTeteLisible(const QString& chemin, const QByteArray& debut, qsizetype position = 0)
{
    // Reads only position plus the length of debut; a shorter file fails. For WAVE, position 8
    // skips the "RIFF" tag and the four-byte size that precede "WAVE".
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray entete = f.read(position + debut.size());
    return entete.size() == position + debut.size() && entete.mid(position) == debut;
}
}

QStringList Manquants()
{
    // Only headers are checked, not a full decode. With no folder at all, every picture and sound
    // is listed.
    QStringList manquants;
    const QString dossier = Dossier();
    const QDir d(dossier);
    for (const QString& nom : NomsImages()) {
        const QString fichier = nom + QLatin1String(".png");
        if (dossier.isEmpty() || !enTeteLisible(d.filePath(fichier), QByteArrayLiteral("\x89PNG\r\n\x1a\n")))
            manquants << fichier;
    }
    for (const QString& nom : NomsSons()) {
        const QString fichier = nom + QLatin1String(".wav");
        if (dossier.isEmpty() || !enTeteLisible(d.filePath(fichier), QByteArrayLiteral("WAVE"), 8))
            manquants << fichier;
    }
    return manquants;
}

bool SignalerManquants(bool boite)
{
    // True when nothing is missing; otherwise always a line on stderr, and the dialog only when
    // boite is set.
    const QStringList manquants = Manquants();
    if (manquants.isEmpty())
        return true;
    const QString dossier = QDir::toNativeSeparators(DossierCherche());
    std::fprintf(stderr, "pioncode: %lld of the game's pictures and sounds are missing or unreadable in %s (%s)\n",
                 static_cast<long long>(manquants.size()), qPrintable(dossier),
                 qPrintable(manquants.join(QLatin1String(", "))));
    if (boite) {
        const QString message = Localisation::Txt_RessourcesManquantes();
        Fncts::MyDialogBox(Fncts::FracTexte(message, 1) + dossier + Fncts::FracTexte(message, 2),
                           manquants.join(QLatin1String(", ")), Localisation::Btn_Ok(), QString(), QString(),
                           Fncts::IconeAttention);
    }
    return false;
}

void setDossier(const QString& dossier)
{
    // Applies to paths built from now on; pictures and sounds already cached are not reloaded.
    dossierChoisi() = dossier;
}

QStringList NomsImages()
{
    // Names without extension: Manquants checks each as a .png file, and the accessors below load
    // each one.
    return {QStringLiteral("IconApp_128"), QStringLiteral("Capot"), QStringLiteral("CapotMasque"), QStringLiteral("BoutonOk"), QStringLiteral("BoutonOkOn"), QStringLiteral("BoutonOkMasque"), QStringLiteral("BoutonEff"), QStringLiteral("BoutonEffOn"), QStringLiteral("BoutonEffMasque"), QStringLiteral("ImgTriche"), QStringLiteral("ImgTricheMasque"), QStringLiteral("DropZone4"), QStringLiteral("DropZoneMasque4"), QStringLiteral("DropZone6"), QStringLiteral("DropZoneMasque6"), QStringLiteral("DropZoneCheck"), QStringLiteral("DropZoneCheckMasque"), QStringLiteral("CheckMark"), QStringLiteral("CheckMarkMasque"), QStringLiteral("Pions1"), QStringLiteral("PionMasque1"), QStringLiteral("Pions2"), QStringLiteral("PionMasque2"), QStringLiteral("Fiches"), QStringLiteral("FicheMasque"), QStringLiteral("TrouPion"), QStringLiteral("TrouPionMasque"), QStringLiteral("TrouFiche"), QStringLiteral("TrouFicheMasque"), QStringLiteral("FondDefaut"), QStringLiteral("FondChene"), QStringLiteral("FondErable"), QStringLiteral("FondTeck"), QStringLiteral("FondRadial"), QStringLiteral("FondRecycle"), QStringLiteral("ToolLogo")};
}

QStringList NomsSons()
{
    return {QStringLiteral("Aaah_decuC"), QStringLiteral("Beep3"), QStringLiteral("Bravo"), QStringLiteral("Buzzer"), QStringLiteral("Diapo"), QStringLiteral("Enterprise_3"), QStringLiteral("Enterprise_4"), QStringLiteral("Glass"), QStringLiteral("Good_Bad"), QStringLiteral("He"), QStringLiteral("Pong2003"), QStringLiteral("Pouet"), QStringLiteral("RadioBeep_t"), QStringLiteral("Tic"), QStringLiteral("Toiiing"), QStringLiteral("Whit"), QStringLiteral("WindUp"), QStringLiteral("Zoum")};
}

namespace {
// Takes the batch that reads a picture, once its reading is over, before the picture is
// looked for; the other batches go on.
void recevoirPrechargement(const QString& nom)
{
    // Only a batch that holds nom and whose picture is not yet in the cache is taken. When the
    // picture is already read, the batch is left pending for its other names.
    auto& lots = prechargements();
    const auto lot = std::find_if(lots.begin(), lots.end(), [&nom](const Lot& l) { return l.noms.contains(nom); });
    if (lot == lots.end() || dejaLue(nom))
        return;
    // Blocks until the reading thread has finished this batch; later batches of the same thread
    // need not be done.
    const Lues recues = lot->lues.get();
    lots.erase(lot);
    for (const auto& [cle, image] : recues) {
        // Only empty slots are filled, so a picture loaded synchronously in the meantime, whose
        // reference may already be held, is kept. A null result leaves the slot null, and
        // ImageNommee then loads it itself.
        QImage& gardee = images()[cle];
        if (gardee.isNull() && !image.isNull()) {
            gardee = image;
            // Only 1x names go into nomsParCle, which maps pictures to their names for
            // FineDemandee.
            if (!cle.endsWith(QLatin1String("@2x")))
                nomsParCle().insert(gardee.cacheKey(), cle);
        }
    }
}
}

// Pictures already read, or with no resource folder, are skipped; a demand with nothing left makes
// no batch, and a call with no batch starts no thread.
void Precharger(const QList<Demande>& demandes)
{
    // The files are found here; the other thread only decodes, batch after batch, and
    // hands each over as soon as it is read.
    std::vector<std::pair<QList<ALire>, std::promise<Lues>>> travail;
    for (const Demande& demande : demandes) {
        QList<ALire> aLire;
        for (const QString& nom : demande.noms) {
            const QString chemin = cheminDans(nom, ".png");
            if (!dejaLue(nom) && !chemin.isEmpty())
                aLire.append(ALire{nom, chemin, "PNG", false});
        }
        for (const QString& nom : demande.nomsFins) {
            const QString nomFin = nom + QLatin1String("@2x");
            const auto [chemin, format] = fichierFin(nomFin);
            if (!dejaLue(nomFin) && !chemin.isEmpty())
                aLire.append(ALire{nomFin, chemin, format, true});
        }
        if (aLire.isEmpty())
            continue;
        Lot lot;
        for (const ALire& a : std::as_const(aLire))
            lot.noms.append(a.nom);
        std::promise<Lues> promesse;
        // The future is taken before the promise is moved to the worker.
        lot.lues = promesse.get_future();
        prechargements().push_back(std::move(lot));
        travail.emplace_back(aLire, std::move(promesse));
    }
    if (travail.empty())
        return;
    // std::launch::async forces a thread of its own; every batch of this call is decoded on it, in
    // order.
    lecteurs().push_back(std::async(std::launch::async, [travail = std::move(travail)]() mutable {
        for (auto& [aLire, promesse] : travail) {
            Lues lues;
            for (const ALire& a : std::as_const(aLire)) {
                QImage image;
                // A failed load still appends its null image, so the batch holds one entry for
                // each name.
                if (image.load(a.chemin, a.format) && a.fine)
                    image.setDevicePixelRatio(2.0);
                lues.append({a.nom, image});
            }
            // Set batch by batch, so a name in the first batch is ready without waiting for the
            // later ones.
            promesse.set_value(lues);
        }
    }));
}

bool PrechargementEnCours()
{
    // True while batches remain untaken, even when their threads have already finished.
    return !prechargements().empty();
}

void AttendrePrechargements()
{
    // Waits for every thread, then drops the batches without taking their pictures: those are read
    // again from their files when asked for.
    for (std::future<void>& fil : lecteurs())
        fil.wait();
    lecteurs().clear();
    prechargements().clear();
}

const QImage& ImageNommee(const QString& nom)
{
    // A pending batch holding nom is taken first; only if the picture is still null is the file
    // read here, on the calling thread. The reference points into the map and stays valid as later
    // pictures load.
    recevoirPrechargement(nom);
    QImage& image = images()[nom];
    if (image.isNull()) {
        const QString chemin = cheminDans(nom, ".png");
        if (!chemin.isEmpty() && image.load(chemin, "PNG"))
            nomsParCle().insert(image.cacheKey(), nom);
    }
    return image;
}

const QImage& ImageNommee2x(const QString& nom)
{
    // Unlike ImageNommee, the key is not entered in nomsParCle, so a fine picture never maps to a
    // finer one.
    const QString nomFin = nom + QLatin1String("@2x");
    recevoirPrechargement(nomFin);
    QImage& image = images()[nomFin];
    if (image.isNull()) {
        const auto [chemin, format] = fichierFin(nomFin);
        if (!chemin.isEmpty() && image.load(chemin, format))
            image.setDevicePixelRatio(2.0);
    }
    return image;
}

namespace {
bool& finesToujours()
{
    // When set, fine pictures are used whatever the screens and zoom.
    static bool toujours = false;
    return toujours;
}

qreal& zoomPlateau()
{
    static qreal zoom = 1.0;
    return zoom;
}
}

bool FinesUtiles()
{
    // The highest ratio of all the screens: a window may go to any of them.
    return finesToujours() || zoomPlateau() > 1.0 || (qGuiApp && qGuiApp->devicePixelRatio() > 1.0);
}

void setFinesToujours(bool toujours)
{
    finesToujours() = toujours;
}

void setZoomPlateau(qreal zoom)
{
    zoomPlateau() = zoom;
}

namespace {
// The fine version whatever the screens, for a caller that draws at a ratio above 1.
const QImage& FineDemandee(const QImage& image)
{
    // Returned by reference when there is no fine version; callers test isNull and fall back.
    static const QImage aucune;
    if (image.isNull())
        return aucune;
    // Works only for a picture from ImageNommee or from a preloaded batch: e.g. BoutonOk() gives
    // its key, then "BoutonOk", then ImageNommee2x reads "BoutonOk@2x".
    const auto nom = nomsParCle().constFind(image.cacheKey());
    if (nom == nomsParCle().constEnd())
        return aucune;
    // The name is copied out first: ImageNommee2x may take a batch whose 1x names get inserted
    // into nomsParCle, which can rehash and invalidate the iterator.
    const QString trouve = *nom;
    return ImageNommee2x(trouve);
}
}

const QImage& Fine(const QImage& image)
{
    static const QImage aucune;
    // Null when no screen or zoom needs fine pictures, so callers draw the 1x picture.
    return FinesUtiles() ? FineDemandee(image) : aucune;
}

const QImage& AuRatio(const QImage& image, qreal ratio)
{
    // Ignores FinesUtiles: the caller's ratio decides. At 1 or below, or without a fine version,
    // the picture itself is returned.
    if (ratio > 1.0) {
        const QImage& fine = FineDemandee(image);
        if (!fine.isNull())
            return fine;
    }
    return image;
}

QIcon IconeApp()
{
    // Read for the icon alone: the pictures are kept once, in the icon, not also among
    // the board's.
    QIcon icone;
    QImage image;
    const QString chemin = cheminDans(QStringLiteral("IconApp_128"), ".png");
    // The image is moved into the pixmap and then reused for the @2x file, which load replaces.
    if (!chemin.isEmpty() && image.load(chemin, "PNG"))
        icone.addPixmap(QPixmap::fromImage(std::move(image)));
    if (FinesUtiles()) {
        const auto [cheminFin, format] = fichierFin(QStringLiteral("IconApp_128@2x"));
        if (!cheminFin.isEmpty() && image.load(cheminFin, format)) {
            image.setDevicePixelRatio(2.0);
            icone.addPixmap(QPixmap::fromImage(std::move(image)));
        }
    }
    return icone;
}

QPixmap PixmapAuRatio(const QImage& image, qreal ratio)
{
    // Example: a 40x30 picture at ratio 1.5 with its 80x60 fine version (ratio 2) is scaled to
    // 60x45 with ratio 1.5, so it keeps a logical size of 40x30; at ratio 2 the fine version is
    // used as it is.
    if (ratio <= 1.0)
        return QPixmap::fromImage(image);
    const QImage& fine = FineDemandee(image);
    if (fine.isNull())
        return QPixmap::fromImage(image);
    if (ratio == fine.devicePixelRatio())
        return QPixmap::fromImage(fine);
    QImage adaptee = fine.scaled(qCeil(image.width() * ratio), qCeil(image.height() * ratio), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    adaptee.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(adaptee);
}

Son& SonNomme(const QString& nom)
{
    // Created once for each name, even when its file is missing: the Son then has an empty path
    // and a duration of 0, and the file is never looked for again.
    std::shared_ptr<Son>& son = sons()[nom];
    if (!son) {
        const QString chemin = cheminDans(nom, ".wav");
        const bool existe = !chemin.isEmpty() && QFileInfo::exists(chemin);
        son = std::make_shared<Son>(nom, existe ? chemin : QString(), existe ? Son::DureeWav(chemin) : 0);
    }
    return *son;
}

const QImage& IconApp_128()
{
    // Each name here is one of NomsImages, so Manquants reports its file when it is missing; the
    // reference stays valid for the whole run.
    return ImageNommee(QStringLiteral("IconApp_128"));
}

const QImage& Capot()
{
    return ImageNommee(QStringLiteral("Capot"));
}

const QImage& CapotMasque()
{
    return ImageNommee(QStringLiteral("CapotMasque"));
}

const QImage& BoutonOk()
{
    return ImageNommee(QStringLiteral("BoutonOk"));
}

const QImage& BoutonOkOn()
{
    return ImageNommee(QStringLiteral("BoutonOkOn"));
}

const QImage& BoutonOkMasque()
{
    return ImageNommee(QStringLiteral("BoutonOkMasque"));
}

const QImage& BoutonEff()
{
    return ImageNommee(QStringLiteral("BoutonEff"));
}

const QImage& BoutonEffOn()
{
    return ImageNommee(QStringLiteral("BoutonEffOn"));
}

const QImage& BoutonEffMasque()
{
    return ImageNommee(QStringLiteral("BoutonEffMasque"));
}

const QImage& ImgTriche()
{
    return ImageNommee(QStringLiteral("ImgTriche"));
}

const QImage& ImgTricheMasque()
{
    return ImageNommee(QStringLiteral("ImgTricheMasque"));
}

const QImage& DropZone4()
{
    return ImageNommee(QStringLiteral("DropZone4"));
}

const QImage& DropZoneMasque4()
{
    return ImageNommee(QStringLiteral("DropZoneMasque4"));
}

const QImage& DropZone6()
{
    return ImageNommee(QStringLiteral("DropZone6"));
}

const QImage& DropZoneMasque6()
{
    return ImageNommee(QStringLiteral("DropZoneMasque6"));
}

const QImage& DropZoneCheck()
{
    return ImageNommee(QStringLiteral("DropZoneCheck"));
}

const QImage& DropZoneCheckMasque()
{
    return ImageNommee(QStringLiteral("DropZoneCheckMasque"));
}

const QImage& CheckMark()
{
    return ImageNommee(QStringLiteral("CheckMark"));
}

const QImage& CheckMarkMasque()
{
    return ImageNommee(QStringLiteral("CheckMarkMasque"));
}

const QImage& Pions1()
{
    return ImageNommee(QStringLiteral("Pions1"));
}

const QImage& PionMasque1()
{
    return ImageNommee(QStringLiteral("PionMasque1"));
}

const QImage& Pions2()
{
    return ImageNommee(QStringLiteral("Pions2"));
}

const QImage& PionMasque2()
{
    return ImageNommee(QStringLiteral("PionMasque2"));
}

const QImage& Fiches()
{
    return ImageNommee(QStringLiteral("Fiches"));
}

const QImage& FicheMasque()
{
    return ImageNommee(QStringLiteral("FicheMasque"));
}

const QImage& TrouPion()
{
    return ImageNommee(QStringLiteral("TrouPion"));
}

const QImage& TrouPionMasque()
{
    return ImageNommee(QStringLiteral("TrouPionMasque"));
}

const QImage& TrouFiche()
{
    return ImageNommee(QStringLiteral("TrouFiche"));
}

const QImage& TrouFicheMasque()
{
    return ImageNommee(QStringLiteral("TrouFicheMasque"));
}

const QImage& FondDefaut()
{
    return ImageNommee(QStringLiteral("FondDefaut"));
}

const QImage& FondChene()
{
    return ImageNommee(QStringLiteral("FondChene"));
}

const QImage& FondErable()
{
    return ImageNommee(QStringLiteral("FondErable"));
}

const QImage& FondTeck()
{
    return ImageNommee(QStringLiteral("FondTeck"));
}

const QImage& FondRadial()
{
    return ImageNommee(QStringLiteral("FondRadial"));
}

const QImage& FondRecycle()
{
    return ImageNommee(QStringLiteral("FondRecycle"));
}

const QImage& ToolLogo()
{
    return ImageNommee(QStringLiteral("ToolLogo"));
}

Son& Aaah_decuC()
{
    // Each name here is one of NomsSons; the same Son is returned on every call.
    return SonNomme(QStringLiteral("Aaah_decuC"));
}

Son& Beep3()
{
    return SonNomme(QStringLiteral("Beep3"));
}

Son& Bravo()
{
    return SonNomme(QStringLiteral("Bravo"));
}

Son& Buzzer()
{
    return SonNomme(QStringLiteral("Buzzer"));
}

Son& Diapo()
{
    return SonNomme(QStringLiteral("Diapo"));
}

Son& Enterprise_3()
{
    return SonNomme(QStringLiteral("Enterprise_3"));
}

Son& Enterprise_4()
{
    return SonNomme(QStringLiteral("Enterprise_4"));
}

Son& Glass()
{
    return SonNomme(QStringLiteral("Glass"));
}

Son& Good_Bad()
{
    return SonNomme(QStringLiteral("Good_Bad"));
}

Son& He()
{
    return SonNomme(QStringLiteral("He"));
}

Son& Pong2003()
{
    return SonNomme(QStringLiteral("Pong2003"));
}

Son& Pouet()
{
    return SonNomme(QStringLiteral("Pouet"));
}

Son& RadioBeep_t()
{
    return SonNomme(QStringLiteral("RadioBeep_t"));
}

Son& Tic()
{
    return SonNomme(QStringLiteral("Tic"));
}

Son& Toiiing()
{
    return SonNomme(QStringLiteral("Toiiing"));
}

Son& Whit()
{
    return SonNomme(QStringLiteral("Whit"));
}

Son& WindUp()
{
    return SonNomme(QStringLiteral("WindUp"));
}

Son& Zoum()
{
    return SonNomme(QStringLiteral("Zoum"));
}

}
