// The localised texts: the French defaults, the English table, the placeholders.
#include "shell/texts/Localisation.h"

#include "shell/Fncts.h"
#include "support/FakePlatform.h"
#include "support/TestMain.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <iterator>
#include <memory>

namespace {

using Entree = QString (*)(const QString&);

struct Cle {
    const char* id;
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
    {"Localisation.Infos_StTextCopRight", &Localisation::Infos_StTextCopRight, u"© 2026 l'équipe Pioncode. Tous droits réservés."},
    {"Localisation.Infos_Text_Don", &Localisation::Infos_Text_Don,
     u"Un don serait apprécié afin de m'aider à continuer le développement de ce programme, car cela a un coût. Outre le temps passé, je dois payer mes licences.\r"
     " \r"
     "Il suffit de cliquer le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir apparaître cette fenêtre.\r"
     " \r"
     "Merci beaucoup."},
    {"Localisation.Infos_Texte", &Localisation::Infos_Texte, nullptr},
};

constexpr int NombreCles = int(std::size(Cles));
constexpr QChar Cr = u'\r';
constexpr QChar Insecable = u'\u00A0';
const QString Marque = QStringLiteral("¿%");

QString francais(const Cle& c)
{
    return c.francais ? QString::fromUtf16(c.francais) : c.fonction(QStringLiteral("fr"));
}

const QString CheminQm = QStringLiteral(":/i18n/pioncode_en.qm");

// The English table installed for the lifetime of the object, as main() does.
class TableAnglaise {
public:
    TableAnglaise()
    {
        charge = traducteur.load(CheminQm);
        if (charge)
            QCoreApplication::installTranslator(&traducteur);
    }
    ~TableAnglaise() { QCoreApplication::removeTranslator(&traducteur); }
    QTranslator traducteur;
    bool charge = false;
};

// A table that knows one key only, as a translation lagging behind the program would.
class TablePartielle : public QTranslator {
public:
    QString translate(const char* contexte, const char* source, const char* desambiguisation, int n) const override
    {
        Q_UNUSED(contexte)
        Q_UNUSED(desambiguisation)
        Q_UNUSED(n)
        return QLatin1String(source) == QLatin1String("Localisation.Btn_Ok") ? QStringLiteral("OK") : QString();
    }
    bool isEmpty() const override { return false; }
};

// The translations as written in the translation source, by key, in file order.
QList<QPair<QString, QString>> traductionsSource()
{
    QList<QPair<QString, QString>> resultat;
    QFile f(QFINDTESTDATA("../translations/pioncode_en.ts"));
    if (!f.open(QIODevice::ReadOnly))
        return resultat;
    QXmlStreamReader xml(&f);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("translation"))
            resultat.append({id, xml.readElementText()});
    }
    return resultat;
}

// The keys the text module looks up, in source order.
QStringList clesDuModule()
{
    QStringList resultat;
    QFile f(QFINDTESTDATA("../src/shell/texts/Localisation.cpp"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return resultat;
    const QString source = QString::fromUtf8(f.readAll());
    static const QRegularExpression appel(QStringLiteral(R"re(texte\("(Localisation\.\w+)")re"));
    for (auto it = appel.globalMatch(source); it.hasNext();)
        resultat.append(it.next().captured(1));
    return resultat;
}

QStringList lignes(const QString& texte)
{
    return texte.split(Cr);
}

}

class TestLocalisation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void chaqueCleDonneSonFrancaisSansTable_data();
    void chaqueCleDonneSonFrancaisSansTable();
    void lesTextesCoupentLesLignesParUnRetourChariotSeul_data();
    void lesTextesCoupentLesLignesParUnRetourChariotSeul();
    void leTexteAProposTientEnTrenteNeufLignesParParagraphes();
    void leTexteAProposSuitLOrdreDesSujets();
    void leTexteAProposNommeLesCommandesCommeLesMenus();
    void laMentionDeDroitsTientSurUneLigne();

    void laTableAnglaiseTraduitChaqueCle_data();
    void laTableAnglaiseTraduitChaqueCle();
    void laLangueFrDonneLeFrancaisMemeAvecLaTableAnglaise_data();
    void laLangueFrDonneLeFrancaisMemeAvecLaTableAnglaise();
    void laTableAnglaiseEtLeModuleOntLesMemesCles();
    void uneCleAbsenteDeLaTableDonneLeFrancais();

    void fracTexteDecoupeAuxMarques_data();
    void fracTexteDecoupeAuxMarques();
    void lesEspacesInsecablesArriventJusquAuDialogue_data();
    void lesEspacesInsecablesArriventJusquAuDialogue();

private:
    std::unique_ptr<PlatformeDeTest> plateforme;
};

void TestLocalisation::init()
{
    plateforme = std::make_unique<PlatformeDeTest>();
}

void TestLocalisation::cleanup()
{
    plateforme.reset();
}

static void lignesParCle(bool avecTexteAPropos)
{
    QTest::addColumn<int>("n");
    for (int i = 0; i < NombreCles; ++i) {
        if (Cles[i].francais || avecTexteAPropos)
            QTest::newRow(Cles[i].id) << i;
    }
}

// Without any table, every text is the built-in French, the same as asking for "fr".
void TestLocalisation::chaqueCleDonneSonFrancaisSansTable_data()
{
    lignesParCle(false);
}

void TestLocalisation::chaqueCleDonneSonFrancaisSansTable()
{
    QFETCH(int, n);
    const Cle& c = Cles[n];
    QCOMPARE(c.fonction(QString()), QString::fromUtf16(c.francais));
    QCOMPARE(c.fonction(QStringLiteral("fr")), QString::fromUtf16(c.francais));
}

// Line breaks are one CR; no LF, no empty line, no three-dot ellipsis, no straight
// double quote, no typographic apostrophe; a line is either " " or has no stray space.
void TestLocalisation::lesTextesCoupentLesLignesParUnRetourChariotSeul_data()
{
    lignesParCle(true);
}

void TestLocalisation::lesTextesCoupentLesLignesParUnRetourChariotSeul()
{
    QFETCH(int, n);
    const QString t = Cles[n].fonction(QString());
    QVERIFY(!t.isEmpty());
    QVERIFY(!t.contains(u'\n'));
    QVERIFY(!t.contains(QLatin1String("...")));
    QVERIFY(!t.contains(u'"'));
    QVERIFY(!t.contains(u'\u2019'));
    for (const QString& ligne : lignes(t)) {
        QVERIFY2(!ligne.isEmpty(), qPrintable(t));
        if (ligne != QLatin1String(" "))
            QVERIFY2(ligne.trimmed() == ligne, qPrintable(ligne));
    }
}

void TestLocalisation::leTexteAProposTientEnTrenteNeufLignesParParagraphes()
{
    const QString t = Localisation::Infos_Texte();
    QCOMPARE(t.count(Cr), 38);
    const QStringList l = lignes(t);
    QCOMPARE(l.size(), 39);
    QVERIFY2(t.size() > 3400 && t.size() < 4000, qPrintable(QString::number(t.size())));

    // Paragraphs are apart by one " " line, by two before the distribution notice and the thanks.
    QList<int> doubles;
    for (int i = 1; i < l.size(); ++i) {
        if (l[i] == QLatin1String(" ") && l[i - 1] == QLatin1String(" "))
            doubles.append(i + 1);
    }
    QCOMPARE(doubles.size(), 2);
    QVERIFY(l[doubles[0]].contains(QStringLiteral("distribué")));
    QCOMPARE(doubles[1], l.size() - 1);
    QVERIFY(l.last().contains(QLatin1String("testeurs et traducteurs")));
    QVERIFY(l.first() != QLatin1String(" "));
    QVERIFY(l.last() != QLatin1String(" "));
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
        QStringLiteral("l'une des touches ⇧, ⌃ ou ⌥"),
        QStringLiteral("rangée suivante"),
        QStringLiteral("réorganiser"),
        QStringLiteral("⇧, ⌃ ou ⌥ y pose une coche"),
        QStringLiteral("bouton vert"),
        QStringLiteral("fiche blanche pour chaque pion de la bonne couleur mais mal placé"),
        QStringLiteral("fiche noire pour chaque pion de la bonne couleur et bien placé"),
        QStringLiteral("ne donnent aucune indication"),
        QStringLiteral("son différent"),
        QStringLiteral("restaurée automatiquement à chaque lancement"),
        QStringLiteral("à tout moment"),
        QStringLiteral("Mode test : si vous maintenez les touches ⌃ et ⌥ en déplaçant le capot"),
        QStringLiteral("dans l'ordre des pions"),
        QStringLiteral("“Créer combinaison”"),
        QStringLiteral("sans notre autorisation préalable"),
        QStringLiteral("l'équipe Pioncode"),
        QStringLiteral("suggestions"),
        QStringLiteral("“Pioncode Prefs.txt” dans le dossier Préférences"),
        QStringLiteral("décline toute responsabilité"),
        QStringLiteral("perte de données"),
        QStringLiteral("Un grand merci aux testeurs et traducteurs"),
    };
    qsizetype depuis = 0;
    for (const QString& s : sujets) {
        const qsizetype ici = t.indexOf(s, depuis);
        QVERIFY2(ici >= 0, qPrintable(s));
        depuis = ici + s.size();
    }
}

// The about text names menu commands by their very captions.
void TestLocalisation::leTexteAProposNommeLesCommandesCommeLesMenus()
{
    const auto cite = [](const QString& s) { return QStringLiteral("“%1”").arg(s); };
    const QString fr = Localisation::Infos_Texte();
    QVERIFY(fr.contains(cite(Localisation::Menu_FichierNouvPartEssai())));
    QVERIFY(fr.contains(cite(Localisation::Menu_EditCopiEss())));
    QVERIFY(fr.contains(cite(Localisation::Menu_FichierSauverPartie())));
    QVERIFY(fr.contains(cite(Localisation::Menu_FichierChargerPartie())));

    TableAnglaise anglais;
    QVERIFY(anglais.charge);
    const QString en = Localisation::Infos_Texte();
    QVERIFY(en.contains(cite(Localisation::Menu_FichierNouvPartEssai())));
    QVERIFY(en.contains(cite(Localisation::Menu_EditCopiEss())));
    QVERIFY(en.contains(cite(Localisation::Menu_FichierSauverPartie())));
    QVERIFY(en.contains(cite(Localisation::Menu_FichierChargerPartie())));
}

void TestLocalisation::laMentionDeDroitsTientSurUneLigne()
{
    const QString t = Localisation::Infos_StTextCopRight();
    QVERIFY(!t.contains(Cr));
    QVERIFY(t.startsWith(QStringLiteral("© 2026 ")));
    QVERIFY(t.contains(QLatin1String("Pioncode")));
}

// Every key is in the compiled English table, with its line breaks and placeholders.
void TestLocalisation::laTableAnglaiseTraduitChaqueCle_data()
{
    lignesParCle(true);
}

void TestLocalisation::laTableAnglaiseTraduitChaqueCle()
{
    QFETCH(int, n);
    const Cle& c = Cles[n];
    const QString fr = francais(c);
    QHash<QString, QString> source;
    for (const auto& [id, texte] : traductionsSource())
        source.insert(id, texte);

    TableAnglaise anglais;
    QVERIFY(anglais.charge);
    QVERIFY(!anglais.traducteur.translate(nullptr, c.id).isEmpty());
    const QString en = c.fonction(QString());
    QVERIFY(!en.isEmpty());
    QVERIFY(en != QLatin1String(c.id));
    QCOMPARE(en, source.value(QLatin1String(c.id)));
    QCOMPARE(en.count(Marque), fr.count(Marque));
    QCOMPARE(en.count(Cr), fr.count(Cr));
    QVERIFY(!en.contains(u'\n'));
}

void TestLocalisation::laLangueFrDonneLeFrancaisMemeAvecLaTableAnglaise_data()
{
    lignesParCle(true);
}

void TestLocalisation::laLangueFrDonneLeFrancaisMemeAvecLaTableAnglaise()
{
    QFETCH(int, n);
    const Cle& c = Cles[n];
    const QString sansTable = c.fonction(QString());
    TableAnglaise anglais;
    QVERIFY(anglais.charge);
    QCOMPARE(c.fonction(QStringLiteral("fr")), sansTable);
    if (c.francais)
        QCOMPARE(c.fonction(QStringLiteral("fr")), QString::fromUtf16(c.francais));
}

// The module, the translation source and this list name the same keys, each once.
void TestLocalisation::laTableAnglaiseEtLeModuleOntLesMemesCles()
{
    QStringList liste;
    for (const Cle& c : Cles)
        liste.append(QLatin1String(c.id));
    QCOMPARE(liste.size(), 74);
    QCOMPARE(QSet<QString>(liste.begin(), liste.end()).size(), liste.size());

    QCOMPARE(clesDuModule(), liste);

    QStringList traduites;
    for (const auto& paire : traductionsSource())
        traduites.append(paire.first);
    QCOMPARE(traduites, liste);
}

// A table that lacks a key falls back to French; nothing is kept between calls.
void TestLocalisation::uneCleAbsenteDeLaTableDonneLeFrancais()
{
    QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("Ok"));
    {
        TablePartielle partielle;
        QCoreApplication::installTranslator(&partielle);
        QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("OK"));
        QCOMPARE(Localisation::Btn_Annuler(), QStringLiteral("Annuler"));
        QCOMPARE(Localisation::Btn_Ok(QStringLiteral("fr")), QStringLiteral("Ok"));
        QCoreApplication::removeTranslator(&partielle);
    }
    QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("Ok"));
}

// The caller fills each "¿%" with its value: k places give k + 1 segments.
void TestLocalisation::fracTexteDecoupeAuxMarques_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("valeurs");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("invalid code names the level")
        << Localisation::Txt_CombinNonValide() << QStringList{QStringLiteral("Expert")}
        << QStringLiteral("La combinaison de votre essai n'est pas valide.\rElle doit être du niveau Expert.");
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

    QString assemble = Fncts::FracTexte(texte, 1);
    for (int i = 0; i < valeurs.size(); ++i)
        assemble += valeurs[i] + Fncts::FracTexte(texte, qint16(i + 2));
    QCOMPARE(assemble, attendu);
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

    QVERIFY(texte.contains(voisinage));
    QCOMPARE(texte.count(Insecable), 1);
    Fncts::MyDialogBox(texte, QString(), Localisation::Btn_Ok(), QString(), QString(), 0);
    QCOMPARE((*plateforme)->dialogues.size(), 1);
    QCOMPARE((*plateforme)->dialogues.first().message, texte);
}

PIONCODE_TEST_MAIN(TestLocalisation)
#include "tst_localisation.moc"
