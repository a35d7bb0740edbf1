// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/QtPlatform.h"

#include "shell/CheminsInstalles.h"
#include "shell/FermetureRefusee.h"
#include "shell/LecteurSons.h"
#include "shell/Son.h"
#include "update/ClientVersion.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {
// Dialogs belong to the main window: Qt centres them on it and keeps them on screen.
// While it is hidden they have no parent and are centred on the screen; never on the
// control window, which is small and may sit at the edge of the screen.
QWidget* parentDialogues()
{
    QWidget* w = platform().fenetrePrincipale();
    return (w != nullptr && w->isVisible()) ? w : nullptr;
}

// Texts keep the carriage returns of their tables; Qt labels break lines on '\n'.
QString lignes(QString texte)
{
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texte;
}

// The entry point symbole of the module nom, from the program's own folder (the build
// tree) or else from dossierInstalle; chemin becomes the file it was loaded from. The
// module stays loaded for the whole run: what it made lives until the end.
QFunctionPointer chargerModule(const char* nom, const char* symbole, const QString& dossierInstalle, QString& chemin)
{
    const QDir programme(QCoreApplication::applicationDirPath());
    const QStringList candidats{programme.filePath(QString::fromLatin1(nom)),
                                QDir(dossierInstalle).filePath(QString::fromLatin1(nom))};
    for (const QString& candidat : candidats) {
        QLibrary module(candidat);
        if (const QFunctionPointer f = module.resolve(symbole)) {
            chemin = module.fileName();
            return f;
        }
    }
    return nullptr;
}
}

QtPlatform::QtPlatform()
{
    horloge.start();
}

// The sound player is left to the end of the process: the platform is a static that
// outlives the application object, which takes the effects with it.
QtPlatform::~QtPlatform() = default;

quint64 QtPlatform::ticks()
{
    return static_cast<quint64>(horloge.elapsed()) * 60 / 1000;
}

void QtPlatform::attendre()
{
    QThread::msleep(1);
}

void QtPlatform::traiterEvenements()
{
    QCoreApplication::processEvents();
}

void QtPlatform::traiterEntreesEnAttente()
{
    // A hand-over or a signal is no input of the busy period: it waits for the board.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::messageBox(const QString& texte)
{
    FermetureRefusee::Installer(fenetrePrincipale());
    QMessageBox box(QMessageBox::NoIcon, QString(), lignes(texte), QMessageBox::Ok, parentDialogues());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

qint16 QtPlatform::dialogue(const DialogueMessage& d)
{
    FermetureRefusee::Installer(fenetrePrincipale());
    QMessageBox box(parentDialogues());
    box.setWindowTitle(QString());
    box.setIcon(d.icone == 1 ? QMessageBox::Warning : QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(lignes(d.message));
    if (!d.explication.isEmpty())
        box.setInformativeText(lignes(d.explication));

    QAbstractButton* action = d.btnAction.isEmpty()
        ? static_cast<QAbstractButton*>(box.addButton(QMessageBox::Ok))
        : static_cast<QAbstractButton*>(box.addButton(d.btnAction, QMessageBox::AcceptRole));
    box.setDefaultButton(qobject_cast<QPushButton*>(action));
    QAbstractButton* annuler = nullptr;
    if (!d.btnAnnuler.isEmpty())
        annuler = box.addButton(d.btnAnnuler, QMessageBox::RejectRole);
    QAbstractButton* alternatif = nullptr;
    if (!d.btnAlternatif.isEmpty())
        alternatif = box.addButton(d.btnAlternatif, QMessageBox::DestructiveRole);
    // Escape always takes the choice that changes nothing, whatever its role.
    const qint16 echap = ReponseEchap(d);
    box.setEscapeButton(echap == 1 ? action : echap == 2 ? annuler : alternatif);

    // The informative label guesses its format: a tag in text from a file or the network
    // would turn it into rich text. Every label of the box shows plain text.
    const auto etiquettes = box.findChildren<QLabel*>();
    for (QLabel* e : etiquettes)
        e->setTextFormat(Qt::PlainText);

    box.exec();
    QAbstractButton* clique = box.clickedButton();
    if (clique == nullptr)
        return 0;
    if (clique == action)
        return 1;
    if (clique == annuler)
        return 2;
    if (clique == alternatif)
        return 3;
    return 0;
}

LecteurSons* QtPlatform::lecteurSons()
{
    if (lecteurCherche)
        return lecteur;
    lecteurCherche = true;
    // The player lives for the whole run: the effects it made live until the application
    // object goes.
    if (auto creer = reinterpret_cast<CreerLecteurSons>(
            chargerModule(NomModuleAudio, SymboleLecteurSons, DossierModuleAudio(), cheminModule)))
        lecteur = creer();
    return lecteur;
}

QString QtPlatform::moduleAudio()
{
    lecteurSons();
    return cheminModule;
}

QString QtPlatform::DossierModuleAudio()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(CheminsInstalles::ModuleAudio())));
}

std::unique_ptr<ClientVersion> QtPlatform::clientVersion()
{
    if (moduleReseau().isEmpty()) {
        std::fprintf(stderr, "pioncode: the network module cannot be loaded from %s; no update check\n",
                     qPrintable(QDir::toNativeSeparators(DossierModuleReseau())));
        return nullptr;
    }
    return std::unique_ptr<ClientVersion>(creerClient());
}

QString QtPlatform::moduleReseau()
{
    if (creerClient == nullptr)
        creerClient = reinterpret_cast<CreerClientVersion>(
            chargerModule(NomModuleReseau, SymboleClientVersion, DossierModuleReseau(), cheminModuleReseau));
    return creerClient != nullptr ? cheminModuleReseau : QString();
}

QString QtPlatform::DossierModuleReseau()
{
    return DossierModuleAudio();
}

void QtPlatform::jouerSon(Son& son)
{
    if (son.estVide())
        return;
    if (LecteurSons* l = lecteurSons())
        l->jouer(son);
}

bool QtPlatform::sonEnCours(const Son& son)
{
    // Nothing plays before the first sound has loaded the player.
    return lecteur != nullptr && lecteur->enCours(son);
}

void QtPlatform::ouvrirUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

QString QtPlatform::choisirFichierAOuvrir(const QString& invite, const QString& dossier, const QString& filtre)
{
    return QFileDialog::getOpenFileName(parentDialogues(), invite, dossier, filtre);
}

QString QtPlatform::choisirFichierAEnregistrer(const QString& invite, const QString& dossier, const QString& nomPropose)
{
    QFileDialog choix(parentDialogues(), invite, dossier);
    choix.setAcceptMode(QFileDialog::AcceptSave);
    choix.setFileMode(QFileDialog::AnyFile);
    // The suggested name's extension is the document type's: a name typed without it
    // gets it, so that the saved file opens again from the desktop and the load chooser.
    const QString suffixe = QFileInfo(nomPropose).suffix();
    if (!suffixe.isEmpty()) {
        choix.setNameFilter(QStringLiteral("*.") + suffixe);
        choix.setDefaultSuffix(suffixe);
    }
    if (!nomPropose.isEmpty())
        choix.selectFile(nomPropose);
    if (choix.exec() != QDialog::Accepted || choix.selectedFiles().isEmpty())
        return QString();
    return choix.selectedFiles().constFirst();
}
