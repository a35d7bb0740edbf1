// SPDX-License-Identifier: GPL-3.0-or-later
// Checking for a newer version.
#include "update/VerifMaJ.h"

#include "game/WinMain.h"
#include "pioncode_config.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"
#include "shell/texts/Localisation.h"

#include <QStringList>
#include <QTimer>

namespace {
using VerifMaJ::FinDeLigne;
constexpr char ExplicationErreur[] = "Server Error ";

// The period of the handling timer: at once, then every second while the user is busy.
constexpr int PeriodeImmediateMs = 1;
constexpr int PeriodeAttenteMs = 1000;


QString serveurChoisi;
int delaiChoisi = 0;

QString serveurDesAuteurs()
{
    QString site = QStringLiteral(PIONCODE_WEB_SITE);
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

}

namespace VerifMaJ {

QString Serveur()
{
    return serveurChoisi.isEmpty() ? serveurDesAuteurs() : serveurChoisi;
}

void DefinirServeur(const QString& serveur)
{
    serveurChoisi = serveur;
    while (serveurChoisi.endsWith(QLatin1Char('/')))
        serveurChoisi.chop(1);
}

QUrl UrlFichierVersion()
{
    return QUrl(Serveur() + QString::fromLatin1(CheminFichierVersion));
}

int Delai()
{
    return delaiChoisi > 0 ? delaiChoisi : DelaiMaxMs;
}

void DefinirDelai(int ms)
{
    delaiChoisi = ms;
}


}

namespace Fncts {

bool VrfVerMaJ(MenusDuJeu* menus, const QString& versionProg, const QString& txtAJour, const QString& txtNouv,
               const QString& txtImpossible, const QString& btnOk, const QString& btnHistorique,
               const QString& btnSite, const QString& btnFermer)
{
    if (!DrapMenu)
        return true;
    // A result already told (a second answer that came meanwhile) leaves nothing to say.
    if (TexteVerMaJ.isEmpty())
        return false;
    // The menus follow the busy flag at once, so that no shortcut reaches the game.
    OperationEnCours operation(menus);

    const bool interactif = AlertVerAjour;
    const qsizetype finUrl = TexteVerMaJ.indexOf(FinDeLigne);
    if (finUrl < 0) {
        if (interactif) {
            platform().beep();
            MyDialogBox(txtImpossible, QString::fromLatin1(ExplicationErreur) + TexteVerMaJ, btnOk, QString(), QString(),
                        IconeAttention);
        }
    } else {
        const QUrl page(TexteVerMaJ.left(finUrl));
        const VerifMaJ::FichierVersion f = VerifMaJ::Analyser(TexteVerMaJ.mid(finUrl + 1));
        if (!f.valide) {
            if (interactif) {
                platform().beep();
                MyDialogBox(txtImpossible, QString(), btnOk, QString(), QString(), IconeAttention);
            }
        } else if (f.version == versionProg) {
            if (interactif
                && MyDialogBox(txtAJour, f.version, btnOk, btnHistorique, QString(), IconeNote, ReponseAction)
                    == ReponseAnnuler)
                platform().ouvrirUrl(page);
        } else {
            // Any other version counts as newer: the server publishes only the latest one.
            if (!interactif)
                platform().beep();
            const qint16 r = MyDialogBox(txtNouv, f.version + FinDeLigne + f.notes, btnSite, btnFermer, btnHistorique,
                                         IconeNote);
            if (r == ReponseAction)
                platform().ouvrirUrl(QUrl(f.pageTelechargement, QUrl::StrictMode));
            else if (r == ReponseAlternatif)
                platform().ouvrirUrl(page);
        }
    }

    AlertVerAjour = true;
    TexteVerMaJ.clear();
    return false;
}

}

bool WinMain::_AppleVMaJ_Action()
{
    // Asked for by the user: a silent check still on its way must answer too.
    Fncts::AlertVerAjour = true;
    LancerVerifMaJ();
    return true;
}

void WinMain::LancerVerifMaJ()
{
    // One request at a time: the one under way, or a result still waiting for the user
    // to be free, answers this check as well (an interactive one then reports).
    if (!Fncts::TexteVerMaJ.isEmpty() || SocketVerMaJ->enCours())
        return;
    // Always from the network, with one deadline for the whole request: a server
    // dripping bytes cannot keep it alive.
    SocketVerMaJ->obtenir(VerifMaJ::UrlFichierVersion(), VerifMaJ::Delai(), VerifMaJ::TailleMaxFichier,
                          [this](const ResultatVersion& reponse) { SocketVerMaJ_Reponse(reponse); });
}

void WinMain::SocketVerMaJ_Reponse(const ResultatVersion& reponse)
{
    if (reponse.delaiDepasse)
        SocketVerMaJ_Error(ErreursVersion::Delai);
    else if (reponse.tropGrand)
        SocketVerMaJ_PageReceived(reponse.url, reponse.statut, QByteArray());
    else if (reponse.statutRecu)
        SocketVerMaJ_PageReceived(reponse.url, reponse.statut, reponse.contenu);
    else
        SocketVerMaJ_Error(reponse.erreur);
}

void WinMain::SocketVerMaJ_PageReceived(const QUrl& url, int statut, const QByteArray& contenu)
{
    // Whatever the status, the content tells: an error page is no version file.
    Q_UNUSED(statut);
    Fncts::TexteVerMaJ = url.toString() + FinDeLigne + QString::fromUtf8(contenu);
    TimerVerMaJ->start();
}

void WinMain::SocketVerMaJ_Error(qint32 erreur)
{
    Fncts::TexteVerMaJ = QString::number(erreur);
    TimerVerMaJ->start();
}

void WinMain::TimerVerMaJ_Action()
{
    const bool plusTard = Fncts::VrfVerMaJ(this, App::VersionCourte(), Localisation::Txt_Ver_a_jour(),
                                           Localisation::Txt_Ver_Nouv(), Localisation::Txt_Ver_MaJ_impo(),
                                           Localisation::Btn_Ok(), Localisation::Btn_Historic(),
                                           Localisation::Btn_SiteWeb(), Localisation::Btn_Fermer());
    if (plusTard) {
        if (TimerVerMaJ->interval() != PeriodeAttenteMs)
            TimerVerMaJ->setInterval(PeriodeAttenteMs);
        TimerVerMaJ->start();
    } else if (TimerVerMaJ->interval() != PeriodeImmediateMs) {
        TimerVerMaJ->setInterval(PeriodeImmediateMs);
        TimerVerMaJ->stop();
    }
}
