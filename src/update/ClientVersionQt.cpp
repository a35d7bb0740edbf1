// SPDX-License-Identifier: GPL-3.0-or-later
// The client of the update check on Qt's network library: built as the network module,
// loaded when the first check starts.
#include "update/ClientVersion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// The program tells these numbers without the network library at hand.
static_assert(ErreursVersion::Delai == QNetworkReply::TimeoutError);
static_assert(ErreursVersion::SansClient == QNetworkReply::UnknownNetworkError);

class ClientVersionQt : public ClientVersion {
public:
    ~ClientVersionQt() override
    {
        // A request still under way goes with the client, without a word.
        if (reponse != nullptr) {
            reponse->disconnect();
            reponse->abort();
            delete reponse;
        }
    }

    void obtenir(const QUrl& url, int delaiMs, qint64 tailleMax, std::function<void(const ResultatVersion&)> fin) override
    {
        if (reponse != nullptr)
            return;  // one request at a time
        QNetworkRequest requete(url);
        requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        QNetworkReply* r = gestionnaire.get(requete);
        reponse = r;
        delaiDepasse = false;
        tropGrand = false;

        // One deadline for the whole request: a server dripping bytes cannot keep it alive.
        auto* delai = new QTimer(r);
        delai->setSingleShot(true);
        QObject::connect(delai, &QTimer::timeout, r, [this, r] {
            if (r->isRunning()) {
                delaiDepasse = true;
                r->abort();
            }
        });
        delai->start(delaiMs);
        // No version file is that large: given up as soon as it is known.
        QObject::connect(r, &QNetworkReply::downloadProgress, r, [this, r, tailleMax](qint64 recus, qint64 total) {
            if (recus > tailleMax || total > tailleMax) {
                tropGrand = true;
                r->abort();
            }
        });
        QObject::connect(r, &QNetworkReply::finished, r, [this, r, tailleMax, fin] {
            ResultatVersion resultat;
            resultat.url = r->url();
            const QVariant statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            resultat.statutRecu = statut.isValid();
            resultat.statut = statut.toInt();
            resultat.delaiDepasse = delaiDepasse;
            resultat.tropGrand = tropGrand;
            resultat.erreur = static_cast<qint32>(r->error());
            if (resultat.statutRecu && !delaiDepasse && !tropGrand) {
                resultat.contenu = r->read(tailleMax + 1);
                if (resultat.contenu.size() > tailleMax) {
                    resultat.contenu.clear();
                    resultat.tropGrand = true;
                }
            }
            reponse = nullptr;
            r->deleteLater();
            // An aborted request may leave its socket open in the manager's cache (a proxy
            // that never answered a tunnel, a server dripping bytes): nothing stays open
            // once the check is over.
            gestionnaire.clearConnectionCache();
            fin(resultat);
        });
    }

    bool enCours() const override { return reponse != nullptr; }

private:
    QNetworkAccessManager gestionnaire;
    QNetworkReply* reponse = nullptr;
    bool delaiDepasse = false;
    bool tropGrand = false;
};

}

extern "C" Q_DECL_EXPORT ClientVersion* pioncode_creer_client_version()
{
    return new ClientVersionQt;
}
