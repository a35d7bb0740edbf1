// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

class Image;
class QAction;
class QLabel;
class QPushButton;
class WinMain;

// The control window: a small floating window showing the current row and the key
// pegs that it would get if it were validated. Opening it during a game is cheating.
// There is one at a time, owned by the main window; closing it only hides it, and
// each opening places it, makes its picture and draws it afresh.
class wControle : public QWidget {
    Q_OBJECT
public:
    static constexpr int LargeurContenu = 212;
    static constexpr int HauteurContenu = 78;
    static constexpr int LargeurCanvas = 172;
    static constexpr int HauteurCanvas = 22;
    static constexpr int MargeCanvas = 20;
    static constexpr QRgb Fond = 0xFF999999;  // RGB(153, 153, 153)

    // The control window of the main window w, created the first time it is asked for.
    static wControle* Fenetre(WinMain* w);
    // The control window of w if it has been made, without making one.
    static wControle* Existante(const WinMain* w);

    // Off-screen picture of the canvas, drawn by WinMain::AffichageReponse; null until
    // the window first opens. Made at the canvas's device pixel ratio, and again when
    // that changes.
    QImage BufferWCtrl;

    void Layout();
    void CreateControls();
    QWidget* CanvControle() const;
    void CanvControle_Paint(QPainter& g);

    // Places the window beside the main window, draws the row and marks the cheat.
    void Event_Open();
    void Event_Close();
    // True refuses the close: an operation runs, or the quit must go through the main
    // window first so that the resume file remembers this window as open.
    bool Event_CancelClose(bool appQuitting);

    // Opens the window (Event_Open, then shown); nothing when it is already open.
    void Ouvrir();
    // Closes it on the program's behalf, which is never refused.
    void Fermer();
    bool estOuverte() const { return isVisible(); }

    // The drawing steps of AffichageReponse, into BufferWCtrl. DessinerFond first makes
    // the buffer again when the screen's ratio has changed.
    void DessinerFond();
    // Key-peg slot s (0 to 5): a peg or the empty peg hole.
    void DessinerFiche(int s, const Image& image);
    // Pawn column k (0 to 5): a pawn or the empty hole.
    void DessinerPion(int k, const Image& image);
    void Rafraichir();
    // What the picture shows, in words, for assistive technology.
    void DecrireRangee(const QString& texte);
    // Follows the main window's zoom: the window and its canvas grow or shrink by it and
    // the row is drawn again at the new scale (the buffer keeps its 172 x 22 coordinates).
    void AdapterZoom();
    // The scale the buffer is made at: the zoom times the canvas's device pixel ratio.
    qreal ratioCible() const;

    // The codes still possible above the row, and below it whether the row is one of them
    // and the button that fills the row with one: read from the main window's count.
    QLabel* LabelPossibles = nullptr;
    QLabel* LabelEssai = nullptr;
    QPushButton* BtnSuggestion = nullptr;
    void MajPossibles();

    // Where slot s and column k are drawn in BufferWCtrl.
    static QPoint CoinFiche(int s);
    static QPoint CoinPion(int k);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    explicit wControle(WinMain* principale);
    void _CreateControls0();
    void dessiner(const QPoint& coin, const Image& image);
    QImage nouveauBuffer() const;
    // Draws the row again after a change of the screen's ratio.
    void redessinerAuRatio();
    // The window's and the canvas's sizes at the main window's zoom.
    void taillerAuZoom();

    WinMain* principale;
    QWidget* canvas = nullptr;
    bool fermetureParProgramme = false;
};
