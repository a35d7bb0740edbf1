// Scoring the current row against the code.
#include "game/WinMain.h"

#include "game/Regles.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"

#include <random>

std::array<qint16, WinMain::NbColonnes> WinMain::EssaiCourant() const
{
    std::array<qint16, NbColonnes> essai{};
    for (int c = 0; c < NbColonnes; ++c)
        essai[c] = Essai[c][NoCoup];
    return essai;
}

bool WinMain::AffichageReponse(bool Afficher, bool Controle)
{
    Q_UNUSED(Controle);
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
            if (essai[j] == -2 && (NbTrous == 6 || (j != 0 && j != 5)))
                Fncts::RapportErreur(QStringLiteral("AffichageReponse, Propose(%1) = -2 and iNbre = %1 !").arg(j));
        }
        const Regles::Evaluation e = Regles::Evaluer(essai, Combinaison);
        if (Afficher) {
            Gagne = true;
            for (qint16 v : e.pegs) {
                if (v != 1 && v != -2)
                    Gagne = false;
            }
        }
        peutGagner = Regles::PeutGagner(e, NoNiveau);

        Fncts::Pause(10, false);

        const auto q = Regles::Melanger(e.pegs, TricheTest, generateur);
        for (int s = 0; s < NbColonnes; ++s)
            EssaiReponse[s][NoCoup] = q[s];
    }
    return peutGagner;
}
