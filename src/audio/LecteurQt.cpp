// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player of the audio module, on QSoundEffect (built as its own module, loaded
// with the first sound).
#include "shell/LecteurSons.h"
#include "shell/Son.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

class LecteurQt : public LecteurSons {
public:
    LecteurQt() { horloge.start(); }

    void jouer(const Son& son) override
    {
        QSoundEffect* effet = instanceLibre(son);
        effet->setVolume(son.volume() / 100.0);
        effet->play();
        debuts[effet] = horloge.elapsed();
    }

    bool enCours(const Son& son) override
    {
        const auto liste = instances.value(son.nom());
        for (const QSoundEffect* effet : liste) {
            if (effet != nullptr && instanceEnCours(son, effet))
                return true;
        }
        return false;
    }

private:
    QSoundEffect* instanceLibre(const Son& son)
    {
        QList<QPointer<QSoundEffect>>& liste = instances[son.nom()];
        liste.removeAll(nullptr);
        for (QSoundEffect* effet : std::as_const(liste)) {
            if (!instanceEnCours(son, effet))
                return effet;
        }
        // The effects belong to the application object and go with it.
        auto* effet = new QSoundEffect(QCoreApplication::instance());
        effet->setSource(QUrl::fromLocalFile(son.fichier()));
        liste.append(effet);
        return effet;
    }

    bool instanceEnCours(const Son& son, const QSoundEffect* effet) const
    {
        constexpr qint64 Marge = 250;
        if (!effet->isPlaying() || effet->status() == QSoundEffect::Error)
            return false;
        return son.dureeMs() <= 0 || horloge.elapsed() - debuts.value(effet) < son.dureeMs() + Marge;
    }

    QElapsedTimer horloge;
    // Every instance made for a sound; a second one plays over a first that still plays.
    QHash<QString, QList<QPointer<QSoundEffect>>> instances;
    // When each instance last started, in ms of horloge: without an audio device an
    // effect may say it plays for ever, so no sound counts longer than its length.
    QHash<const QSoundEffect*, qint64> debuts;
};

}

extern "C" Q_DECL_EXPORT LecteurSons* pioncode_creer_lecteur_sons()
{
    return new LecteurQt;
}
