// SPDX-License-Identifier: GPL-3.0-or-later
// The hood, the drop zone and the check marks of the current row.
#include "board/DragCanvas.h"

#include "board/Geometrie.h"
#include "board/IdSprite.h"
#include "board/JeuDuPlateau.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"

#include <QCoreApplication>
#include <QPainter>

namespace {
constexpr qint16 IdCapot = IdSprite::Capot;
constexpr qint16 IdDropZone = IdSprite::DropZone;
constexpr qint16 IdZoneCheck = IdSprite::ZoneCheck;
constexpr qint16 CreerZone = DragCanvas::CreerZoneCheck;
// Pixels the hood moves in each frame, both when it slides open or shut and as the offset of every
// frame of a shake.
constexpr int PasCapot = 2;
constexpr int PasDropZone = 2;
// Corner of the first check mark inside the zone picture; mark i sits EcartCheckMark·i further
// right, so mark 0 is at (24, 22).
constexpr QPoint CoinCheckMark{24, 22};
constexpr int EcartCheckMark = Geometrie::PasTrou;
// Waits, in ticks: the hood set down in test mode, the shake, the open hood before it closes again.
constexpr quint16 PauseCapotTest = 10;
constexpr quint16 PauseSecousse = 15;
constexpr quint16 PauseCapotOuvert = 30;

// Runs pending events through the platform layer between the waits of an animation.
void traiterEvenements()
{
    platform().traiterEvenements();
}
}

void DragCanvas::jouer(Son& son)
{
    if (JeuDuPlateau* w = mJeu)
        w->Jouer(son);
}

// Draws one frame with the hood on top, then waits until the tick after depuis: started at tick
// 100, the frame stays up until ticks() reaches 101. Each frame therefore lasts at least one tick.
void DragCanvas::image(qint64 depuis)
{
    RafraichBuffer(true);
    ++mImagesAnimees;
    Platform& p = platform();
    while (static_cast<qint64>(p.ticks()) < depuis + 1)
        p.attendre();
}

// Moves the hood by (dx, dy) then back, in the four frames -d, +d, +d, -d, fois times.
void DragCanvas::decalerCapot(qsizetype n, int dx, int dy, int fois)
{
    // The hood is found again by its place in the list after every redraw: a refresh
    // with the hood on top moves it to the end.
    const int pas[4] = {-1, 1, 1, -1};
    for (int f = 0; f < fois; ++f) {
        for (int s : pas) {
            const qint64 t = static_cast<qint64>(platform().ticks());
            mPics[n].x += s * dx;
            mPics[n].y += s * dy;
            // Read before the redraw, because RafraichBuffer(true) moves the hood to the end of
            // mPics and mettreEnDernier keeps mDragging pointing at the hood's new index.
            const bool tenu = mDragging && *mDragging == n;
            image(t);
            // A held hood is found again through mDragging, any other hood by its id.
            n = tenu ? *mDragging : PicIDNo(IdCapot);
            // The hood is gone, so the shake stops.
            if (n < 0)
                return;
        }
    }
}

void DragCanvas::DeplacerCapot(bool shake, bool closeAgain)
{
    // The error is only reported and beeped; the hood still moves.
    if (Fncts::DrapMenu) {
        platform().beep();
        Fncts::RapportErreur(QStringLiteral("DeplacerCapot, DrapMenu should be False !"));
    }
    qint16 n = PicIDNo(IdCapot);
    if (n < 0) {
        Fncts::RapportErreur(QStringLiteral("DeplacerCapot, ImgDragNo = -1 !"));
        return;
    }
    JeuDuPlateau* w = mJeu;
    // In test mode the hood is first set down closed and shown for a short pause. Its index is
    // then read again, since the redraw moved it to the end.
    if (w && w->modeTest()) {
        jouer(Ressources::Zoum());
        mPics[n].x = Geometrie::XCapot;
        mPics[n].y = Geometrie::YCapotFerme;
        RafraichBuffer(true);
        Fncts::Pause(PauseCapotTest, false);
        n = PicIDNo(IdCapot);
    }
    if (shake) {
        jouer(Ressources::Good_Bad());
        // 16 rounds of the four frames make 64 frames of horizontal shake.
        decalerCapot(n, PasCapot, 0, 16);
        traiterEvenements();
        Fncts::Pause(PauseSecousse, false);
        traiterEvenements();
        n = PicIDNo(IdCapot);
        if (n < 0)
            return;
    }
    // The hood slides open only when it sits exactly at the closed height, 2 pixels higher each
    // frame until YCapotOuvert.
    if (mPics[n].y == Geometrie::YCapotFerme) {
        jouer(Ressources::WindUp());
        for (int y = Geometrie::YCapotFerme; y >= Geometrie::YCapotOuvert; y -= PasCapot) {
            const qint64 t = static_cast<qint64>(platform().ticks());
            // The index is looked up on every frame, because each redraw can reorder the list.
            mPics[PicIDNo(IdCapot)].y = y;
            image(t);
        }
    }
    if (closeAgain) {
        traiterEvenements();
        Fncts::Pause(PauseCapotOuvert, false);
        jouer(Ressources::WindUp());
        traiterEvenements();
        for (int y = Geometrie::YCapotOuvert; y <= Geometrie::YCapotFerme; y += PasCapot) {
            const qint64 t = static_cast<qint64>(platform().ticks());
            const qint16 k = PicIDNo(IdCapot);
            // Stops closing if the hood was removed during the pause or the events.
            if (k < 0)
                return;
            mPics[k].y = y;
            image(t);
        }
    }
}

void DragCanvas::VibrerCapot(bool sideways)
{
    qsizetype n = -1;
    // Sideways shakes act on the hood found by id; the other kind act on the sprite being dragged,
    // which has to be the hood.
    if (sideways)
        n = PicIDNo(IdCapot);
    else if (mDragging)
        n = *mDragging;
    if (n < 0 || n >= mPics.size()) {
        Fncts::RapportErreur(QStringLiteral("VibrerCapot, ImgDrag = Nil !"));
        return;
    }
    if (mPics[n].id != IdCapot) {
        Fncts::RapportErreur(QStringLiteral("VibrerCapot, ImgDrag.id = %1 and should be -12 !").arg(mPics[n].id));
        return;
    }
    if (sideways) {
        jouer(Ressources::Beep3());
        // 6 rounds of four frames: horizontal for sideways, vertical otherwise.
        decalerCapot(n, PasCapot, 0, 6);
    } else {
        jouer(Ressources::Toiiing());
        decalerCapot(n, 0, PasCapot, 6);
    }
}

void DragCanvas::DeplacerDropZone()
{
    if (PicIDNo(IdDropZone) < 0 || PicIDNo(IdZoneCheck) < 0) {
        Fncts::RapportErreur(QStringLiteral("DeplacerDropZone, ImgDragNoA ou ImgDragNoB = -1 !"));
        return;
    }
    // The drop zone should lie at index 0, under everything; this is only reported and the move
    // still goes on.
    if (PicIDNo(IdDropZone) != 0)
        Fncts::RapportErreur(QStringLiteral("DeplacerDropZone, DropZone should be drawn first !"));
    jouer(Ressources::WindUp());
    // The keyboard's focus goes up with the zone, back to the leftmost hole.
    RamenerFocus();
    JeuDuPlateau* w = mJeu;
    // Both sprites move together from the current row's Y up one row (PasEssai), 2 pixels per
    // frame.
    const int y0 = Geometrie::YEssai(w ? w->coupJeu() : 0);
    for (int y = y0; y >= y0 - Geometrie::PasEssai; y -= PasDropZone) {
        const qint64 t = static_cast<qint64>(platform().ticks());
        mPics[PicIDNo(IdDropZone)].y = y;
        mPics[PicIDNo(IdZoneCheck)].y = y;
        image(t);
    }
}

void DragCanvas::EffacerDropZone()
{
    const qint16 a = PicIDNo(IdDropZone);
    const qint16 b = PicIDNo(IdZoneCheck);
    if (a < 0 || b < 0) {
        Fncts::RapportErreur(QStringLiteral("EffacerDropZone, ImgDragNoA ou ImgDragNoB = -1 !"));
        return;
    }
    if (a != 0)
        Fncts::RapportErreur(QStringLiteral("EffacerDropZone, DropZone should be drawn first !"));
    // The higher index goes first, so removing it leaves the lower index where it was.
    RemovePicture(std::max(a, b));
    RemovePicture(std::min(a, b));
    mFocusVisible = false;
    RafraichBuffer(false);
}

void DragCanvas::VerrouillerPlateau()
{
    const qint16 n = PicIDNo(IdCapot);
    if (n < 0) {
        Fncts::RapportErreur(QStringLiteral("VerrouillerPlateau, ImgDragNo = -1 !"));
        return;
    }
    // With id -1 no lookup by IdCapot finds the hood any more, and DeplacerCapot and VibrerCapot
    // then only report an error.
    mPics[n].id = -1;
}

void DragCanvas::DessDrZoneCheck(qint16 NoCase)
{
    JeuDuPlateau* w = mJeu;
    qint16 k = -1;
    // CreerZone adds a new zone sprite. Any value from 0 to 5 toggles that hole's mark and
    // repaints the existing sprite.
    if (NoCase != CreerZone) {
        if (NoCase < 0 || NoCase > 5) {
            Fncts::RapportErreur(QStringLiteral("DropZoneCheck, NoCase = %1").arg(NoCase));
            return;
        }
        k = PicIDNo(IdZoneCheck);
        // The mark is toggled before the sprite is checked, so it changes even when the sprite is
        // missing.
        if (w)
            w->basculerCoche(NoCase);
        if (k < 0) {
            Fncts::RapportErreur(QStringLiteral("DropZoneCheck, ImgDragNo = -1 !"));
            return;
        }
    }

    const QImage& fond = Ressources::DropZoneCheck();
    const QImage& fondMasque = Ressources::DropZoneCheckMasque();
    Image zone(fond, fondMasque, Ressources::Fine(fond), Ressources::Fine(fondMasque));
    // Without its pictures the zone is a blank image of the zone's size.
    if (zone.isNull())
        zone = Image(Geometrie::LargeurZone, Geometrie::HauteurZone);
    if (w) {
        // Each mark at every resolution the zone has.
        auto marques = [w](const QImage& marque) {
            return [w, &marque](QPainter& g, qreal ratio) {
                // Each of the six holes that are checked gets its mark, scaled to the resolution
                // being painted.
                for (int i = 0; i < 6; ++i) {
                    if (w->caseCochee(i))
                        g.drawImage(CoinCheckMark + QPoint(EcartCheckMark * i, 0), Ressources::AuRatio(marque, ratio));
                }
            };
        };
        zone.peindre(marques(Ressources::CheckMark()));
        zone.peindreMasque(marques(Ressources::CheckMarkMasque()));
    }

    // A new zone is placed at XZone on the current row; an existing one keeps its place and only
    // takes the new picture.
    if (NoCase == CreerZone)
        AddPicture(zone, Geometrie::XZone, static_cast<qint16>(Geometrie::YEssai(w ? w->coupJeu() : 0)), IdZoneCheck);
    else
        mPics[k].image = zone;
}
