#pragma once

class WinMain;

// "An operation runs" for as long as the object lives: the menus and the board are idle
// (Fncts::DrapMenu False) and the menus say so at once. Leaving the scope, on every
// return path, gives the flag back as it was and refreshes the menus again. Without a
// window (nullptr) only the flag is handled.
class OperationEnCours {
public:
    explicit OperationEnCours(WinMain* fenetre);
    ~OperationEnCours();

    OperationEnCours(const OperationEnCours&) = delete;
    OperationEnCours& operator=(const OperationEnCours&) = delete;

    // Fncts::DrapMenu as it was when the operation began.
    bool precedent() const { return drapAvant; }

private:
    WinMain* fenetre;
    bool drapAvant;
};
