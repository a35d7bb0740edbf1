// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells beyond the pegs: the codes still possible and a suggested one in
// the control window, the record of finished games, and the end of a game in words.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/WControle.h"
#include "game/CalculPossibles.h"
#include "persistence/Fichiers.h"
#include "persistence/FormatPrefs.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"
#include "shell/WinStats.h"
#include "shell/texts/Localisation.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QSaveFile>

#include <cstdio>

namespace {
// The end in words lies across the board between the code and the top row.
constexpr QRect CadreFin{8, 43, 184, 20};
}

std::vector<CodesPossibles::Coup> WinMain::CoupsValides(bool rangeeEnCours) const
{
    std::vector<CodesPossibles::Coup> coups;
    const int fin = std::min<int>(NoCoup + (rangeeEnCours ? 1 : 0), NbEssais);
    for (int k = 0; k < fin; ++k) {
        Regles::Ligne essai{};
        Regles::Ligne reponse{};
        for (int c = 0; c < NbColonnes; ++c) {
            essai[c] = Essai[c][k];
            reponse[c] = EssaiReponse[c][k];
        }
        coups.push_back(CodesPossibles::CoupDe(essai, reponse));
    }
    return coups;
}

void WinMain::MajCodesPossibles(bool rangeeEnCours)
{
    // Counted only for the control window, which shows it.
    wControle* controle = wControle::Existante(this);
    if (!App::instance()->WinCtrlOpen || controle == nullptr)
        return;
    const std::vector<CodesPossibles::Coup> coups = CoupsValides(rangeeEnCours || Gagne || Perdu);
    std::vector<qint16> couleurs(CoulPions.begin(), CoulPions.begin() + qBound(0, int(NbCouleurs), int(CoulPions.size())));

    // Nothing to count again while only the row being composed changes.
    std::vector<qint16> cle{NbTrous, NbCouleurs, NoNiveau};
    cle.insert(cle.end(), couleurs.begin(), couleurs.end());
    for (const CodesPossibles::Coup& c : coups) {
        cle.insert(cle.end(), c.essai.begin(), c.essai.end());
        cle.push_back(qint16(c.noires));
        cle.push_back(qint16(c.blanches));
    }
    if (CalculCodes == nullptr) {
        CalculCodes = new CalculPossibles(this);
        connect(CalculCodes, &CalculPossibles::Pret, this, [this] {
            if (wControle* controle = wControle::Existante(this))
                controle->MajPossibles();
        });
    }
    if (cle != cleComptee) {
        cleComptee = cle;
        CalculCodes->Lancer(NbTrous, NoNiveau, couleurs, coups);
    }
    controle->MajPossibles();
}

bool WinMain::EssaiEstPossible() const
{
    if (Gagne || Perdu)
        return false;
    std::vector<qint16> couleurs(CoulPions.begin(), CoulPions.begin() + qBound(0, int(NbCouleurs), int(CoulPions.size())));
    const CodesPossibles::Espace espace(NbTrous, NoNiveau, couleurs);
    const Regles::Ligne essai = EssaiCourant();
    return espace.Permis(essai) && espace.Compatible(essai, CoupsValides(false));
}

void WinMain::PoserSuggestion()
{
    App* app = App::instance();
    if (!app->initProg || !Fncts::DrapMenu)
        return;
    if (app->OpEnCours || Gagne || Perdu || CalculCodes == nullptr || !CalculCodes->EstPret()
        || CalculCodes->Nombre() == 0) {
        platform().beep();
        return;
    }
    // Asking the program for the code is peeking too.
    JoueurTriche(false);
    const Regles::Ligne code = CalculCodes->Suggestion();
    for (int c = 0; c < NbColonnes; ++c) {
        if (!Geometrie::ColonneUtilisee(c, NbTrous) || Essai[c][NoCoup] == code[c])
            continue;
        if (code[c] < 0)
            CanvPlateau->ViderTrou(c);
        else if (!CanvPlateau->PoserCouleur(code[c], c))
            Fncts::RapportErreur(QStringLiteral("PoserSuggestion, no pawn of colour %1 in the pick area !").arg(code[c]));
    }
}

QString WinMain::FichierStats() const
{
    const QString dossier = App::instance()->DossierPref;
    return dossier.isEmpty() ? QString() : QDir(dossier).filePath(QString::fromLatin1(Statistiques::NomFichier));
}

Statistiques::Tableau& WinMain::Stats()
{
    if (!stats) {
        const QString fichier = FichierStats();
        Statistiques::LectureFichier lecture = Statistiques::LireFichier(fichier);
        stats = std::move(lecture.tableau);
        etatStats = lecture.etat;
        // Said once a run; the statistics window says it too while it is open.
        if (etatStats == Statistiques::EtatFichier::Illisible)
            std::fprintf(stderr, "pioncode: cannot read %s (%s); games are counted for this session only and the file is left as it is.\n",
                         qUtf8Printable(QDir::toNativeSeparators(fichier)), qUtf8Printable(lecture.raison));
    }
    return *stats;
}

bool WinMain::StatsIllisibles()
{
    Stats();
    return etatStats == Statistiques::EtatFichier::Illisible;
}

bool WinMain::EcrireStats()
{
    const QString fichier = FichierStats();
    if (fichier.isEmpty() || StatsIllisibles())
        return false;
    // Written beside the old file and put in its place once complete, as the resume file.
    const QString cible = Fncts::CibleEcriture(fichier);
    if (cible.isEmpty())
        return false;
    const QByteArray octets = Stats().Ecrire();
    QSaveFile f(cible);
    return f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(octets) == octets.size() && f.commit();
}

void WinMain::CompterFinDePartie()
{
    if (!(Gagne || Perdu))
        return;
    Statistiques::Fin fin = Statistiques::Fin::Gagnee;
    if (Perdu)
        fin = abandonEnCours ? Statistiques::Fin::Abandonnee : Statistiques::Fin::Perdue;
    Stats().Compter({NbTrous, NbCouleurs, NoNiveau}, fin, NoCoup + 1, JoueurAtriche);
    // A record that cannot be written is no reason to trouble the end of a game.
    EcrireStats();
}

std::optional<WinMain::PartieLachee> WinMain::PartieEnSuspens() const
{
    // The rows since the game began or was saved are what the player would lose; a game
    // saved as it stands lives on in its document and is counted when it ends there.
    if (Gagne || Perdu || NoCoup == DebCoup)
        return std::nullopt;
    return PartieLachee{{NbTrous, NbCouleurs, NoNiveau}, NoCoup, JoueurAtriche};
}

void WinMain::CompterPartieLachee(const std::optional<PartieLachee>& partie)
{
    if (!partie)
        return;
    Stats().Compter(partie->sorte, Statistiques::Fin::Abandonnee, partie->coups, partie->triche);
    EcrireStats();
}

QString WinMain::TexteFin() const
{
    if (Gagne) {
        if (NoCoup == 0)
            return Localisation::Txt_FinGagne1();
        const QString modele = Localisation::Txt_FinGagne();
        return Fncts::FracTexte(modele, 1) + QLocale().toString(NoCoup + 1) + Fncts::FracTexte(modele, 2);
    }
    if (Perdu)
        return abandonEnCours ? Localisation::Txt_FinAbandon() : Localisation::Txt_FinPerdu();
    return QString();
}

void WinMain::MontrerFin()
{
    if (LabelFin == nullptr) {
        LabelFin = new QLabel(CanvPlateau);
        LabelFin->setObjectName(QStringLiteral("LabelFin"));
        LabelFin->setGeometry(CadreFin);
        LabelFin->setAlignment(Qt::AlignCenter);
        LabelFin->setTextFormat(Qt::PlainText);
        LabelFin->setAttribute(Qt::WA_TransparentForMouseEvents);
        LabelFin->setStyleSheet(QStringLiteral("QLabel { background: rgba(0, 0, 0, 150); color: white; "
                                               "border-radius: 6px; font-weight: bold; }"));
    }
    const QString texte = TexteFin();
    LabelFin->setText(texte);
    LabelFin->setAccessibleName(texte);
    LabelFin->show();
    LabelFin->raise();
    // Said aloud by a screen reader, as the window's own message.
    QAccessibleEvent annonce(LabelFin, QAccessible::Alert);
    QAccessible::updateAccessibility(&annonce);
    QAccessibleEvent nom(LabelFin, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
}

void WinMain::EffacerFin()
{
    if (LabelFin == nullptr)
        return;
    LabelFin->clear();
    LabelFin->setAccessibleName(QString());
    LabelFin->hide();
}

bool WinMain::_OptionsStats_Action()
{
    WinStats fenetre(this);
    fenetre.Montrer();
    return true;
}
