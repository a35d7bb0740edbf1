// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ClientVersionDiffere.h"

#include "shell/Platform.h"

ClientVersionDiffere::ClientVersionDiffere() = default;
ClientVersionDiffere::~ClientVersionDiffere() = default;

void ClientVersionDiffere::obtenir(const QUrl& url, int delaiMs, qint64 tailleMax,
                                   std::function<void(const ResultatVersion&)> fin)
{
    // The platform is asked only while no client is held. A failed load is therefore retried on
    // the next request, and a client once had is kept for this object's life.
    if (!client)
        client = platform().clientVersion();
    // Here fin runs before obtenir returns, with only url and erreur set, so statutRecu stays
    // false.
    if (!client) {
        ResultatVersion resultat;
        resultat.url = url;
        resultat.erreur = ErreursVersion::SansClient;
        fin(resultat);
        return;
    }
    client->obtenir(url, delaiMs, tailleMax, std::move(fin));
}

bool ClientVersionDiffere::enCours() const
{
    // This stays false until a real client is loaded, so the check never waits on a module it has
    // not loaded.
    return client && client->enCours();
}
