// SPDX-License-Identifier: GPL-3.0-or-later
#include "Images.h"

#include "Dessins.h"
#include "Rendu.h"

namespace Images {

namespace {

// The fine backgrounds are grain and noise from edge to edge, which PNG cannot pack
// (1.8 MB for the six); as JPEG of this quality they take a sixth of that, and side by
// side with the PNG at 100 % the grain shows no blocking and the engraved edges no ringing.
constexpr int QualiteFondFin = 90;

// Every picture at one scale; the files of scale 2 are named "name@2x.png", except
// the backgrounds', "name@2x.jpg". The 1x files are all PNG.
void aEchelle(int echelle, std::vector<Fichier>& f)
{
    const Rendu::AEchelle portee(echelle);
    const QString suffixe = echelle == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(echelle);
    auto ajouter = [&f, &suffixe, echelle](const char* nom, const QImage& image) {
        f.push_back({QString::fromLatin1(nom) + suffixe,
                     Rendu::png(image, echelle == 1 ? Rendu::Compression::Habituelle : Rendu::Compression::Maximale)});
    };
    auto ajouterFond = [&](const char* nom, const QImage& image) {
        if (echelle == 1)
            ajouter(nom, image);
        else
            f.push_back({QStringLiteral("%1@%2x.jpg").arg(QLatin1String(nom)).arg(echelle),
                         Rendu::jpeg(image, QualiteFondFin)});
    };
    auto paire = [&](const char* nom, const char* nomMasque, const Dessins::Paire& p) {
        ajouter(nom, p.image);
        ajouter(nomMasque, p.masque);
    };

    ajouter("Pions1", Dessins::pions(false));
    ajouter("PionMasque1", Dessins::pionMasque());
    ajouter("Pions2", Dessins::pions(true));
    ajouter("PionMasque2", Dessins::pionMasque());
    paire("Fiches", "FicheMasque", Dessins::fiches());
    paire("TrouPion", "TrouPionMasque", Dessins::trouPion());
    paire("TrouFiche", "TrouFicheMasque", Dessins::trouFiche());
    paire("DropZone4", "DropZoneMasque4", Dessins::dropZone(4));
    paire("DropZone6", "DropZoneMasque6", Dessins::dropZone(6));
    paire("DropZoneCheck", "DropZoneCheckMasque", Dessins::dropZoneCheck());
    paire("CheckMark", "CheckMarkMasque", Dessins::checkMark());
    paire("Capot", "CapotMasque", Dessins::capot());
    const Dessins::Bouton ok = Dessins::boutonOk();
    ajouter("BoutonOk", ok.normal);
    ajouter("BoutonOkOn", ok.enfonce);
    ajouter("BoutonOkMasque", ok.masque);
    const Dessins::Bouton eff = Dessins::boutonEff();
    ajouter("BoutonEff", eff.normal);
    ajouter("BoutonEffOn", eff.enfonce);
    ajouter("BoutonEffMasque", eff.masque);
    paire("ImgTriche", "ImgTricheMasque", Dessins::imgTriche());
    ajouterFond("FondDefaut", fondDefaut());
    ajouterFond("FondChene", fondChene());
    ajouterFond("FondErable", fondErable());
    ajouterFond("FondTeck", fondTeck());
    ajouterFond("FondRadial", fondRadial());
    ajouterFond("FondRecycle", fondRecycle());
    ajouter("IconApp_128", Dessins::iconApp());
    ajouter("ToolLogo", Dessins::toolLogo());
}

}

std::vector<Fichier> toutes()
{
    std::vector<Fichier> f;
    aEchelle(1, f);
    aEchelle(2, f);
    return f;
}

}
