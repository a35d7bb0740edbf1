// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatform.h"

#include "shell/Son.h"
#include "update/ClientVersion.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

// The network module's entry point, built into the test support library.
extern "C" ClientVersion* pioncode_creer_client_version();

FakePlatform::FakePlatform() = default;
FakePlatform::~FakePlatform() = default;

void FakePlatform::attendre()
{
    // horloge is the fake's only clock. It advances by one for each wait, and sound durations are
    // measured against it.
    ++horloge;
    ++ticksAttendus;
    // Through this hook a test can act between the waits of a loop, for example to end a game
    // mid-animation.
    if (surAttente)
        surAttente();
}

void FakePlatform::traiterEvenements()
{
    ++evenementsTraites;
    if (traiterVraimentEvenements)
        QCoreApplication::processEvents();
}

void FakePlatform::beep()
{
    ++beeps;
    journal << QStringLiteral("beep");
}

void FakePlatform::messageBox(const QString& texte)
{
    boites << texte;
    journal << QStringLiteral("box:") + texte;
}

qint16 FakePlatform::dialogue(const DialogueMessage& d)
{
    dialogues << d;
    journal << QStringLiteral("dialog:") + d.message;
    if (surDialogue)
        surDialogue(d);
    // When no answers are queued, the dialog answers 1. The Echap value is turned into whatever
    // ReponseEchap gives for this dialog.
    const qint16 r = reponsesDialogue.isEmpty() ? qint16(1) : reponsesDialogue.takeFirst();
    return r == Echap ? ReponseEchap(d) : r;
}

int FakePlatform::fenetreModale(QDialog& fenetre)
{
    fenetresModales << fenetre.objectName();
    journal << QStringLiteral("modal:") + fenetre.objectName();
    fenetre.show();
    // The hook runs only if showing the window left it visible, and it may close the window
    // itself.
    if (surFenetreModale && fenetre.isVisible())
        surFenetreModale(fenetre);
    // This stands in for pressing Return: the first default button found that is both visible and
    // enabled is clicked. If none qualifies, result() is whatever the window already holds.
    if (fenetre.isVisible()) {
        const auto boutons = fenetre.findChildren<QPushButton*>();
        for (QPushButton* b : boutons) {
            if (b->isDefault() && b->isVisible() && b->isEnabled()) {
                b->click();
                break;
            }
        }
    }
    return fenetre.result();
}

void FakePlatform::jouerSon(Son& son)
{
    sons << son.nom();
    volumesSons << son.volume();
    momentsSons << horloge;
    journal << QStringLiteral("sound:") + son.nom();
    // Each play appends its own end time, horloge plus the sound's duration or dureeSonParDefaut.
    // For example, a play at tick 5 with duration 3 ends at 8, so overlapping plays of one sound
    // are all tracked.
    finsSons[son.nom()] << horloge + dureesSons.value(son.nom(), dureeSonParDefaut);
}

bool FakePlatform::sonEnCours(const Son& son)
{
    const auto fins = finsSons.value(son.nom());
    // A sound counts as playing while any of its recorded ends is later than horloge. Ends are
    // never removed, not even by effacer.
    for (quint64 fin : fins) {
        if (fin > horloge)
            return true;
    }
    return false;
}

void FakePlatform::ouvrirUrl(const QUrl& url)
{
    urls << url;
    journal << QStringLiteral("url:") + url.toString();
}

void FakePlatform::finDeLancement(const QByteArray& jetonX11)
{
    finsDeLancement << jetonX11;
    journal << QStringLiteral("launch-end:") + QString::fromUtf8(jetonX11);
}

std::unique_ptr<ClientVersion> FakePlatform::clientVersion()
{
    // Every request is counted, failed ones included, so a test can see the lazy client ask again
    // after a failure.
    ++clientsVersion;
    if (sansClientVersion)
        return nullptr;
    // This is the real Qt client, built into the test support library instead of being loaded as a
    // module.
    return std::unique_ptr<ClientVersion>(pioncode_creer_client_version());
}

QString FakePlatform::choisirFichierAOuvrir(const QString& invite, const QString& dossier, const QString& filtre)
{
    invitesFichiers << invite;
    dossiersFichiers << dossier;
    nomsFichiers << filtre;
    journal << QStringLiteral("open-chooser:") + invite;
    if (surChoixFichier)
        surChoixFichier();
    // When no answers are queued, the chooser returns an empty name.
    return reponsesFichiers.isEmpty() ? QString() : reponsesFichiers.takeFirst();
}

QString FakePlatform::choisirFichierAEnregistrer(const QString& invite, const QString& dossier, const QString& nomPropose)
{
    invitesFichiers << invite;
    dossiersFichiers << dossier;
    nomsFichiers << nomPropose;
    journal << QStringLiteral("save-chooser:") + invite;
    if (surChoixFichier)
        surChoixFichier();
    return reponsesFichiers.isEmpty() ? QString() : reponsesFichiers.takeFirst();
}

void FakePlatform::evenementAccessible(QAccessibleEvent& evenement)
{
    QAccessibleInterface* i = evenement.accessibleInterface();
    // The name is read only when the event has an interface; otherwise an empty one is recorded.
    evenementsAccessibles.append({evenement.type(), i, i ? i->text(QAccessible::Name) : QString()});
}

// Only the records are cleared here. horloge, the sound ends, clientsVersion, the queued answers,
// the durations and the hooks all survive, so a test can queue answers before clearing.
void FakePlatform::effacer()
{
    journal.clear();
    evenementsAccessibles.clear();
    beeps = 0;
    boites.clear();
    dialogues.clear();
    sons.clear();
    volumesSons.clear();
    momentsSons.clear();
    urls.clear();
    finsDeLancement.clear();
    fenetresModales.clear();
    ticksAttendus = 0;
    evenementsTraites = 0;
    invitesFichiers.clear();
    dossiersFichiers.clear();
    nomsFichiers.clear();
}
