// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring the current row against the code, and the end of the game.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/IdSprite.h"
#include "board/Image.h"
#include "board/LecturePlateau.h"
#include "board/WControle.h"
#include "game/Rangee.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/Son.h"
#include "shell/texts/Localisation.h"

#include <QCursor>

#include <random>

namespace {
// Nothing waits forever on a sound that never says it has ended.
constexpr quint64 AttenteSonMax = 60 * 10;
// Waits, in ticks: after the could-win sound, between two key pegs, before the hood moves.
constexpr quint16 PauseAvantFiches = 10;
constexpr quint16 PauseParFiche = 20;
constexpr quint16 PauseFinDePartie = 20;
}

std::array<qint16, WinMain::NbColonnes> WinMain::EssaiCourant() const
{
    return Rangee::Courante(*this);
}

bool WinMain::AffichageReponse(bool Afficher, bool Controle)
{
    std::random_device graine;
    std::mt19937 generateur(graine());

    if (Fncts::DrapMenu) {
        platform().beep();
        Fncts::RapportErreur(QStringLiteral("AffichageReponse, DrapMenu should be False !"));
    }

    bool peutGagner = false;
    if (!(Gagne || Perdu)) {
        const auto essai = EssaiCourant();
        for (int j = 0; j < NbColonnes; ++j) {
            if (essai[j] == Nombres::Inutilisee && Geometrie::ColonneUtilisee(j, NbTrous))
                Fncts::RapportErreur(QStringLiteral("AffichageReponse, Propose(%1) = -2 and iNbre = %1 !").arg(j));
        }
        // The pegs are in order in test mode; a validation decides Gagne.
        peutGagner = Rangee::Repondre(*this, NoNiveau, Afficher, TricheTest, generateur);

        if (Afficher && Sfx)
            Fncts::PlayT(peutGagner ? Ressources::Glass() : Ressources::RadioBeep_t());
        // Only a validation is watched: the live answer of the row being composed and
        // every rebuild are instant, so neither start-up nor the next drag waits on them.
        if (Afficher)
            Fncts::Pause(PauseAvantFiches, false);
    }

    // The control window shows the answer that the row would get, or bare holes.
    wControle* controle = App::instance()->WinCtrlOpen ? wControle::Existante(this) : nullptr;
    if (controle) {
        controle->DessinerFond();
        // A row being validated has its answer now: the codes still possible are
        // counted while its pegs are laid.
        MajCodesPossibles(Afficher);
    }

    for (int s = (NbTrous == 4 ? 2 : 0); s < NbColonnes; ++s) {
        const qint16 v = EssaiReponse[s][NoCoup];
        if (Afficher && Sfx) {
            if (v == 0)
                Fncts::PlayT(Ressources::Enterprise_3());
            else if (v == 1)
                Fncts::PlayT(Ressources::Enterprise_4());
        }
        if (v >= 0) {
            const Image fiche = ImageFiche(v);
            if (fiche.isNull()) {
                Fncts::RapportErreur(QStringLiteral("AffichageReponse, Can't draw Reponse !"));
                return false;
            }
            if (Afficher) {
                CanvPlateau->AddPicture(fiche, Geometrie::XFiche(s), Geometrie::YFiche(s, NoCoup), IdSprite::Fiche);
                CanvPlateau->RafraichBuffer(true);
                Fncts::Pause(PauseParFiche, false);
            }
        }
        if (controle)
            controle->DessinerFiche(s, Controle && v >= 0 ? ImageFiche(v) : ImageTrouFiche());
        // Events wait while a drop is still being handled: a press that arrives now is
        // taken by the event loop once the drop has ended, not refused as busy.
        if (Afficher)
            platform().traiterEvenements();
    }

    if (controle) {
        for (int k = 0; k < NbColonnes; ++k) {
            if (!Geometrie::ColonneUtilisee(k, NbTrous))
                continue;
            const qint16 v = Essai[k][NoCoup];
            Image pion;
            if (Controle && v >= 0)
                pion = ImagePion(v);  // null after an unknown pawn set's report
            controle->DessinerPion(k, pion.isNull() ? ImageTrouPion() : pion);
        }
        controle->Rafraichir();
        controle->DecrireRangee(Controle ? LecturePlateau::TexteControle(*this) : Localisation::Acc_ControleVide());
    }

    const QPoint souris = CanvPlateau->mapFromGlobal(QCursor::pos());
    const bool surBoutons = souris.x() > Geometrie::XZoneBoutons && souris.y() > Geometrie::YZoneBoutons;
    CanvPlateau->setCursor(surBoutons ? Qt::PointingHandCursor : Qt::OpenHandCursor);
    return peutGagner;
}

void WinMain::AttendreFinSon(Son& son)
{
    Platform& p = platform();
    ++Fncts::NbPauses;
    const quint64 debut = p.ticks();
    quint64 w = p.ticks() + 2;
    while (p.sonEnCours(son) && p.ticks() - debut < AttenteSonMax) {
        if (p.ticks() > w) {
            p.traiterEvenements();
            w = p.ticks() + 2;
        }
        p.attendre();
    }
}

void WinMain::TestFinDePartie(bool Abandon)
{
    if (Fncts::DrapMenu) {
        platform().beep();
        Fncts::RapportErreur(QStringLiteral("TestFinDePartie, DrapMenu should be False !"));
    }
    DrapAbandon = Abandon;
    abandonEnCours = Abandon;
    const Rangee::Issue issue = Rangee::Conclure(*this, Abandon);
    // Said at once: the words wait for neither the sound nor the hood.
    if (issue != Rangee::Issue::Continue)
        MontrerFin();
    if (Sfx && issue == Rangee::Issue::Gagnee) {
        Fncts::PlayT(Ressources::Bravo());
        AttendreFinSon(Ressources::Bravo());
    } else if (Sfx && issue == Rangee::Issue::Perdue) {
        Fncts::PlayT(Ressources::Aaah_decuC());
        AttendreFinSon(Ressources::Aaah_decuC());
    }

    if (Gagne || Perdu) {
        CanvPlateau->EffacerDropZone();
        DebCoup = NoCoup;
        Fncts::Pause(PauseFinDePartie, false);
        CanvPlateau->DeplacerCapot(Perdu, false);
        CanvPlateau->VerrouillerPlateau();
        CompterFinDePartie();
        MajCodesPossibles(true);
    } else {
        CanvPlateau->DeplacerDropZone();
        Rangee::Avancer(*this);
        if (DrapCopyCheck)
            CopieEssai();
        AffichageReponse(false, true);
    }
}
