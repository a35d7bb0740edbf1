// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WinInfos.h"

#include "pioncode_config.h"
#include "shell/Accessibilite.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/texts/Localisation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr char NomProduit[] = "Pioncode";
// These paths are appended to AdresseSiteWeb(), which strips trailing slashes, so each begins with
// exactly one slash.
constexpr char CheminDon[] = "/site/PayPage.html?Pioncode";
constexpr char CheminFAQ[] = "/prg/Zelvo/Pioncode_FAQ.html";
constexpr char SiteOutilDev[] = "https://www.qt.io";
constexpr char DebutSujetMail[] = "A propos de Pioncode ";
// The version label shows this until Ouverture() replaces it with App::VersionCourte() each time
// the window opens.
constexpr char VersionAvantOuverture[] = "v.0.0.0";

// The point sizes replace only the size of the window's own font. The pixel sizes are minimums or
// fixed sizes for the widgets below.
constexpr int TailleIcone = 128;
constexpr int PointsNom = 16;
constexpr int PointsPetit = 10;
constexpr int PointsTexte = 11;
constexpr int PointsEnPlusTitreDon = 2;
constexpr int LargeurTexte = 390;
constexpr int HauteurTexte = 162;
constexpr int LargeurDejDon = 166;
constexpr int LargeurDon = 108;
constexpr int LargeurOk = 74;

constexpr int Marge = 20;
constexpr int MargeHaut = 14;
constexpr int MargeBas = 18;
constexpr int EcartSousNom = 2;
constexpr int EcartAvantTexte = 10;
constexpr int EcartAvantLiens = 8;
constexpr int EcartAvantDon = 22;
constexpr int EcartLiens = 16;
constexpr int EcartAvantOk = 10;

const QColor CouleurLien(0x00, 0x00, 0xFF);

// The program's texts break lines with carriage returns; text widgets want line feeds.
QString lignes(QString texte)
{
    // The pair is replaced first so that CR LF becomes one line feed: "a\r\nb" gives "a\nb",
    // whereas doing the lone-CR pass first would give "a\n\nb".
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texte;
}

QFont police(const QWidget* w, int points, bool gras = false, bool souligne = false)
{
    // Starting from the widget's font keeps the family and other settings, so only the size, bold
    // and underline change.
    QFont f = w->font();
    f.setPointSize(points);
    f.setBold(gras);
    f.setUnderline(souligne);
    return f;
}

QLabel* etiquette(const QString& texte, const char* nom, QWidget* parent)
{
    // Named before it has a text: assistive technology may look at it as soon as it has
    // one, and links are told apart by their names.
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    // With plain text, a '<' or '&' in a localised string shows as written instead of being read
    // as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(texte);
    return l;
}

QLabel* lien(const QString& texte, const char* nom, Qt::Alignment alignement, QWidget* parent)
{
    QLabel* l = etiquette(texte, nom, parent);
    // The link look is small underlined text in blue. The tooltip repeats the address for when the
    // label is too narrow to show it all.
    l->setFont(police(parent, PointsPetit, false, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, CouleurLien);
    l->setPalette(p);
    l->setAlignment(alignement | Qt::AlignVCenter);
    l->setToolTip(texte);
    return l;
}

// The light bevel buttons of the donation row.
QPushButton* boutonDon(const QString& texte, const char* nom, int largeur, QWidget* parent)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    // Without auto-default, a focused donation button never becomes the default, so Enter keeps
    // pressing Ok.
    b->setAutoDefault(false);
    b->setFont(police(parent, PointsPetit));
    b->setMinimumWidth(largeur);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #FFE8B8; color: black; border: 1px solid #C8A464;"
        " border-radius: 4px; padding: 3px 10px; }"
        "QPushButton:hover { background-color: #FFDF9E; }"
        "QPushButton:pressed { background-color: #F2C874; }"
        "QPushButton:focus { border: 1px solid #8A6A2A; }"));
    return b;
}
}

WinInfos::WinInfos(WinMain* principale)
    : FenetreModale(principale, Qt::ApplicationModal, QSize(Largeur, Hauteur))
{
    setObjectName(QStringLiteral("WinInfos"));
    setWindowTitle(Localisation::Menu_AppleApropos());

    CanvIcon = new QLabel(this);
    CanvIcon->setObjectName(QStringLiteral("CanvIcon"));
    CanvIcon->setFixedSize(TailleIcone, TailleIcone);
    // PixmapAuRatio picks the picture's fine version on screens above 100 %, while the label stays
    // 128 by 128 logical pixels.
    CanvIcon->setPixmap(Ressources::PixmapAuRatio(Ressources::IconApp_128(), devicePixelRatioF()));
    CanvIcon->setAccessibleName(QString::fromLatin1(NomProduit));

    StaticTextNomProg = etiquette(QString::fromLatin1(NomProduit), "StaticTextNomProg", this);
    StaticTextNomProg->setFont(police(this, PointsNom, true));
    StaticTextNomProg->setAlignment(Qt::AlignCenter);

    StaticTextVersion = etiquette(QString::fromLatin1(VersionAvantOuverture), "StaticTextVersion", this);
    StaticTextVersion->setFont(police(this, PointsPetit, true));
    StaticTextVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    StTextCopRight = etiquette(Localisation::Infos_StTextCopRight(), "StTextCopRight", this);
    StTextCopRight->setFont(police(this, PointsPetit));
    StTextCopRight->setAlignment(Qt::AlignCenter);
    StTextCopRight->setWordWrap(true);

    TexteInfo = new QTextEdit(this);
    TexteInfo->setObjectName(QStringLiteral("TexteInfo"));
    TexteInfo->setReadOnly(true);
    TexteInfo->setAcceptRichText(false);
    TexteInfo->setUndoRedoEnabled(false);
    TexteInfo->setFont(police(this, PointsTexte));
    TexteInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Wrapping at the widget's width with no horizontal bar means long lines wrap instead of
    // scrolling sideways.
    TexteInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TexteInfo->setLineWrapMode(QTextEdit::WidgetWidth);
    TexteInfo->setMinimumSize(LargeurTexte, HauteurTexte);
    QPalette papier = TexteInfo->palette();
    papier.setColor(QPalette::Base, Qt::white);
    papier.setColor(QPalette::Text, Qt::black);
    // White paper and black text whatever the desktop theme.
    TexteInfo->setPalette(papier);
    TexteInfo->setPlainText(lignes(Localisation::Infos_Texte()));
    TexteInfo->setAccessibleName(Localisation::Menu_AppleApropos());

    Web2 = lien(AdresseSiteWeb(), "Web2", Qt::AlignLeft, this);
    Email2 = lien(AdresseMail(), "Email2", Qt::AlignRight, this);

    BevButtDejDon = boutonDon(Localisation::Btn_DejDon(), "BevButtDejDon", LargeurDejDon, this);
    // This button stays hidden until PreparerRappelDon() shows it.
    BevButtDejDon->setVisible(false);
    BevButtDon = boutonDon(Localisation::Btn_FaireDon(), "BevButtDon", LargeurDon, this);
    BevButtDon->setCursor(Qt::PointingHandCursor);

    CanvDevLogo = new QLabel(this);
    CanvDevLogo->setObjectName(QStringLiteral("CanvDevLogo"));
    const QImage& logo = Ressources::ToolLogo();
    CanvDevLogo->setPixmap(Ressources::PixmapAuRatio(logo, devicePixelRatioF()));
    // A missing logo gives a null image, and the label is then left to the layout instead of being
    // fixed at 0 by 0.
    if (!logo.isNull())
        CanvDevLogo->setFixedSize(logo.size());
    CanvDevLogo->setToolTip(QString::fromLatin1(SiteOutilDev));

    BoutonOk = new QPushButton(Localisation::Btn_Ok(), this);
    BoutonOk->setObjectName(QStringLiteral("BoutonOk"));
    BoutonOk->setMinimumWidth(LargeurOk);
    // As the default button, Ok is what Enter presses.
    BoutonOk->setDefault(true);

    // The name is centred on the window; the version shares its band, flush right.
    auto* bandeNom = new QGridLayout;
    bandeNom->setContentsMargins(0, 0, 0, 0);
    // Both labels go into the same cell (0, 0), so the name is centred across the full width and
    // the version overlaps its right end.
    bandeNom->addWidget(StaticTextNomProg, 0, 0, Qt::AlignCenter);
    bandeNom->addWidget(StaticTextVersion, 0, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* liens = new QHBoxLayout;
    liens->setSpacing(EcartLiens);
    liens->addWidget(Web2);
    liens->addStretch(1);
    liens->addWidget(Email2);

    // A build without donations shows neither button nor the band they take.
    const bool avecDon = App::instance() == nullptr || App::instance()->AvecDon;
    auto* dons = new QHBoxLayout;
    dons->addWidget(BevButtDejDon);
    dons->addStretch(1);
    dons->addWidget(BevButtDon);
    BevButtDon->setVisible(avecDon);

    auto* bas = new QHBoxLayout;
    bas->addWidget(CanvDevLogo, 0, Qt::AlignVCenter);
    bas->addStretch(1);
    bas->addWidget(BoutonOk);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(Marge, MargeHaut, Marge, MargeBas);
    colonne->setSpacing(0);
    colonne->addWidget(CanvIcon, 0, Qt::AlignHCenter);
    colonne->addLayout(bandeNom);
    colonne->addSpacing(EcartSousNom);
    colonne->addWidget(StTextCopRight);
    colonne->addSpacing(EcartAvantTexte);
    colonne->addWidget(TexteInfo, 1);
    colonne->addSpacing(EcartAvantLiens);
    colonne->addLayout(liens);
    if (avecDon) {
        colonne->addSpacing(EcartAvantDon);
        colonne->addLayout(dons);
    } else {
        // The unused layout has no parent, so it is deleted here. The buttons belong to the window
        // and are not deleted with it.
        delete dons;
    }
    colonne->addSpacing(EcartAvantOk);
    colonne->addLayout(bas);

    // The tab order runs text, Ok, donation, then "already donated".
    setTabOrder(TexteInfo, BoutonOk);
    setTabOrder(BoutonOk, BevButtDon);
    setTabOrder(BevButtDon, BevButtDejDon);

    // The filter gives the three link controls the hand cursor and click-to-open; see eventFilter.
    for (QLabel* l : {Web2, Email2, CanvDevLogo})
        l->installEventFilter(this);

    connect(BoutonOk, &QPushButton::clicked, this, &WinInfos::BoutonOk_Action);
    connect(BevButtDon, &QPushButton::clicked, this, &WinInfos::BevButtDon_Action);
    connect(BevButtDejDon, &QPushButton::clicked, this, &WinInfos::BevButtDejDon_Action);
}

QString WinInfos::AdresseSiteWeb()
{
    // All trailing slashes go, so a configured "site/" or "site//" joined with "/site/..." still
    // gives a single slash.
    QString site = QStringLiteral(PIONCODE_WEB_SITE);
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

QString WinInfos::AdresseMail()
{
    return QStringLiteral(PIONCODE_MAIL);
}

QUrl WinInfos::UrlDon()
{
    return QUrl(AdresseSiteWeb() + QString::fromLatin1(CheminDon));
}

QUrl WinInfos::UrlFAQ()
{
    return QUrl(AdresseSiteWeb() + QString::fromLatin1(CheminFAQ));
}

QUrl WinInfos::UrlOutilDev()
{
    return QUrl(QString::fromLatin1(SiteOutilDev));
}

QUrl WinInfos::UrlMail(const QString& version, const QString& typeCompil)
{
    const QString sujet = QString::fromLatin1(DebutSujetMail) + version + QLatin1Char(' ') + typeCompil;
    // Each part is percent-encoded on its own, so a space, '?' or '&' in the version or build type
    // can neither end the subject nor start another field. A subject such as "... 1.2 Release" has
    // its spaces as %20.
    const QByteArray adresse = QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(AdresseMail())
        + QByteArrayLiteral("?Subject=") + QUrl::toPercentEncoding(sujet);
    return QUrl::fromEncoded(adresse, QUrl::StrictMode);
}

void WinInfos::PreparerRappelDon()
{
    const QString titre = Localisation::Btn_FaireDon();
    TexteInfo->setPlainText(titre + QStringLiteral("\n\n") + lignes(Localisation::Infos_Text_Don()));

    QTextCursor curseur(TexteInfo->document());
    curseur.setPosition(0);
    // The text starts with titre, so characters 0 to titre.size() are exactly the title. Only the
    // title gets the format below.
    curseur.setPosition(static_cast<int>(titre.size()), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontUnderline(true);
    // The title is 2 points larger than the text: 11 + 2 gives 13 points.
    format.setFontPointSize(TexteInfo->font().pointSizeF() + PointsEnPlusTitreDon);
    curseur.mergeCharFormat(format);
    // Clearing the selection keeps the title from showing highlighted. The caret stays at the end
    // of the title.
    curseur.clearSelection();
    TexteInfo->setTextCursor(curseur);

    BevButtDejDon->setVisible(true);
    TexteInfo->setAccessibleName(Accessibilite::SansPoints(titre));
}

void WinInfos::Ouverture()
{
    StaticTextVersion->setText(App::VersionCourte());
    // The press flags are reset so that a press left unreleased during an earlier showing cannot
    // open a link now.
    OnWeb2 = false;
    OnEmail2 = false;
    OnDevLogo = false;
    BoutonOk->setFocus();
}

void WinInfos::Echap()
{
    // click() takes the same path as a mouse press on Ok, through the clicked signal.
    BoutonOk->click();
}

void WinInfos::BoutonOk_Action()
{
    FermeFentr(QDialog::Accepted);
}

void WinInfos::BevButtDon_Action()
{
    // Both donation buttons record that the player has given before the window closes.
    App::instance()->DejaDonne = true;
    platform().ouvrirUrl(UrlDon());
    FermeFentr(QDialog::Accepted);
}

void WinInfos::BevButtDejDon_Action()
{
    App::instance()->DejaDonne = true;
    FermeFentr(QDialog::Accepted);
}

bool* WinInfos::drapeauLien(QObject* objet)
{
    // This returns the control's own flag so that eventFilter can mark and later check a press
    // that began on that control.
    if (objet == Web2)
        return &OnWeb2;
    if (objet == Email2)
        return &OnEmail2;
    if (objet == CanvDevLogo)
        return &OnDevLogo;
    return nullptr;
}

bool WinInfos::EstUnLien(const QWidget* controle) const
{
    // Matching uses the object name and the direct parent, so only this window's own link controls
    // count.
    if (controle == nullptr || controle->parentWidget() != this)
        return false;
    const QString nom = controle->objectName();
    return nom == QLatin1String("Web2") || nom == QLatin1String("Email2") || nom == QLatin1String("CanvDevLogo");
}

void WinInfos::ActiverLien(QWidget* lien)
{
    // Any other widget is ignored.
    if (lien != nullptr && (lien == Web2 || lien == Email2 || lien == CanvDevLogo))
        ouvrirLien(lien);
}

void WinInfos::ouvrirLien(QObject* l)
{
    // Web2 displays AdresseSiteWeb(), so the address opened is the one shown.
    if (l == Web2)
        platform().ouvrirUrl(QUrl(Web2->text()));
    else if (l == Email2)
        platform().ouvrirUrl(UrlMail(App::VersionCourte(), Fncts::TypeCompil()));
    else if (l == CanvDevLogo)
        platform().ouvrirUrl(UrlOutilDev());
}

bool WinInfos::eventFilter(QObject* objet, QEvent* event)
{
    bool* drapeau = drapeauLien(objet);
    // Widgets other than the three links get the base filter's handling.
    if (drapeau == nullptr)
        return FenetreModale::eventFilter(objet, event);
    const auto* controle = static_cast<QWidget*>(objet);

    switch (event->type()) {
    case QEvent::Enter:
        if (controle->isEnabled())
            setCursor(Qt::PointingHandCursor);
        return false;
    case QEvent::Leave:
        if (controle->isEnabled())
            setCursor(Qt::ArrowCursor);
        return false;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // Taking the press makes the control receive the release, wherever it happens.
        *drapeau = true;
        return true;
    case QEvent::MouseButtonRelease: {
        // A release with no left press recorded on this control, such as after a right-button
        // press, passes through.
        if (!*drapeau)
            return false;
        *drapeau = false;
        setCursor(Qt::ArrowCursor);
        const QPointF p = static_cast<QMouseEvent*>(event)->position();
        // The link opens only if the button is released inside the control, in its own
        // coordinates, so dragging off before release cancels, as with a button.
        if (p.x() >= 0 && p.y() >= 0 && p.x() <= controle->width() && p.y() <= controle->height())
            ouvrirLien(objet);
        return true;
    }
    default:
        return FenetreModale::eventFilter(objet, event);
    }
}
