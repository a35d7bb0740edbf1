// SPDX-License-Identifier: GPL-3.0-or-later
// The whole new-game flow: the new-game commands (the dialog, a game from the current
// row, the board, colour and level options), starting a new game or rebuilding the
// board, and drawing the secret code.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "game/Nombres.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/WinNouvPart.h"
#include "shell/texts/Localisation.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {
// The values of an option, as the option commands take them.
template <std::size_t N>
QList<qint16> liste(const std::array<qint16, N>& valeurs)
{
    return QList<qint16>(valeurs.begin(), valeurs.end());
}
}

void WinMain::Initialisation(bool NouvPartie, qint16 TypeInit)
{
    std::random_device graine;
    std::mt19937 generateur(graine());

    if (Fncts::DrapMenu) {
        platform().beep();
        Fncts::RapportErreur(QStringLiteral("Initialisation, DrapMenu should be False !"));
    }
    if (!NouvPartie && TypeInit == InitPioche)
        App::instance()->CreerCoordPionsPioch();

    TricheTest = false;
    // A new or loaded game was not given up here; a change of pawn set keeps the word.
    if (NouvPartie || TypeInit != 3)
        DrapAbandon = false;
    CanvPlateau->Reset();
    // The end of the last game is not this one's.
    if (TypeInit != InitPioche)
        EffacerFin();

    if (NouvPartie) {
        JoueurAtriche = false;
        CasesChecked = {};
        if (TypeInit == InitTirage) {
            TirageCombinaison();
        } else if (TypeInit == InitEssaiCourant) {
            for (int c = 0; c < NbColonnes; ++c)
                Combinaison[c] = Essai[c][NoCoup];
        }
        Gagne = false;
        Perdu = false;
        NoCoup = 0;
        for (int k = 0; k < NbEssais; ++k) {
            for (int c = 0; c < NbColonnes; ++c) {
                const qint16 v = Nombres::ColonneUtilisee(c, NbTrous) ? Nombres::Trou : Nombres::Inutilisee;
                Essai[c][k] = v;
                EssaiReponse[c][k] = v;
            }
        }
    }

    if (!ConstruirePlateau(NouvPartie, TypeInit, generateur))
        return;

    JoueurTriche(true);
    CanvPlateau->RafraichBuffer(true);
    AffichageReponse(false, !(Gagne || Perdu));
}

void WinMain::TirageCombinaison()
{
    std::random_device graine;
    std::mt19937 generateur(graine());
    TirageCombinaison(generateur);
}

void WinMain::TirageCombinaison(std::mt19937& generateur)
{
    std::shuffle(CoulPions.begin(), CoulPions.end(), generateur);

    // The pool: an empty hole, then the colours in play.
    std::vector<qint16> reserve;
    reserve.push_back(Nombres::Trou);
    for (int i = 0; i < NbCouleurs && i < 12; ++i)
        reserve.push_back(CoulPions[i]);

    auto tirage = [&generateur, &reserve](int depuis) {
        std::uniform_int_distribution<int> d(depuis, static_cast<int>(reserve.size()) - 1);
        return d(generateur);
    };

    for (int c = 0; c < NbColonnes; ++c) {
        if (!Nombres::ColonneUtilisee(c, NbTrous)) {
            Combinaison[c] = Nombres::Inutilisee;
            continue;
        }
        switch (NoNiveau) {
        case Nombres::Debutant: {
            if (reserve.size() < 2) {
                // More holes than colours cannot happen with 6 colours or more.
                Combinaison[c] = reserve.back();
                break;
            }
            const int k = tirage(1);
            Combinaison[c] = reserve[k];
            reserve.erase(reserve.begin() + k);
            break;
        }
        case Nombres::Normal:
            Combinaison[c] = reserve[tirage(1)];
            break;
        case Nombres::Expert:
            Combinaison[c] = reserve[tirage(0)];
            break;
        default:
            platform().beep();
            Fncts::RapportErreur(QStringLiteral("TirageCombinaison, Which Level ? %1").arg(NoNiveau));
            break;
        }
    }
}

bool WinMain::_FichierNouvellePartie_Action()
{
    if (App::instance()->DiagSiPartEnCours(NoCoup != DebCoup))
        return true;
    // Taken before the dialog changes the options, counted once the new game begins.
    const std::optional<PartieLachee> lachee = PartieEnSuspens();
    ReponseAlerte = false;
    WinNouvPart choix(this);
    choix.Montrer();
    if (!ReponseAlerte)
        return true;
    MajMenuOptions();
    if (TricheTest)
        Jouer(Ressources::Zoum());
    SequenceNouvellePartie(lachee);
    return true;
}

void WinMain::SequenceNouvellePartie(const std::optional<PartieLachee>& lachee)
{
    OperationEnCours operation(this);
    CompterPartieLachee(lachee);
    Initialisation(true, InitTirage);
    DebCoup = NoCoup;
    CanvPlateau->VibrerCapot(true);
}

bool WinMain::optionDePartie(int index, qint16& propriete, const QList<qint16>& valeurs)
{
    // A checkable item checks itself when chosen: the marks follow the options, not the clicks.
    const bool annule = App::instance()->DiagSiPartEnCours(NoCoup != DebCoup);
    const std::optional<PartieLachee> lachee = annule ? std::nullopt : PartieEnSuspens();
    if (!annule && index >= 0 && index < valeurs.size())
        propriete = valeurs.at(index);
    else if (!annule)
        platform().beep();
    CocherOptions();
    if (annule)
        return true;
    if (TricheTest)
        Jouer(Ressources::Zoum());
    SequenceNouvellePartie(lachee);
    return true;
}

bool WinMain::_TypePlateau_Action(int index)
{
    return optionDePartie(index, NbTrous, liste(Nombres::ValeursTrous));
}

bool WinMain::_NbC_Action(int index)
{
    return optionDePartie(index, NbCouleurs, liste(Nombres::ValeursCouleurs));
}

bool WinMain::_Niveau_Action(int index)
{
    QList<qint16> niveaux;
    for (qint16 n = 0; n < Nombres::NbNiveaux; ++n)
        niveaux << n;
    return optionDePartie(index, NoNiveau, niveaux);
}

bool WinMain::_FichierNouvPartEssai_Action()
{
    ModeInit mode = InitMemeCode;
    bool codeValide = true;
    if (!(Gagne || Perdu)) {
        OperationEnCours operation(this);
        codeValide = AffichageReponse(false, true);
        mode = InitEssaiCourant;
    }

    if (!codeValide) {
        platform().beep();
        const QString texte = Localisation::Txt_CombinNonValide();
        Fncts::MyDialogBox(Fncts::FracTexte(texte, 1) + TexteNiveau(NoNiveau) + Fncts::FracTexte(texte, 2), QString(),
                           Localisation::Btn_Ok(), QString(), QString(), Fncts::IconeNote);
        return true;
    }

    if (App::instance()->DiagSiPartEnCours(NoCoup != DebCoup))
        return true;
    if (TricheTest && Sfx)
        Fncts::PlayT(Ressources::Zoum());
    OperationEnCours operation(this);
    CompterPartieLachee(PartieEnSuspens());
    Initialisation(true, mode);
    DebCoup = NoCoup;
    CanvPlateau->DeplacerCapot(false, true);
    return true;
}
