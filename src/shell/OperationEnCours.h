// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class MenusDuJeu;

// "An operation runs" for as long as the object lives: the menus and the board are idle
// (Fncts::DrapMenu False) and the game's menus say so at once. Leaving the scope, on
// every return path, gives the flag back as it was and refreshes the menus again.
// Without menus (nullptr) only the flag is handled.
//
// An operation that made the player wait (a pause, an animation, a sound) ends by
// handling, still busy, the input that arrived meanwhile and was left in the queue: a
// click or a Return made during it is refused as it would have been on time, instead of
// acting on the board once it is free. An instant one (the live answer after a drop)
// leaves the queue alone, so that a drag begun right after a drop lands.
class OperationEnCours {
public:
    explicit OperationEnCours(MenusDuJeu* menus);
    ~OperationEnCours();

    OperationEnCours(const OperationEnCours&) = delete;
    OperationEnCours& operator=(const OperationEnCours&) = delete;

    // Fncts::DrapMenu as it was when the operation began.
    bool precedent() const { return drapAvant; }

private:
    MenusDuJeu* menus;
    bool drapAvant;
    quint64 pausesAvant;
};
