// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WinStats.h"

#include "game/Nombres.h"
#include "game/WinMain.h"
#include "persistence/Statistiques.h"
#include "shell/Fncts.h"
#include "shell/texts/Localisation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Pixel sizes for the layout below.
constexpr int Marge = 20;
constexpr int EcartLignes = 8;
constexpr int EcartBoutons = 12;

using Texte = QString (*)(const QString&);

// Calls each text function with an empty QString and adds the results in list order. An item's
// index is therefore its position in the list passed in.
QComboBox* liste(QWidget* parent, const char* nom, std::initializer_list<Texte> textes)
{
    auto* l = new QComboBox(parent);
    l->setObjectName(QString::fromLatin1(nom));
    for (Texte t : textes)
        l->addItem(t(QString()));
    return l;
}
}

WinStats::WinStats(WinMain* principale)
    : FenetreModale(principale, Qt::WindowModal, QSize(Largeur, Hauteur)), principale(principale)
{
    setObjectName(QStringLiteral("WinStats"));
    setWindowTitle(Localisation::Titre_WinStats());

    using namespace Localisation;
    // The item order must follow ValeursTrous, ValeursCouleurs and the level numbers, because
    // Afficher indexes those with currentIndex.
    PopupPlateau = liste(this, "PopupPlateau", {Menu_OptPlat4trous, Menu_OptPlat6trous});
    PopupNbCouleurs = liste(this, "PopupNbCouleurs", {Menu_OptionsNbC6, Menu_OptionsNbC8, Menu_OptionsNbC10, Menu_OptionsNbC12});
    PopupNiveau = liste(this, "PopupNiveau", {Menu_OptNivDebutant, Menu_OptNivNormal, Menu_OptNivExpert});

    auto* formulaire = new QFormLayout;
    formulaire->setSpacing(EcartLignes);
    // Each label is made the buddy of its field and added as one form row. The labels are owned by
    // the window.
    auto ligne = [this, formulaire](const QString& texte, QWidget* champ) {
        auto* etiquette = new QLabel(texte, this);
        etiquette->setBuddy(champ);
        formulaire->addRow(etiquette, champ);
    };
    ligne(PopupMenu_Plateau(), PopupPlateau);
    ligne(PopupMenu_NbCouleurs(), PopupNbCouleurs);
    ligne(PopupMenu_Niveau(), PopupNiveau);

    // There are nine names, in the same order as the figures built in Afficher and as Valeurs.
    const std::array<Texte, 9> noms{Stats_Jouees, Stats_Gagnees, Stats_Perdues, Stats_Abandons, Stats_Trichees,
                                    Stats_Moyenne, Stats_Meilleur, Stats_Serie, Stats_MeilleureSerie};
    for (std::size_t i = 0; i < noms.size(); ++i) {
        Valeurs[i] = new QLabel(this);
        Valeurs[i]->setObjectName(QStringLiteral("Valeur%1").arg(i));
        Valeurs[i]->setTextFormat(Qt::PlainText);
        // Read by the keyboard too: each figure takes the focus, named by its label.
        Valeurs[i]->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        // TabFocus puts each figure in the Tab chain. Its accessible name is the label's text.
        Valeurs[i]->setFocusPolicy(Qt::TabFocus);
        Valeurs[i]->setAccessibleName(noms[i](QString()));
        ligne(noms[i](QString()), Valeurs[i]);
    }

    auto avis = [this](const char* nom, const QString& texte) {
        auto* l = new QLabel(texte, this);
        l->setObjectName(QString::fromLatin1(nom));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        return l;
    };
    LabelTricheApart = avis("LabelTricheApart", Stats_TricheApart());
    LabelFichierIllisible = avis("LabelFichierIllisible", Stats_FichierIllisible());
    // Afficher shows this only when StatsIllisibles() is true.
    LabelFichierIllisible->setVisible(false);

    PushButtRaz = new QPushButton(Btn_RazStats(), this);
    PushButtRaz->setObjectName(QStringLiteral("PushButtRaz"));
    PushButtFermer = new QPushButton(Btn_Fermer(), this);
    PushButtFermer->setObjectName(QStringLiteral("PushButtFermer"));
    PushButtFermer->setDefault(true);

    auto* boutons = new QHBoxLayout;
    boutons->setSpacing(EcartBoutons);
    boutons->addWidget(PushButtRaz);
    boutons->addStretch(1);
    boutons->addWidget(PushButtFermer);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(Marge, Marge, Marge, Marge);
    colonne->addLayout(formulaire);
    colonne->addSpacing(EcartLignes);
    colonne->addWidget(LabelTricheApart);
    colonne->addWidget(LabelFichierIllisible);
    colonne->addStretch(1);
    colonne->addLayout(boutons);

    // Any change of board, colours or level reloads the figures.
    for (QComboBox* l : {PopupPlateau, PopupNbCouleurs, PopupNiveau})
        connect(l, &QComboBox::currentIndexChanged, this, &WinStats::Afficher);
    connect(PushButtRaz, &QPushButton::clicked, this, &WinStats::PushButtRaz_Action);
    // Fermer closes with Accepted; nothing else is done.
    connect(PushButtFermer, &QPushButton::clicked, this, [this] { FermeFentr(QDialog::Accepted); });
}

void WinStats::Ouverture()
{
    // std::max(0, …) falls back to the first item when the current option is not in the table. An
    // invalid level falls back to 0.
    PopupPlateau->setCurrentIndex(std::max(0, Nombres::IndexDe(Nombres::ValeursTrous, principale->NbTrous)));
    PopupNbCouleurs->setCurrentIndex(std::max(0, Nombres::IndexDe(Nombres::ValeursCouleurs, principale->NbCouleurs)));
    PopupNiveau->setCurrentIndex(Nombres::NoNiveauValide(principale->NoNiveau) ? principale->NoNiveau : 0);
    // currentIndexChanged fires only when an index actually changes, so when the lists already
    // held these indexes no signal came and the figures are loaded here.
    Afficher();
    PushButtFermer->setFocus();
}

void WinStats::Echap()
{
    PushButtFermer->click();
}

void WinStats::Afficher()
{
    Statistiques::Sorte sorte;
    // std::max(0, …) turns a list with no selection (index -1) into item 0, so the table is never
    // read at -1.
    sorte.trous = Nombres::ValeursTrous[std::max(0, PopupPlateau->currentIndex())];
    sorte.couleurs = Nombres::ValeursCouleurs[std::max(0, PopupNbCouleurs->currentIndex())];
    sorte.niveau = qint16(std::max(0, PopupNiveau->currentIndex()));
    const Statistiques::Chiffres c = principale->Stats().De(sorte);
    // The warning's visibility is refreshed on every call, including after a reset.
    LabelFichierIllisible->setVisible(principale->StatsIllisibles());

    const QLocale locale;
    // None yet, and a figure that cannot be.
    const QString rien = QStringLiteral("–");
    // The en dash means "nothing yet" and the em dash means "cannot be".
    const QString faux = QStringLiteral("—");
    auto figure = [&](quint32 v, bool plausible) { return plausible ? locale.toString(v) : faux; };
    const std::optional<double> moyenne = c.Moyenne();
    // The average shows one decimal. When there is no average, it shows "nothing yet" if there are
    // no wins without cheating and "cannot be" otherwise. A plausible best of 0 shows as "nothing
    // yet".
    const std::array<QString, 9> textes{
        locale.toString(c.jouees),
        figure(c.gagnees, c.GagneesPlausibles()),
        figure(c.perdues, c.PartPlausible(c.perdues)),
        figure(c.abandonnees, c.PartPlausible(c.abandonnees)),
        figure(c.trichees, c.PartPlausible(c.trichees)),
        moyenne ? locale.toString(*moyenne, 'f', 1) : (c.gagneesSansTriche == 0 ? rien : faux),
        !c.MeilleurPlausible() ? faux : c.meilleur ? locale.toString(c.meilleur) : rien,
        figure(c.serie, c.SeriesPlausibles()),
        figure(c.meilleureSerie, c.SeriesPlausibles()),
    };
    // The text is also set as the accessible description, so assistive technology reads the figure
    // along with its name.
    for (std::size_t i = 0; i < textes.size(); ++i) {
        Valeurs[i]->setText(textes[i]);
        Valeurs[i]->setAccessibleDescription(textes[i]);
    }
}

void WinStats::PushButtRaz_Action()
{
    const qint16 reponse = Fncts::MyDialogBox(Localisation::Txt_RazStats(), QString(), Localisation::Btn_Annuler(),
                                              Localisation::Btn_RazStats(), QString(), Fncts::IconeAttention,
                                              Fncts::ReponseAction);
    // The record is cleared only when MyDialogBox returns Fncts::ReponseAnnuler. Any other answer
    // leaves it as it is.
    if (reponse != Fncts::ReponseAnnuler)
        return;
    // Empties the record, writes it out, then redraws, so the window shows the now empty figures.
    principale->Stats().Vider();
    principale->EcrireStats();
    Afficher();
}
