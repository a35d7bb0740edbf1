// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/FenetreModale.h"

#include <QUrl>

class QLabel;
class QPushButton;
class QTextEdit;

// The about window: icon, name, version, rights notice, the about-and-rules text, links
// to the makers' site and mail address, a donation button and the logo of the tool the
// program is built with. At start-up it also serves as the donation reminder.
class WinInfos : public FenetreModale {
    Q_OBJECT
public:
    static constexpr int Largeur = 430;
    static constexpr int Hauteur = 480;

    explicit WinInfos(WinMain* principale);

    // Turns the window into the donation reminder: the appeal instead of the about text,
    // and "J'ai déjà donné !" shown.
    void PreparerRappelDon();

    // The addresses the window and the help and donation commands open.
    static QString AdresseSiteWeb();
    static QString AdresseMail();
    static QUrl UrlDon();
    static QUrl UrlFAQ();
    static QUrl UrlOutilDev();
    // A new message to the makers, its subject naming the version and the build.
    static QUrl UrlMail(const QString& version, const QString& typeCompil);

    void BoutonOk_Action();
    void BevButtDon_Action();
    void BevButtDejDon_Action();

    // The web and mail links and the tool's logo open an address; assistive technology
    // presses them through ActiverLien, as a click does.
    bool EstUnLien(const QWidget* controle) const;
    void ActiverLien(QWidget* lien);

    bool OnWeb2 = false;
    bool OnEmail2 = false;
    bool OnDevLogo = false;

    QLabel* CanvIcon = nullptr;
    QLabel* StaticTextNomProg = nullptr;
    QLabel* StaticTextVersion = nullptr;
    QLabel* StTextCopRight = nullptr;
    QTextEdit* TexteInfo = nullptr;
    QLabel* Web2 = nullptr;
    QLabel* Email2 = nullptr;
    QPushButton* BevButtDejDon = nullptr;
    QPushButton* BevButtDon = nullptr;
    QLabel* CanvDevLogo = nullptr;
    QPushButton* BoutonOk = nullptr;

protected:
    void Ouverture() override;
    // Escape presses Ok, which changes nothing (in the reminder too: "later").
    void Echap() override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    // The flag of a link control, nullptr for any other widget.
    bool* drapeauLien(QObject* objet);
    void ouvrirLien(QObject* lien);
};
