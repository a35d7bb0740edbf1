// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: the save and load commands, documents handed over by the desktop, and
// the offer to save a game in progress before it is replaced.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/IdSprite.h"
#include "persistence/Choisir.h"
#include "persistence/Fichiers.h"
#include "persistence/FileTypes.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/texts/Localisation.h"

#include <QDropEvent>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

constexpr char NomPropose[] = "Pioncode.pioncode";

}

bool App::DiagSiPartEnCours(bool partieEnCours)
{
    if (!partieEnCours)
        return false;
    platform().beep();
    const qint16 reponse = Fncts::MyDialogBox(Localisation::Txt_EnrPartieEnCours(), QString(), Localisation::Btn_Enreg(),
                                              Localisation::Btn_Annuler(), Localisation::Btn_NePasEnreg(), Fncts::IconeNote);
    if (reponse == Fncts::ReponseAction) {
        const QString cible = Fncts::MyDialogSave(FichPartie, Localisation::Txt_SelectDossier(), FileTypes::CetteApp().nom,
                                                  QLatin1String(NomPropose));
        if (cible.isEmpty() || !PrefsEcrire(cible, false))
            return true;
        FichPartie = Fncts::CheminAbsolu(cible);
        winMain->DebCoup = winMain->NoCoup;
        return false;
    }
    return reponse == Fncts::ReponseAnnuler;
}

bool App::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(e)->file());
        return true;
    }
    return QApplication::event(e);
}

bool App::eventFilter(QObject* objet, QEvent* e)
{
    if (objet != winMain || (e->type() != QEvent::DragEnter && e->type() != QEvent::Drop))
        return QApplication::eventFilter(objet, e);
    auto* depot = static_cast<QDropEvent*>(e);
    // The first saved game among the dropped files; otherwise the first file, which the
    // open-document path refuses with its beep.
    QStringList chemins;
    if (depot->mimeData() != nullptr) {
        const QList<QUrl> urls = depot->mimeData()->urls();
        for (const QUrl& url : urls) {
            if (url.isLocalFile())
                chemins << Fncts::CheminAbsolu(url.toLocalFile());
        }
    }
    const QString document = PremierDocument(chemins);
    if (document.isEmpty()) {
        e->ignore();
        return true;
    }
    depot->acceptProposedAction();
    if (e->type() == QEvent::Drop) {
        // Opened once the drop is over: the source program is not kept waiting by a
        // question to the user.
        QTimer::singleShot(0, this, [this, document] { Event_OpenDocument(document); });
    }
    return true;
}

QString App::PremierDocument(const QStringList& chemins)
{
    for (const QString& chemin : chemins) {
        if (Fncts::Extension_f(chemin).compare(FileTypes::CetteApp().extensions, Qt::CaseInsensitive) == 0)
            return chemin;
    }
    return chemins.value(0);
}

void App::DocumentsRecus(const QStringList& documents, const QByteArray& jetonWayland, const QByteArray& jetonX11)
{
    if (winMain != nullptr && winMain->isVisible()) {
        if (winMain->isMinimized())
            winMain->showNormal();
        // On Wayland only a token of the launch lets a window take the focus: Qt hands the
        // one in the environment to the compositor when the window asks to be activated.
        if (!jetonWayland.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            qputenv("XDG_ACTIVATION_TOKEN", jetonWayland);
        winMain->raise();
        winMain->activateWindow();
    }
    // The launcher of that launch shows a busy cursor until its ID is told over. Qt tells
    // it only for the ID this program was started with, when its first window shows; a
    // window raised for a later launch is not shown again, so the program tells it here.
    if (!jetonX11.isEmpty())
        platform().finDeLancement(jetonX11);
    if (!documents.isEmpty())
        Event_OpenDocument(PremierDocument(documents));
}

void App::Event_OpenDocument(const QString& document)
{
    EvOpDoc(document);
}

void App::EvOpDoc(const QString& fichier)
{
    if (!fichier.isEmpty())
        MemCetElt = fichier;
    if (!initProg || MemCetElt.isEmpty())
        return;

    // Taken now: a document arriving while this one is handled must not find it again.
    const QString document = MemCetElt;
    MemCetElt.clear();

    if (!Fncts::DrapMenu) {
        platform().beep();
        // One refusal at a time: documents that arrive while it is up (each launch of the
        // player's impatience) are refused with the beep alone.
        static bool refusAffiche = false;
        if (refusAffiche)
            return;
        refusAffiche = true;
        Fncts::MyDialogBox(Localisation::Txt_OpEnCours(), QString(), Localisation::Btn_Ok(), QString(), QString(), Fncts::IconeNote);
        refusAffiche = false;
        return;
    }
    if (Fncts::Extension_f(document).compare(FileTypes::CetteApp().extensions, Qt::CaseInsensitive) != 0) {
        platform().beep();
        return;
    }
    if (!DiagSiPartEnCours(winMain->NoCoup != winMain->DebCoup))
        winMain->OuvrPartie(document);
}

void WinMain::OuvrPartie(const QString& document)
{
    App* app = App::instance();
    // The game on the board, before the document takes its place (only if it is read).
    const std::optional<PartieLachee> lachee = PartieEnSuspens();
    const bool ok = app->PrefsLire(document, false);
    if (ok) {
        MajMenuOptions();
        app->FichPartie = Fncts::CheminAbsolu(document);
    }

    OperationEnCours operation(this);
    if (ok) {
        CompterPartieLachee(lachee);
        Initialisation(false, InitTirage);
        DebCoup = NoCoup;
        if (Sfx) {
            Fncts::PlayT(Ressources::Diapo());
            AttendreFinSon(Ressources::Diapo());
        }
    } else {
        // The reader changed nothing: the game on the board goes on as it was. A finished
        // game has its hood open and gone: nothing to shake then.
        if (CanvPlateau->PicIDNo(IdSprite::Capot) >= 0)
            CanvPlateau->VibrerCapot(true);
    }
}

bool WinMain::_FichierEnregistrerPartie_Action()
{
    App* app = App::instance();
    const QString cible = Fncts::MyDialogSave(app->FichPartie, Localisation::Txt_SelectDossier(), FileTypes::CetteApp().nom,
                                              QLatin1String(NomPropose));
    if (cible.isEmpty())
        return true;
    if (app->PrefsEcrire(cible, false)) {
        app->FichPartie = Fncts::CheminAbsolu(cible);
        DebCoup = NoCoup;
    }
    return true;
}

bool WinMain::_FichierOuvrirPartie_Action()
{
    App* app = App::instance();
    if (app->DiagSiPartEnCours(NoCoup != DebCoup))
        return true;
    const QString source = Fncts::MyDialogLoad(app->FichPartie, Localisation::Txt_SelectFichier(), FileTypes::CetteApp().nom);
    if (!source.isEmpty())
        OuvrPartie(source);
    return true;
}
