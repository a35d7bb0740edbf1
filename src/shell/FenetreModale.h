// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/OperationEnCours.h"

#include <QDialog>

#include <optional>

class WinMain;

// What the program's modal windows share: while one is up the menus and the board are
// idle (Fncts::DrapMenu False), and the window closes only through its own buttons,
// which call FermeFentr. Any other way out (the window manager, quitting) is refused
// with a beep.
class FenetreModale : public QDialog {
    Q_OBJECT
public:
    ~FenetreModale() override;

    // True from opening until one of the window's buttons lets it close.
    bool DrapMovableModal = false;
    // Fncts::DrapMenu as it was when the window opened, given back when it closes.
    bool DrapMenuTemp = false;

    // Shows the window modally; returns once it has closed.
    int Montrer();
    // The one way out of the window.
    void FermeFentr(int resultat = QDialog::Accepted);

    void done(int resultat) override;
    // Showing sizes the window once to its content, never below its own size.
    void setVisible(bool visible) override;
    // Escape: the cancel button where the window has one.
    void reject() override;

protected:
    // The window belongs to the main window, whose menus it keeps idle while it is up.
    FenetreModale(WinMain* principale, Qt::WindowModality modalite, QSize taille);

    // The window's own part of the opening, after the busy flag is set.
    virtual void Ouverture() {}
    // Escape was pressed; without a cancel button it is a refused close.
    virtual void Echap();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    void Event_Close();

    WinMain* principale;
    QSize tailleMinimale;
    bool ouverte = false;
    // Set from opening to closing.
    std::optional<OperationEnCours> operation;
};
