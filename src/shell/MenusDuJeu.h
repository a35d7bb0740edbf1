// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The menus of the window that holds the game, as an operation refreshes them.
class MenusDuJeu {
public:
    virtual ~MenusDuJeu() = default;
    // Applies the menu enabling rule to every menu item now.
    virtual void EnableMenuBoutons() = 0;
};
