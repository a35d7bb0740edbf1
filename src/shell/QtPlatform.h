// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Platform.h"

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
    QString choisirFichierAOuvrir(const QString& invite, const QString& dossier, const QString& filtre) override;
    QString choisirFichierAEnregistrer(const QString& invite, const QString& dossier, const QString& nomPropose) override;

private:
    // The player of the audio module, loaded with the first sound; null when it could
    // not be loaded (the game is then silent).
    LecteurSons* lecteurSons();

    QElapsedTimer horloge;
    LecteurSons* lecteur = nullptr;
    bool lecteurCherche = false;
};
