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

#include <array>
#include <vector>

namespace {
// How long enforcerBouton holds a key's button drawn pressed before drawing it released, passed to
// Fncts::Pause.
constexpr quint16 PauseTouche = 10;

using Texte = QString (*)(const QString& langue);

// One line of the menu bar: a menu, an item, a list of option items, a separator, a
// submenu and its end. The items of a list share their name and are numbered from
// premier; actif items follow the enabling rule (the others stay enabled).
struct EntreeMenu {
    // Menu points both the current menu and the target of new items at a new menu bar entry;
    // SousMenu sends items into a submenu until FinSousMenu; Quitter has its own case so that its
    // handler can go on to Quitter().
    enum Genre { Menu, Commande, Liste, Separateur, SousMenu, FinSousMenu, Quitter } genre;
    // Object name and key into itemsMenu; items of a list share it, so itemsMenu keeps them in
    // order under one name. Separators and submenu ends leave it null, and EnableMenuBoutons skips
    // them.
    const char* nom = nullptr;
    // Called with an empty language string when the bar is built.
    Texte texte = nullptr;
    // Parsed by QKeySequence::listFromString, so "; " separates several shortcuts.
    const char* raccourci = nullptr;
    // For a command the result is ignored; for Quitter, false means the handler then calls
    // Quitter().
    bool (WinMain::*action)() = nullptr;
    QAction::MenuRole role = QAction::NoRole;
    // When false, EnableMenuBoutons never touches the item's enabled state.
    bool actif = true;
    bool cochable = false;
    // Read up to the first null slot, so a list holds one to five items.
    std::array<Texte, 5> textes{};
    // Receives premier plus the item's position in its list.
    bool (WinMain::*actionListe)(int) = nullptr;
    // Lets several lists of one name continue a single numbering: the Skin lists start at 0, 1 and
    // 4, so Recycl, the second item of the third list, passes 5.
    int premier = 0;
};

EntreeMenu menu(const char* nom, Texte texte) { return {EntreeMenu::Menu, nom, texte}; }
EntreeMenu commande(const char* nom, Texte texte, const char* raccourci, bool (WinMain::*action)(),
                    QAction::MenuRole role = QAction::NoRole)
{
    // Aggregate order: genre, nom, texte, raccourci, action, role; actif keeps its default true.
    return {EntreeMenu::Commande, nom, texte, raccourci, action, role};
}
EntreeMenu cochable(const char* nom, Texte texte, const char* raccourci, bool (WinMain::*action)())
{
    EntreeMenu e = commande(nom, texte, raccourci, action);
    e.cochable = true;
    return e;
}
EntreeMenu liste(const char* nom, std::array<Texte, 5> textes, bool (WinMain::*action)(int), int premier = 0)
{
    // No texte: each item's text comes from textes.
    EntreeMenu e{EntreeMenu::Liste, nom};
    e.textes = textes;
    e.actionListe = action;
    e.premier = premier;
    return e;
}
EntreeMenu separateur() { return {EntreeMenu::Separateur}; }
EntreeMenu sousMenu(const char* nom, Texte texte) { return {EntreeMenu::SousMenu, nom, texte}; }
EntreeMenu finSousMenu() { return {EntreeMenu::FinSousMenu}; }

// The board's size steps: the percentage in the language's way of writing it.
template <int Pourcent>
QString textePasZoom(const QString& langue)
{
    // Fncts::FracTexte gives the parts of the localized text before and after the number; for
    // textePasZoom<150> the item reads part 1, then 150, then part 2.
    const QString texte = Localisation::Menu_OptZoomPas(langue);
    return Fncts::FracTexte(texte, 1) + QString::number(Pourcent) + Fncts::FracTexte(texte, 2);
}

// The whole menu bar, in order.
const std::vector<EntreeMenu>& Entrees()
{
    using namespace Localisation;
    using W = WinMain;
    // Built once on first use and walked by both AddMenuHandlers and EnableMenuBoutons. The three
    // "Skin" lists put six actions under one name in order 0 to 5, matching their premier values,
    // so CocherOptions can check position NoSkin.
    static const std::vector<EntreeMenu> entrees{
        menu("Fichier", Menu_Fichier),
        commande("FichierNouvellePartie", Menu_FichierNouvellePartie, "Ctrl+N", &W::_FichierNouvellePartie_Action),
        commande("FichierNouvPartEssai", Menu_FichierNouvPartEssai, "Ctrl+Shift+N", &W::_FichierNouvPartEssai_Action),
        commande("FichierOuvrirPartie", Menu_FichierChargerPartie, "Ctrl+O", &W::_FichierOuvrirPartie_Action),
        commande("FichierEnregistrerPartie", Menu_FichierSauverPartie, "Ctrl+S", &W::_FichierEnregistrerPartie_Action),
        separateur(),
        // Always enabled: the windows refuse to close while an operation runs.
        {EntreeMenu::Quitter, "FichierQuitter", Menu_FichierQuitter, "Ctrl+Q", nullptr, QAction::QuitRole, false},

        menu("Edition", Menu_Edit),
        commande("EditEffEss", Menu_EditEffEss, "Ctrl+Z", &W::_EditEffEss_Action),
        commande("EditCopiEss", Menu_EditCopiEss, "Ctrl+C", &W::_EditCopiEss_Action),
        separateur(),
        commande("AppleApropos", Menu_AppleApropos, nullptr, &W::_AppleApropos_Action, QAction::AboutRole),
        commande("AppleVMaJ", Menu_AppleVMaJ, nullptr, &W::_AppleVMaJ_Action),
        commande("FichierDon", Btn_FaireDon, nullptr, &W::_FichierDon_Action),
        separateur(),
        commande("FichierPreferences", Menu_Preferences, nullptr, &W::_FichierPreferences_Action, QAction::PreferencesRole),

        menu("Options", Menu_Options),
        sousMenu("OptionsPlateau", Menu_OptPlateau),
        liste("TypePlateau", {Menu_OptPlat4trous, Menu_OptPlat6trous}, &W::_TypePlateau_Action),
        finSousMenu(),
        sousMenu("OptionsNbCouleurs", Menu_OptNbCouleurs),
        liste("NbC", {Menu_OptionsNbC6, Menu_OptionsNbC8, Menu_OptionsNbC10, Menu_OptionsNbC12}, &W::_NbC_Action),
        finSousMenu(),
        sousMenu("OptionsNiveau", Menu_OptNiveau),
        liste("Niveau", {Menu_OptNivDebutant, Menu_OptNivNormal, Menu_OptNivExpert}, &W::_Niveau_Action),
        finSousMenu(),
        separateur(),
        cochable("OptionsSfx", Menu_OptSfx, "Ctrl+M", &W::_OptionsSfx_Action),
        sousMenu("OptionsSkin", Menu_OptSkin),
        liste("Skin", {Menu_OptSkinDef}, &W::_Skin_Action),
        separateur(),
        liste("Skin", {Menu_OptSkinChene, Menu_OptSkinErabl, Menu_OptSkinTeck}, &W::_Skin_Action, 1),
        separateur(),
        liste("Skin", {Menu_OptSkinRadial, Menu_OptSkinRecycl}, &W::_Skin_Action, 4),
        finSousMenu(),
        sousMenu("OptionsPawn", Menu_OptPawn),
        liste("Pawn", {Menu_OptPawn1, Menu_OptPawn2}, &W::_Pawn_Action),
        finSousMenu(),
        sousMenu("OptionsZoom", Menu_OptZoom),
        commande("OptionsZoomPlus", Menu_OptZoomPlus, "Ctrl++; Ctrl+=", &W::_OptionsZoomPlus_Action),
        commande("OptionsZoomMoins", Menu_OptZoomMoins, "Ctrl+-", &W::_OptionsZoomMoins_Action),
        commande("OptionsZoomNormal", Menu_OptZoomNormal, "Ctrl+0", &W::_OptionsZoomNormal_Action),
        separateur(),
        liste("Zoom", {textePasZoom<100>, textePasZoom<150>, textePasZoom<200>, textePasZoom<250>, textePasZoom<300>},
              &W::_Zoom_Action),
        finSousMenu(),
        separateur(),
        cochable("OptionsControle", Menu_OptControle, "Ctrl+J", &W::_OptionsControle_Action),
        commande("OptionsVoirComb", Menu_OptVoirComb, "Ctrl+U", &W::_OptionsVoirComb_Action),
        commande("OptionsStats", Menu_OptStats, nullptr, &W::_OptionsStats_Action),

        menu("AideMenu", Menu_Aide),
        commande("AideAide", Menu_AideAide, "Ctrl+?", &W::_AideAide_Action),
    };
    return entrees;
}
}

QAction* WinMain::ItemMenu(const QString& nom, int index) const
{
    // An unknown name gives an empty list.
    const QList<QAction*> items = itemsMenu.value(nom);
    // A negative index asks for the first item, as for a single command; one past the end gives
    // nullptr.
    if (index < 0)
        return items.isEmpty() ? nullptr : items.first();
    return index < items.size() ? items.at(index) : nullptr;
}

void WinMain::AddMenuHandlers()
{
    // Building only once keeps later calls from adding a second set of actions to itemsMenu.
    if (Menubar1 != nullptr)
        return;
    Menubar1 = new QMenuBar(this);
    Menubar1->setObjectName(QStringLiteral("Menubar1"));
    setMenuBar(Menubar1);

    // Submenus are added to menuCourant, so they nest only one level under a top menu.
    QMenu* menuCourant = nullptr;
    QMenu* dansMenu = nullptr;  // the submenu being filled, or the menu
    // Appending keeps each list's actions in menu order under their shared name in itemsMenu.
    auto ajouter = [this, &dansMenu](const char* nom, const QString& texte, const QList<QKeySequence>& raccourci,
                                     QAction::MenuRole role) {
        QAction* a = dansMenu->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        a->setShortcuts(raccourci);
        a->setMenuRole(role);
        itemsMenu[QString::fromLatin1(nom)].append(a);
        return a;
    };
    for (const EntreeMenu& e : Entrees()) {
        // An item may have more than one shortcut, separated by "; ".
        const QList<QKeySequence> raccourci = e.raccourci ? QKeySequence::listFromString(QString::fromLatin1(e.raccourci))
                                                          : QList<QKeySequence>();
        switch (e.genre) {
        case EntreeMenu::Menu:
            // Resets dansMenu too, so the items that follow go into the new top menu.
            menuCourant = dansMenu = Menubar1->addMenu(e.texte(QString()));
            menuCourant->setObjectName(QString::fromLatin1(e.nom));
            break;
        case EntreeMenu::SousMenu: {
            dansMenu = menuCourant->addMenu(e.texte(QString()));
            dansMenu->setObjectName(QString::fromLatin1(e.nom));
            // The submenu's own action is registered under its name, so the enabling rule enables
            // or disables the whole submenu at once.
            dansMenu->menuAction()->setObjectName(QString::fromLatin1(e.nom));
            itemsMenu[QString::fromLatin1(e.nom)].append(dansMenu->menuAction());
            break;
        }
        case EntreeMenu::FinSousMenu:
            // Later items go back into the top menu that holds the submenu.
            dansMenu = menuCourant;
            break;
        case EntreeMenu::Separateur:
            dansMenu->addSeparator();
            break;
        case EntreeMenu::Commande: {
            // Without donations the item is never created, so itemsMenu has no entry for it and
            // ItemMenu returns nullptr.
            if (!App::instance()->AvecDon && e.action == &WinMain::_FichierDon_Action)
                break;
            QAction* a = ajouter(e.nom, e.texte(QString()), raccourci, e.role);
            a->setCheckable(e.cochable);
            // The member pointer is captured by value; its bool result is dropped.
            connect(a, &QAction::triggered, this, [this, action = e.action]() { (this->*action)(); });
            break;
        }
        case EntreeMenu::Quitter: {
            QAction* a = ajouter(e.nom, e.texte(QString()), raccourci, e.role);
            connect(a, &QAction::triggered, this, [this]() {
                // Quitter() runs only when the action returns false.
                if (!_FichierQuitter_Action())
                    Quitter();
            });
            break;
        }
        case EntreeMenu::Liste:
            for (int i = 0; i < static_cast<int>(e.textes.size()) && e.textes[i]; ++i) {
                QAction* a = ajouter(e.nom, e.textes[i](QString()), {}, QAction::NoRole);
                a->setCheckable(true);
                connect(a, &QAction::triggered, this,
                        [this, action = e.actionListe, index = e.premier + i]() { (this->*action)(index); });
            }
            break;
        }
    }

    // Gives the new items their first enabled state from Fncts::DrapMenu.
    EnableMenuBoutons();
}

void WinMain::EnableMenuBoutons()
{
    for (const EntreeMenu& e : Entrees()) {
        // Quitter is created with actif false, so it stays enabled whatever DrapMenu says.
        if (!e.nom || !e.actif)
            continue;
        const auto items = itemsMenu.value(QString::fromLatin1(e.nom));
        // Names used by more than one list, such as Skin, are set once per entry. Every action
        // under the name is set each time.
        for (QAction* a : items)
            a->setEnabled(Fncts::DrapMenu);
    }
    // The board is free again: the keys typed ahead meanwhile play now, once the
    // operation that freed it has returned.
    if (Fncts::DrapMenu && !touchesEnAvance.isEmpty() && !rejeuPrevu) {
        // Only one replay is queued at a time, however many refreshes happen first.
        rejeuPrevu = true;
        // A queued call runs from the event loop after the current call chain returns. For
        // example, an OperationEnCours destructor calling this method sees its scope finish before
        // any replayed key acts.
        QMetaObject::invokeMethod(this, &WinMain::rejouerTouchesEnAvance, Qt::QueuedConnection);
    }
}

void WinMain::rejouerTouchesEnAvance()
{
    // Cleared before the loop, so an early return lets a later refresh queue the rest again.
    rejeuPrevu = false;
    const App* app = App::instance();
    while (!touchesEnAvance.isEmpty()) {
        // Busy again (a key of the list may start an animation): the rest waits.
        if (!app->initProg || !Fncts::DrapMenu || app->OpEnCours)
            return;
        // Taken from the front, so keys replay in the order they were typed.
        const ToucheTapee t = touchesEnAvance.takeFirst();
        Event_KeyDown(t.touche, t.modificateurs, t.codeNatif);
    }
}

void WinMain::CocherOptions()
{
    // Checks only the item at index and unchecks the others; an index outside the list leaves them
    // all unchecked.
    const auto cocher = [this](const char* nom, int index) {
        const auto items = itemsMenu.value(QString::fromLatin1(nom));
        for (int i = 0; i < items.size(); ++i)
            items.at(i)->setChecked(i == index);
    };
    // The list items follow the order of Nombres::ValeursTrous, so a value's position there is its
    // item.
    cocher("TypePlateau", Nombres::IndexDe(Nombres::ValeursTrous, NbTrous));
    cocher("NbC", Nombres::IndexDe(Nombres::ValeursCouleurs, NbCouleurs));
    cocher("Niveau", NoNiveau);
    cocher("Skin", NoSkin);
    cocher("Pawn", NoPawn);
    // The accessor may return null, so the check mark is set only when the item exists.
    if (QAction* sfx = OptionsSfx())
        sfx->setChecked(Sfx);
    if (QAction* controle = OptionsControle())
        controle->setChecked(App::instance()->WinCtrlOpen);
    CocherZoom();
}

void WinMain::MajMenuOptions()
{
    // Invalid values are reported and reset before anything uses them to pick a skin or a check
    // mark.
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
        NoNiveau = Nombres::NoNiveauDefaut;
    }
    // The skin is loaded from NoSkin before the check marks are redrawn.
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
    // Redraws the check mark from Sfx rather than relying on the action's own toggle.
    CocherOptions();
    return true;
}

bool WinMain::_Skin_Action(int index)
{
    // Re-choosing the current skin only re-checks it: triggering a checkable action toggles it,
    // and CocherOptions below restores the mark.
    if (index != NoSkin) {
        Jouer(Ressources::Zoum());
        NoSkin = static_cast<qint16>(index);
        ChargerSkin();
        // The board buffer is redrawn with the new skin.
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
        // The check mark moves before the reinitialisation, which runs with menus disabled for the
        // operation's lifetime.
        CocherOptions();
        OperationEnCours operation(this);
        Initialisation(false, InitPioche);
    }
    // Runs after the operation's scope closes and also when the pawn is unchanged, to undo the
    // triggered action's toggle.
    CocherOptions();
    return true;
}

void WinMain::Quitter()
{
    // Set for the whole quit attempt and reset on every return path.
    fermetureApplication = true;
    // Every other window first, as the desktop's quit does; any of them may refuse.
    const auto fenetres = QApplication::topLevelWidgets();
    for (QWidget* f : fenetres) {
        // Stops at the first window that refuses; windows closed before it stay closed.
        if (f != this && f->isVisible() && !f->close()) {
            fermetureApplication = false;
            return;
        }
    }
    // This window closes last, after all the others have agreed.
    close();
    fermetureApplication = false;
}

bool WinMain::enfoncerBouton(qint32 id)
{
    qint16 n = -1;
    // Linear search of the canvas sprites for the one with this id; its index is what
    // dessinerBouton is given.
    for (qsizetype i = 0; i < CanvPlateau->mPics.size(); ++i) {
        if (CanvPlateau->mPics.at(i).id == id) {
            n = static_cast<qint16>(i);
            break;
        }
    }
    // Without the button the caller's action is skipped.
    if (n < 0) {
        Fncts::RapportErreur(QStringLiteral("KeyDown, ImgDrag = Nil !"));
        return false;
    }
    // A refresh moves only the hood and the check-mark zone: the button keeps its index.
    CanvPlateau->BtnOkEffOn = true;
    // Draws the button pressed, shows it, waits PauseTouche, then draws it released and shows it
    // again; BtnOkEffOn stays set across the whole sequence.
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
    // Before start-up completes, keys are dropped.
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
    // The board is free, but an operation still runs: the key is refused aloud.
    if (app->OpEnCours) {
        platform().beep();
        return true;
    }
    // Any of Shift, Alt or Ctrl turns Backspace or Delete into copying the row instead of clearing
    // it. Cleared again before returning.
    DrapCopyCheck = modificateurs & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        // Validates only if the OK button was found and drawn pressed.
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
        // Any other key goes to the row being composed.
        ToucheDeLaLigne(touche, modificateurs, codeNatif);
    }
    DrapCopyCheck = false;
    return true;
}

void WinMain::keyPressEvent(QKeyEvent* event)
{
    // The native scan code goes along so that Clavier can tell a key by its position on the
    // keyboard.
    Event_KeyDown(event->key(), event->modifiers(), event->nativeScanCode());
    event->accept();
}
