// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WinNouvPart.h"

#include "game/Nombres.h"
#include "game/WinMain.h"
#include "shell/Platform.h"
#include "shell/texts/Localisation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {
using Nombres::NbNiveaux;
using Nombres::ValeursCouleurs;
using Nombres::ValeursTrous;

// Pixel sizes for the layout below. MargeGauche also serves as the right margin, so the two sides
// match.
constexpr int MargeGauche = 20;
constexpr int MargeHaut = 13;
constexpr int MargeBas = 20;
constexpr int EcartLignes = 12;
constexpr int EcartBoutons = 12;
constexpr int EcartAvantBoutons = 20;

// Returns a left-aligned, vertically centred label. The parent owns it through Qt's parent–child
// tree, so it is never deleted here.
QLabel* etiquette(const QString& texte, const char* nom, QWidget* parent)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// The items go in the order given, so a combo box's index is the position of the value in the list
// it was built from. MajPopupMenu and BoutonOui_Action both rely on this when they map indexes to
// and from ValeursTrous and ValeursCouleurs.
QComboBox* popup(const QStringList& items, const char* nom, QWidget* parent)
{
    auto* p = new QComboBox(parent);
    p->setObjectName(QString::fromLatin1(nom));
    p->addItems(items);
    p->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return p;
}
}

WinNouvPart::WinNouvPart(WinMain* fenetre)
    : FenetreModale(fenetre, Qt::WindowModal, QSize(Largeur, Hauteur))
    , winMain(fenetre)
{
    setObjectName(QStringLiteral("WinNouvPart"));
    setWindowTitle(Localisation::Btn_NouvPart());

    StaticText1 = etiquette(Localisation::PopupMenu_Plateau(), "StaticText1", this);
    // The item order must follow ValeursTrous, because BoutonOui_Action turns item i into
    // ValeursTrous[i].
    PopupTypPlateau = popup({Localisation::Menu_OptPlat4trous(), Localisation::Menu_OptPlat6trous()}, "PopupTypPlateau", this);
    StaticText2 = etiquette(Localisation::PopupMenu_NbCouleurs(), "StaticText2", this);
    // The four items must follow ValeursCouleurs in the same way: item i becomes
    // ValeursCouleurs[i].
    PopupNbCouleurs = popup({Localisation::Menu_OptionsNbC6(), Localisation::Menu_OptionsNbC8(),
                             Localisation::Menu_OptionsNbC10(), Localisation::Menu_OptionsNbC12()},
                            "PopupNbCouleurs", this);
    StaticText3 = etiquette(Localisation::PopupMenu_Niveau(), "StaticText3", this);
    // The item's index is stored in NoNiveau as it is, so the items must be listed in level order
    // 0, 1, 2.
    PopupNiveau = popup({Localisation::Menu_OptNivDebutant(), Localisation::Menu_OptNivNormal(),
                         Localisation::Menu_OptNivExpert()},
                        "PopupNiveau", this);

    // Each label names its menu for assistive technology.
    StaticText1->setBuddy(PopupTypPlateau);
    StaticText2->setBuddy(PopupNbCouleurs);
    StaticText3->setBuddy(PopupNiveau);

    BoutonNon = new QPushButton(Localisation::Btn_Annuler(), this);
    BoutonNon->setObjectName(QStringLiteral("BoutonNon"));
    BoutonOui = new QPushButton(Localisation::Btn_NouvPart(), this);
    BoutonOui->setObjectName(QStringLiteral("BoutonOui"));
    BoutonOui->setDefault(true);

    // Labels on the left, menus flush right, as the three rows of a form.
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(EcartBoutons);
    grille->setVerticalSpacing(EcartLignes);
    // Column 1 takes all the extra width. Only the colour menu is given Qt::AlignRight inside it.
    grille->setColumnStretch(1, 1);
    grille->addWidget(StaticText1, 0, 0);
    grille->addWidget(PopupTypPlateau, 0, 1);
    grille->addWidget(StaticText2, 1, 0);
    grille->addWidget(PopupNbCouleurs, 1, 1, Qt::AlignRight);
    grille->addWidget(StaticText3, 2, 0);
    grille->addWidget(PopupNiveau, 2, 1);

    auto* boutons = new QHBoxLayout;
    boutons->setSpacing(EcartBoutons);
    // The stretch factors share extra row width between the two buttons in the ratio 78 : 130, so
    // the confirm button gets the larger part.
    boutons->addWidget(BoutonNon, 78);
    boutons->addWidget(BoutonOui, 130);

    auto* colonne = new QVBoxLayout(this);
    // The right margin reuses MargeGauche.
    colonne->setContentsMargins(MargeGauche, MargeHaut, MargeGauche, MargeBas);
    colonne->setSpacing(0);
    colonne->addLayout(grille);
    // The fixed gap keeps the buttons off the last menu. The stretch after it pushes the buttons
    // to the bottom when the fixed-size window is taller than its content.
    colonne->addSpacing(EcartAvantBoutons);
    colonne->addStretch(1);
    colonne->addLayout(boutons);

    // Tab goes through the three menus, then the confirm button, then Annuler.
    setTabOrder(PopupTypPlateau, PopupNbCouleurs);
    setTabOrder(PopupNbCouleurs, PopupNiveau);
    setTabOrder(PopupNiveau, BoutonOui);
    setTabOrder(BoutonOui, BoutonNon);

    connect(BoutonOui, &QPushButton::clicked, this, &WinNouvPart::BoutonOui_Action);
    connect(BoutonNon, &QPushButton::clicked, this, &WinNouvPart::BoutonNon_Action);
}

// Runs at each opening, so the menus show the main window's options as they are now, not as they
// were left last time.
void WinNouvPart::Ouverture()
{
    MajPopupMenu();
    PopupTypPlateau->setFocus();
}

void WinNouvPart::Echap()
{
    // Escape goes through BoutonNon_Action, so ReponseAlerte is set to false just as for a click
    // on Annuler.
    BoutonNon->click();
}

void WinNouvPart::MajPopupMenu()
{
    // A negative index beeps and is still applied. Setting index -1 leaves the combo box with no
    // selection, and BoutonOui_Action then keeps that option unchanged.
    const auto choisir = [](QComboBox* menu, int index) {
        if (index < 0)
            platform().beep();
        menu->setCurrentIndex(index);
    };
    choisir(PopupTypPlateau, Nombres::IndexDe(ValeursTrous, winMain->NbTrous));
    choisir(PopupNbCouleurs, Nombres::IndexDe(ValeursCouleurs, winMain->NbCouleurs));
    // A NoNiveau outside 0 to NbNiveaux − 1 is treated like a value missing from a table: it beeps
    // and leaves no selection.
    choisir(PopupNiveau, (winMain->NoNiveau >= 0 && winMain->NoNiveau < NbNiveaux) ? winMain->NoNiveau : -1);
}

void WinNouvPart::BoutonOui_Action()
{
    // An option is written only when its menu has a selection. A menu with none beeps and leaves
    // that option as it was, while the other menus are still read.
    const auto lire = [](QComboBox* menu, qint16& option, auto valeurDe) {
        const int index = menu->currentIndex();
        if (index < 0)
            platform().beep();
        else
            option = valeurDe(index);
    };
    lire(PopupTypPlateau, winMain->NbTrous, [](int i) { return ValeursTrous[static_cast<std::size_t>(i)]; });
    lire(PopupNbCouleurs, winMain->NbCouleurs, [](int i) { return ValeursCouleurs[static_cast<std::size_t>(i)]; });
    lire(PopupNiveau, winMain->NoNiveau, [](int i) { return static_cast<qint16>(i); });
    // This is set before closing, and it is true even when a menu had no selection and its option
    // was kept.
    winMain->ReponseAlerte = true;
    FermeFentr(QDialog::Accepted);
}

void WinNouvPart::BoutonNon_Action()
{
    // Nothing is written to the options; only the answer changes.
    winMain->ReponseAlerte = false;
    FermeFentr(QDialog::Rejected);
}
