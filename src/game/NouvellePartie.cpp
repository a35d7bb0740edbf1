// Starting a new game or rebuilding the board, and drawing the secret code.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"

#include <algorithm>
#include <random>
#include <vector>

void WinMain::Initialisation(bool NouvPartie, qint16 TypeInit)
{
    std::random_device graine;
    std::mt19937 generateur(graine());

    if (Fncts::DrapMenu) {
        platform().beep();
        Fncts::RapportErreur(QStringLiteral("Initialisation, DrapMenu should be False !"));
    }
    if (!NouvPartie && TypeInit == 3)
        App::instance()->CreerCoordPionsPioch();

    TricheTest = false;
    CanvPlateau->Reset();

    if (NouvPartie) {
        JoueurAtriche = false;
        CasesChecked = {};
        if (TypeInit == 0) {
            TirageCombinaison();
        } else if (TypeInit == 1) {
            for (int c = 0; c < NbColonnes; ++c)
                Combinaison[c] = Essai[c][NoCoup];
        }
        Gagne = false;
        Perdu = false;
        NoCoup = 0;
        for (int k = 0; k < NbEssais; ++k) {
            for (int c = 0; c < NbColonnes; ++c) {
                const qint16 v = (NbTrous == 4 && (c == 0 || c == 5)) ? -2 : -1;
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

    std::shuffle(CoulPions.begin(), CoulPions.end(), generateur);

    // The pool: an empty hole, then the colours in play.
    std::vector<qint16> reserve;
    reserve.push_back(-1);
    for (int i = 0; i < NbCouleurs && i < 12; ++i)
        reserve.push_back(CoulPions[i]);

    auto tirage = [&generateur, &reserve](int depuis) {
        std::uniform_int_distribution<int> d(depuis, static_cast<int>(reserve.size()) - 1);
        return d(generateur);
    };

    for (int c = 0; c < NbColonnes; ++c) {
        if (NbTrous == 4 && (c == 0 || c == 5)) {
            Combinaison[c] = -2;
            continue;
        }
        switch (NoNiveau) {
        case 0: {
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
        case 1:
            Combinaison[c] = reserve[tirage(1)];
            break;
        case 2:
            Combinaison[c] = reserve[tirage(0)];
            break;
        default:
            platform().beep();
            Fncts::RapportErreur(QStringLiteral("TirageCombinaison, Which Level ? %1").arg(NoNiveau));
            break;
        }
    }
}
