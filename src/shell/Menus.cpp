// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, its enabling rule and check marks, the option commands, the keyboard.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/IdSprite.h"
#include "game/Nombres.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/Clavier.h"
#include "shell/texts/Localisation.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {
constexpr quint16 PauseTouche = 10;

// Item names in the order the enabling rule visits them.
const char* const ItemsActives[] = {
    "AppleApropos", "AppleVMaJ", "FichierDon", "FichierNouvellePartie", "FichierNouvPartEssai",
    "FichierOuvrirPartie", "FichierEnregistrerPartie", "FichierPreferences", "EditEffEss", "EditCopiEss",
    "OptionsPlateau", "TypePlateau", "OptionsNbCouleurs", "NbC", "OptionsNiveau", "Niveau", "OptionsSfx",
    "OptionsSkin", "Skin", "OptionsPawn", "Pawn", "OptionsControle", "OptionsVoirComb", "AideAide",
};
}

QAction* WinMain::ItemMenu(const QString& nom, int index) const
{
    const QList<QAction*> items = itemsMenu.value(nom);
    if (index < 0)
        return items.isEmpty() ? nullptr : items.first();
    return index < items.size() ? items.at(index) : nullptr;
}

void WinMain::AddMenuHandlers()
{
    if (Menubar1 != nullptr)
        return;
    Menubar1 = new QMenuBar(this);
    Menubar1->setObjectName(QStringLiteral("Menubar1"));
    setMenuBar(Menubar1);

    auto ajouter = [this](QMenu* menu, const char* nom, const QString& texte, const QKeySequence& raccourci,
                          QAction::MenuRole role = QAction::NoRole) {
        QAction* a = menu->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        a->setShortcut(raccourci);
        a->setMenuRole(role);
        itemsMenu[QString::fromLatin1(nom)].append(a);
        return a;
    };
    auto simple = [this, &ajouter](QMenu* menu, const char* nom, const QString& texte, const QKeySequence& raccourci,
                                   bool (WinMain::*action)(), QAction::MenuRole role = QAction::NoRole) {
        QAction* a = ajouter(menu, nom, texte, raccourci, role);
        connect(a, &QAction::triggered, this, [this, action]() { (this->*action)(); });
        return a;
    };
    // Items premier, premier + 1, ... of the option list nom.
    auto liste = [this, &ajouter](QMenu* menu, const char* nom, const QStringList& textes, bool (WinMain::*action)(int),
                                  int premier = 0) {
        for (int i = 0; i < textes.size(); ++i) {
            QAction* a = ajouter(menu, nom, textes.at(i), QKeySequence());
            a->setCheckable(true);
            const int index = premier + i;
            connect(a, &QAction::triggered, this, [this, action, index]() { (this->*action)(index); });
        }
    };

    QMenu* fichier = Menubar1->addMenu(Localisation::Menu_Fichier());
    fichier->setObjectName(QStringLiteral("Fichier"));
    simple(fichier, "FichierNouvellePartie", Localisation::Menu_FichierNouvellePartie(), QKeySequence(QStringLiteral("Ctrl+N")),
           &WinMain::_FichierNouvellePartie_Action);
    simple(fichier, "FichierNouvPartEssai", Localisation::Menu_FichierNouvPartEssai(),
           QKeySequence(QStringLiteral("Ctrl+Shift+N")), &WinMain::_FichierNouvPartEssai_Action);
    simple(fichier, "FichierOuvrirPartie", Localisation::Menu_FichierChargerPartie(), QKeySequence(QStringLiteral("Ctrl+O")),
           &WinMain::_FichierOuvrirPartie_Action);
    simple(fichier, "FichierEnregistrerPartie", Localisation::Menu_FichierSauverPartie(),
           QKeySequence(QStringLiteral("Ctrl+S")), &WinMain::_FichierEnregistrerPartie_Action);
    fichier->addSeparator();
    QAction* quitter = ajouter(fichier, "FichierQuitter", QStringLiteral("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")), QAction::QuitRole);
    // The quit item is always enabled; the windows refuse to close while an operation runs.
    connect(quitter, &QAction::triggered, this, [this]() {
        if (!_FichierQuitter_Action())
            Quitter();
    });

    QMenu* edition = Menubar1->addMenu(Localisation::Menu_Edit());
    edition->setObjectName(QStringLiteral("Edition"));
    simple(edition, "EditEffEss", Localisation::Menu_EditEffEss(), QKeySequence(QStringLiteral("Ctrl+Z")),
           &WinMain::_EditEffEss_Action);
    simple(edition, "EditCopiEss", Localisation::Menu_EditCopiEss(), QKeySequence(QStringLiteral("Ctrl+C")),
           &WinMain::_EditCopiEss_Action);
    edition->addSeparator();
    simple(edition, "AppleApropos", Localisation::Menu_AppleApropos(), QKeySequence(), &WinMain::_AppleApropos_Action,
           QAction::AboutRole);
    simple(edition, "AppleVMaJ", Localisation::Menu_AppleVMaJ(), QKeySequence(), &WinMain::_AppleVMaJ_Action);
    simple(edition, "FichierDon", Localisation::Btn_FaireDon(), QKeySequence(), &WinMain::_FichierDon_Action);
    edition->addSeparator();
    simple(edition, "FichierPreferences", Localisation::Menu_Preferences(), QKeySequence(),
           &WinMain::_FichierPreferences_Action, QAction::PreferencesRole);

    QMenu* options = Menubar1->addMenu(Localisation::Menu_Options());
    options->setObjectName(QStringLiteral("Options"));
    auto sousMenu = [this, options](const char* nom, const QString& titre) {
        QMenu* m = options->addMenu(titre);
        m->setObjectName(QString::fromLatin1(nom));
        m->menuAction()->setObjectName(QString::fromLatin1(nom));
        itemsMenu[QString::fromLatin1(nom)].append(m->menuAction());
        return m;
    };
    liste(sousMenu("OptionsPlateau", Localisation::Menu_OptPlateau()), "TypePlateau",
          {Localisation::Menu_OptPlat4trous(), Localisation::Menu_OptPlat6trous()}, &WinMain::_TypePlateau_Action);
    liste(sousMenu("OptionsNbCouleurs", Localisation::Menu_OptNbCouleurs()), "NbC",
          {Localisation::Menu_OptionsNbC6(), Localisation::Menu_OptionsNbC8(), Localisation::Menu_OptionsNbC10(),
           Localisation::Menu_OptionsNbC12()},
          &WinMain::_NbC_Action);
    liste(sousMenu("OptionsNiveau", Localisation::Menu_OptNiveau()), "Niveau",
          {Localisation::Menu_OptNivDebutant(), Localisation::Menu_OptNivNormal(), Localisation::Menu_OptNivExpert()},
          &WinMain::_Niveau_Action);
    options->addSeparator();
    simple(options, "OptionsSfx", Localisation::Menu_OptSfx(), QKeySequence(QStringLiteral("Ctrl+M")),
           &WinMain::_OptionsSfx_Action)
        ->setCheckable(true);
    QMenu* habillage = sousMenu("OptionsSkin", Localisation::Menu_OptSkin());
    liste(habillage, "Skin", {Localisation::Menu_OptSkinDef()}, &WinMain::_Skin_Action);
    habillage->addSeparator();
    liste(habillage, "Skin", {Localisation::Menu_OptSkinChene(), Localisation::Menu_OptSkinErabl(), Localisation::Menu_OptSkinTeck()},
          &WinMain::_Skin_Action, 1);
    habillage->addSeparator();
    liste(habillage, "Skin", {Localisation::Menu_OptSkinRadial(), Localisation::Menu_OptSkinRecycl()}, &WinMain::_Skin_Action, 4);
    liste(sousMenu("OptionsPawn", Localisation::Menu_OptPawn()), "Pawn",
          {Localisation::Menu_OptPawn1(), Localisation::Menu_OptPawn2()}, &WinMain::_Pawn_Action);
    options->addSeparator();
    simple(options, "OptionsControle", Localisation::Menu_OptControle(), QKeySequence(QStringLiteral("Ctrl+J")),
           &WinMain::_OptionsControle_Action)
        ->setCheckable(true);
    simple(options, "OptionsVoirComb", Localisation::Menu_OptVoirComb(), QKeySequence(QStringLiteral("Ctrl+U")),
           &WinMain::_OptionsVoirComb_Action);

    QMenu* aide = Menubar1->addMenu(Localisation::Menu_Aide());
    aide->setObjectName(QStringLiteral("AideMenu"));
    simple(aide, "AideAide", Localisation::Menu_AideAide(), QKeySequence(QStringLiteral("Ctrl+?")), &WinMain::_AideAide_Action);

    EnableMenuBoutons();
}

void WinMain::EnableMenuBoutons()
{
    for (const char* nom : ItemsActives) {
        const auto items = itemsMenu.value(QString::fromLatin1(nom));
        for (QAction* a : items)
            a->setEnabled(Fncts::DrapMenu);
    }
    // The board is free again: the keys typed ahead meanwhile play now, once the
    // operation that freed it has returned.
    if (Fncts::DrapMenu && !touchesEnAvance.isEmpty() && !rejeuPrevu) {
        rejeuPrevu = true;
        QMetaObject::invokeMethod(this, &WinMain::rejouerTouchesEnAvance, Qt::QueuedConnection);
    }
}

void WinMain::rejouerTouchesEnAvance()
{
    rejeuPrevu = false;
    const App* app = App::instance();
    while (!touchesEnAvance.isEmpty()) {
        // Busy again (a key of the list may start an animation): the rest waits.
        if (!app->initProg || !Fncts::DrapMenu || app->OpEnCours)
            return;
        const ToucheTapee t = touchesEnAvance.takeFirst();
        Event_KeyDown(t.touche, t.modificateurs, t.codeNatif);
    }
}

void WinMain::CocherOptions()
{
    const auto cocher = [this](const char* nom, int index) {
        const auto items = itemsMenu.value(QString::fromLatin1(nom));
        for (int i = 0; i < items.size(); ++i)
            items.at(i)->setChecked(i == index);
    };
    cocher("TypePlateau", Nombres::IndexDe(Nombres::ValeursTrous, NbTrous));
    cocher("NbC", Nombres::IndexDe(Nombres::ValeursCouleurs, NbCouleurs));
    cocher("Niveau", NoNiveau);
    cocher("Skin", NoSkin);
    cocher("Pawn", NoPawn);
    if (QAction* sfx = OptionsSfx())
        sfx->setChecked(Sfx);
    if (QAction* controle = OptionsControle())
        controle->setChecked(App::instance()->WinCtrlOpen);
}

void WinMain::MajMenuOptions()
{
    if (!Nombres::NbTrousValide(NbTrous)) {
        Fncts::RapportErreur(QStringLiteral("MajMenuOptions, NbTrous = %1").arg(NbTrous));
        NbTrous = Nombres::ValeursTrous[0];
    }
    if (!Nombres::NbCouleursValide(NbCouleurs)) {
        Fncts::RapportErreur(QStringLiteral("MajMenuOptions, NbCouleurs = %1").arg(NbCouleurs));
        NbCouleurs = Nombres::ValeursCouleurs[0];
    }
    if (!Nombres::NoNiveauValide(NoNiveau)) {
        Fncts::RapportErreur(QStringLiteral("MajMenuOptions, NoNiveau = %1").arg(NoNiveau));
        NoNiveau = 0;
    }
    ChargerSkin();
    CocherOptions();
    // At start-up Event_Open reopens the control window itself; later, a loaded game may
    // say otherwise. The window's own open and close keep its check mark in line.
    if (App::instance()->initProg)
        MajControle();
}

bool WinMain::_OptionsSfx_Action()
{
    Sfx = !Sfx;
    CocherOptions();
    return true;
}

bool WinMain::_Skin_Action(int index)
{
    if (index != NoSkin) {
        Jouer(Ressources::Zoum());
        NoSkin = static_cast<qint16>(index);
        ChargerSkin();
        CanvPlateau->RafraichBuffer(true);
    }
    CocherOptions();
    return true;
}

bool WinMain::_Pawn_Action(int index)
{
    if (index != NoPawn) {
        Jouer(Ressources::Zoum());
        NoPawn = static_cast<qint16>(index);
        CocherOptions();
        OperationEnCours operation(this);
        Initialisation(false, 3);
    }
    CocherOptions();
    return true;
}

void WinMain::Quitter()
{
    fermetureApplication = true;
    // Every other window first, as the desktop's quit does; any of them may refuse.
    const auto fenetres = QApplication::topLevelWidgets();
    for (QWidget* f : fenetres) {
        if (f != this && f->isVisible() && !f->close()) {
            fermetureApplication = false;
            return;
        }
    }
    close();
    fermetureApplication = false;
}

bool WinMain::enfoncerBouton(qint32 id)
{
    qint16 n = -1;
    for (qsizetype i = 0; i < CanvPlateau->mPics.size(); ++i) {
        if (CanvPlateau->mPics.at(i).id == id) {
            n = static_cast<qint16>(i);
            break;
        }
    }
    if (n < 0) {
        Fncts::RapportErreur(QStringLiteral("KeyDown, ImgDrag = Nil !"));
        return false;
    }
    // A refresh moves only the hood and the check-mark zone: the button keeps its index.
    CanvPlateau->BtnOkEffOn = true;
    CanvPlateau->dessinerBouton(CanvPlateau->mPics[n], true);
    CanvPlateau->RafraichBuffer(true);
    Fncts::Pause(PauseTouche, false);
    CanvPlateau->dessinerBouton(CanvPlateau->mPics[n], false);
    CanvPlateau->RafraichBuffer(true);
    CanvPlateau->BtnOkEffOn = false;
    return true;
}

bool WinMain::Event_KeyDown(int touche, Qt::KeyboardModifiers modificateurs, quint32 codeNatif)
{
    App* app = App::instance();
    if (!app->initProg)
        return true;
    if (!Fncts::DrapMenu) {
        // The board is busy (a validation, an animation). A key that composes the row is
        // typed ahead: kept, in order, for when the board is free. A key that validates
        // or clears was typed before the player could see the answer: refused aloud.
        const bool dialogue = Fncts::DrapDiagBox || QApplication::activeModalWidget() != nullptr;
        if (!dialogue && Clavier::ToucheDeComposition(touche, modificateurs, codeNatif))
            touchesEnAvance.append(ToucheTapee{touche, modificateurs, codeNatif});
        else if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Backspace || touche == Qt::Key_Delete)
            platform().beep();
        return true;
    }
    if (app->OpEnCours) {
        platform().beep();
        return true;
    }
    DrapCopyCheck = modificateurs & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        if (enfoncerBouton(IdSprite::BoutonOk))
            BtnValider();
    } else if (touche == Qt::Key_Backspace || touche == Qt::Key_Delete) {
        if (enfoncerBouton(IdSprite::BoutonEff)) {
            if (DrapCopyCheck) {
                OperationEnCours operation(this);
                CopieEssai();
            } else {
                BtnEffacer();
            }
            // A row cleared or copied from the keyboard is typed again from the left.
            CanvPlateau->RamenerFocus();
        }
    } else {
        ToucheDeLaLigne(touche, modificateurs, codeNatif);
    }
    DrapCopyCheck = false;
    return true;
}

void WinMain::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(event->key(), event->modifiers(), event->nativeScanCode());
    event->accept();
}
