// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MenusDuJeu;

// "An operation runs" for as long as the object lives: the menus and the board are idle
// (Fncts::DrapMenu False) and the game's menus say so at once. Leaving the scope, on
// every return path, gives the flag back as it was and refreshes the menus again.
// Without menus (nullptr) only the flag is handled.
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
};
