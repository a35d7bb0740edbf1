// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class ClientVersion;
class QAccessibleEvent;
class QDialog;
class QWidget;
class Son;

// What the message dialog shows: every caption empty means "not given".
struct DialogueMessage {
    QString message;
    QString explication;
    QString btnAction;
    QString btnAnnuler;
    QString btnAlternatif;
    qint16 icone = 0;  // 0 information, 1 caution
    // The answer Escape gives: the choice that changes nothing. 0 means the cancel
    // button when there is one, the action button otherwise.
    qint16 echap = 0;
};

// The button (1 action, 2 cancel, 3 alternate) that Escape presses in d.
qint16 ReponseEchap(const DialogueMessage& d);

// Everything the program asks of the desktop that a test must observe or answer:
// the tick clock, beeps, message boxes, sounds, the browser, the file choosers and the
// network client of the update check.
// The program uses the Qt implementation; tests install a recording double.
class Platform {
public:
    virtual ~Platform() = default;

    // Ticks of 1/60 second since an arbitrary origin; never goes back.
    virtual quint64 ticks() = 0;
    // One short wait inside a loop that polls ticks() (about a millisecond).
    virtual void attendre() = 0;
    // Lets the event loop handle what is pending.
    virtual void traiterEvenements() = 0;
    // Handles the user input left in the queue at the end of a busy period (the
    // program's sockets wait for the next turn of the loop). By default traiterEvenements.
    virtual void traiterEntreesEnAttente() { traiterEvenements(); }

    virtual void beep() = 0;
    // The plain box with one OK button, for internal-consistency reports.
    virtual void messageBox(const QString& texte) = 0;
    // The modal alert: returns 1 action, 2 cancel, 3 alternate, 0 anything else.
    virtual qint16 dialogue(const DialogueMessage& d) = 0;
    // Shows one of the program's own windows modally; returns once it has closed, with
    // its result. By default QDialog::exec.
    virtual int fenetreModale(QDialog& fenetre);

    virtual void jouerSon(Son& son) = 0;
    virtual bool sonEnCours(const Son& son) = 0;

    virtual void ouvrirUrl(const QUrl& url) = 0;
    // A new client for the request of the update check, owned by the caller; null when
    // none can be had. Asked for when a check starts, never before: the Qt platform loads
    // the network module then.
    virtual std::unique_ptr<ClientVersion> clientVersion() = 0;
    // Empty result: the user cancelled.
    virtual QString choisirFichierAOuvrir(const QString& invite, const QString& dossier, const QString& filtre) = 0;
    virtual QString choisirFichierAEnregistrer(const QString& invite, const QString& dossier, const QString& nomPropose) = 0;

    // Assistive technology (a screen reader) listens: what changes on the board is worth
    // telling. By default Qt's QAccessible::isActive.
    virtual bool lecteurEcranActif();
    // Tells assistive technology of a change. By default QAccessible::updateAccessibility.
    virtual void evenementAccessible(QAccessibleEvent& evenement);

    // Tells the desktop that the launch named jetonX11 (its DESKTOP_STARTUP_ID) is over, so
    // that the launcher's busy cursor stops: for the launches Qt never completes, those
    // handed over to the running game. By default NotificationDemarrage::Terminer.
    virtual void finDeLancement(const QByteArray& jetonX11);

    // The main window, which the dialogs belong to; main() hands it over.
    void setFenetrePrincipale(QWidget* fenetre);
    QWidget* fenetrePrincipale() const;

private:
    QPointer<QWidget> principale;
};

// The platform in use: the Qt one unless a test installed another.
Platform& platform();
// Installs p (owned by the caller) or, with nullptr, the Qt platform again.
void installerPlatform(Platform* p);
