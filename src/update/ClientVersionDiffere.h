// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/ClientVersion.h"

#include <memory>

// The update check's client as the main window holds it from its construction: the real
// one, the network module's, is asked of the platform when the first request starts, so
// that a launch that checks nothing never loads the network stack.
class ClientVersionDiffere : public ClientVersion {
public:
    ClientVersionDiffere();
    ~ClientVersionDiffere() override;

    // Without a real client (the network module cannot be loaded) fin hears at once of an
    // error, ErreursVersion::SansClient; the next request asks the platform again.
    void obtenir(const QUrl& url, int delaiMs, qint64 tailleMax, std::function<void(const ResultatVersion&)> fin) override;
    bool enCours() const override;
    // The real client has been had.
    bool charge() const { return client != nullptr; }

private:
    std::unique_ptr<ClientVersion> client;
};
