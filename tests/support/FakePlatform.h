// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Platform.h"

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The recording platform of the tests. Its clock is virtual: waiting advances it at
// once, so a whole game with its animations runs in milliseconds. Every beep,
// report, dialog, sound and URL is recorded in order; dialogs and file choosers
// answer what the test scripted.
class FakePlatform : public Platform {
public:
    FakePlatform();
    ~FakePlatform() override;

    quint64 ticks() override { return horloge; }
    void attendre() override;
    void traiterEvenements() override;
    void beep() override;
    void messageBox(const QString& texte) override;
    qint16 dialogue(const DialogueMessage& d) override;
    int fenetreModale(QDialog& fenetre) override;
    void jouerSon(Son& son) override;
    bool sonEnCours(const Son& son) override;
    void ouvrirUrl(const QUrl& url) override;
    // The network module's client, built into the tests; none with sansClientVersion.
    std::unique_ptr<ClientVersion> clientVersion() override;
    QString choisirFichierAOuvrir(const QString& invite, const QString& dossier, const QString& filtre) override;
    QString choisirFichierAEnregistrer(const QString& invite, const QString& dossier, const QString& nomPropose) override;
    bool lecteurEcranActif() override { return lecteurEcran; }
    void evenementAccessible(QAccessibleEvent& evenement) override;
    void finDeLancement(const QByteArray& jetonX11) override;

    // Clients of the update check handed out so far (the network module would have been
    // loaded with the first).
    int clientsVersion = 0;
    // As if the network module could not be loaded.
    bool sansClientVersion = false;

    // Moves the clock on without waiting, as time passing between two user actions.
    void avancer(quint64 n) { horloge += n; }

    // Forgets what was recorded (the clock keeps its time).
    void effacer();

    // One line per event, in order: "beep", "box:<text>", "dialog:<message>", "sound:<name>", "url:<url>", ...
    QStringList journal;
    int beeps = 0;
    QStringList boites;                 // plain message boxes (internal-consistency reports)
    QList<DialogueMessage> dialogues;   // message dialogs shown
    QStringList sons;                   // sounds played, by name
    QList<int> volumesSons;             // the volume of each of them
    QList<quint64> momentsSons;         // the tick at which each started
    QList<QUrl> urls;
    QList<QByteArray> finsDeLancement;  // X11 launch IDs told over ("launch-end:<id>"), in order
    quint64 ticksAttendus = 0;          // ticks spent waiting in attendre()
    int evenementsTraites = 0;          // calls to traiterEvenements()

    // Answers of the next dialogs, in order; 1 (the action button) once they run out.
    // Echap answers as the Escape key does in the real dialog.
    QList<qint16> reponsesDialogue;
    static constexpr qint16 Echap = -1;
    // Called with each dialog before it answers, as a user looking at it would.
    std::function<void(const DialogueMessage&)> surDialogue;
    // The program's modal windows shown, by object name.
    QStringList fenetresModales;
    // Called with each modal window while it is up (shown, not blocking), as a user
    // working in it would. A window still open afterwards gets Return: its default
    // button is pressed.
    std::function<void(QDialog&)> surFenetreModale;
    // Answers of the file choosers, in order; empty (cancel) once they run out.
    QStringList reponsesFichiers;
    QStringList invitesFichiers;
    QStringList dossiersFichiers;       // the folder each chooser started in
    QStringList nomsFichiers;           // the save chooser's suggested name, the open chooser's filter
    // Called while a file chooser is up, before it answers.
    std::function<void()> surChoixFichier;

    // Length in ticks of the sounds that "play": by name, otherwise dureeSonParDefaut.
    QHash<QString, quint64> dureesSons;
    quint64 dureeSonParDefaut = 0;

    // Events (processEvents) really handled while the program waits; off by default.
    bool traiterVraimentEvenements = false;
    // Called at every tick the program waits, the clock already moved on: a player
    // acting while the board is busy.
    std::function<void()> surAttente;

    // A screen reader listens; off by default. What the program tells it, in order, with
    // the interface concerned and its name at that moment.
    bool lecteurEcran = false;
    struct EvenementAccessible {
        QAccessible::Event type;
        QAccessibleInterface* interface;
        QString nom;
    };
    QList<EvenementAccessible> evenementsAccessibles;

private:
    quint64 horloge = 1000;
    QHash<QString, QList<quint64>> finsSons;  // end tick of every instance started
};

// Installs a FakePlatform for the lifetime of the object.
class PlatformeDeTest {
public:
    PlatformeDeTest() { installerPlatform(&fausse); }
    ~PlatformeDeTest() { installerPlatform(nullptr); }
    FakePlatform* operator->() { return &fausse; }
    FakePlatform& operator*() { return fausse; }

private:
    FakePlatform fausse;
};
