// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/PlateauAccessible.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/IdSprite.h"
#include "board/JeuDuPlateau.h"
#include "board/LecturePlateau.h"
#include "shell/Platform.h"
#include "shell/texts/Localisation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {
using Genre = ElementPlateau::Genre;

// A pawn or a hole is 22 pixels wide, a button 40; a row runs from its key pegs to its
// last hole.
constexpr int TaillePion = 22;
constexpr int TailleBouton = 40;
constexpr int GaucheRangee = 8;
constexpr int DroiteRangee = 184;
constexpr int HauteurRangee = 24;
// Fixed sizes for the hood and cheat boxes, which are not read from their sprites.
constexpr QSize TailleCapot{165, 60};
constexpr QSize TailleTriche{32, 32};

QRect autour(QPoint centre, QSize taille)
{
    // A box of that size centred on the point: centre (100, 50) and 22 × 22 give (89, 39, 22, 22).
    // Sprite coordinates are taken as centres.
    return QRect(centre.x() - taille.width() / 2, centre.y() - taille.height() / 2, taille.width(), taille.height());
}

QRect autour(const DragPic& p)
{
    return autour(QPoint(p.x, p.y), QSize(p.image.width(), p.image.height()));
}

void dire(QAccessibleEvent* evenement)
{
    platform().evenementAccessible(*evenement);
}

qint64 cle(Genre genre, int a, int b)
{
    // Row 3, column 2 gives genre × 10000 + 302. Keys stay distinct while a and b remain below
    // 100.
    return static_cast<qint64>(genre) * 10000 + a * 100 + b;
}

// The pick-area sprite of this colour, the one a drag would take; -1 when none.
qsizetype spritePioche(const DragCanvas& toile, qint16 couleur)
{
    // Searches from the end of the list, so the last-added matching sprite is the one found.
    for (qsizetype n = toile.mPics.size() - 1; n >= 0; --n) {
        if (toile.mPics.at(n).id == couleur && toile.mPics.at(n).x > Geometrie::XLimitePioche)
            return n;
    }
    return -1;
}

// What an element says, from the game and the canvas as they are now.
QString nomElement(const DragCanvas& toile, JeuDuPlateau& jeu, Genre genre, int a, int b)
{
    // Pick area, buttons and cheat have fixed names. Every other name is rebuilt from the game on
    // each call.
    switch (genre) {
    case Genre::Rangee: return LecturePlateau::NomRangee(jeu, a);
    case Genre::Trou: return LecturePlateau::NomTrou(jeu, a, b);
    case Genre::Pioche: return Localisation::Acc_Pioche();
    case Genre::PionPioche: return LecturePlateau::NomPionPioche(jeu, a);
    case Genre::BoutonOk: return Localisation::Acc_Valider();
    case Genre::BoutonEff: return Localisation::Acc_Effacer();
    case Genre::Capot: return LecturePlateau::NomCapot(toile, jeu);
    case Genre::Etat: return LecturePlateau::Etat(jeu);
    case Genre::Triche: return Localisation::Acc_Triche();
    }
    return QString();
}
}

// --- The board ---

PlateauAccessible::PlateauAccessible(DragCanvas* toile)
    : QAccessibleWidget(toile, QAccessible::Grouping)
{
    // The first announcement reports only what differs from the board as it was when this
    // interface was built.
    dernieres = paroles();
}

PlateauAccessible::~PlateauAccessible()
{
    // Each child created on demand was registered with Qt; this releases them together with the
    // board.
    for (QAccessible::Id id : std::as_const(elements))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* PlateauAccessible::Fabrique(const QString& classe, QObject* objet)
{
    // Only a DragCanvas gets this interface; nullptr lets Qt try other factories.
    Q_UNUSED(classe);
    if (auto* toile = qobject_cast<DragCanvas*>(objet))
        return new PlateauAccessible(toile);
    return nullptr;
}

void PlateauAccessible::Annoncer(DragCanvas* toile)
{
    // With no screen reader nothing is computed, and the snapshot is not refreshed. A later
    // announcement therefore compares with the last state that was announced.
    if (!platform().lecteurEcranActif())
        return;
    if (auto* plateau = dynamic_cast<PlateauAccessible*>(QAccessible::queryAccessibleInterface(toile)))
        plateau->AnnoncerChangements();
}

DragCanvas* PlateauAccessible::toile() const
{
    return static_cast<DragCanvas*>(widget());
}

JeuDuPlateau* PlateauAccessible::jeu() const
{
    // Null once the widget is gone; every child then reports nothing.
    return isValid() ? toile()->jeu() : nullptr;
}

QPair<int, int> PlateauAccessible::trouFocus() const
{
    JeuDuPlateau* j = jeu();
    if (j == nullptr || !toile()->FocusVisible() || j->partieFinie())
        return {-1, -1};
    // The focus index is clamped to the used holes, then shifted to a column. On a 4-hole board,
    // index 5 becomes 3, which is column 4.
    const int trou = qBound(0, static_cast<int>(toile()->TrouFocus()), LecturePlateau::NombreTrous(*j) - 1);
    return {j->coupJeu(), LecturePlateau::PremiereColonne(*j) + trou};
}

bool PlateauAccessible::avecTriche() const
{
    // The cheat child exists only while a sprite with that identifier is on the canvas.
    return isValid() && toile()->PicIDNo(static_cast<qint16>(IdSprite::Triche)) >= 0;
}

QAccessible::Role PlateauAccessible::role() const
{
    return QAccessible::Grouping;
}

QAccessible::State PlateauAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // The ringed hole holds the focus, not the board around it.
    if (s.focused && trouFocus().first >= 0)
        s.focused = false;
    return s;
}

QString PlateauAccessible::text(QAccessible::Text t) const
{
    JeuDuPlateau* j = jeu();
    switch (t) {
    case QAccessible::Name:
        return Localisation::Menu_OptPlateau();
    case QAccessible::Description:
        return j ? LecturePlateau::Etat(*j) : QString();
    default:
        return QAccessibleWidget::text(t);
    }
}

int PlateauAccessible::childCount() const
{
    if (jeu() == nullptr)
        return 0;
    // Rows come first, then the fixed children up to IndexTriche. The last one is counted only
    // while the cheat picture is shown.
    return avecTriche() ? IndexTriche + 1 : IndexTriche;
}

QAccessibleInterface* PlateauAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index < NbRangees)
        return rangee(index);
    switch (index) {
    case IndexPioche: return element(static_cast<int>(Genre::Pioche), 0, 0);
    case IndexBoutonOk: return element(static_cast<int>(Genre::BoutonOk), 0, 0);
    case IndexBoutonEff: return element(static_cast<int>(Genre::BoutonEff), 0, 0);
    case IndexCapot: return element(static_cast<int>(Genre::Capot), 0, 0);
    case IndexEtat: return element(static_cast<int>(Genre::Etat), 0, 0);
    case IndexTriche: return element(static_cast<int>(Genre::Triche), 0, 0);
    default: return nullptr;
    }
}

int PlateauAccessible::indexOfChild(const QAccessibleInterface* enfant) const
{
    // Comparing pointers works because element() returns the same cached object for the same key.
    const auto* e = dynamic_cast<const ElementPlateau*>(enfant);
    if (e == nullptr)
        return -1;
    for (int i = 0; i < childCount(); ++i) {
        if (child(i) == e)
            return i;
    }
    return -1;
}

QAccessibleInterface* PlateauAccessible::focusChild() const
{
    const QPair<int, int> f = trouFocus();
    // The ring alone is not enough; the canvas must hold the keyboard focus too.
    if (f.first < 0 || !toile()->hasFocus())
        return nullptr;
    return trou(f.first, f.second);
}

QAccessibleInterface* PlateauAccessible::childAt(int x, int y) const
{
    const QPoint p(x, y);
    // Topmost first: the cheating picture and the hood lie over the rest.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* c = child(i);
        // The state child has no box, and is skipped as a target.
        if (c && c->role() != QAccessible::Notification && c->rect().contains(p))
            return c;
    }
    return nullptr;
}

ElementPlateau* PlateauAccessible::element(int genre, int a, int b) const
{
    // First request: the element is created, registered and its id stored. Later requests get the
    // registered object back through that id.
    const qint64 k = cle(static_cast<Genre>(genre), a, b);
    const auto it = elements.constFind(k);
    if (it != elements.constEnd())
        return static_cast<ElementPlateau*>(QAccessible::accessibleInterface(*it));
    auto* e = new ElementPlateau(const_cast<PlateauAccessible*>(this), static_cast<Genre>(genre), a, b);
    elements.insert(k, QAccessible::registerAccessibleInterface(e));
    return e;
}

ElementPlateau* PlateauAccessible::rangee(int coup) const
{
    return element(static_cast<int>(Genre::Rangee), coup, 0);
}

ElementPlateau* PlateauAccessible::trou(int coup, int colonne) const
{
    return element(static_cast<int>(Genre::Trou), coup, colonne);
}

ElementPlateau* PlateauAccessible::pionPioche(int rang) const
{
    return element(static_cast<int>(Genre::PionPioche), rang, 0);
}

PlateauAccessible::Paroles PlateauAccessible::paroles() const
{
    // A snapshot of all that is spoken: the shape (holes, colours, cheat), the names, the state
    // and the focus. The names must follow elementsParles' order, so that name i belongs to
    // element i.
    Paroles p;
    JeuDuPlateau* j = jeu();
    if (j == nullptr)
        return p;
    const DragCanvas& t = *toile();
    p.trous = LecturePlateau::NombreTrous(*j);
    p.couleurs = j->couleursJeu();
    p.triche = avecTriche();
    const int premiere = LecturePlateau::PremiereColonne(*j);
    for (int k = 0; k < NbRangees; ++k) {
        p.noms << nomElement(t, *j, Genre::Rangee, k, 0);
        for (int c = premiere; c < premiere + p.trous; ++c)
            p.noms << nomElement(t, *j, Genre::Trou, k, c);
    }
    for (int r = 0; r < p.couleurs; ++r)
        p.noms << nomElement(t, *j, Genre::PionPioche, r, 0);
    p.noms << nomElement(t, *j, Genre::Capot, 0, 0);
    p.etat = nomElement(t, *j, Genre::Etat, 0, 0);
    p.focus = trouFocus();
    p.focusSurPlateau = t.hasFocus();
    return p;
}

QList<ElementPlateau*> PlateauAccessible::elementsParles() const
{
    // Same order as paroles(): each row followed by its holes, then the pick pawns, then the hood.
    QList<ElementPlateau*> l;
    JeuDuPlateau* j = jeu();
    if (j == nullptr)
        return l;
    const int premiere = LecturePlateau::PremiereColonne(*j);
    for (int k = 0; k < NbRangees; ++k) {
        l << rangee(k);
        for (int c = premiere; c < premiere + LecturePlateau::NombreTrous(*j); ++c)
            l << trou(k, c);
    }
    for (int r = 0; r < j->couleursJeu(); ++r)
        l << pionPioche(r);
    l << element(static_cast<int>(Genre::Capot), 0, 0);
    return l;
}

void PlateauAccessible::AnnoncerChangements()
{
    if (jeu() == nullptr)
        return;
    const Paroles p = paroles();
    const Paroles avant = dernieres;
    dernieres = p;

    // A change of shape sends a reorder, and the names are not compared, since the lists no longer
    // line up.
    const bool memeForme = p.trous == avant.trous && p.couleurs == avant.couleurs && p.triche == avant.triche;
    if (!memeForme) {
        QAccessibleEvent ordre(toile(), QAccessible::ObjectReorder);
        dire(&ordre);
    }
    // One NameChanged for each changed name. A pawn put into row 3 changes both the row's name and
    // the hole's name, which gives two events.
    if (memeForme && p.noms.size() == avant.noms.size()) {
        const QList<ElementPlateau*> l = elementsParles();
        for (qsizetype i = 0; i < p.noms.size() && i < l.size(); ++i) {
            if (p.noms.at(i) != avant.noms.at(i)) {
                QAccessibleEvent nom(l.at(i), QAccessible::NameChanged);
                dire(&nom);
            }
        }
    }

    // The ring moved, appeared or went, or the board has just taken the keyboard focus.
    const bool focusBouge = p.focus != avant.focus || (p.focusSurPlateau && !avant.focusSurPlateau);
    // Focus is announced only while the canvas holds the keyboard focus. When the ring vanishes,
    // focus goes to the canvas itself.
    if (focusBouge && p.focusSurPlateau) {
        if (p.focus.first >= 0) {
            QAccessibleEvent focus(trou(p.focus.first, p.focus.second), QAccessible::Focus);
            dire(&focus);
        } else if (avant.focus.first >= 0) {
            QAccessibleEvent focus(toile(), QAccessible::Focus);
            dire(&focus);
        }
    }

    // A new answer, a new game or its end: said last, after the focus has moved.
    if (p.etat != avant.etat) {
        // The board's description, then the name of the state child and its showing. The state
        // child is a notification, so a screen reader can speak the new text.
        ElementPlateau* etat = element(static_cast<int>(Genre::Etat), 0, 0);
        QAccessibleEvent description(toile(), QAccessible::DescriptionChanged);
        dire(&description);
        QAccessibleEvent nom(etat, QAccessible::NameChanged);
        dire(&nom);
        QAccessibleEvent montre(etat, QAccessible::ObjectShow);
        dire(&montre);
    }
}

// --- One thing on the board ---

ElementPlateau::ElementPlateau(PlateauAccessible* plateau, Genre genre, int a, int b)
    : mPlateau(plateau), mGenre(genre), mA(a), mB(b)
{
}

bool ElementPlateau::isValid() const
{
    // Elements stay cached across games. A hole becomes invalid on a board that no longer uses its
    // column, and a pick pawn beyond the colour count does too.
    JeuDuPlateau* j = mPlateau->jeu();
    if (j == nullptr)
        return false;
    switch (mGenre) {
    case Genre::Trou:
        return Geometrie::ColonneUtilisee(mB, j->trousJeu());
    case Genre::PionPioche:
        return mA < j->couleursJeu();
    case Genre::Triche:
        return mPlateau->avecTriche();
    default:
        return true;
    }
}

QWindow* ElementPlateau::window() const
{
    return mPlateau->window();
}

QAccessibleInterface* ElementPlateau::parent() const
{
    switch (mGenre) {
    // A hole belongs to its row and a pick pawn to the pick area; every other element belongs to
    // the board.
    case Genre::Trou: return mPlateau->rangee(mA);
    case Genre::PionPioche: return mPlateau->child(PlateauAccessible::IndexPioche);
    default: return mPlateau;
    }
}

int ElementPlateau::childCount() const
{
    JeuDuPlateau* j = mPlateau->jeu();
    if (j == nullptr)
        return 0;
    // A row holds its used holes, and the pick area holds one pawn per colour.
    if (mGenre == Genre::Rangee)
        return LecturePlateau::NombreTrous(*j);
    if (mGenre == Genre::Pioche)
        return j->couleursJeu();
    return 0;
}

QAccessibleInterface* ElementPlateau::child(int index) const
{
    JeuDuPlateau* j = mPlateau->jeu();
    if (j == nullptr || index < 0 || index >= childCount())
        return nullptr;
    if (mGenre == Genre::Rangee)
        return mPlateau->trou(mA, LecturePlateau::PremiereColonne(*j) + index);
    return mPlateau->pionPioche(index);
}

int ElementPlateau::indexOfChild(const QAccessibleInterface* enfant) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (child(i) == enfant)
            return i;
    }
    return -1;
}

QAccessibleInterface* ElementPlateau::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* c = child(i);
        // rect() is in screen coordinates, so x and y are screen coordinates too.
        if (c && c->rect().contains(x, y))
            return c;
    }
    return nullptr;
}

QString ElementPlateau::text(QAccessible::Text t) const
{
    JeuDuPlateau* j = mPlateau->jeu();
    if (j == nullptr)
        return QString();
    if (t == QAccessible::Name)
        return nomElement(*mPlateau->toile(), *j, mGenre, mA, mB);
    if (t == QAccessible::Description && mGenre == Genre::Triche)
        return Localisation::Txt_Triche();
    return QString();
}

QRect ElementPlateau::rectToile() const
{
    const DragCanvas& t = *mPlateau->toile();
    switch (mGenre) {
    case Genre::Rangee:
        return QRect(GaucheRangee, Geometrie::YEssai(mA) - HauteurRangee / 2, DroiteRangee - GaucheRangee, HauteurRangee);
    case Genre::Trou:
        return autour(QPoint(Geometrie::XColonne(mB), Geometrie::YEssai(mA)), QSize(TaillePion, TaillePion));
    case Genre::Pioche: {
        QRect r;
        for (int i = 0; i < childCount(); ++i)
            r |= static_cast<ElementPlateau*>(child(i))->rectToile();
        return r;
    }
    case Genre::PionPioche: {
        JeuDuPlateau* j = mPlateau->jeu();
        // Taken from the sprite itself, since pick pawns lie wherever they were dropped.
        const qsizetype n = j ? spritePioche(t, j->couleurPioche(mA)) : -1;
        return n < 0 ? QRect() : autour(t.mPics.at(n));
    }
    case Genre::BoutonOk:
        return autour(Geometrie::BoutonOk, QSize(TailleBouton, TailleBouton));
    case Genre::BoutonEff:
        return autour(Geometrie::BoutonEff, QSize(TailleBouton, TailleBouton));
    case Genre::Capot: {
        const qint16 n = t.PicIDNo(static_cast<qint16>(IdSprite::Capot));
        // Follows the hood sprite, or the open place when there is none. The box is clipped to the
        // canvas, since the hood may be dragged partly off it.
        const QPoint centre = n >= 0 ? QPoint(t.mPics.at(n).x, t.mPics.at(n).y) : QPoint(Geometrie::XCapot, Geometrie::YCapotOuvert);
        return autour(centre, TailleCapot).intersected(t.rect());
    }
    case Genre::Triche:
        return autour(Geometrie::ImgTriche, TailleTriche);
    case Genre::Etat:
        return QRect();
    }
    return QRect();
}

QRect ElementPlateau::rect() const
{
    if (!isValid())
        return QRect();
    const QRect r = rectToile();
    if (r.isNull())
        return r;
    // Canvas coordinates are mapped to the screen; an empty box stays empty.
    return QRect(mPlateau->toile()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role ElementPlateau::role() const
{
    switch (mGenre) {
    case Genre::Rangee:
    case Genre::Pioche:
        return QAccessible::List;
    case Genre::Trou:
    case Genre::PionPioche:
        return QAccessible::ListItem;
    case Genre::BoutonOk:
    case Genre::BoutonEff:
        return QAccessible::PushButton;
    case Genre::Capot:
    case Genre::Triche:
        return QAccessible::Graphic;
    case Genre::Etat:
        return QAccessible::Notification;
    }
    return QAccessible::NoRole;
}

QAccessible::State ElementPlateau::state() const
{
    QAccessible::State s;
    JeuDuPlateau* j = mPlateau->jeu();
    if (j == nullptr) {
        s.invalid = true;
        return s;
    }
    switch (mGenre) {
    case Genre::Rangee:
        // The row being composed is the one selected.
        s.selectable = true;
        s.selected = LecturePlateau::RangeeEnCours(*j, mA);
        break;
    case Genre::Trou: {
        // Only holes of the row being composed take focus. Focused also needs the canvas to hold
        // the keyboard focus.
        s.focusable = LecturePlateau::RangeeEnCours(*j, mA);
        s.focused = mPlateau->trouFocus() == qMakePair(mA, mB) && mPlateau->toile()->hasFocus();
        break;
    }
    case Genre::Etat:
        s.readOnly = true;
        break;
    default:
        break;
    }
    return s;
}

void* ElementPlateau::interface_cast(QAccessible::InterfaceType type)
{
    // Only the two buttons offer actions.
    if (type == QAccessible::ActionInterface && (mGenre == Genre::BoutonOk || mGenre == Genre::BoutonEff))
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList ElementPlateau::actionNames() const
{
    if (mGenre == Genre::BoutonOk || mGenre == Genre::BoutonEff)
        return {pressAction()};
    return {};
}

void ElementPlateau::doAction(const QString& action)
{
    if (action != pressAction() || !isValid())
        return;
    // The same press as the key, refused in the same cases (busy board, an operation
    // running). Posted: a validation takes a while, and the caller must not wait for it.
    const int touche = mGenre == Genre::BoutonOk ? Qt::Key_Return : mGenre == Genre::BoutonEff ? Qt::Key_Backspace : 0;
    if (touche == 0)
        return;
    QCoreApplication::postEvent(mPlateau->toile(), new QKeyEvent(QEvent::KeyPress, touche, Qt::NoModifier));
    QCoreApplication::postEvent(mPlateau->toile(), new QKeyEvent(QEvent::KeyRelease, touche, Qt::NoModifier));
}

QStringList ElementPlateau::keyBindingsForAction(const QString& action) const
{
    if (action != pressAction())
        return {};
    if (mGenre == Genre::BoutonOk)
        return {QStringLiteral("Return")};
    if (mGenre == Genre::BoutonEff)
        return {QStringLiteral("Backspace")};
    return {};
}
