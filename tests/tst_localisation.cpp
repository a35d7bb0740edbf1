// SPDX-License-Identifier: GPL-3.0-or-later
// The localised texts: the French defaults, the table of every other language, the
// placeholders, the language chosen from the locale and Qt's own texts in that language.
#include "shell/texts/Localisation.h"

#include "game/WinMain.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/WinInfos.h"
#include "shell/texts/Langue.h"
#include "support/FakePlatform.h"
#include "support/TestMain.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <iterator>
#include <memory>

namespace {

using Entree = QString (*)(const QString&);

// One row of the key table: the id the translations are looked up by, the accessor that returns
// the text, and the French text that accessor is expected to give when no table answers.
struct Cle {
    // Used as the source text handed to QTranslator, as the data row name, and compared word for
    // word with the ids in each translation source and with the texte("…") calls in the module.
    const char* id;
    // Takes a language code: the tests call it with QString() to let the installed translators
    // decide, and with "fr" to ask for the built-in French whatever table is installed.
    Entree fonction;
    const char16_t* francais;  // nullptr for the about text, checked by its shape instead
};

// Every key of the program, once; the other tables are checked against this one.
const Cle Cles[] = {
    {"Localisation.Menu_AppleApropos", &Localisation::Menu_AppleApropos, u"À propos de Pioncode"},
    {"Localisation.Menu_Fichier", &Localisation::Menu_Fichier, u"Fichier"},
    {"Localisation.Menu_FichierNouvellePartie", &Localisation::Menu_FichierNouvellePartie, u"Nouvelle partie…"},
    {"Localisation.Menu_FichierNouvPartEssai", &Localisation::Menu_FichierNouvPartEssai, u"Créer combinaison"},
    {"Localisation.Menu_FichierChargerPartie", &Localisation::Menu_FichierChargerPartie, u"Charger partie…"},
    {"Localisation.Menu_FichierSauverPartie", &Localisation::Menu_FichierSauverPartie, u"Enregistrer partie…"},
    {"Localisation.Menu_FichierQuitter", &Localisation::Menu_FichierQuitter, u"Quitter"},
    {"Localisation.Menu_Preferences", &Localisation::Menu_Preferences, u"Préférences…"},
    {"Localisation.Menu_AppleVMaJ", &Localisation::Menu_AppleVMaJ, u"Vérifier les mises à jour…"},
    {"Localisation.Menu_Edit", &Localisation::Menu_Edit, u"Édition"},
    {"Localisation.Menu_EditEffEss", &Localisation::Menu_EditEffEss, u"Effacer l'essai en cours"},
    {"Localisation.Menu_EditCopiEss", &Localisation::Menu_EditCopiEss, u"Copier l'essai précédent"},
    {"Localisation.Menu_Options", &Localisation::Menu_Options, u"Options"},
    {"Localisation.Menu_OptPlateau", &Localisation::Menu_OptPlateau, u"Plateau"},
    {"Localisation.Menu_OptPlat4trous", &Localisation::Menu_OptPlat4trous, u"4 trous"},
    {"Localisation.Menu_OptPlat6trous", &Localisation::Menu_OptPlat6trous, u"6 trous"},
    {"Localisation.Menu_OptNbCouleurs", &Localisation::Menu_OptNbCouleurs, u"Nombre de couleurs"},
    {"Localisation.Menu_OptionsNbC6", &Localisation::Menu_OptionsNbC6, u"6"},
    {"Localisation.Menu_OptionsNbC8", &Localisation::Menu_OptionsNbC8, u"8"},
    {"Localisation.Menu_OptionsNbC10", &Localisation::Menu_OptionsNbC10, u"10"},
    {"Localisation.Menu_OptionsNbC12", &Localisation::Menu_OptionsNbC12, u"12"},
    {"Localisation.Menu_OptNiveau", &Localisation::Menu_OptNiveau, u"Niveau"},
    {"Localisation.Menu_OptNivDebutant", &Localisation::Menu_OptNivDebutant, u"Débutant"},
    {"Localisation.Menu_OptNivNormal", &Localisation::Menu_OptNivNormal, u"Normal"},
    {"Localisation.Menu_OptNivExpert", &Localisation::Menu_OptNivExpert, u"Expert"},
    {"Localisation.Menu_OptSkin", &Localisation::Menu_OptSkin, u"Habillage"},
    {"Localisation.Menu_OptSkinDef", &Localisation::Menu_OptSkinDef, u"Défaut"},
    {"Localisation.Menu_OptSkinChene", &Localisation::Menu_OptSkinChene, u"Chêne"},
    {"Localisation.Menu_OptSkinErabl", &Localisation::Menu_OptSkinErabl, u"Érable"},
    {"Localisation.Menu_OptSkinRadial", &Localisation::Menu_OptSkinRadial, u"Radial"},
    {"Localisation.Menu_OptSkinRecycl", &Localisation::Menu_OptSkinRecycl, u"Recyclé"},
    {"Localisation.Menu_OptSkinTeck", &Localisation::Menu_OptSkinTeck, u"Teck"},
    {"Localisation.Menu_OptPawn", &Localisation::Menu_OptPawn, u"Pions"},
    {"Localisation.Menu_OptPawn1", &Localisation::Menu_OptPawn1, u"Pions 1"},
    {"Localisation.Menu_OptPawn2", &Localisation::Menu_OptPawn2, u"Pions 2"},
    {"Localisation.Menu_OptSfx", &Localisation::Menu_OptSfx, u"Effets sonores"},
    {"Localisation.Menu_OptControle", &Localisation::Menu_OptControle, u"Afficher Contrôle"},
    {"Localisation.Menu_OptVoirComb", &Localisation::Menu_OptVoirComb, u"Dévoiler combinaison"},
    {"Localisation.Menu_Aide", &Localisation::Menu_Aide, u"Aide"},
    {"Localisation.Menu_AideAide", &Localisation::Menu_AideAide, u"Aide Pioncode"},
    {"Localisation.Btn_Ok", &Localisation::Btn_Ok, u"Ok"},
    {"Localisation.Btn_Annuler", &Localisation::Btn_Annuler, u"Annuler"},
    {"Localisation.Btn_Fermer", &Localisation::Btn_Fermer, u"Fermer"},
    {"Localisation.Btn_Enreg", &Localisation::Btn_Enreg, u"Enregistrer"},
    {"Localisation.Btn_NePasEnreg", &Localisation::Btn_NePasEnreg, u"Ne pas enregistrer"},
    {"Localisation.Btn_NouvPart", &Localisation::Btn_NouvPart, u"Nouvelle partie"},
    {"Localisation.Btn_SiteWeb", &Localisation::Btn_SiteWeb, u"Site Web"},
    {"Localisation.Btn_Historic", &Localisation::Btn_Historic, u"Historique"},
    {"Localisation.Btn_LireAbout", &Localisation::Btn_LireAbout, u"Lire À propos"},
    {"Localisation.Btn_FAQ", &Localisation::Btn_FAQ, u"FAQ"},
    {"Localisation.Btn_JeTriche", &Localisation::Btn_JeTriche, u"Je suis un tricheur"},
    {"Localisation.Btn_FaireDon", &Localisation::Btn_FaireDon, u"Faire un don…"},
    {"Localisation.Btn_DejDon", &Localisation::Btn_DejDon, u"J'ai déjà donné !"},
    {"Localisation.Txt_SelectFichier", &Localisation::Txt_SelectFichier, u"Sélectionnez le fichier\u00A0à charger :"},
    {"Localisation.Txt_SelectDossier", &Localisation::Txt_SelectDossier, u"Sélectionnez le dossier\u00A0de sauvegarde :"},
    {"Localisation.Txt_EnrPartieEnCours", &Localisation::Txt_EnrPartieEnCours, u"Une partie est en cours, souhaitez-vous l'enregistrer\u00A0?"},
    {"Localisation.Txt_AbPartieEnCours", &Localisation::Txt_AbPartieEnCours, u"Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?"},
    {"Localisation.Txt_ErreurLectFich", &Localisation::Txt_ErreurLectFich, u"Il y a eu une erreur pendant la lecture du fichier."},
    {"Localisation.Txt_ErreurEcritFich", &Localisation::Txt_ErreurEcritFich, u"Il y a eu une erreur pendant l'écriture du fichier."},
    {"Localisation.Txt_RessourcesManquantes", &Localisation::Txt_RessourcesManquantes,
     u"Pioncode ne trouve pas ses images et ses sons, ou ne peut pas les lire, dans le dossier “¿%”.\r"
     "Veuillez réinstaller le programme."},
    {"Localisation.Txt_OpEnCours", &Localisation::Txt_OpEnCours, u"Une opération est en cours, vous devez d'abord l'arrêter !"},
    {"Localisation.Txt_CombinNonValide", &Localisation::Txt_CombinNonValide,
     u"La combinaison de votre essai n'est pas valide.\r"
     "Elle doit être du niveau ¿%."},
    {"Localisation.Txt_Triche", &Localisation::Txt_Triche, u"Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle."},
    {"Localisation.Txt_Ver_a_jour", &Localisation::Txt_Ver_a_jour, u"Cette version est à jour."},
    {"Localisation.Txt_Ver_Nouv", &Localisation::Txt_Ver_Nouv, u"Une nouvelle mise à jour est disponible."},
    {"Localisation.Txt_Ver_MaJ_impo", &Localisation::Txt_Ver_MaJ_impo, u"Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard."},
    {"Localisation.Txt_AideNonDispo", &Localisation::Txt_AideNonDispo,
     u"L'aide n'est pas disponible pour ¿%.\r"
     "Veuillez lire “¿%”.\r"
     " \r"
     "Cette version a été compilée pour ¿%."},
    {"Localisation.PopupMenu_Plateau", &Localisation::PopupMenu_Plateau, u"Plateau :"},
    {"Localisation.PopupMenu_NbCouleurs", &Localisation::PopupMenu_NbCouleurs, u"Nombre de couleurs :"},
    {"Localisation.PopupMenu_Niveau", &Localisation::PopupMenu_Niveau, u"Niveau :"},
    {"Localisation.Pref_ChBoxAutoUpdt", &Localisation::Pref_ChBoxAutoUpdt, u"Vérifier automatiquement les mises à jour"},
    {"Localisation.Pref_StaticTextVol", &Localisation::Pref_StaticTextVol, u"Volume :"},
    {"Localisation.Titre_wControle", &Localisation::Titre_wControle, u"Contrôle"},
    {"Localisation.Infos_StTextCopRight", &Localisation::Infos_StTextCopRight, u"© 2026 l'équipe Pioncode. Licence GPL 3 ou ultérieure."},
    {"Localisation.Infos_Text_Don", &Localisation::Infos_Text_Don,
     u"Un don serait apprécié afin de m'aider à continuer le développement de ce programme, car cela a un coût. Outre le temps passé, je dois payer mes licences.\r"
     " \r"
     "Il suffit de cliquer le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir apparaître cette fenêtre.\r"
     " \r"
     "Merci beaucoup."},
    {"Localisation.Infos_Texte", &Localisation::Infos_Texte, nullptr},
    {"Localisation.Acc_Rouge", &Localisation::Acc_Rouge, u"rouge"},
    {"Localisation.Acc_Orange", &Localisation::Acc_Orange, u"orange"},
    {"Localisation.Acc_Jaune", &Localisation::Acc_Jaune, u"jaune"},
    {"Localisation.Acc_VertClair", &Localisation::Acc_VertClair, u"vert clair"},
    {"Localisation.Acc_VertFonce", &Localisation::Acc_VertFonce, u"vert foncé"},
    {"Localisation.Acc_Turquoise", &Localisation::Acc_Turquoise, u"turquoise"},
    {"Localisation.Acc_Bleu", &Localisation::Acc_Bleu, u"bleu"},
    {"Localisation.Acc_Violet", &Localisation::Acc_Violet, u"violet"},
    {"Localisation.Acc_Rose", &Localisation::Acc_Rose, u"rose"},
    {"Localisation.Acc_Marron", &Localisation::Acc_Marron, u"marron"},
    {"Localisation.Acc_Blanc", &Localisation::Acc_Blanc, u"blanc"},
    {"Localisation.Acc_Noir", &Localisation::Acc_Noir, u"noir"},
    {"Localisation.Acc_Vide", &Localisation::Acc_Vide, u"vide"},
    {"Localisation.Acc_Coche", &Localisation::Acc_Coche, u"¿% (coché)"},
    {"Localisation.Acc_UneNoire", &Localisation::Acc_UneNoire, u"1 noire"},
    {"Localisation.Acc_Noires", &Localisation::Acc_Noires, u"¿% noires"},
    {"Localisation.Acc_UneBlanche", &Localisation::Acc_UneBlanche, u"1 blanche"},
    {"Localisation.Acc_Blanches", &Localisation::Acc_Blanches, u"¿% blanches"},
    {"Localisation.Acc_AucuneFiche", &Localisation::Acc_AucuneFiche, u"aucune fiche"},
    {"Localisation.Acc_Rangee", &Localisation::Acc_Rangee, u"Rangée ¿%"},
    {"Localisation.Acc_RangeeEnCours", &Localisation::Acc_RangeeEnCours, u"Rangée ¿%, en cours : ¿%"},
    {"Localisation.Acc_RangeeJouee", &Localisation::Acc_RangeeJouee, u"Rangée ¿% : ¿%. Réponse : ¿%"},
    {"Localisation.Acc_Trou", &Localisation::Acc_Trou, u"Rangée ¿%, trou ¿%, ¿%"},
    {"Localisation.Acc_Pioche", &Localisation::Acc_Pioche, u"Pioche"},
    {"Localisation.Acc_CouleurPioche", &Localisation::Acc_CouleurPioche, u"Couleur ¿% : ¿%"},
    {"Localisation.Acc_Valider", &Localisation::Acc_Valider, u"Valider"},
    {"Localisation.Acc_Effacer", &Localisation::Acc_Effacer, u"Effacer"},
    {"Localisation.Acc_CapotFerme", &Localisation::Acc_CapotFerme, u"Capot : la combinaison est cachée"},
    {"Localisation.Acc_Combinaison", &Localisation::Acc_Combinaison, u"Combinaison : ¿%"},
    {"Localisation.Acc_Triche", &Localisation::Acc_Triche, u"Image de triche"},
    {"Localisation.Acc_NouvellePartie", &Localisation::Acc_NouvellePartie, u"Nouvelle partie : ¿%, ¿% couleurs, niveau ¿%"},
    {"Localisation.Acc_ReponseRangee", &Localisation::Acc_ReponseRangee, u"Rangée ¿% : ¿%"},
    {"Localisation.Acc_GagneUnCoup", &Localisation::Acc_GagneUnCoup, u"Gagné du premier coup !"},
    {"Localisation.Acc_Gagne", &Localisation::Acc_Gagne, u"Gagné en ¿% coups !"},
    {"Localisation.Acc_Perdu", &Localisation::Acc_Perdu, u"Perdu ! La combinaison était : ¿%."},
    {"Localisation.Acc_Abandon", &Localisation::Acc_Abandon, u"Partie abandonnée. La combinaison était : ¿%."},
    {"Localisation.Acc_Controle", &Localisation::Acc_Controle, u"Rangée en cours : ¿%. Réponse : ¿%"},
    {"Localisation.Acc_ControleVide", &Localisation::Acc_ControleVide, u"Aucune rangée en cours"},
    {"Localisation.Menu_OptZoom", &Localisation::Menu_OptZoom, u"Taille du plateau"},
    {"Localisation.Menu_OptZoomPlus", &Localisation::Menu_OptZoomPlus, u"Agrandir"},
    {"Localisation.Menu_OptZoomMoins", &Localisation::Menu_OptZoomMoins, u"Réduire"},
    {"Localisation.Menu_OptZoomNormal", &Localisation::Menu_OptZoomNormal, u"Taille normale"},
    {"Localisation.Menu_OptZoomPas", &Localisation::Menu_OptZoomPas, u"¿%\u00A0%"},
    {"Localisation.Menu_OptStats", &Localisation::Menu_OptStats, u"Statistiques…"},
    {"Localisation.Titre_WinStats", &Localisation::Titre_WinStats, u"Statistiques"},
    {"Localisation.Ctrl_Possibles", &Localisation::Ctrl_Possibles, u"Codes possibles : ¿%"},
    {"Localisation.Ctrl_EssaiPossible", &Localisation::Ctrl_EssaiPossible, u"Essai possible"},
    {"Localisation.Ctrl_EssaiImpossible", &Localisation::Ctrl_EssaiImpossible, u"Essai impossible"},
    {"Localisation.Btn_Suggestion", &Localisation::Btn_Suggestion, u"Suggérer"},
    {"Localisation.Txt_FinGagne", &Localisation::Txt_FinGagne, u"Trouvé en ¿% coups !"},
    {"Localisation.Txt_FinGagne1", &Localisation::Txt_FinGagne1, u"Trouvé du premier coup !"},
    {"Localisation.Txt_FinPerdu", &Localisation::Txt_FinPerdu, u"Perdu"},
    {"Localisation.Txt_FinAbandon", &Localisation::Txt_FinAbandon, u"Abandon"},
    {"Localisation.Stats_Jouees", &Localisation::Stats_Jouees, u"Parties jouées :"},
    {"Localisation.Stats_Gagnees", &Localisation::Stats_Gagnees, u"Gagnées :"},
    {"Localisation.Stats_Perdues", &Localisation::Stats_Perdues, u"Perdues :"},
    {"Localisation.Stats_Abandons", &Localisation::Stats_Abandons, u"Abandonnées :"},
    {"Localisation.Stats_Trichees", &Localisation::Stats_Trichees, u"Avec triche :"},
    {"Localisation.Stats_Moyenne", &Localisation::Stats_Moyenne, u"Coups en moyenne :"},
    {"Localisation.Stats_Meilleur", &Localisation::Stats_Meilleur, u"Moins de coups :"},
    {"Localisation.Stats_Serie", &Localisation::Stats_Serie, u"Série en cours :"},
    {"Localisation.Stats_MeilleureSerie", &Localisation::Stats_MeilleureSerie, u"Meilleure série :"},
    {"Localisation.Btn_RazStats", &Localisation::Btn_RazStats, u"Remettre à zéro"},
    {"Localisation.Txt_RazStats", &Localisation::Txt_RazStats, u"Effacer toutes les statistiques ?"},
    {"Localisation.Stats_TricheApart", &Localisation::Stats_TricheApart, u"Les victoires avec triche sont comptées à part : ni moyenne, ni record, ni série."},
    {"Localisation.Stats_FichierIllisible", &Localisation::Stats_FichierIllisible, u"Le fichier des statistiques ne peut pas être lu : il reste tel quel, et les parties de cette session ne sont comptées qu'ici."},
};

// Derived from the array, so a new row adds a data row to every per-key test;
// chaqueTableEtLeModuleOntLesMemesCles pins the total at 119 + 23 = 142.
constexpr int NombreCles = int(std::size(Cles));
// Texts break lines with a lone carriage return; lignes() splits on it and several tests compare
// its count between French and a translation.
constexpr QChar Cr = u'\r';
// The no-break space; lesEspacesInsecablesArriventJusquAuDialogue expects exactly one of them in
// each prompt it checks.
constexpr QChar Insecable = u'\u00A0';
// The placeholder Fncts::FracTexte cuts a text at; each translation must hold as many of them as
// the French text does.
const QString Marque = QStringLiteral("¿%");

// Reference French for a key: the literal when the row has one, otherwise the accessor forced to
// "fr", so the about text is measured against its own built-in French.
QString francais(const Cle& c)
{
    // QString::fromUtf16 reads the char16_t literal up to its terminating zero.
    return c.francais ? QString::fromUtf16(c.francais) : c.fonction(QStringLiteral("fr"));
}

// The languages the program ships besides French, with the quotation marks their texts
// use and the keys whose text may be the same word as the French one.
struct Langue {
    // Suffix of both the compiled resource :/i18n/pioncode_<code> and the source file
    // pioncode_<code>.ts.
    const char* code;
    // Opening mark that this language puts around a quoted name; ouvrant() reads it, and the about
    // text and the help message are checked with it.
    const char16_t* ouvrant;
    // Closing mark, read by fermant(); citation() puts it straight after the text, with no space
    // in between.
    const char16_t* fermant;
    // Ids whose translation must equal the French text; for every other id
    // chaqueTableTraduitChaqueCle requires the translation to differ from it.
    QStringList commeEnFrancais;
};

// Keys that read the same in all four languages: the colour counts and the FAQ button.
const QStringList MemesMots = {
    QStringLiteral("Localisation.Menu_OptionsNbC6"), QStringLiteral("Localisation.Menu_OptionsNbC8"),
    QStringLiteral("Localisation.Menu_OptionsNbC10"), QStringLiteral("Localisation.Menu_OptionsNbC12"),
    QStringLiteral("Localisation.Btn_FAQ"),
};

// Row order here is the order of languages in every data table, after French; the list must match
// both the .ts files on disk and Localisation::LanguesTraduites().
const QList<Langue> Langues = {
    // German and Spanish write a percentage as French does, a space before the sign.
    {"de", u"„", u"“", MemesMots + QStringList{QStringLiteral("Localisation.Menu_OptNivNormal"), QStringLiteral("Localisation.Menu_OptSkinRadial"),
                                              QStringLiteral("Localisation.Acc_Orange"), QStringLiteral("Localisation.Menu_OptZoomPas")}},
    {"en", u"“", u"”", MemesMots + QStringList{QStringLiteral("Localisation.Menu_Options"), QStringLiteral("Localisation.Menu_OptNivNormal"),
                                              QStringLiteral("Localisation.Menu_OptNivExpert"), QStringLiteral("Localisation.Menu_OptSkinRadial"),
                                              QStringLiteral("Localisation.Acc_Orange"), QStringLiteral("Localisation.Acc_Turquoise")}},
    {"es", u"«", u"»", MemesMots + QStringList{QStringLiteral("Localisation.Menu_OptNivNormal"), QStringLiteral("Localisation.Menu_OptSkinRadial"),
                                              QStringLiteral("Localisation.Menu_OptZoomPas")}},
    {"it", u"«", u"»", MemesMots},
};

// Plain concatenation, so a table that put spaces inside its marks would fail the contains()
// checks built on it.
QString citation(const QString& ouvrant, const QString& texte, const QString& fermant)
{
    return ouvrant + texte + fermant;
}

// The table of one language installed for the lifetime of the object, as main() does.
class Table {
public:
    // For "fr" there is no compiled resource, so load fails and nothing is installed;
    // lesTextesCoupentLesLignesParUnRetourChariotSeul asserts exactly that charge is false for
    // French and true for the others.
    explicit Table(const QString& langue)
    {
        // QTranslator::load also tries the name with ".qm" appended, so the resource is found
        // under its plain base name.
        charge = traducteur.load(QStringLiteral(":/i18n/pioncode_") + langue);
        // A translator that failed to load is not installed, which leaves the module's French in
        // place.
        if (charge)
            QCoreApplication::installTranslator(&traducteur);
    }
    // Removing the translator when the object goes out of scope keeps one data row's language from
    // leaking into the next; for an uninstalled translator the call does nothing.
    ~Table() { QCoreApplication::removeTranslator(&traducteur); }
    // Owned by the Table, so it lives exactly as long as it stays installed.
    QTranslator traducteur;
    // Whether load found the compiled table.
    bool charge = false;
};

// Back to the state of a fresh test: French, no table of the program nor of Qt.
void revenirAuFrancaisSansTable()
{
    // Called from cleanup after each row, so a language installed through InstallerTraduction, and
    // Qt's texts with it, do not carry over into the next row.
    App::instance()->InstallerTraduction(QLocale(QStringLiteral("fr_FR")), QString());
}

// The caption Qt gives the Cancel button of a standard button box.
QString boutonAnnulerDeQt()
{
    // The Cancel caption is supplied by Qt itself, so it shows which of Qt's translations is in
    // effect.
    QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // button() gives the Cancel button that the box built from the flags passed to its
    // constructor.
    return boutons.button(QDialogButtonBox::Cancel)->text();
}

// The label in front of the folder list of Qt's own file chooser.
QString etiquetteDuChoixDeFichier()
{
    // A non-native dialog is needed: only Qt's own widget dialog has the child label looked up
    // below.
    QFileDialog choix;
    choix.setOption(QFileDialog::DontUseNativeDialog);
    // Looked up by object name; if Qt lays the dialog out without that label the helper returns an
    // empty string and the comparison fails instead of dereferencing null.
    const auto* etiquette = choix.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    return etiquette ? etiquette->text() : QString();
}

// A table that knows one key only, as a translation lagging behind the program would.
class TablePartielle : public QTranslator {
public:
    // Answers only Btn_Ok with "OK" and returns an empty string for any other source, which
    // QCoreApplication treats as "not translated here", letting the module fall back to its
    // French.
    QString translate(const char* contexte, const char* source, const char* desambiguisation, int n) const override
    {
        Q_UNUSED(contexte)
        Q_UNUSED(desambiguisation)
        Q_UNUSED(n)
        return QLatin1String(source) == QLatin1String("Localisation.Btn_Ok") ? QStringLiteral("OK") : QString();
    }
    // A QTranslator with nothing loaded reports itself empty; this one says it holds texts, as a
    // loaded file would.
    bool isEmpty() const override { return false; }
};

QString dossierDesTraductions()
{
    // QFINDTESTDATA locates the English source relative to the test; its folder is then taken as
    // the folder of all the translation sources.
    return QFileInfo(QFINDTESTDATA("../translations/pioncode_en.ts")).absolutePath();
}

// The translations as written in a language's translation source, by key, in file order;
// langueDeclaree receives the language the file says it holds.
QList<QPair<QString, QString>> traductionsSource(const QString& langue, QString* langueDeclaree = nullptr)
{
    // Left empty when the file cannot be opened, which makes the comparisons that use it fail on a
    // missing file.
    QList<QPair<QString, QString>> resultat;
    QFile f(dossierDesTraductions() + QStringLiteral("/pioncode_") + langue + QStringLiteral(".ts"));
    // The file name is built from the code, e.g. "de" reads pioncode_de.ts.
    if (!f.open(QIODevice::ReadOnly))
        return resultat;
    // Streamed rather than parsed into a tree: only three element names matter and their order in
    // the file is kept.
    QXmlStreamReader xml(&f);
    // Holds the id of the latest <message>, so each <translation> that follows is paired with it.
    QString id;
    // A duplicated message shows up twice in the list, which lets the order-sensitive list
    // comparison catch it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The root element's language attribute, compared with the file's own code in
        // chaqueTableEtLeModuleOntLesMemesCles.
        if (xml.name() == QLatin1String("TS") && langueDeclaree)
            *langueDeclaree = xml.attributes().value(QLatin1String("language")).toString();
        else if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("translation"))
            resultat.append({id, xml.readElementText()});
    }
    return resultat;
}

// The keys the text module looks up, in source order.
QStringList clesDuModule()
{
    // Order of appearance in the source is kept, so the comparison with Cles also checks that the
    // keys are listed in the same order.
    QStringList resultat;
    // Opened in text mode; the content is then decoded as UTF-8 before the scan.
    QFile f(QFINDTESTDATA("../src/shell/texts/Localisation.cpp"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return resultat;
    const QString source = QString::fromUtf8(f.readAll());
    // Matches a literal texte("Localisation.X" call: for texte("Localisation.Btn_Ok" the capture
    // is Localisation.Btn_Ok; a call written in another form would not be counted. Static so the
    // pattern is compiled once.
    static const QRegularExpression appel(QStringLiteral(R"re(texte\("(Localisation\.\w+)")re"));
    for (auto it = appel.globalMatch(source); it.hasNext();)
        resultat.append(it.next().captured(1));
    return resultat;
}

QStringList lignes(const QString& texte)
{
    // A text with k carriage returns gives k + 1 lines; an empty text gives a single empty line,
    // which the empty-line checks then reject.
    return texte.split(Cr);
}

// Every language's code, French first.
QStringList languesAvecLeFrancais()
{
    // French first, then Langues in order: fr, de, en, es, it.
    QStringList codes{QStringLiteral("fr")};
    for (const Langue& l : Langues)
        codes.append(QLatin1String(l.code));
    return codes;
}

// Returns a pointer into the constant Langues list, or nullptr for "fr" and any code that has no
// entry.
const Langue* langueDeCode(const QString& code)
{
    for (const Langue& l : Langues) {
        if (code == QLatin1String(l.code))
            return &l;
    }
    return nullptr;
}

QString ouvrant(const QString& code)
{
    const Langue* l = langueDeCode(code);
    // With no entry, which is the case for "fr", the marks are “ and ”, the ones the French texts
    // use, as in “¿%”.
    return QString::fromUtf16(l ? l->ouvrant : u"“");
}

QString fermant(const QString& code)
{
    const Langue* l = langueDeCode(code);
    // Same fallback as ouvrant(), so French is checked with ” as its closing mark.
    return QString::fromUtf16(l ? l->fermant : u"”");
}

// A language's translation source by key, read once.
const QHash<QString, QString>& sourceDe(const QString& langue)
{
    // Cache keyed by language code, so a source is parsed once per process although the per-key
    // test asks for it once for each of its 142 rows.
    static QHash<QString, QHash<QString, QString>> sources;
    auto it = sources.find(langue);
    if (it == sources.end()) {
        QHash<QString, QString> table;
        // If an id appeared twice, the later translation would replace the earlier one in the
        // hash.
        for (const auto& [id, texte] : traductionsSource(langue))
            table.insert(id, texte);
        // insert returns an iterator to the new entry, which is then returned in the same way as a
        // cache hit.
        it = sources.insert(langue, table);
    }
    return *it;
}

}

// Data-driven QtTest cases: each slot with a _data companion runs once per row, with init() before
// and cleanup() after each row.
class TestLocalisation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void chaqueCleDonneSonFrancaisSansTable_data();
    void chaqueCleDonneSonFrancaisSansTable();
    void lesTextesCoupentLesLignesParUnRetourChariotSeul_data();
    void lesTextesCoupentLesLignesParUnRetourChariotSeul();
    void leTexteAProposTientEnQuaranteCinqLignesParParagraphes();
    void leTexteAProposSuitLOrdreDesSujets();
    void leTexteAProposGardeSaFormeDansChaqueLangue_data();
    void leTexteAProposGardeSaFormeDansChaqueLangue();
    void aucunTexteNEcritLesTouchesEnSymboles_data();
    void aucunTexteNEcritLesTouchesEnSymboles();
    void leTexteAProposNommeLesCommandesCommeLesMenus_data();
    void leTexteAProposNommeLesCommandesCommeLesMenus();
    void laMentionDeDroitsDitLaLicenceSurUneLigne_data();
    void laMentionDeDroitsDitLaLicenceSurUneLigne();
    void laMentionDeDroitsTientSurUneLigneDeLaFenetre_data();
    void laMentionDeDroitsTientSurUneLigneDeLaFenetre();

    void chaqueTableTraduitChaqueCle_data();
    void chaqueTableTraduitChaqueCle();
    void lesMarquesGardentLeurSensDansChaqueLangue_data();
    void lesMarquesGardentLeurSensDansChaqueLangue();
    void laLangueFrDonneLeFrancaisMemeAvecUneTable_data();
    void laLangueFrDonneLeFrancaisMemeAvecUneTable();
    void chaqueTableEtLeModuleOntLesMemesCles_data();
    void chaqueTableEtLeModuleOntLesMemesCles();
    void chaqueTableLivreeEstEmbarquee();
    void uneCleAbsenteDeLaTableDonneLeFrancais();

    void laLangueEstLaPremiereQueLeProgrammeParle_data();
    void laLangueEstLaPremiereQueLeProgrammeParle();
    void laLocaleDuSystemeChoisitLaLangue_data();
    void laLocaleDuSystemeChoisitLaLangue();
    void langueDuProcessus();
    void lesTextesDeQtSuiventLaLangue_data();
    void lesTextesDeQtSuiventLaLangue();
    void sansLesTraductionsDeQtRienNeCasse_data();
    void sansLesTraductionsDeQtRienNeCasse();

    void fracTexteDecoupeAuxMarques_data();
    void fracTexteDecoupeAuxMarques();
    void lesEspacesInsecablesArriventJusquAuDialogue_data();
    void lesEspacesInsecablesArriventJusquAuDialogue();

private:
    // A fake platform recreated for each row; tests reach its recorded message boxes (boites) and
    // dialogs (dialogues) through (*plateforme)->.
    std::unique_ptr<PlatformeDeTest> plateforme;
};

void TestLocalisation::init()
{
    // A fresh fake means the recorded lists start empty in every row, so the counts checked at the
    // end of a row cover only that row.
    plateforme = std::make_unique<PlatformeDeTest>();
}

void TestLocalisation::cleanup()
{
    // The language goes back to French while the fake platform still exists; only then is the
    // platform dropped.
    revenirAuFrancaisSansTable();
    plateforme.reset();
}

// One int column holding the index into Cles, each row named after its key; the about key has no
// French literal and is included only when asked, e.g. false gives 141 rows.
static void lignesParCle(bool avecTexteAPropos)
{
    QTest::addColumn<int>("n");
    for (int i = 0; i < NombreCles; ++i) {
        if (Cles[i].francais || avecTexteAPropos)
            QTest::newRow(Cles[i].id) << i;
    }
}

// One row per language (French included when asked) and key.
static void lignesParLangueEtCle(bool avecLeFrancais)
{
    // Rows are named "<code> <id>", e.g. "de Localisation.Btn_Ok": 5 × 142 = 710 rows with French,
    // 4 × 142 = 568 without.
    QTest::addColumn<QString>("langue");
    QTest::addColumn<int>("n");
    for (const QString& langue : languesAvecLeFrancais()) {
        if (langue == QLatin1String("fr") && !avecLeFrancais)
            continue;
        for (int i = 0; i < NombreCles; ++i)
            QTest::addRow("%s %s", qPrintable(langue), Cles[i].id) << langue << i;
    }
}

// One row per language, French included: five rows in all.
static void lignesParLangue()
{
    QTest::addColumn<QString>("langue");
    for (const QString& langue : languesAvecLeFrancais())
        QTest::newRow(qPrintable(langue)) << langue;
}

// Without any table, every text is the built-in French, the same as asking for "fr".
void TestLocalisation::chaqueCleDonneSonFrancaisSansTable_data()
{
    // The about key is left out since its expected text is null.
    lignesParCle(false);
}

void TestLocalisation::chaqueCleDonneSonFrancaisSansTable()
{
    QFETCH(int, n);
    const Cle& c = Cles[n];
    // QString() lets the translators decide and none is installed here, so this must already be
    // the built-in French; "fr" asks for the same text explicitly.
    QCOMPARE(c.fonction(QString()), QString::fromUtf16(c.francais));
    QCOMPARE(c.fonction(QStringLiteral("fr")), QString::fromUtf16(c.francais));
}

// In every language, line breaks are one CR; no LF, no empty line, no three-dot ellipsis,
// no straight double quote, no typographic apostrophe; a line is " " or has no stray space.
void TestLocalisation::lesTextesCoupentLesLignesParUnRetourChariotSeul_data()
{
    lignesParLangueEtCle(true);
}

void TestLocalisation::lesTextesCoupentLesLignesParUnRetourChariotSeul()
{
    QFETCH(QString, langue);
    QFETCH(int, n);
    // Installs the language's table for this row only; for "fr" nothing loads and the built-in
    // French is checked.
    Table table(langue);
    QCOMPARE(table.charge, langue != QLatin1String("fr"));
    // QString() so the text comes from whatever table is installed, the built-in French for the
    // French row.
    const QString t = Cles[n].fonction(QString());
    QVERIFY(!t.isEmpty());
    QVERIFY(!t.contains(u'\n'));
    // A three-dot ellipsis is refused; the texts use the single ellipsis character, as in
    // "Nouvelle partie…".
    QVERIFY(!t.contains(QLatin1String("...")));
    QVERIFY(!t.contains(u'"'));
    // The typographic apostrophe is refused; the texts use the straight one, as in "l'essai".
    QVERIFY(!t.contains(u'\u2019'));
    // A single space is the only accepted blank line; any other line must be unchanged by
    // trimmed(), which also strips no-break spaces, so no line may start or end with one.
    for (const QString& ligne : lignes(t)) {
        QVERIFY2(!ligne.isEmpty(), qPrintable(t));
        if (ligne != QLatin1String(" "))
            QVERIFY2(ligne.trimmed() == ligne, qPrintable(ligne));
    }
}

void TestLocalisation::leTexteAProposTientEnQuaranteCinqLignesParParagraphes()
{
    // Runs without a table, so this is the French about text only.
    const QString t = Localisation::Infos_Texte();
    // 44 carriage returns make 45 lines, the count the next check and the per-language shape test
    // rely on.
    QCOMPARE(t.count(Cr), 44);
    const QStringList l = lignes(t);
    QCOMPARE(l.size(), 45);
    // Length bounds in characters, with the actual length printed on failure.
    QVERIFY2(t.size() > 4000 && t.size() < 5200, qPrintable(QString::number(t.size())));

    // Paragraphs are apart by one " " line, by two before the licence and the thanks.
    QList<int> doubles;
    for (int i = 1; i < l.size(); ++i) {
        if (l[i] == QLatin1String(" ") && l[i - 1] == QLatin1String(" "))
            doubles.append(i + 1);
    }
    QCOMPARE(doubles.size(), 2);
    QVERIFY(l[doubles[0]].contains(QStringLiteral("logiciel libre")));
    QCOMPARE(doubles[1], l.size() - 1);
    QVERIFY(l.last().contains(QLatin1String("testeurs et traducteurs")));
    QVERIFY(l.first() != QLatin1String(" "));
    QVERIFY(l.last() != QLatin1String(" "));
    // Three blank lines in a row are refused outright, besides producing two entries in the list
    // above.
    QVERIFY(!t.contains(QLatin1String(" \r \r \r")));
}

// The subjects come in the order the about window presents them.
void TestLocalisation::leTexteAProposSuitLOrdreDesSujets()
{
    const QString t = Localisation::Infos_Texte();
    const QStringList sujets = {
        QStringLiteral("découvrir la combinaison tirée au hasard"),
        QStringLiteral("mode Débutant"),
        QStringLiteral("mode Normal"),
        QStringLiteral("mode Expert"),
        QStringLiteral("\rRègles du jeu :\r"),
        QStringLiteral("16 essais"),
        QStringLiteral("intervertir"),
        QStringLiteral("retirer un pion"),
        QStringLiteral("bouton rouge “Effacer” vide toute la rangée"),
        QStringLiteral("l'une des touches Maj (Shift), Ctrl ou Alt"),
        QStringLiteral("rangée suivante"),
        QStringLiteral("réorganiser"),
        QStringLiteral("Maj, Ctrl ou Alt y pose une coche"),
        QStringLiteral("bouton vert"),
        QStringLiteral("fiche blanche pour chaque pion de la bonne couleur mais mal placé"),
        QStringLiteral("fiche noire pour chaque pion de la bonne couleur et bien placé"),
        QStringLiteral("ne donnent aucune indication"),
        QStringLiteral("son différent"),
        QStringLiteral("à la souris"),
        QStringLiteral("jouer au clavier"),
        QStringLiteral("← et → déplacent le cadre de sélection"),
        QStringLiteral("1 à 9, 0 et les deux touches à droite du 0 choisissent les couleurs 1 à 12"),
        QStringLiteral("↑ et ↓ font défiler les couleurs"),
        QStringLiteral("barre d'espace pose ou enlève la coche"),
        QStringLiteral("Entrée valide l'essai"),
        QStringLiteral("Retour arrière ou Suppr efface la rangée"),
        QStringLiteral("restaurée automatiquement à chaque lancement"),
        QStringLiteral("à tout moment"),
        QStringLiteral("Mode test : si vous maintenez les touches Ctrl et Alt en déplaçant le capot"),
        QStringLiteral("dans l'ordre des pions"),
        QStringLiteral("“Créer combinaison”"),
        QStringLiteral("logiciel libre"),
        QStringLiteral("Licence publique générale GNU (GPL), version 3 ou (à votre choix) toute version ultérieure"),
        QStringLiteral("le code comme les images et les sons"),
        QStringLiteral("l'équipe Pioncode"),
        QStringLiteral("suggestions"),
        QStringLiteral("“Pioncode Prefs.txt” dans le dossier Préférences"),
        QStringLiteral("SANS AUCUNE GARANTIE"),
        QStringLiteral("COPYING"),
        QStringLiteral("décline toute responsabilité"),
        QStringLiteral("perte de données"),
        QStringLiteral("Un grand merci aux testeurs et traducteurs"),
    };
    // Each subject is searched from the end of the previous match, so the subjects must appear in
    // this order and may not overlap; a missing or misplaced one is named on failure.
    qsizetype depuis = 0;
    for (const QString& s : sujets) {
        // For instance "mode Normal" is only looked for after the end of the match for "mode
        // Débutant".
        const qsizetype ici = t.indexOf(s, depuis);
        QVERIFY2(ici >= 0, qPrintable(s));
        depuis = ici + s.size();
    }
}

// Every language keeps the French text's shape: the same lines, blank where it is blank,
// and on the same lines the keys, numbers, licence and file names that do not translate.
void TestLocalisation::leTexteAProposGardeSaFormeDansChaqueLangue_data()
{
    lignesParLangue();
}

void TestLocalisation::leTexteAProposGardeSaFormeDansChaqueLangue()
{
    // Rows include French, for which the table does not load and the French text is checked
    // against itself.
    QFETCH(QString, langue);
    // Read before the Table is built: once the table is installed, Infos_Texte returns the
    // translation.
    const QStringList fr = lignes(Localisation::Infos_Texte());
    Table table(langue);
    const QStringList l = lignes(Localisation::Infos_Texte());
    // The same line count, 45 as checked on the French text, keeps the fixed indices below within
    // range.
    QCOMPARE(l.size(), fr.size());
    for (int i = 0; i < l.size(); ++i)
        QCOMPARE(l[i] == QLatin1String(" "), fr[i] == QLatin1String(" "));

    // Pairs of a line index and a fragment that the line must contain untranslated: key names,
    // digits, arrows, the licence and the file names.
    const QList<QPair<int, QString>> reperes = {
        {1, QStringLiteral("(4")},
        {1, QStringLiteral("12)")},
        {7, QStringLiteral("16")},
        {10, QStringLiteral("Shift")},
        {10, QStringLiteral("Ctrl")},
        {10, QStringLiteral("Alt")},
        {13, QStringLiteral("Alt")},
        {22, QStringLiteral("←")},
        {22, QStringLiteral("→")},
        {23, QStringLiteral("9, ")},
        {23, QStringLiteral("12")},
        {23, QStringLiteral("↑")},
        {23, QStringLiteral("↓")},
        {29, QStringLiteral("Ctrl")},
        {29, QStringLiteral("Alt")},
        {34, QStringLiteral("Pioncode")},
        {34, QStringLiteral("GPL")},
        {34, QStringLiteral("3")},
        {35, QStringLiteral("Pioncode")},
        {39, citation(ouvrant(langue), QStringLiteral("Pioncode Prefs.txt"), fermant(langue))},
        {41, QStringLiteral("COPYING")},
    };
    // On failure the fragment and the offending line are printed together.
    for (const auto& [ligne, repere] : reperes)
        QVERIFY2(l[ligne].contains(repere), qPrintable(QStringLiteral("%1: %2").arg(repere, l[ligne])));
}

// Linux keyboards print no ⇧, ⌃ or ⌥: every text names the keys, and the about text
// names all three of Shift, Ctrl and Alt in every language.
void TestLocalisation::aucunTexteNEcritLesTouchesEnSymboles_data()
{
    lignesParLangueEtCle(true);
}

void TestLocalisation::aucunTexteNEcritLesTouchesEnSymboles()
{
    // Each row pairs a language with a key, so every text of every table is scanned.
    QFETCH(QString, langue);
    QFETCH(int, n);
    Table table(langue);
    // French is forced through "fr"; the other languages come from the installed table.
    const QString t = langue == QLatin1String("fr") ? Cles[n].fonction(QStringLiteral("fr")) : Cles[n].fonction(QString());
    // ⌘ and the caret are refused too, along with the three symbols named above.
    for (const QChar symbole : {u'⇧', u'⌃', u'⌥', u'⌘', u'^'})
        QVERIFY2(!t.contains(symbole), qPrintable(t));
    // The about text is singled out by comparing the accessor's address with Infos_Texte.
    if (Cles[n].fonction == &Localisation::Infos_Texte) {
        for (const QString& touche : {QStringLiteral("Shift"), QStringLiteral("Ctrl"), QStringLiteral("Alt")})
            QVERIFY2(t.contains(touche), qPrintable(touche));
    }
}

// The about text names menus, commands and levels by their very captions.
void TestLocalisation::leTexteAProposNommeLesCommandesCommeLesMenus_data()
{
    lignesParLangue();
}

void TestLocalisation::leTexteAProposNommeLesCommandesCommeLesMenus()
{
    QFETCH(QString, langue);
    // The table is installed before both the about text and the captions are read, so all of them
    // come in the same language.
    Table table(langue);
    // Wraps a caption in this language's marks, e.g. in French “Enregistrer partie…”, ellipsis
    // included.
    const auto cite = [&langue](const QString& s) { return citation(ouvrant(langue), s, fermant(langue)); };
    const QString t = Localisation::Infos_Texte();
    // The four commands must appear quoted; menu names and level names need only appear bare.
    const QStringList citees = {
        cite(Localisation::Menu_FichierNouvPartEssai()),
        cite(Localisation::Menu_EditCopiEss()),
        cite(Localisation::Menu_FichierSauverPartie()),
        cite(Localisation::Menu_FichierChargerPartie()),
        Localisation::Menu_Fichier(),
        Localisation::Menu_Edit(),
        Localisation::Menu_OptNivDebutant(),
        Localisation::Menu_OptNivNormal(),
        Localisation::Menu_OptNivExpert(),
    };
    for (const QString& s : citees)
        QVERIFY2(t.contains(s), qPrintable(s));
}

// Each language's rights notice: one line, the year and the authors, the licence, and
// nothing left of "all rights reserved".
void TestLocalisation::laMentionDeDroitsDitLaLicenceSurUneLigne_data()
{
    lignesParLangue();
}

void TestLocalisation::laMentionDeDroitsDitLaLicenceSurUneLigne()
{
    QFETCH(QString, langue);
    // French row: no table, the built-in notice is checked.
    Table table(langue);
    const QString t = Localisation::Infos_StTextCopRight();
    QVERIFY(!t.contains(Cr));
    QVERIFY(t.startsWith(QStringLiteral("© 2026 ")));
    QVERIFY(t.contains(QLatin1String("Pioncode")));
    QVERIFY(t.contains(QLatin1String("GPL")));
    QVERIFY(t.contains(u'3'));
    // Every row is checked against the "reserved" word of all five languages, without regard to
    // case.
    const QStringList reserves = {QStringLiteral("réservés"), QStringLiteral("reserved"), QStringLiteral("vorbehalten"),
                                  QStringLiteral("reservados"), QStringLiteral("riservati")};
    for (const QString& mot : reserves)
        QVERIFY2(!t.contains(mot, Qt::CaseInsensitive), qPrintable(t));
}

// The about window gives the notice one line: no language's wording is too long for it.
void TestLocalisation::laMentionDeDroitsTientSurUneLigneDeLaFenetre_data()
{
    lignesParLangue();
}

void TestLocalisation::laMentionDeDroitsTientSurUneLigneDeLaFenetre()
{
    QFETCH(QString, langue);
    // Rows include French, for which no table loads and the built-in notice is measured.
    Table table(langue);
    // The info window is built with a main window as its parent.
    WinMain parent;
    WinInfos fenetre(&parent);
    // Shown so that layout gives the label its real width before it is measured.
    fenetre.show();
    const QLabel* mention = fenetre.StTextCopRight;
    QCOMPARE(mention->text(), Localisation::Infos_StTextCopRight());
    // Width of the whole notice drawn in the label's own font, compared with the label's area
    // inside its margins.
    const int largeur = mention->fontMetrics().horizontalAdvance(mention->text());
    // On failure the text width and the available width are printed in pixels.
    QVERIFY2(largeur <= mention->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px in %2 px").arg(largeur).arg(mention->contentsRect().width())));
    // The window is left through its own OK action before the objects go out of scope.
    fenetre.BoutonOk_Action();
}

// Every key is in each compiled table, as its source says, with the French text's line
// breaks and placeholders, no mnemonic mark, and no French left where the language has
// words of its own.
void TestLocalisation::chaqueTableTraduitChaqueCle_data()
{
    // French is left out: it has no table to check.
    lignesParLangueEtCle(false);
}

void TestLocalisation::chaqueTableTraduitChaqueCle()
{
    QFETCH(QString, langue);
    QFETCH(int, n);
    const Cle& c = Cles[n];
    const QString id = QLatin1String(c.id);
    // The reference French; for the about text this is the built-in text forced through "fr".
    const QString fr = francais(c);
    // Only the four table languages reach here, so a null pointer means the language list and the
    // data rows disagree.
    const Langue* l = langueDeCode(langue);
    QVERIFY(l);

    Table table(langue);
    // The compiled table must load, unlike the French row elsewhere.
    QVERIFY(table.charge);
    // Asked directly, with no context, so the key must be in this table itself and not be answered
    // by the module's French fallback.
    QVERIFY(!table.traducteur.translate(nullptr, c.id).isEmpty());
    const QString t = c.fonction(QString());
    QVERIFY(!t.isEmpty());
    // A text equal to its id would mean the lookup gave back the key itself.
    QVERIFY(t != id);
    // The compiled text must equal the source text, so a compiled table older than its source
    // fails here.
    QCOMPARE(t, sourceDe(langue).value(id));
    // Placeholder and line counts must match French; the equal line count also keeps the per-line
    // loop below within lt's range.
    QCOMPARE(t.count(Marque), fr.count(Marque));
    QCOMPARE(t.count(Cr), fr.count(Cr));
    QVERIFY(!t.contains(u'\n'));
    // Menus and buttons would take the letter after "&" for a mnemonic.
    QVERIFY(!t.contains(u'&'));

    // Keys listed for this language as equal to French stop here, after requiring the equality.
    if (l->commeEnFrancais.contains(id)) {
        QCOMPARE(t, fr);
        return;
    }
    QVERIFY2(t != fr, qPrintable(t));
    const QStringList lt = lignes(t);
    const QStringList lf = lignes(fr);
    // Blank lines must match French, and each non-blank line must differ from its French
    // counterpart.
    for (int i = 0; i < lf.size(); ++i) {
        QCOMPARE(lt[i] == QLatin1String(" "), lf[i] == QLatin1String(" "));
        if (lf[i] != QLatin1String(" "))
            QVERIFY2(lt[i] != lf[i], qPrintable(lt[i]));
    }
    // Not one French sentence of some length is left in the translation.
    static const QRegularExpression finDePhrase(QStringLiteral("[.:;!?]\\s|\\r"));
    for (const QString& phrase : fr.split(finDePhrase)) {
        // Fragments under 20 characters are skipped, as short words can legitimately be shared.
        if (phrase.size() >= 20)
            QVERIFY2(!t.contains(phrase), qPrintable(phrase));
    }
}

// The values put in place of "¿%" land where the text means them, in every language.
void TestLocalisation::lesMarquesGardentLeurSensDansChaqueLangue_data()
{
    lignesParLangue();
}

void TestLocalisation::lesMarquesGardentLeurSensDansChaqueLangue()
{
    // Rows include French, which uses the “ ” marks through the fallback of ouvrant() and
    // fermant().
    QFETCH(QString, langue);
    Table table(langue);
    // Rebuilds a text the way the program's callers do: segment 1, then each value followed by the
    // segment after it; segments are numbered from 1.
    const auto remplir = [](const QString& texte, const QStringList& valeurs) {
        QString assemble = Fncts::FracTexte(texte, 1);
        for (int i = 0; i < valeurs.size(); ++i)
            assemble += valeurs[i] + Fncts::FracTexte(texte, qint16(i + 2));
        return assemble;
    };

    // Three values for the help message give four lines: the product, the quoted about item, a
    // blank " " line and the build target.
    const QStringList aide = lignes(remplir(Localisation::Txt_AideNonDispo(), {QStringLiteral("[produit]"),
                                                                               QStringLiteral("[a propos]"),
                                                                               QStringLiteral("[cible]")}));
    QCOMPARE(aide.size(), 4);
    QVERIFY2(aide[0].contains(QLatin1String("[produit]")), qPrintable(aide[0]));
    // The about item must stand between this language's own marks, so a table cannot move the
    // placeholder outside them.
    QVERIFY2(aide[1].contains(citation(ouvrant(langue), QStringLiteral("[a propos]"), fermant(langue))), qPrintable(aide[1]));
    QCOMPARE(aide[2], QStringLiteral(" "));
    QVERIFY2(aide[3].contains(QLatin1String("[cible]")), qPrintable(aide[3]));

    // One value for the invalid-combination message; it must land on the second of its two lines.
    const QStringList combinaison = lignes(remplir(Localisation::Txt_CombinNonValide(), {QStringLiteral("[niveau]")}));
    QCOMPARE(combinaison.size(), 2);
    QVERIFY2(combinaison[1].contains(QLatin1String("[niveau]")), qPrintable(combinaison[1]));
    // No message box was recorded, so none of the segment requests above went out of range.
    QCOMPARE((*plateforme)->boites.size(), 0);
}

void TestLocalisation::laLangueFrDonneLeFrancaisMemeAvecUneTable_data()
{
    // The about key is included; its French is taken from a call made before any table is
    // installed.
    lignesParCle(true);
}

void TestLocalisation::laLangueFrDonneLeFrancaisMemeAvecUneTable()
{
    QFETCH(int, n);
    const Cle& c = Cles[n];
    // Read before the loop installs any table, so this is the built-in French.
    const QString sansTable = c.fonction(QString());
    for (const Langue& l : Langues) {
        // One table at a time: each iteration's Table removes its translator before the next one
        // is built.
        Table table(QLatin1String(l.code));
        QVERIFY(table.charge);
        // "fr" must give the built-in French even while another language's table is installed.
        QCOMPARE(c.fonction(QStringLiteral("fr")), sansTable);
        if (c.francais)
            QCOMPARE(c.fonction(QStringLiteral("fr")), QString::fromUtf16(c.francais));
    }
}

// The module, each translation source and this list name the same keys, each once.
void TestLocalisation::chaqueTableEtLeModuleOntLesMemesCles_data()
{
    // Only the four table languages get a row, as French has no translation source.
    QTest::addColumn<QString>("langue");
    for (const Langue& l : Langues)
        QTest::newRow(l.code) << QString::fromLatin1(l.code);
}

void TestLocalisation::chaqueTableEtLeModuleOntLesMemesCles()
{
    QFETCH(QString, langue);
    QStringList liste;
    // The expected key list in the order of Cles.
    for (const Cle& c : Cles)
        liste.append(QLatin1String(c.id));
    // The texts of the game and the screen reader, then those of the codes still possible,
    // the end in words and the statistics (with their two notes).
    QCOMPARE(liste.size(), 119 + 23);
    // A set of the same size proves no key is listed twice.
    QCOMPARE(QSet<QString>(liste.begin(), liste.end()).size(), liste.size());

    // Order-sensitive: the module must look up the same keys, in the same order, as this table.
    QCOMPARE(clesDuModule(), liste);

    QString declaree;
    QStringList traduites;
    // Ids in the source's file order, with duplicates kept, so a missing, doubled or moved key
    // fails the comparison that follows.
    for (const auto& paire : traductionsSource(langue, &declaree))
        traduites.append(paire.first);
    QCOMPARE(traduites, liste);
    // The source must declare the language its file name says it holds.
    QCOMPARE(declaree, langue);
}

// Every translation source in the tree is compiled into the program, and this test knows it.
void TestLocalisation::chaqueTableLivreeEstEmbarquee()
{
    QStringList sources;
    // "pioncode_de.ts" becomes "de": mid(9) drops the "pioncode_" prefix and chopped(3) the ".ts".
    for (const QString& fichier : QDir(dossierDesTraductions()).entryList({QStringLiteral("pioncode_*.ts")}, QDir::Files))
        sources.append(fichier.mid(9).chopped(3));
    // The known languages without French, which has no table.
    QStringList connues = languesAvecLeFrancais().mid(1);
    QStringList embarquees = Localisation::LanguesTraduites();
    // All three lists are sorted so only their content is compared, not their order.
    sources.sort();
    connues.sort();
    embarquees.sort();
    QCOMPARE(sources, connues);
    QCOMPARE(embarquees, connues);
    // French is not a table the program lists, as its texts are built in.
    QVERIFY(!embarquees.contains(QStringLiteral("fr")));
}

// A table that lacks a key falls back to French; nothing is kept between calls.
void TestLocalisation::uneCleAbsenteDeLaTableDonneLeFrancais()
{
    // Baseline with no table: the built-in French.
    QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("Ok"));
    {
        // Scoped in braces so the translator is removed and destroyed before the final check.
        TablePartielle partielle;
        QCoreApplication::installTranslator(&partielle);
        // The partial table's "OK" wins over the built-in "Ok".
        QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("OK"));
        // A key the table does not answer falls back to the French.
        QCOMPARE(Localisation::Btn_Annuler(), QStringLiteral("Annuler"));
        // Forcing "fr" bypasses the partial table too.
        QCOMPARE(Localisation::Btn_Ok(QStringLiteral("fr")), QStringLiteral("Ok"));
        QCoreApplication::removeTranslator(&partielle);
    }
    // Once the table is removed the text is French again, so nothing answered earlier was cached.
    QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("Ok"));
}

// The caller fills each "¿%" with its value: k places give k + 1 segments.
void TestLocalisation::fracTexteDecoupeAuxMarques_data()
{
    // Each row holds a text, the values to put in its placeholders and the full sentence expected.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("valeurs");
    QTest::addColumn<QString>("attendu");

    // Texts are read when the rows are built, with no table installed, so they are French.
    QTest::newRow("invalid code names the level")
        << Localisation::Txt_CombinNonValide() << QStringList{QStringLiteral("Expert")}
        << QStringLiteral("La combinaison de votre essai n'est pas valide.\rElle doit être du niveau Expert.");
    // The about menu caption fills the second place, so the expected sentence quotes it with the
    // French marks.
    QTest::newRow("help message names product, about item and build")
        << Localisation::Txt_AideNonDispo()
        << QStringList{QStringLiteral("Pioncode"), Localisation::Menu_AppleApropos(), QStringLiteral("Linux x86_64")}
        << QStringLiteral("L'aide n'est pas disponible pour Pioncode.\rVeuillez lire “À propos de Pioncode”.\r \r"
                          "Cette version a été compilée pour Linux x86_64.");
}

void TestLocalisation::fracTexteDecoupeAuxMarques()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, valeurs);
    QFETCH(QString, attendu);

    // Segments are numbered from 1: one placeholder gives segments 1 and 2, three give segments 1
    // to 4.
    QString assemble = Fncts::FracTexte(texte, 1);
    for (int i = 0; i < valeurs.size(); ++i)
        assemble += valeurs[i] + Fncts::FracTexte(texte, qint16(i + 2));
    QCOMPARE(assemble, attendu);
    // A full assembly records no message box.
    QCOMPARE((*plateforme)->boites.size(), 0);

    // One segment more than the places does not exist.
    QCOMPARE(Fncts::FracTexte(texte, qint16(valeurs.size() + 2)), QString());
    QCOMPARE((*plateforme)->boites.size(), 1);
}

void TestLocalisation::lesEspacesInsecablesArriventJusquAuDialogue_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("voisinage");

    QTest::newRow("open prompt") << Localisation::Txt_SelectFichier() << QStringLiteral("fichier\u00A0à charger");
    QTest::newRow("save prompt") << Localisation::Txt_SelectDossier() << QStringLiteral("dossier\u00A0de sauvegarde");
    QTest::newRow("save question") << Localisation::Txt_EnrPartieEnCours() << QStringLiteral("l'enregistrer\u00A0?");
}

void TestLocalisation::lesEspacesInsecablesArriventJusquAuDialogue()
{
    QFETCH(QString, texte);
    QFETCH(QString, voisinage);

    // Checks the no-break space sits where the French wording needs it.
    QVERIFY(texte.contains(voisinage));
    // Exactly one no-break space, so no other space of the text was turned into one.
    QCOMPARE(texte.count(Insecable), 1);
    // Only the message and the Ok caption are given; the other captions are empty.
    Fncts::MyDialogBox(texte, QString(), Localisation::Btn_Ok(), QString(), QString(), 0);
    QCOMPARE((*plateforme)->dialogues.size(), 1);
    // The message recorded by the fake must equal the text unchanged, so the no-break space
    // survives on its way to the dialog.
    QCOMPARE((*plateforme)->dialogues.first().message, texte);
}

// The first of the user's languages that the program speaks; French when none.
void TestLocalisation::laLangueEstLaPremiereQueLeProgrammeParle_data()
{
    // The user's languages in order of preference, and the code expected from them.
    QTest::addColumn<QStringList>("preferees");
    QTest::addColumn<QString>("langue");

    QTest::newRow("German") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE"), QStringLiteral("de")} << QStringLiteral("de");
    QTest::newRow("Swiss German reads German") << QStringList{QStringLiteral("de-CH")} << QStringLiteral("de");
    QTest::newRow("Mexican Spanish reads Spanish") << QStringList{QStringLiteral("es-MX"), QStringLiteral("es")} << QStringLiteral("es");
    QTest::newRow("Italian") << QStringList{QStringLiteral("it-IT")} << QStringLiteral("it");
    QTest::newRow("British English") << QStringList{QStringLiteral("en-GB")} << QStringLiteral("en");
    QTest::newRow("Canadian French") << QStringList{QStringLiteral("fr-CA")} << QStringLiteral("fr");
    // The POSIX form with an encoding suffix must be recognised as Italian.
    QTest::newRow("underscore form with an encoding") << QStringList{QStringLiteral("it_IT.UTF-8")} << QStringLiteral("it");
    QTest::newRow("a language without a table falls back to French")
        << QStringList{QStringLiteral("pt-BR"), QStringLiteral("pt")} << QStringLiteral("fr");
    QTest::newRow("the next language spoken wins over the fallback")
        << QStringList{QStringLiteral("pt-BR"), QStringLiteral("it"), QStringLiteral("en")} << QStringLiteral("it");
    QTest::newRow("French first wins over English") << QStringList{QStringLiteral("fr"), QStringLiteral("en")} << QStringLiteral("fr");
    QTest::newRow("English first wins over French") << QStringList{QStringLiteral("en"), QStringLiteral("fr")} << QStringLiteral("en");
    QTest::newRow("C locale") << QStringList{QStringLiteral("C")} << QStringLiteral("fr");
    QTest::newRow("nothing at all") << QStringList{} << QStringLiteral("fr");
    // "deu" and "e" are refused even though they share their start with "de" and "en".
    QTest::newRow("a prefix is not a language") << QStringList{QStringLiteral("deu"), QStringLiteral("e")} << QStringLiteral("fr");
}

void TestLocalisation::laLangueEstLaPremiereQueLeProgrammeParle()
{
    QFETCH(QStringList, preferees);
    QFETCH(QString, langue);
    // The list overload of LangueDesTextes; langueDuProcessus checks the locale overload.
    QCOMPARE(Localisation::LangueDesTextes(preferees), langue);
}

// The environment a desktop session gives the program picks the language, as Qt reads it
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG): each row runs langueDuProcessus in a process
// of its own, since the system locale is read once at start.
void TestLocalisation::laLocaleDuSystemeChoisitLaLangue_data()
{
    // Environment assignments for the child process, the expected code and the expected File menu
    // caption.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("fichier");

    const QString de = QStringLiteral("Datei");
    const QString fr = QStringLiteral("Fichier");
    QTest::newRow("German") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << QStringLiteral("de") << de;
    QTest::newRow("Spanish") << QStringList{QStringLiteral("LANG=es_ES.UTF-8")} << QStringLiteral("es") << QStringLiteral("Archivo");
    // Italian and English both read "File", so only the language code tells these rows apart.
    QTest::newRow("Italian") << QStringList{QStringLiteral("LANG=it_IT.UTF-8")} << QStringLiteral("it") << QStringLiteral("File");
    QTest::newRow("English") << QStringList{QStringLiteral("LANG=en_GB.UTF-8")} << QStringLiteral("en") << QStringLiteral("File");
    QTest::newRow("French") << QStringList{QStringLiteral("LANG=fr_FR.UTF-8")} << QStringLiteral("fr") << fr;
    QTest::newRow("Austrian German") << QStringList{QStringLiteral("LANG=de_AT.UTF-8")} << QStringLiteral("de") << de;
    QTest::newRow("Brazilian Portuguese falls back to French") << QStringList{QStringLiteral("LANG=pt_BR.UTF-8")} << QStringLiteral("fr") << fr;
    QTest::newRow("Japanese falls back to French") << QStringList{QStringLiteral("LANG=ja_JP.UTF-8")} << QStringLiteral("fr") << fr;
    QTest::newRow("C locale") << QStringList{QStringLiteral("LANG=C")} << QStringLiteral("fr") << fr;
    QTest::newRow("no locale at all") << QStringList{} << QStringLiteral("fr") << fr;
    QTest::newRow("LC_ALL over LANG") << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_ALL=it_IT.UTF-8")}
                                      << QStringLiteral("it") << QStringLiteral("File");
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_MESSAGES=es_ES.UTF-8")}
                                           << QStringLiteral("es") << QStringLiteral("Archivo");
    QTest::newRow("LANGUAGE list: first language spoken")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=pt_BR:it:en")} << QStringLiteral("it") << QStringLiteral("File");
    // What the README and the man page tell a player who wants English.
    QTest::newRow("LANGUAGE=en on a German desktop")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=en")} << QStringLiteral("en") << QStringLiteral("File");
    QTest::newRow("LANGUAGE=en on a locale the game does not speak")
        << QStringList{QStringLiteral("LANG=ja_JP.UTF-8"), QStringLiteral("LANGUAGE=en")} << QStringLiteral("en") << QStringLiteral("File");
    QTest::newRow("LANGUAGE list: French before English")
        << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=fr:en")} << QStringLiteral("fr") << fr;
}

void TestLocalisation::laLocaleDuSystemeChoisitLaLangue()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, langue);
    QFETCH(QString, fichier);

    // Starts from the runner's own environment, then drops the four locale variables so its locale
    // cannot decide a row.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* nom : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QLatin1String(nom));
    for (const QString& variable : variables)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    // The expected results travel to the child through its environment.
    env.insert(QStringLiteral("PIONCODE_TEST_LANGUE"), langue);
    env.insert(QStringLiteral("PIONCODE_TEST_FICHIER"), fichier);
    // The offscreen platform lets the child run with no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess processus;
    processus.setProcessEnvironment(env);
    // Merged channels put QtTest's messages and any warnings in the one output that is checked and
    // printed on failure.
    processus.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test program with only langueDuProcessus selected.
    processus.start(QCoreApplication::applicationFilePath(), {QStringLiteral("langueDuProcessus")});
    // Up to 60 seconds for the child to finish.
    QVERIFY(processus.waitForFinished(60000));
    const QString sortie = QString::fromUtf8(processus.readAll());
    QVERIFY2(processus.exitStatus() == QProcess::NormalExit && processus.exitCode() == 0, qPrintable(sortie));
    // A child that skipped would also exit with 0, so the PASS line is required as proof that the
    // checks really ran.
    QVERIFY2(sortie.contains(QLatin1String("PASS   : TestLocalisation::langueDuProcessus()")), qPrintable(sortie));
}

// Run by laLocaleDuSystemeChoisitLaLangue with the locale of one of its rows.
void TestLocalisation::langueDuProcessus()
{
    const QString attendue = qEnvironmentVariable("PIONCODE_TEST_LANGUE");
    // In a normal run the variable is unset and the test is skipped.
    if (attendue.isEmpty())
        QSKIP("runs in a process of its own, started by laLocaleDuSystemeChoisitLaLangue");
    // QLocale() is built from the locale the child started with.
    QCOMPARE(Localisation::LangueDesTextes(QLocale()), attendue);
    // InstallerTraduction reports true exactly when it installed a table of the program, i.e. for
    // any language but French.
    QCOMPARE(App::instance()->InstallerTraduction(QLocale()), attendue != QLatin1String("fr"));
    // The File menu caption proves the installed table, or the French, is the one the texts come
    // from.
    QCOMPARE(Localisation::Menu_Fichier(), qEnvironmentVariable("PIONCODE_TEST_FICHIER"));
}

// Qt's own texts (standard buttons, file choosers, key names in menus) speak the language
// of the program, French included, when Qt's translation of it is installed.
void TestLocalisation::lesTextesDeQtSuiventLaLangue_data()
{
    // Each row gives a locale, the program language it yields and Qt's own Cancel caption, file
    // chooser label and Ctrl+N shortcut in that language.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("annuler");
    QTest::addColumn<QString>("regarderDans");
    QTest::addColumn<QString>("raccourci");

    QTest::newRow("French") << QStringLiteral("fr_FR") << QStringLiteral("fr") << QStringLiteral("Annuler")
                            << QStringLiteral("Voir dans :") << QStringLiteral("Ctrl+N");
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("de") << QStringLiteral("Abbrechen")
                            << QStringLiteral("Suchen in:") << QStringLiteral("Strg+N");
    QTest::newRow("Spanish") << QStringLiteral("es_ES") << QStringLiteral("es") << QStringLiteral("Cancelar")
                             << QStringLiteral("Ver en:") << QStringLiteral("Control+N");
    QTest::newRow("Italian") << QStringLiteral("it_IT") << QStringLiteral("it") << QStringLiteral("Annulla")
                             << QStringLiteral("Cerca in:") << QStringLiteral("Ctrl+N");
    // A locale with no table gives French, and Qt's texts must follow the program's French rather
    // than the locale.
    QTest::newRow("a language without a table: French, Qt's too") << QStringLiteral("pt_BR") << QStringLiteral("fr")
                                                                   << QStringLiteral("Annuler") << QStringLiteral("Voir dans :")
                                                                   << QStringLiteral("Ctrl+N");
}

void TestLocalisation::lesTextesDeQtSuiventLaLangue()
{
    QFETCH(QString, locale);
    QFETCH(QString, langue);
    QFETCH(QString, annuler);
    QFETCH(QString, regarderDans);
    QFETCH(QString, raccourci);

    // The program must look for Qt's translations in Qt's own translations folder.
    const QString dossier = App::DossierTraductionsQt();
    QCOMPARE(dossier, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The skip tests for the file of the program's language, not of the locale, so the fallback
    // row needs Qt's French.
    if (!QFile::exists(dossier + QStringLiteral("/qtbase_") + langue + QStringLiteral(".qm")))
        QSKIP("Qt's translations are not installed (Debian: qt6-translations-l10n)");

    // Installs the program's table and Qt's translation for the locale in one call.
    App::instance()->InstallerTraduction(QLocale(locale));
    QCOMPARE(boutonAnnulerDeQt(), annuler);
    QCOMPARE(etiquetteDuChoixDeFichier(), regarderDans);
    // The native text of a shortcut is translated by Qt too, e.g. Ctrl becomes Strg in German.
    QCOMPARE(QKeySequence(QStringLiteral("Ctrl+N")).toString(QKeySequence::NativeText), raccourci);
    // The program's own Cancel buttons read as Qt's do.
    QCOMPARE(Localisation::Btn_Annuler(), annuler);
}

// Without Qt's translations (an empty or missing folder) the program's texts still follow
// the locale and Qt's stay in English: nothing fails.
void TestLocalisation::sansLesTraductionsDeQtRienNeCasse_data()
{
    QTest::addColumn<bool>("dossierExiste");
    QTest::newRow("empty folder") << true;
    QTest::newRow("missing folder") << false;
}

void TestLocalisation::sansLesTraductionsDeQtRienNeCasse()
{
    QFETCH(bool, dossierExiste);
    QTemporaryDir temporaire;
    QVERIFY(temporaire.isValid());
    // Either the empty temporary folder itself or a path inside it that does not exist.
    const QString dossier = dossierExiste ? temporaire.path() : temporaire.filePath(QStringLiteral("absent"));

    // German is installed from the program's own table even though the given folder holds no Qt
    // translation, so the call still reports true.
    QVERIFY(App::instance()->InstallerTraduction(QLocale(QStringLiteral("de_DE")), dossier));
    QCOMPARE(Localisation::Menu_Fichier(), QStringLiteral("Datei"));
    // With no Qt translation found, Qt's captions stay in English.
    QCOMPARE(boutonAnnulerDeQt(), QStringLiteral("Cancel"));
    QCOMPARE(etiquetteDuChoixDeFichier(), QStringLiteral("Look in:"));

    // French installs no table, so the call reports false.
    QVERIFY(!App::instance()->InstallerTraduction(QLocale(QStringLiteral("fr_FR")), dossier));
    QCOMPARE(Localisation::Menu_Fichier(), QStringLiteral("Fichier"));
    // Qt stays in English after the return to French as well.
    QCOMPARE(boutonAnnulerDeQt(), QStringLiteral("Cancel"));
    // No message box reported the missing or empty folder.
    QCOMPARE((*plateforme)->boites.size(), 0);
}

PIONCODE_TEST_MAIN(TestLocalisation)
#include "tst_localisation.moc"
