// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/WControle.h"

#include "board/Geometrie.h"
#include "board/Image.h"
#include "game/CalculPossibles.h"
#include "game/WinMain.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"
#include "shell/texts/Localisation.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QGuiApplication>
#include <QPainter>
#include <QtMath>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
// The window keeps this distance from the main window, beside it and below its top.
constexpr int EcartFenetre = 20;
constexpr int DecalageHaut = 60;
// Key-peg slots form a grid of 10-pixel steps; the pawns start right of it.
constexpr int PasFiche = 10;
constexpr int XPremierPion = 40;
constexpr int PasPion = Geometrie::PasTrou;
// The count fills the strip above the row; the row's status and the button the one below.
constexpr QRect CadrePossibles{20, 1, 188, 18};
constexpr QRect CadreEssai{20, 49, 96, 24};
constexpr QRect CadreSuggestion{118, 48, 74, 26};

QPointer<wControle>& instance()
{
    static QPointer<wControle> fenetre;
    return fenetre;
}
}

// The constructor is private, so windows come only from Fenetre. The main window is the parent, so
// the window goes with it, and the Qt::Tool flags make it a small floating window.
wControle::wControle(WinMain* principale)
    : QWidget(principale, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      principale(principale)
{
    setObjectName(QStringLiteral("wControle"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // This is the unzoomed size of 212 x 78. Each opening resizes it to the zoom through
    // taillerAuZoom.
    setFixedSize(LargeurContenu, HauteurContenu);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(Fond));
    setPalette(palette);
    setAutoFillBackground(true);
    // Layout only sets the title. CreateControls must run before MajPossibles or any drawing,
    // since those use canvas and the labels.
    Layout();
    CreateControls();
}

wControle* wControle::Fenetre(WinMain* w)
{
    QPointer<wControle>& f = instance();
    // A window left by an earlier main window is not this one's.
    if (f && f->principale != w)
        delete f.data();
    if (!f)
        f = new wControle(w);
    return f.data();
}

wControle* wControle::Existante(const WinMain* w)
{
    wControle* f = instance().data();
    return (f && f->principale == w) ? f : nullptr;
}

void wControle::Layout()
{
    setWindowTitle(Localisation::Titre_wControle());
}

void wControle::CreateControls()
{
    _CreateControls0();
}

void wControle::_CreateControls0()
{
    // The canvas paints nothing itself. The event filter installed below takes its paint events
    // and copies BufferWCtrl. WA_OpaquePaintEvent holds because every paint covers the whole
    // canvas rectangle.
    canvas = new QWidget(this);
    canvas->setObjectName(QStringLiteral("CanvControle"));
    canvas->setGeometry(MargeCanvas, MargeCanvas, LargeurCanvas, HauteurCanvas);
    canvas->setFocusPolicy(Qt::NoFocus);
    canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    canvas->installEventFilter(this);

    QFont petite = font();
    petite.setPointSizeF(petite.pointSizeF() * 0.85);
    LabelPossibles = new QLabel(this);
    LabelPossibles->setObjectName(QStringLiteral("LabelPossibles"));
    LabelPossibles->setGeometry(CadrePossibles);
    LabelPossibles->setTextFormat(Qt::PlainText);
    LabelPossibles->setFont(petite);
    LabelEssai = new QLabel(this);
    LabelEssai->setObjectName(QStringLiteral("LabelEssai"));
    LabelEssai->setGeometry(CadreEssai);
    LabelEssai->setTextFormat(Qt::PlainText);
    LabelEssai->setFont(petite);
    BtnSuggestion = new QPushButton(Localisation::Btn_Suggestion(), this);
    BtnSuggestion->setObjectName(QStringLiteral("BtnSuggestion"));
    BtnSuggestion->setGeometry(CadreSuggestion);
    BtnSuggestion->setFont(petite);
    // A click leaves the keyboard on the board; Tab still reaches the button.
    BtnSuggestion->setFocusPolicy(Qt::TabFocus);
    BtnSuggestion->setEnabled(false);
    // The button fills the row through the main window. PoserSuggestion checks the same conditions
    // again and beeps when they fail.
    connect(BtnSuggestion, &QPushButton::clicked, principale, &WinMain::PoserSuggestion);
}

void wControle::MajPossibles()
{
    // The count shows "…" until a calculation exists and is ready. The number is placed between
    // parts 1 and 2 of the localised template.
    const CalculPossibles* calcul = principale->CalculCodes;
    const bool pret = calcul != nullptr && calcul->EstPret();
    const QString modele = Localisation::Ctrl_Possibles();
    const QString nombre = pret ? QLocale().toString(calcul->Nombre()) : QStringLiteral("…");
    LabelPossibles->setText(Fncts::FracTexte(modele, 1) + nombre + Fncts::FracTexte(modele, 2));

    // The row is empty when every column at NoCoup is negative. The status line stays blank after
    // a win or loss and while the row is empty.
    const bool enCours = !(principale->Gagne || principale->Perdu);
    bool rangeeVide = true;
    for (int k = 0; k < WinMain::NbColonnes; ++k)
        rangeeVide = rangeeVide && principale->Essai[k][principale->NoCoup] < 0;
    QString essai;
    if (enCours && !rangeeVide)
        essai = principale->EssaiEstPossible() ? Localisation::Ctrl_EssaiPossible() : Localisation::Ctrl_EssaiImpossible();
    LabelEssai->setText(essai);
    // The button is enabled only in a running game with a ready count above zero.
    BtnSuggestion->setEnabled(enCours && pret && calcul->Nombre() > 0);
}

QWidget* wControle::CanvControle() const
{
    // This finds the canvas made in _CreateControls0 by its object name.
    return findChild<QWidget*>(QStringLiteral("CanvControle"));
}

void wControle::CanvControle_Paint(QPainter& g)
{
    // Before the first opening there is no buffer, so the canvas shows the plain background.
    if (BufferWCtrl.isNull())
        g.fillRect(canvas->rect(), QColor::fromRgb(Fond));
    else
        g.drawImage(canvas->rect(), BufferWCtrl);
}

bool wControle::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == canvas && event->type() == QEvent::Paint) {
        // When the screen ratio has changed, this paint still shows the old buffer, scaled. The
        // redraw is queued so that AffichageReponse runs after this paint event, not inside it.
        if (!BufferWCtrl.isNull() && BufferWCtrl.devicePixelRatio() != ratioCible())
            QMetaObject::invokeMethod(this, &wControle::redessinerAuRatio, Qt::QueuedConnection);
        QPainter g(canvas);
        CanvControle_Paint(g);
        // Returning true keeps QWidget from handling this paint again.
        return true;
    }
    return QWidget::eventFilter(objet, event);
}

void wControle::Event_Open()
{
    // For example, a main window at x 100 and width 800 puts the window at x 920. If the screen
    // ends at 1024, 920 + 212 + 20 passes it, so the window goes to 100 - 212 - 20 = -132, on the
    // left.
    taillerAuZoom();
    const QRect principal = principale->geometry();
    const QScreen* ecran = principale->screen() ? principale->screen() : QGuiApplication::primaryScreen();
    const QRect bureau = ecran ? ecran->geometry() : QRect();
    int gauche = principal.x() + principal.width() + EcartFenetre;
    if (bureau.isValid() && bureau.x() + bureau.width() < gauche + width() + EcartFenetre)
        gauche = principal.x() - width() - EcartFenetre;
    setGeometry(gauche, principal.y() + DecalageHaut, width(), height());

    // The buffer must exist at the current ratio before AffichageReponse draws the row into it.
    BufferWCtrl = nouveauBuffer();
    BufferWCtrl.fill(Fond);

    // The row is drawn with the board busy, as every AffichageReponse is; the flag is
    // given back as it was, since the window may open in the middle of an operation.
    {
        OperationEnCours operation(principale);
        principale->AffichageReponse(false, !(principale->Gagne || principale->Perdu));
    }

    principale->JoueurTriche(false);

    // The menu item's check mark follows whether the window is open.
    if (QAction* item = principale->OptionsControle())
        item->setChecked(true);
}

void wControle::Event_Close()
{
    App* app = App::instance();
    // A quit leaves it True: the resume file must reopen the window next time.
    if (!app->DrapOkQuit)
        app->WinCtrlOpen = false;
    if (QAction* item = principale->OptionsControle())
        item->setChecked(false);
}

bool wControle::Event_CancelClose(bool appQuitting)
{
    // During a quit, the close goes through only once DrapOkQuit is set. Until then it is refused,
    // and the main window's timer starts so that the quit passes through the main window first.
    if (appQuitting) {
        if (App::instance()->DrapOkQuit)
            return false;
        principale->TimerFermeWM->start();
        return true;
    }
    // When the application is not quitting, the close is refused with a beep while DrapMenu is
    // false.
    if (!Fncts::DrapMenu) {
        platform().beep();
        return true;
    }
    return false;
}

void wControle::closeEvent(QCloseEvent* event)
{
    // Closes made by the program skip the refusal check.
    if (!fermetureParProgramme && Event_CancelClose(principale->EnTrainDeQuitter())) {
        event->ignore();
        return;
    }
    Event_Close();
    event->accept();
}

void wControle::Ouvrir()
{
    // An open window is only brought to the front; it is not placed or drawn again.
    if (isVisible()) {
        raise();
        return;
    }
    Event_Open();
    show();
}

void wControle::Fermer()
{
    // close() delivers closeEvent before it returns, so the flag is read there and then cleared.
    fermetureParProgramme = true;
    close();
    fermetureParProgramme = false;
}

void wControle::DecrireRangee(const QString& texte)
{
    // The name is set only when the text differs, so an unchanged row does not set it again.
    if (canvas && canvas->accessibleName() != texte)
        canvas->setAccessibleName(texte);
}

QPoint wControle::CoinFiche(int s)
{
    // Slots fill columns of two, one above the other. For example, slot 5 gives (10 * 2, 10 * 1) =
    // (20, 10).
    return QPoint(PasFiche * (s / 2), PasFiche * (s % 2));
}

QPoint wControle::CoinPion(int k)
{
    return QPoint(XPremierPion + PasPion * k, 0);
}

QImage wControle::nouveauBuffer() const
{
    const qreal ratio = ratioCible();
    // At zoom 150 and a device ratio of 1, the buffer is 258 x 33 pixels. Setting its device pixel
    // ratio keeps drawing in the 172 x 22 coordinates.
    QImage buffer(qCeil(LargeurCanvas * ratio), qCeil(HauteurCanvas * ratio), QImage::Format_RGB32);
    buffer.setDevicePixelRatio(ratio);
    return buffer;
}

qreal wControle::ratioCible() const
{
    // For example, a zoom of 150 on a screen with a device ratio of 2 gives 3.0.
    return principale->Zoom / 100.0 * canvas->devicePixelRatioF();
}

void wControle::taillerAuZoom()
{
    const qreal zoom = principale->Zoom / 100.0;
    // At zoom 150 the window is 318 x 117, and the canvas sits at (30, 30) with a size of 258 x
    // 33.
    setFixedSize(qRound(LargeurContenu * zoom), qRound(HauteurContenu * zoom));
    canvas->setGeometry(qRound(MargeCanvas * zoom), qRound(MargeCanvas * zoom), qRound(LargeurCanvas * zoom),
                        qRound(HauteurCanvas * zoom));
}

void wControle::AdapterZoom()
{
    taillerAuZoom();
    // The sizes change first, then the row is drawn at the new ratio, then both widgets repaint.
    redessinerAuRatio();
    Rafraichir();
}

void wControle::redessinerAuRatio()
{
    // Only between operations, as every drawing of the row; an operation under way
    // draws it again itself.
    if (BufferWCtrl.isNull() || BufferWCtrl.devicePixelRatio() == ratioCible() || !Fncts::DrapMenu)
        return;
    OperationEnCours operation(principale);
    principale->AffichageReponse(false, !(principale->Gagne || principale->Perdu));
}

void wControle::DessinerFond()
{
    // A null buffer stays null. Drawing before the first opening then does nothing, because
    // dessiner returns at once.
    if (!BufferWCtrl.isNull() && BufferWCtrl.devicePixelRatio() != ratioCible())
        BufferWCtrl = nouveauBuffer();
    if (!BufferWCtrl.isNull())
        BufferWCtrl.fill(Fond);
}

void wControle::dessiner(const QPoint& coin, const Image& image)
{
    if (BufferWCtrl.isNull() || image.isNull())
        return;
    QPainter g(&BufferWCtrl);
    // Between 100 % and 200 % the fine pictures are scaled down, smoothly.
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    image.draw(g, coin);
}

void wControle::DessinerFiche(int s, const Image& image)
{
    dessiner(CoinFiche(s), image);
}

void wControle::DessinerPion(int k, const Image& image)
{
    dessiner(CoinPion(k), image);
}

void wControle::Rafraichir()
{
    // Both the window and the canvas are scheduled for repaint, so the labels and the row picture
    // are refreshed together.
    update();
    canvas->update();
}
