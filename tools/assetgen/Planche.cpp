// SPDX-License-Identifier: GPL-3.0-or-later
#include "Planche.h"

#include "Hasard.h"
#include "Plateau.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <array>

namespace Planche {

namespace {

// kMarge is the gap in pixels between everything on the sheet; kLegende is the band kept above
// each picture for its caption.
constexpr int kMarge = 16;
constexpr int kLegende = 18;

// Loads nom.png from dossier. A failed load is noted and gives a null image instead of stopping,
// so composer can report every missing file at once after all the loads.
struct Chargeur {
    QDir dossier;
    QStringList manquants;

    QImage operator()(const QString& nom)
    {
        QImage i(dossier.filePath(nom + QStringLiteral(".png")));
        if (i.isNull())
            manquants << nom;
        return i;
    }
};

// The picture with its grey mask turned into alpha, as the program composes sprites.
QImage masquer(const QImage& image, const QImage& masque)
{
    // Turns the grey mask into alpha as alpha = 255 − mean(R, G, B): black gives 255 (opaque),
    // white gives 0, and grey 128 gives 127. Only the area common to both images is touched; other
    // pixels keep the alpha they got from the conversion.
    QImage r = image.convertToFormat(QImage::Format_ARGB32);
    const QImage m = masque.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < r.height() && y < m.height(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(r.scanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        for (int x = 0; x < r.width() && x < m.width(); ++x) {
            const int gris = (qRed(s[x]) + qGreen(s[x]) + qBlue(s[x])) / 3;
            d[x] = qRgba(qRed(d[x]), qGreen(d[x]), qBlue(d[x]), 255 - gris);
        }
    }
    return r;
}

// Every picture the sheet needs, loaded once by composer and read by plateau and the enlarged
// views.
struct Pieces {
    QImage fonds[6];
    QImage pions[2];
    QImage pionMasque;
    QImage fiches;
    QImage ficheMasque;
    QImage trouPion;
    QImage trouFiche;
    QImage zone4;
    QImage zone6;
    QImage zoneCheck;
    QImage marque;
    QImage capot;
    QImage ok, okOn, eff, effOn;
    QImage triche;
    QImage icone;
    QImage logo;
    // Raw files, for the enlarged views.
    QImage brut[2];
    QImage brutMasques[2];
};

// Cuts colour couleur of set jeu from its strip at x = 24 × couleur + 1 (colour 5 starts at 121).
// The same 22 × 22 window is cut from the shared pawn mask, which fits every cell.
QImage pion(const Pieces& p, int jeu, int couleur)
{
    const QImage i = p.pions[jeu].copy(24 * couleur + 1, 1, 22, 22);
    const QImage m = p.pionMasque.copy(1, 1, 22, 22);
    return masquer(i, m);
}

// Centres image on (cx, cy), truncating toward zero: a 22-pixel picture at cx = 60 lands with its
// left edge at 49.
void poser(QPainter& g, const QImage& image, int cx, int cy)
{
    g.drawImage(QPoint(int(cx - image.width() / 2.0), int(cy - image.height() / 2.0)), image);
}

// One scene to stage on a board. skin indexes the six backgrounds; coup is the row of the current
// attempt; couleurs sets how many colours random pawns draw from. ouvert lifts the hood and hides
// the drop zones; enfonce shows the pressed buttons; niveau is printed on the hood.
struct Partie {
    int skin;
    int trous;  // 4 or 6
    int jeu;    // pawn set
    int coup;   // current attempt
    int couleurs;
    bool ouvert;
    bool triche;
    bool enfonce;
    QString niveau;
};

QImage plateau(const Pieces& p, const Partie& partie)
{
    QImage b(Plateau::kLargeur, Plateau::kHauteur, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&b);
    g.drawImage(0, 0, p.fonds[partie.skin]);
    // Seeded by the skin, so each board comes out the same on every run. Every pawn colour and peg
    // count below is a further draw from h, so changing the order or number of entier calls
    // reshuffles the whole scene.
    Hasard::Generateur h(1000 + std::uint64_t(partie.skin));
    // Four holes use columns 1 to 4 and key slots 2 to 5; six holes use columns 0 to 5 and all six
    // slots, so there is one key slot per hole.
    const int c0 = partie.trous == 4 ? 1 : 0;
    const int c1 = partie.trous == 4 ? 4 : 5;
    const int s0 = partie.trous == 4 ? 2 : 0;
    // Painting order sets what covers what: background, drop zone, buttons, holes, guesses and
    // pegs, code, pick area, check zone, hood, cheat picture.
    if (!partie.ouvert)
        poser(g, partie.trous == 4 ? p.zone4 : p.zone6, Plateau::kZoneX, Plateau::rangeeY(partie.coup));
    poser(g, partie.enfonce ? p.effOn : p.eff, Plateau::kBoutonX, Plateau::kBoutonEffY);
    poser(g, partie.enfonce ? p.okOn : p.ok, Plateau::kBoutonX, Plateau::kBoutonOkY);
    for (int c = c0; c <= c1; ++c)
        poser(g, p.trouPion, Plateau::colonneX(c), Plateau::kRangeeCodeY);
    for (int k = 0; k < Plateau::kRangees; ++k) {
        const int y = Plateau::rangeeY(k);
        // Slot s sits in peg column s / 2, even slots 5 px above the row and odd ones 5 px below:
        // slot 3 lands at x = 15 + 10 = 25, y + 5.
        for (int s = s0; s < 6; ++s)
            poser(g, p.trouFiche, Plateau::kFicheX0 + Plateau::kFichePas * (s / 2),
                  y + (s % 2 == 0 ? Plateau::kFicheDecalageHaut : Plateau::kFicheDecalageBas));
        for (int c = c0; c <= c1; ++c)
            poser(g, p.trouPion, Plateau::colonneX(c), y);
    }
    // The hidden code is drawn from h before the guesses but painted after them, where the hood
    // can cover it.
    std::array<int, 6> code{};
    for (int c = c0; c <= c1; ++c)
        code[std::size_t(c)] = h.entier(0, partie.couleurs - 1);
    for (int k = 0; k <= partie.coup; ++k) {
        const int y = Plateau::rangeeY(k);
        for (int c = c0; c <= c1; ++c) {
            // On the current row only the first two holes (c0 and c0 + 1) get a pawn, showing an
            // attempt in progress; finished rows are full.
            if (k == partie.coup && c > c0 + 1)
                continue;
            poser(g, pion(p, partie.jeu, h.entier(0, partie.couleurs - 1)), Plateau::colonneX(c), y);
        }
        if (k == partie.coup)
            continue;
        // Each finished row gets 0 to 2 black and 0 to 2 white pegs, filled from slot s0 with
        // blacks first and capped at slot 5. v = 1 cuts the right, dark peg from the strip, and v
        // = 0 the left, light one.
        const int noirs = h.entier(0, 2);
        const int blancs = h.entier(0, 2);
        for (int s = s0; s < s0 + noirs + blancs && s < 6; ++s) {
            const int v = s - s0 < noirs ? 1 : 0;
            const QImage f = masquer(p.fiches.copy(12 * v, 0, 12, 12), p.ficheMasque);
            poser(g, f, Plateau::kFicheX0 + Plateau::kFichePas * (s / 2),
                  y + (s % 2 == 0 ? Plateau::kFicheDecalageHaut : Plateau::kFicheDecalageBas));
        }
    }
    for (int c = c0; c <= c1; ++c)
        poser(g, pion(p, partie.jeu, code[std::size_t(c)]), Plateau::colonneX(c), Plateau::kRangeeCodeY);
    // The pick area is n = couleurs / 2 rows by two columns, colour v = (i − 1) + (j − 1) × n:
    // with 8 colours, i = 1, j = 2 gives colour 4. Positions follow Plateau's pick-area formula
    // with a random 0 to 9 px jitter.
    const int n = partie.couleurs / 2;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= 2; ++j) {
            const int v = (i - 1) + (j - 1) * n;
            poser(g, pion(p, partie.jeu, v), 179 + 31 * j + h.entier(0, 9), 360 - 33 * i + h.entier(0, 9));
        }
    if (!partie.ouvert) {
        // The check-mark zone: the second hole of the row is checked.
        QImage zone = p.zoneCheck.copy();
        QPainter z(&zone);
        z.drawImage(Plateau::kMarqueX0 + 22 * (c0 + 1), Plateau::kMarqueY, p.marque);
        z.end();
        poser(g, zone, Plateau::kZoneX, Plateau::rangeeY(partie.coup));
    }
    // The level's name is centred on a copy of the hood using its measured advance, on the hood's
    // baseline; the font is whatever the system maps Sans to.
    QImage capot = p.capot.copy();
    {
        QPainter c(&capot);
        QFont f(QStringLiteral("Sans"));
        f.setPointSize(9);
        c.setFont(f);
        c.setPen(QColor(90, 90, 90));
        const double l = QFontMetricsF(f).horizontalAdvance(partie.niveau);
        c.drawText(QPointF(int((capot.width() - l) / 2), Plateau::kCapotLigneDeBase), partie.niveau);
    }
    // Closed, the hood sits on the code row (y = 30) and covers the code; open, its centre is
    // moved to y = −10, mostly off the top, uncovering the code.
    poser(g, capot, Plateau::kCapotX, partie.ouvert ? -10 : Plateau::kRangeeCodeY);
    if (partie.triche)
        poser(g, p.triche, Plateau::kTricheX, Plateau::kTricheY);
    return b;
}

// Nearest-neighbour scaling, so each source pixel becomes a crisp facteur × facteur block.
QImage agrandir(const QImage& i, int facteur)
{
    return i.scaled(i.width() * facteur, i.height() * facteur, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}

// Loads every file first. If any is missing it writes their names to erreur when that pointer is
// given and returns a null image; otherwise it draws the six boards in a row, then the two pawn
// sets, then the other pieces.
QImage composer(const QString& dossierChemin, QString* erreur)
{
    Chargeur charger{QDir(dossierChemin), {}};
    Pieces p;
    const char* fonds[] = {"FondDefaut", "FondChene", "FondErable", "FondTeck", "FondRadial", "FondRecycle"};
    for (int i = 0; i < 6; ++i)
        p.fonds[i] = charger(QString::fromLatin1(fonds[i]));
    p.brut[0] = charger(QStringLiteral("Pions1"));
    p.brut[1] = charger(QStringLiteral("Pions2"));
    p.brutMasques[0] = charger(QStringLiteral("PionMasque1"));
    p.brutMasques[1] = charger(QStringLiteral("PionMasque2"));
    // The working pawn sets are the raw files, and both sets are cut with the second set's mask.
    p.pions[0] = p.brut[0];
    p.pions[1] = p.brut[1];
    p.pionMasque = p.brutMasques[1];
    p.fiches = charger(QStringLiteral("Fiches"));
    p.ficheMasque = charger(QStringLiteral("FicheMasque"));
    p.trouPion = masquer(charger(QStringLiteral("TrouPion")), charger(QStringLiteral("TrouPionMasque")));
    p.trouFiche = masquer(charger(QStringLiteral("TrouFiche")), charger(QStringLiteral("TrouFicheMasque")));
    p.zone4 = masquer(charger(QStringLiteral("DropZone4")), charger(QStringLiteral("DropZoneMasque4")));
    p.zone6 = masquer(charger(QStringLiteral("DropZone6")), charger(QStringLiteral("DropZoneMasque6")));
    p.zoneCheck = masquer(charger(QStringLiteral("DropZoneCheck")), charger(QStringLiteral("DropZoneCheckMasque")));
    p.marque = masquer(charger(QStringLiteral("CheckMark")), charger(QStringLiteral("CheckMarkMasque")));
    p.capot = masquer(charger(QStringLiteral("Capot")), charger(QStringLiteral("CapotMasque")));
    // A button's normal and pressed pictures share one mask.
    const QImage okMasque = charger(QStringLiteral("BoutonOkMasque"));
    const QImage effMasque = charger(QStringLiteral("BoutonEffMasque"));
    p.ok = masquer(charger(QStringLiteral("BoutonOk")), okMasque);
    p.okOn = masquer(charger(QStringLiteral("BoutonOkOn")), okMasque);
    p.eff = masquer(charger(QStringLiteral("BoutonEff")), effMasque);
    p.effOn = masquer(charger(QStringLiteral("BoutonEffOn")), effMasque);
    p.triche = masquer(charger(QStringLiteral("ImgTriche")), charger(QStringLiteral("ImgTricheMasque")));
    p.icone = charger(QStringLiteral("IconApp_128"));
    p.logo = charger(QStringLiteral("ToolLogo"));
    if (!charger.manquants.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("missing: ") + charger.manquants.join(QStringLiteral(", "));
        return {};
    }

    // One scene per skin, fields in Partie's order: skin, holes, pawn set, attempt, colours, open,
    // cheat, pressed, level. The second, for example, is skin 1 with four holes, set 1, attempt 7,
    // six colours and the cheat picture.
    const Partie parties[6] = {
        {0, 6, 1, 5, 8, false, false, false, QStringLiteral("Normal")},
        {1, 4, 1, 7, 6, false, true, false, QStringLiteral("Débutant")},
        {2, 6, 0, 9, 10, false, false, true, QStringLiteral("Expert")},
        {3, 6, 1, 11, 12, true, true, false, QStringLiteral("Normal")},
        {4, 4, 0, 3, 8, false, false, false, QStringLiteral("Débutant")},
        {5, 6, 1, 13, 12, false, false, false, QStringLiteral("Expert")},
    };
    // Six boards with margins: 16 + 6 × (266 + 16) = 1708 pixels wide; the height is fixed at
    // 1300.
    const int largeur = kMarge + 6 * (Plateau::kLargeur + kMarge);
    const int hauteur = 1300;
    QImage feuille(largeur, hauteur, QImage::Format_RGB32);
    feuille.fill(QColor(58, 60, 64));
    QPainter g(&feuille);
    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(12);
    g.setFont(f);
    auto legende = [&](int x, int y, const QString& t) {
        g.setPen(QColor(225, 225, 225));
        g.drawText(QPointF(x, y + 12), t);
    };
    const char* noms[] = {"Défaut", "Chêne", "Érable", "Teck", "Radial", "Recyclé"};
    int y = kMarge;
    for (int i = 0; i < 6; ++i) {
        const int x = kMarge + i * (Plateau::kLargeur + kMarge);
        legende(x, y, QString::fromUtf8(noms[i]));
        g.drawImage(x, y + kLegende, plateau(p, parties[i]));
    }
    // The next band starts below caption, board and margin: 16 + 18 + 456 + 16 = 506.
    y += kLegende + Plateau::kHauteur + kMarge;

    // Both pawn sets, enlarged, on a light and a dark ground.
    for (int jeu = 0; jeu < 2; ++jeu) {
        legende(kMarge, y, jeu == 0 ? QStringLiteral("Pions1") : QStringLiteral("Pions2 (default)"));
        for (int fond = 0; fond < 2; ++fond) {
            // Each pawn strip is shown three times enlarged (864 × 72), once on a light ground on
            // the left and once on a dark ground to its right.
            const int x = kMarge + fond * (288 * 3 + kMarge);
            g.fillRect(x, y + kLegende, 288 * 3, 24 * 3, fond == 0 ? QColor(236, 232, 224) : QColor(40, 40, 44));
            // The 288 × 24 strip mask is built by drawing the set's mask once in each of the
            // twelve 24-pixel cells.
            QImage m(288, 24, QImage::Format_RGB32);
            for (int k = 0; k < 12; ++k) {
                QPainter mp(&m);
                mp.drawImage(24 * k, 0, p.brutMasques[jeu]);
            }
            g.drawImage(x, y + kLegende, agrandir(masquer(p.brut[jeu], m), 3));
        }
        // Each set's band is 18 + 72 + 8 = 98 pixels tall.
        y += kLegende + 24 * 3 + 8;
    }
    y += kMarge;

    // The other pieces, enlarged 3 times, then at their own size.
    int x = kMarge;
    // Shows one piece enlarged over a flat backdrop, so its transparent parts are visible, then
    // moves x right by the piece's width but at least 80 px so captions do not overlap.
    auto piece = [&](const QString& nom, const QImage& i, int facteur) {
        const QImage a = agrandir(i, facteur);
        legende(x, y, nom);
        g.fillRect(x, y + kLegende, a.width(), a.height(), QColor(150, 140, 128));
        g.drawImage(x, y + kLegende, a);
        x += std::max(a.width(), 80) + kMarge;
    };
    // The peg mask is drawn into both halves of a 24 × 12 image to fit the two-peg strip.
    piece(QStringLiteral("Fiches"), masquer(p.fiches, [&] {
              QImage m(24, 12, QImage::Format_RGB32);
              QPainter mp(&m);
              mp.drawImage(0, 0, p.ficheMasque);
              mp.drawImage(12, 0, p.ficheMasque);
              return m;
          }()), 4);
    piece(QStringLiteral("TrouPion"), p.trouPion, 4);
    piece(QStringLiteral("TrouFiche"), p.trouFiche, 4);
    piece(QStringLiteral("CheckMark"), p.marque, 4);
    piece(QStringLiteral("ImgTriche"), p.triche, 3);
    piece(QStringLiteral("Ok"), p.ok, 3);
    piece(QStringLiteral("OkOn"), p.okOn, 3);
    piece(QStringLiteral("Eff"), p.eff, 3);
    piece(QStringLiteral("EffOn"), p.effOn, 3);
    piece(QStringLiteral("IconApp_128"), p.icone, 1);
    // The second row starts a fixed 128 px plus caption and margin below the first.
    y += kLegende + 128 + kMarge;
    x = kMarge;
    piece(QStringLiteral("Capot"), p.capot, 2);
    piece(QStringLiteral("DropZone6"), p.zone6, 2);
    piece(QStringLiteral("DropZone4"), p.zone4, 2);
    piece(QStringLiteral("ToolLogo"), p.logo, 2);
    g.end();
    return feuille;
}

}
