// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DragCanvas;
class JeuDuPlateau;
class PlateauAccessible;

// One thing a player sees on the board, as a child (or grandchild) of the board's
// interface. It has no object of its own: it reads the game through the board.
class ElementPlateau : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    enum class Genre { Rangee, Trou, Pioche, PionPioche, BoutonOk, BoutonEff, Capot, Etat, Triche };

    // a and b: the attempt and the column of a hole, the attempt of a row, the rank of a
    // pick-area pawn.
    ElementPlateau(PlateauAccessible* plateau, Genre genre, int a = 0, int b = 0);

    Genre genre() const { return mGenre; }
    int coup() const { return mA; }
    int colonne() const { return mB; }
    int rang() const { return mA; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* enfant) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    // The area of the board it covers, in canvas coordinates.
    QRect rectToile() const;

    PlateauAccessible* mPlateau;
    Genre mGenre;
    int mA;
    int mB;
};

// The board canvas as assistive technology (a screen reader, through AT-SPI) sees it:
// children for what a player sees, in this order: the 16 rows from the bottom one (each
// a list of its holes), the pick area (a list of the colours in play, in the order of the
// digit keys), the validate and erase buttons (with a press action), the hood, the state
// of the game (a notification: the last answer, the result) and, when it is on the board,
// the cheating picture. The focus ring is the accessible focus.
//
// Everything is read from the game when asked. Changes are told afterwards: the canvas
// asks for AnnoncerChangements once the event loop turns (see DragCanvas), which compares
// the board's words with those it said last and sends name changes, the focus of the
// ringed hole and, for a new answer or the end of the game, the notification shown again.
// Qt 6.4 has no announcement event; a notification that shows again is what a screen
// reader such as Orca speaks.
class PlateauAccessible : public QAccessibleWidget {
public:
    // Child indexes of the board.
    static constexpr int NbRangees = 16;
    static constexpr int IndexPioche = NbRangees;
    static constexpr int IndexBoutonOk = NbRangees + 1;
    static constexpr int IndexBoutonEff = NbRangees + 2;
    static constexpr int IndexCapot = NbRangees + 3;
    static constexpr int IndexEtat = NbRangees + 4;
    static constexpr int IndexTriche = NbRangees + 5;

    explicit PlateauAccessible(DragCanvas* toile);
    ~PlateauAccessible() override;

    // The interface factory that gives every DragCanvas this interface (QAccessible::installFactory).
    static QAccessibleInterface* Fabrique(const QString& classe, QObject* objet);
    // Tells assistive technology what changed on this canvas, when its interface exists.
    static void Annoncer(DragCanvas* toile);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* enfant) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Compares what the board says now with what it said last time and sends the events.
    void AnnoncerChangements();

    DragCanvas* toile() const;
    // The game the canvas shows, or nullptr.
    JeuDuPlateau* jeu() const;
    // The hole under the focus ring as (attempt, column), or attempt -1 when the ring is
    // not on a hole of the row being composed.
    QPair<int, int> trouFocus() const;
    // Whether the cheating picture is on the board.
    bool avecTriche() const;

    // The interface of a row, of a hole (attempt, column), of the pick area's pawn of rank
    // rang, or of the other children; made and registered once, kept until the board's
    // interface goes.
    ElementPlateau* rangee(int coup) const;
    ElementPlateau* trou(int coup, int colonne) const;
    ElementPlateau* pionPioche(int rang) const;

private:
    // What the board says, as last told.
    struct Paroles {
        QStringList noms;    // every row, hole, pick-area pawn and the hood, by key
        QString etat;
        QPair<int, int> focus{-1, -1};
        bool focusSurPlateau = false;
        int trous = 0;
        int couleurs = 0;
        bool triche = false;
    };
    Paroles paroles() const;
    // Every element that has words, in the order of Paroles::noms.
    QList<ElementPlateau*> elementsParles() const;

    ElementPlateau* element(int genre, int a, int b) const;
    mutable QHash<qint64, QAccessible::Id> elements;
    Paroles dernieres;
};
