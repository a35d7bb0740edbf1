#pragma once

#include "shell/Platform.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>

class QSoundEffect;

// The platform of the real program, on Qt.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    quint64 ticks() override;
    void attendre() override;
    void traiterEvenements() override;
    void beep() override;
    void messageBox(const QString& texte) override;
    qint16 dialogue(const DialogueMessage& d) override;
    void jouerSon(Son& son) override;
    bool sonEnCours(const Son& son) override;
    void ouvrirUrl(const QUrl& url) override;
    QString choisirFichierAOuvrir(const QString& invite, const QString& dossier, const QString& filtre) override;
    QString choisirFichierAEnregistrer(const QString& invite, const QString& dossier, const QString& nomPropose) override;

private:
    QSoundEffect* instanceLibre(const Son& son);
    bool sonInstanceEnCours(const Son& son, const QSoundEffect* effet) const;

    QElapsedTimer horloge;
    // Every instance made for a sound; a second one plays over a first that still plays.
    QHash<QString, QList<QPointer<QSoundEffect>>> instances;
    // When each instance last started, in ms of horloge: without an audio device an
    // effect may say it plays for ever, so no sound counts longer than its length.
    QHash<const QSoundEffect*, qint64> debuts;
};
