// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QUrl>
#include <QtGlobal>

#include <functional>

// What became of the request of the version file: the facts, told by the program
// (WinMain::SocketVerMaJ_Reponse) in its own words.
struct ResultatVersion {
    // The address that answered (after any redirection).
    QUrl url;
    // The server answered with an HTTP status; contenu is then its page.
    bool statutRecu = false;
    int statut = 0;
    QByteArray contenu;
    // The page grew beyond the size cap and was given up.
    bool tropGrand = false;
    // The whole request outlived its deadline and was given up.
    bool delaiDepasse = false;
    // Otherwise the network error, as Qt's network library numbers it (the number the
    // user is told).
    qint32 erreur = 0;
};

// The request of the version file, one at a time. Qt's network stack is large and a
// launch rarely checks for updates, so the client lives in a module of its own that is
// loaded when the first check starts.
class ClientVersion {
public:
    virtual ~ClientVersion() = default;
    // Fetches url, always from the network, and calls fin once with what became of it
    // (never after the client is gone). The whole request gives up after delaiMs, and a
    // page larger than tailleMax is given up as soon as it is known to be.
    virtual void obtenir(const QUrl& url, int delaiMs, qint64 tailleMax,
                         std::function<void(const ResultatVersion&)> fin) = 0;
    // A request is under way.
    virtual bool enCours() const = 0;
};

// The numbers of the network errors the program names itself (QNetworkReply's).
namespace ErreursVersion {
// The request outlived its deadline (QNetworkReply::TimeoutError).
inline constexpr qint32 Delai = 4;
// No network client could be had (QNetworkReply::UnknownNetworkError).
inline constexpr qint32 SansClient = 99;
}

// The network module's one entry point: a new client, owned by the caller.
using CreerClientVersion = ClientVersion* (*)();
inline constexpr char NomModuleReseau[] = "pioncode_reseau";
inline constexpr char SymboleClientVersion[] = "pioncode_creer_client_version";
