// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Platform.h"
#include "update/ClientVersion.h"

#include <QElapsedTimer>

class LecteurSons;

// The platform of the real program, on Qt.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    quint64 ticks() override;
    void attendre() override;
    void traiterEvenements() override;
    void traiterEntreesEnAttente() override;
    void beep() override;
    void messageBox(const QString& texte) override;
    qint16 dialogue(const DialogueMessage& d) override;
    void jouerSon(Son& son) override;
    bool sonEnCours(const Son& son) override;
    void ouvrirUrl(const QUrl& url) override;
    // From the network module, loaded with the first call.
    std::unique_ptr<ClientVersion> clientVersion() override;
    QString choisirFichierAOuvrir(const QString& invite, const QString& dossier, const QString& filtre) override;
    QString choisirFichierAEnregistrer(const QString& invite, const QString& dossier, const QString& nomPropose) override;

    // The audio module the program plays its sounds with, loaded now if it was not yet:
    // its file, or empty when it could not be loaded.
    QString moduleAudio();
    // Where the installed program looks for the audio module.
    static QString DossierModuleAudio();
    // The network module the update check uses, loaded now if it was not yet: its file,
    // or empty when it could not be loaded.
    QString moduleReseau();
    // Where the installed program looks for the network module: beside the audio one.
    static QString DossierModuleReseau();

private:
    // The player of the audio module, loaded with the first sound; null when it could
    // not be loaded (the game is then silent).
    LecteurSons* lecteurSons();

    QElapsedTimer horloge;
    LecteurSons* lecteur = nullptr;
    bool lecteurCherche = false;
    QString cheminModule;
    // The network module's entry point, null until it has been loaded.
    CreerClientVersion creerClient = nullptr;
    QString cheminModuleReseau;
};
