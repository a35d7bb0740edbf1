// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/texts/Localisation.h"

#include <QCoreApplication>

namespace Localisation {

namespace {
// Looks the key up in the loaded translation tables; the French text otherwise.
// Nothing is cached, so a translator installed later is seen at the next call.
QString texte(const char* cle, const QString& francais, const QString& langue)
{
    if (langue == QLatin1String("fr"))
        return francais;
    const QString traduit = qtTrId(cle);
    if (traduit.isEmpty() || traduit == QLatin1String(cle))
        return francais;
    return traduit;
}
}

// Menu captions.

QString Menu_AppleApropos(const QString& langue)
{
    //% "À propos de Pioncode"
    return texte("Localisation.Menu_AppleApropos", QStringLiteral("À propos de Pioncode"), langue);
}

QString Menu_Fichier(const QString& langue)
{
    //% "Fichier"
    return texte("Localisation.Menu_Fichier", QStringLiteral("Fichier"), langue);
}

QString Menu_FichierNouvellePartie(const QString& langue)
{
    //% "Nouvelle partie…"
    return texte("Localisation.Menu_FichierNouvellePartie", QStringLiteral("Nouvelle partie…"), langue);
}

QString Menu_FichierNouvPartEssai(const QString& langue)
{
    //% "Créer combinaison"
    return texte("Localisation.Menu_FichierNouvPartEssai", QStringLiteral("Créer combinaison"), langue);
}

QString Menu_FichierChargerPartie(const QString& langue)
{
    //% "Charger partie…"
    return texte("Localisation.Menu_FichierChargerPartie", QStringLiteral("Charger partie…"), langue);
}

QString Menu_FichierSauverPartie(const QString& langue)
{
    //% "Enregistrer partie…"
    return texte("Localisation.Menu_FichierSauverPartie", QStringLiteral("Enregistrer partie…"), langue);
}

QString Menu_FichierQuitter(const QString& langue)
{
    //% "Quitter"
    return texte("Localisation.Menu_FichierQuitter", QStringLiteral("Quitter"), langue);
}

QString Menu_Preferences(const QString& langue)
{
    //% "Préférences…"
    return texte("Localisation.Menu_Preferences", QStringLiteral("Préférences…"), langue);
}

QString Menu_AppleVMaJ(const QString& langue)
{
    //% "Vérifier les mises à jour…"
    return texte("Localisation.Menu_AppleVMaJ", QStringLiteral("Vérifier les mises à jour…"), langue);
}

QString Menu_Edit(const QString& langue)
{
    //% "Édition"
    return texte("Localisation.Menu_Edit", QStringLiteral("Édition"), langue);
}

QString Menu_EditEffEss(const QString& langue)
{
    //% "Effacer l'essai en cours"
    return texte("Localisation.Menu_EditEffEss", QStringLiteral("Effacer l'essai en cours"), langue);
}

QString Menu_EditCopiEss(const QString& langue)
{
    //% "Copier l'essai précédent"
    return texte("Localisation.Menu_EditCopiEss", QStringLiteral("Copier l'essai précédent"), langue);
}

QString Menu_Options(const QString& langue)
{
    //% "Options"
    return texte("Localisation.Menu_Options", QStringLiteral("Options"), langue);
}

QString Menu_OptPlateau(const QString& langue)
{
    //% "Plateau"
    return texte("Localisation.Menu_OptPlateau", QStringLiteral("Plateau"), langue);
}

QString Menu_OptPlat4trous(const QString& langue)
{
    //% "4 trous"
    return texte("Localisation.Menu_OptPlat4trous", QStringLiteral("4 trous"), langue);
}

QString Menu_OptPlat6trous(const QString& langue)
{
    //% "6 trous"
    return texte("Localisation.Menu_OptPlat6trous", QStringLiteral("6 trous"), langue);
}

QString Menu_OptNbCouleurs(const QString& langue)
{
    //% "Nombre de couleurs"
    return texte("Localisation.Menu_OptNbCouleurs", QStringLiteral("Nombre de couleurs"), langue);
}

QString Menu_OptionsNbC6(const QString& langue)
{
    //% "6"
    return texte("Localisation.Menu_OptionsNbC6", QStringLiteral("6"), langue);
}

QString Menu_OptionsNbC8(const QString& langue)
{
    //% "8"
    return texte("Localisation.Menu_OptionsNbC8", QStringLiteral("8"), langue);
}

QString Menu_OptionsNbC10(const QString& langue)
{
    //% "10"
    return texte("Localisation.Menu_OptionsNbC10", QStringLiteral("10"), langue);
}

QString Menu_OptionsNbC12(const QString& langue)
{
    //% "12"
    return texte("Localisation.Menu_OptionsNbC12", QStringLiteral("12"), langue);
}

QString Menu_OptNiveau(const QString& langue)
{
    //% "Niveau"
    return texte("Localisation.Menu_OptNiveau", QStringLiteral("Niveau"), langue);
}

QString Menu_OptNivDebutant(const QString& langue)
{
    //% "Débutant"
    return texte("Localisation.Menu_OptNivDebutant", QStringLiteral("Débutant"), langue);
}

QString Menu_OptNivNormal(const QString& langue)
{
    //% "Normal"
    return texte("Localisation.Menu_OptNivNormal", QStringLiteral("Normal"), langue);
}

QString Menu_OptNivExpert(const QString& langue)
{
    //% "Expert"
    return texte("Localisation.Menu_OptNivExpert", QStringLiteral("Expert"), langue);
}

QString Menu_OptSkin(const QString& langue)
{
    //% "Habillage"
    return texte("Localisation.Menu_OptSkin", QStringLiteral("Habillage"), langue);
}

QString Menu_OptSkinDef(const QString& langue)
{
    //% "Défaut"
    return texte("Localisation.Menu_OptSkinDef", QStringLiteral("Défaut"), langue);
}

QString Menu_OptSkinChene(const QString& langue)
{
    //% "Chêne"
    return texte("Localisation.Menu_OptSkinChene", QStringLiteral("Chêne"), langue);
}

QString Menu_OptSkinErabl(const QString& langue)
{
    //% "Érable"
    return texte("Localisation.Menu_OptSkinErabl", QStringLiteral("Érable"), langue);
}

QString Menu_OptSkinRadial(const QString& langue)
{
    //% "Radial"
    return texte("Localisation.Menu_OptSkinRadial", QStringLiteral("Radial"), langue);
}

QString Menu_OptSkinRecycl(const QString& langue)
{
    //% "Recyclé"
    return texte("Localisation.Menu_OptSkinRecycl", QStringLiteral("Recyclé"), langue);
}

QString Menu_OptSkinTeck(const QString& langue)
{
    //% "Teck"
    return texte("Localisation.Menu_OptSkinTeck", QStringLiteral("Teck"), langue);
}

QString Menu_OptPawn(const QString& langue)
{
    //% "Pions"
    return texte("Localisation.Menu_OptPawn", QStringLiteral("Pions"), langue);
}

QString Menu_OptPawn1(const QString& langue)
{
    //% "Pions 1"
    return texte("Localisation.Menu_OptPawn1", QStringLiteral("Pions 1"), langue);
}

QString Menu_OptPawn2(const QString& langue)
{
    //% "Pions 2"
    return texte("Localisation.Menu_OptPawn2", QStringLiteral("Pions 2"), langue);
}

QString Menu_OptSfx(const QString& langue)
{
    //% "Effets sonores"
    return texte("Localisation.Menu_OptSfx", QStringLiteral("Effets sonores"), langue);
}

QString Menu_OptControle(const QString& langue)
{
    //% "Afficher Contrôle"
    return texte("Localisation.Menu_OptControle", QStringLiteral("Afficher Contrôle"), langue);
}

QString Menu_OptVoirComb(const QString& langue)
{
    //% "Dévoiler combinaison"
    return texte("Localisation.Menu_OptVoirComb", QStringLiteral("Dévoiler combinaison"), langue);
}

QString Menu_Aide(const QString& langue)
{
    //% "Aide"
    return texte("Localisation.Menu_Aide", QStringLiteral("Aide"), langue);
}

QString Menu_AideAide(const QString& langue)
{
    //% "Aide Pioncode"
    return texte("Localisation.Menu_AideAide", QStringLiteral("Aide Pioncode"), langue);
}

// Button captions.

QString Btn_Ok(const QString& langue)
{
    //% "Ok"
    return texte("Localisation.Btn_Ok", QStringLiteral("Ok"), langue);
}

QString Btn_Annuler(const QString& langue)
{
    //% "Annuler"
    return texte("Localisation.Btn_Annuler", QStringLiteral("Annuler"), langue);
}

QString Btn_Fermer(const QString& langue)
{
    //% "Fermer"
    return texte("Localisation.Btn_Fermer", QStringLiteral("Fermer"), langue);
}

QString Btn_Enreg(const QString& langue)
{
    //% "Enregistrer"
    return texte("Localisation.Btn_Enreg", QStringLiteral("Enregistrer"), langue);
}

QString Btn_NePasEnreg(const QString& langue)
{
    //% "Ne pas enregistrer"
    return texte("Localisation.Btn_NePasEnreg", QStringLiteral("Ne pas enregistrer"), langue);
}

QString Btn_NouvPart(const QString& langue)
{
    //% "Nouvelle partie"
    return texte("Localisation.Btn_NouvPart", QStringLiteral("Nouvelle partie"), langue);
}

QString Btn_SiteWeb(const QString& langue)
{
    //% "Site Web"
    return texte("Localisation.Btn_SiteWeb", QStringLiteral("Site Web"), langue);
}

QString Btn_Historic(const QString& langue)
{
    //% "Historique"
    return texte("Localisation.Btn_Historic", QStringLiteral("Historique"), langue);
}

QString Btn_LireAbout(const QString& langue)
{
    //% "Lire À propos"
    return texte("Localisation.Btn_LireAbout", QStringLiteral("Lire À propos"), langue);
}

QString Btn_FAQ(const QString& langue)
{
    //% "FAQ"
    return texte("Localisation.Btn_FAQ", QStringLiteral("FAQ"), langue);
}

QString Btn_JeTriche(const QString& langue)
{
    //% "Je suis un tricheur"
    return texte("Localisation.Btn_JeTriche", QStringLiteral("Je suis un tricheur"), langue);
}

QString Btn_FaireDon(const QString& langue)
{
    //% "Faire un don…"
    return texte("Localisation.Btn_FaireDon", QStringLiteral("Faire un don…"), langue);
}

QString Btn_DejDon(const QString& langue)
{
    //% "J'ai déjà donné !"
    return texte("Localisation.Btn_DejDon", QStringLiteral("J'ai déjà donné !"), langue);
}

// Messages.

QString Txt_SelectFichier(const QString& langue)
{
    //% "Sélectionnez le fichier\u00A0à charger :"
    return texte("Localisation.Txt_SelectFichier", QStringLiteral("Sélectionnez le fichier\u00A0à charger :"), langue);
}

QString Txt_SelectDossier(const QString& langue)
{
    //% "Sélectionnez le dossier\u00A0de sauvegarde :"
    return texte("Localisation.Txt_SelectDossier", QStringLiteral("Sélectionnez le dossier\u00A0de sauvegarde :"), langue);
}

QString Txt_EnrPartieEnCours(const QString& langue)
{
    //% "Une partie est en cours, souhaitez-vous l'enregistrer\u00A0?"
    return texte("Localisation.Txt_EnrPartieEnCours", QStringLiteral("Une partie est en cours, souhaitez-vous l'enregistrer\u00A0?"), langue);
}

QString Txt_AbPartieEnCours(const QString& langue)
{
    //% "Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?"
    return texte("Localisation.Txt_AbPartieEnCours", QStringLiteral("Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?"), langue);
}

QString Txt_ErreurLectFich(const QString& langue)
{
    //% "Il y a eu une erreur pendant la lecture du fichier."
    return texte("Localisation.Txt_ErreurLectFich", QStringLiteral("Il y a eu une erreur pendant la lecture du fichier."), langue);
}

QString Txt_ErreurEcritFich(const QString& langue)
{
    //% "Il y a eu une erreur pendant l'écriture du fichier."
    return texte("Localisation.Txt_ErreurEcritFich", QStringLiteral("Il y a eu une erreur pendant l'écriture du fichier."), langue);
}

QString Txt_RessourcesManquantes(const QString& langue)
{
    //% "Pioncode ne trouve pas ses images et ses sons, ou ne peut pas les lire, dans le dossier “¿%”.\r"
    //% "Veuillez réinstaller le programme."
    return texte("Localisation.Txt_RessourcesManquantes",
                 QStringLiteral("Pioncode ne trouve pas ses images et ses sons, ou ne peut pas les lire, dans le dossier “¿%”.\r"
                                "Veuillez réinstaller le programme."),
                 langue);
}

QString Txt_OpEnCours(const QString& langue)
{
    //% "Une opération est en cours, vous devez d'abord l'arrêter !"
    return texte("Localisation.Txt_OpEnCours", QStringLiteral("Une opération est en cours, vous devez d'abord l'arrêter !"), langue);
}

QString Txt_CombinNonValide(const QString& langue)
{
    //% "La combinaison de votre essai n'est pas valide.\r"
    //% "Elle doit être du niveau ¿%."
    return texte("Localisation.Txt_CombinNonValide",
                 QStringLiteral("La combinaison de votre essai n'est pas valide.\r"
                                "Elle doit être du niveau ¿%."),
                 langue);
}

QString Txt_Triche(const QString& langue)
{
    //% "Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle."
    return texte("Localisation.Txt_Triche", QStringLiteral("Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle."), langue);
}

QString Txt_Ver_a_jour(const QString& langue)
{
    //% "Cette version est à jour."
    return texte("Localisation.Txt_Ver_a_jour", QStringLiteral("Cette version est à jour."), langue);
}

QString Txt_Ver_Nouv(const QString& langue)
{
    //% "Une nouvelle mise à jour est disponible."
    return texte("Localisation.Txt_Ver_Nouv", QStringLiteral("Une nouvelle mise à jour est disponible."), langue);
}

QString Txt_Ver_MaJ_impo(const QString& langue)
{
    //% "Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard."
    return texte("Localisation.Txt_Ver_MaJ_impo", QStringLiteral("Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard."), langue);
}

QString Txt_AideNonDispo(const QString& langue)
{
    //% "L'aide n'est pas disponible pour ¿%.\r"
    //% "Veuillez lire “¿%”.\r"
    //% " \r"
    //% "Cette version a été compilée pour ¿%."
    return texte("Localisation.Txt_AideNonDispo",
                 QStringLiteral("L'aide n'est pas disponible pour ¿%.\r"
                                "Veuillez lire “¿%”.\r"
                                " \r"
                                "Cette version a été compilée pour ¿%."),
                 langue);
}

// Labels of the new-game and preferences dialogs, and a window title.

QString PopupMenu_Plateau(const QString& langue)
{
    //% "Plateau :"
    return texte("Localisation.PopupMenu_Plateau", QStringLiteral("Plateau :"), langue);
}

QString PopupMenu_NbCouleurs(const QString& langue)
{
    //% "Nombre de couleurs :"
    return texte("Localisation.PopupMenu_NbCouleurs", QStringLiteral("Nombre de couleurs :"), langue);
}

QString PopupMenu_Niveau(const QString& langue)
{
    //% "Niveau :"
    return texte("Localisation.PopupMenu_Niveau", QStringLiteral("Niveau :"), langue);
}

QString Pref_ChBoxAutoUpdt(const QString& langue)
{
    //% "Vérifier automatiquement les mises à jour"
    return texte("Localisation.Pref_ChBoxAutoUpdt", QStringLiteral("Vérifier automatiquement les mises à jour"), langue);
}

QString Pref_StaticTextVol(const QString& langue)
{
    //% "Volume :"
    return texte("Localisation.Pref_StaticTextVol", QStringLiteral("Volume :"), langue);
}

QString Titre_wControle(const QString& langue)
{
    //% "Contrôle"
    return texte("Localisation.Titre_wControle", QStringLiteral("Contrôle"), langue);
}

// Texts of the about window.

QString Infos_StTextCopRight(const QString& langue)
{
    //% "© 2026 l'équipe Pioncode. Licence GPL 3 ou ultérieure."
    return texte("Localisation.Infos_StTextCopRight", QStringLiteral("© 2026 l'équipe Pioncode. Licence GPL 3 ou ultérieure."), langue);
}

QString Infos_Text_Don(const QString& langue)
{
    //% "Un don serait apprécié afin de m'aider à continuer le développement de ce programme, car cela a un coût. Outre le temps passé, je dois payer mes licences.\r"
    //% " \r"
    //% "Il suffit de cliquer le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir apparaître cette fenêtre.\r"
    //% " \r"
    //% "Merci beaucoup."
    return texte("Localisation.Infos_Text_Don",
                 QStringLiteral("Un don serait apprécié afin de m'aider à continuer le développement de ce programme, car cela a un coût. Outre le temps passé, je dois payer mes licences.\r"
                                " \r"
                                "Il suffit de cliquer le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir apparaître cette fenêtre.\r"
                                " \r"
                                "Merci beaucoup."),
                 langue);
}

QString Infos_Texte(const QString& langue)
{
    //% "Le but du jeu est de découvrir la combinaison tirée au hasard par l'ordinateur et cachée sous le capot.\r"
    //% "En plus du nombre de trous (4 ou 6) et du nombre de couleurs (6, 8, 10 ou 12), trois modes de tirage sont proposés :\r"
    //% "- en mode Débutant, la combinaison ne contient que des pions de couleurs différentes ;\r"
    //% "- en mode Normal, elle peut contenir plusieurs pions de la même couleur ;\r"
    //% "- en mode Expert, elle peut en plus contenir un ou plusieurs trous vides.\r"
    //% " \r"
    //% "Règles du jeu :\r"
    //% "Vous disposez de 16 essais pour trouver la combinaison. Chaque essai se compose en faisant glisser les pions de la pioche, à droite du plateau, et en les déposant dans les trous de la rangée en cours.\r"
    //% "Pour intervertir deux pions de la rangée, déplacez l'un sur l'autre. Pour changer la couleur d'un pion, déposez simplement un nouveau pion par-dessus.\r"
    //% "Pour retirer un pion, faites-le glisser n'importe où en dehors de la rangée et relâchez-le. Le bouton rouge “Effacer” vide toute la rangée en cours.\r"
    //% "Pour recopier l'essai précédent sur la rangée en cours, choisissez “Copier l'essai précédent” dans le menu Édition, ou cliquez sur le bouton rouge en maintenant enfoncée l'une des touches Maj (Shift), Ctrl ou Alt.\r"
    //% "Si vous maintenez l'une de ces touches en validant un essai, celui-ci est en plus recopié sur la rangée suivante.\r"
    //% "Vous pouvez réorganiser à votre guise les pions de la pioche, par exemple en plaçant en haut les couleurs qui ne peuvent pas faire partie de la combinaison et en bas celles qui en font partie à coup sûr.\r"
    //% "Enfin, un clic sur un trou de la rangée en cours en maintenant Maj, Ctrl ou Alt y pose une coche (un second clic l'enlève), pour noter par exemple qu'un pion est sûrement bien placé.\r"
    //% " \r"
    //% "Validez votre essai en cliquant sur le bouton vert. L'ordinateur vous répond alors avec des fiches :\r"
    //% "- une fiche blanche pour chaque pion de la bonne couleur mais mal placé ;\r"
    //% "- une fiche noire pour chaque pion de la bonne couleur et bien placé.\r"
    //% "L'ordre et la disposition des fiches ne donnent aucune indication sur la position des pions concernés.\r"
    //% "Un son différent est joué lorsque votre essai ne peut pas être gagnant, par exemple s'il contient deux couleurs identiques, ou un trou, en mode Débutant.\r"
    //% " \r"
    //% "Tout se joue à la souris comme décrit ci-dessus, mais vous pouvez aussi jouer au clavier :\r"
    //% "- les flèches ← et → déplacent le cadre de sélection d'un trou à l'autre de la rangée en cours ;\r"
    //% "- les touches 1 à 9, 0 et les deux touches à droite du 0 choisissent les couleurs 1 à 12 pour le trou sélectionné, et les flèches ↑ et ↓ font défiler les couleurs ;\r"
    //% "- la barre d'espace pose ou enlève la coche du trou sélectionné ;\r"
    //% "- la touche Entrée valide l'essai, Retour arrière ou Suppr efface la rangée en cours.\r"
    //% " \r"
    //% "La partie en cours est restaurée automatiquement à chaque lancement du programme. Vous pouvez aussi enregistrer une partie à tout moment avec la commande “Enregistrer partie…” du menu Fichier, pour la reprendre plus tard avec “Charger partie…”.\r"
    //% " \r"
    //% "Mode test : si vous maintenez les touches Ctrl et Alt en déplaçant le capot, celui-ci ne revient plus à sa place et les fiches sont posées dans l'ordre des pions, même si le capot n'a été que légèrement déplacé. Refaites le même geste pour quitter ce mode. Déplacer le capot compte toutefois comme une tricherie.\r"
    //% " \r"
    //% "La commande “Créer combinaison” du menu Fichier lance une nouvelle partie dont la combinaison est votre essai en cours, qui doit respecter les règles du niveau choisi, ou la même combinaison si la partie est terminée. Vous pouvez ainsi la faire jouer à une autre personne, ou enregistrer la partie et l'envoyer à un ami.\r"
    //% " \r"
    //% " \r"
    //% "Pioncode est un logiciel libre, publié sous la Licence publique générale GNU (GPL), version 3 ou (à votre choix) toute version ultérieure : vous pouvez le redistribuer et le modifier selon ses termes. Cette licence couvre le code comme les images et les sons du jeu.\r"
    //% "Bonjour à toutes et à tous de la part de l'équipe Pioncode !\r"
    //% "Vos suggestions et vos signalements d'erreurs sont les bienvenus, tout comme vos idées de nouveaux programmes.\r"
    //% "Pour nous écrire ou visiter notre site Web, utilisez les liens ci-dessous.\r"
    //% " \r"
    //% "Ce programme crée un fichier de préférences nommé “Pioncode Prefs.txt” dans le dossier Préférences.\r"
    //% " \r"
    //% "Ce programme est distribué dans l'espoir qu'il sera utile, mais SANS AUCUNE GARANTIE ; pour les détails, voyez le texte de la licence (fichier COPYING). L'équipe Pioncode décline toute responsabilité quant à l'utilisation de ce programme et à toute perte de données qui pourrait en résulter.\r"
    //% " \r"
    //% " \r"
    //% "Un grand merci aux testeurs et traducteurs pour leur aide précieuse."
    return texte("Localisation.Infos_Texte",
                 QStringLiteral("Le but du jeu est de découvrir la combinaison tirée au hasard par l'ordinateur et cachée sous le capot.\r"
                                "En plus du nombre de trous (4 ou 6) et du nombre de couleurs (6, 8, 10 ou 12), trois modes de tirage sont proposés :\r"
                                "- en mode Débutant, la combinaison ne contient que des pions de couleurs différentes ;\r"
                                "- en mode Normal, elle peut contenir plusieurs pions de la même couleur ;\r"
                                "- en mode Expert, elle peut en plus contenir un ou plusieurs trous vides.\r"
                                " \r"
                                "Règles du jeu :\r"
                                "Vous disposez de 16 essais pour trouver la combinaison. Chaque essai se compose en faisant glisser les pions de la pioche, à droite du plateau, et en les déposant dans les trous de la rangée en cours.\r"
                                "Pour intervertir deux pions de la rangée, déplacez l'un sur l'autre. Pour changer la couleur d'un pion, déposez simplement un nouveau pion par-dessus.\r"
                                "Pour retirer un pion, faites-le glisser n'importe où en dehors de la rangée et relâchez-le. Le bouton rouge “Effacer” vide toute la rangée en cours.\r"
                                "Pour recopier l'essai précédent sur la rangée en cours, choisissez “Copier l'essai précédent” dans le menu Édition, ou cliquez sur le bouton rouge en maintenant enfoncée l'une des touches Maj (Shift), Ctrl ou Alt.\r"
                                "Si vous maintenez l'une de ces touches en validant un essai, celui-ci est en plus recopié sur la rangée suivante.\r"
                                "Vous pouvez réorganiser à votre guise les pions de la pioche, par exemple en plaçant en haut les couleurs qui ne peuvent pas faire partie de la combinaison et en bas celles qui en font partie à coup sûr.\r"
                                "Enfin, un clic sur un trou de la rangée en cours en maintenant Maj, Ctrl ou Alt y pose une coche (un second clic l'enlève), pour noter par exemple qu'un pion est sûrement bien placé.\r"
                                " \r"
                                "Validez votre essai en cliquant sur le bouton vert. L'ordinateur vous répond alors avec des fiches :\r"
                                "- une fiche blanche pour chaque pion de la bonne couleur mais mal placé ;\r"
                                "- une fiche noire pour chaque pion de la bonne couleur et bien placé.\r"
                                "L'ordre et la disposition des fiches ne donnent aucune indication sur la position des pions concernés.\r"
                                "Un son différent est joué lorsque votre essai ne peut pas être gagnant, par exemple s'il contient deux couleurs identiques, ou un trou, en mode Débutant.\r"
                                " \r"
                                "Tout se joue à la souris comme décrit ci-dessus, mais vous pouvez aussi jouer au clavier :\r"
                                "- les flèches ← et → déplacent le cadre de sélection d'un trou à l'autre de la rangée en cours ;\r"
                                "- les touches 1 à 9, 0 et les deux touches à droite du 0 choisissent les couleurs 1 à 12 pour le trou sélectionné, et les flèches ↑ et ↓ font défiler les couleurs ;\r"
                                "- la barre d'espace pose ou enlève la coche du trou sélectionné ;\r"
                                "- la touche Entrée valide l'essai, Retour arrière ou Suppr efface la rangée en cours.\r"
                                " \r"
                                "La partie en cours est restaurée automatiquement à chaque lancement du programme. Vous pouvez aussi enregistrer une partie à tout moment avec la commande “Enregistrer partie…” du menu Fichier, pour la reprendre plus tard avec “Charger partie…”.\r"
                                " \r"
                                "Mode test : si vous maintenez les touches Ctrl et Alt en déplaçant le capot, celui-ci ne revient plus à sa place et les fiches sont posées dans l'ordre des pions, même si le capot n'a été que légèrement déplacé. Refaites le même geste pour quitter ce mode. Déplacer le capot compte toutefois comme une tricherie.\r"
                                " \r"
                                "La commande “Créer combinaison” du menu Fichier lance une nouvelle partie dont la combinaison est votre essai en cours, qui doit respecter les règles du niveau choisi, ou la même combinaison si la partie est terminée. Vous pouvez ainsi la faire jouer à une autre personne, ou enregistrer la partie et l'envoyer à un ami.\r"
                                " \r"
                                " \r"
                                "Pioncode est un logiciel libre, publié sous la Licence publique générale GNU (GPL), version 3 ou (à votre choix) toute version ultérieure : vous pouvez le redistribuer et le modifier selon ses termes. Cette licence couvre le code comme les images et les sons du jeu.\r"
                                "Bonjour à toutes et à tous de la part de l'équipe Pioncode !\r"
                                "Vos suggestions et vos signalements d'erreurs sont les bienvenus, tout comme vos idées de nouveaux programmes.\r"
                                "Pour nous écrire ou visiter notre site Web, utilisez les liens ci-dessous.\r"
                                " \r"
                                "Ce programme crée un fichier de préférences nommé “Pioncode Prefs.txt” dans le dossier Préférences.\r"
                                " \r"
                                "Ce programme est distribué dans l'espoir qu'il sera utile, mais SANS AUCUNE GARANTIE ; pour les détails, voyez le texte de la licence (fichier COPYING). L'équipe Pioncode décline toute responsabilité quant à l'utilisation de ce programme et à toute perte de données qui pourrait en résulter.\r"
                                " \r"
                                " \r"
                                "Un grand merci aux testeurs et traducteurs pour leur aide précieuse."),
                 langue);
}

// Read by assistive technology.

QString Acc_Rouge(const QString& langue)
{
    //% "rouge"
    return texte("Localisation.Acc_Rouge", QStringLiteral("rouge"), langue);
}

QString Acc_Orange(const QString& langue)
{
    //% "orange"
    return texte("Localisation.Acc_Orange", QStringLiteral("orange"), langue);
}

QString Acc_Jaune(const QString& langue)
{
    //% "jaune"
    return texte("Localisation.Acc_Jaune", QStringLiteral("jaune"), langue);
}

QString Acc_VertClair(const QString& langue)
{
    //% "vert clair"
    return texte("Localisation.Acc_VertClair", QStringLiteral("vert clair"), langue);
}

QString Acc_VertFonce(const QString& langue)
{
    //% "vert foncé"
    return texte("Localisation.Acc_VertFonce", QStringLiteral("vert foncé"), langue);
}

QString Acc_Turquoise(const QString& langue)
{
    //% "turquoise"
    return texte("Localisation.Acc_Turquoise", QStringLiteral("turquoise"), langue);
}

QString Acc_Bleu(const QString& langue)
{
    //% "bleu"
    return texte("Localisation.Acc_Bleu", QStringLiteral("bleu"), langue);
}

QString Acc_Violet(const QString& langue)
{
    //% "violet"
    return texte("Localisation.Acc_Violet", QStringLiteral("violet"), langue);
}

QString Acc_Rose(const QString& langue)
{
    //% "rose"
    return texte("Localisation.Acc_Rose", QStringLiteral("rose"), langue);
}

QString Acc_Marron(const QString& langue)
{
    //% "marron"
    return texte("Localisation.Acc_Marron", QStringLiteral("marron"), langue);
}

QString Acc_Blanc(const QString& langue)
{
    //% "blanc"
    return texte("Localisation.Acc_Blanc", QStringLiteral("blanc"), langue);
}

QString Acc_Noir(const QString& langue)
{
    //% "noir"
    return texte("Localisation.Acc_Noir", QStringLiteral("noir"), langue);
}

QString Acc_Vide(const QString& langue)
{
    //% "vide"
    return texte("Localisation.Acc_Vide", QStringLiteral("vide"), langue);
}

QString Acc_Coche(const QString& langue)
{
    //% "¿% (coché)"
    return texte("Localisation.Acc_Coche", QStringLiteral("¿% (coché)"), langue);
}

QString Acc_UneNoire(const QString& langue)
{
    //% "1 noire"
    return texte("Localisation.Acc_UneNoire", QStringLiteral("1 noire"), langue);
}

QString Acc_Noires(const QString& langue)
{
    //% "¿% noires"
    return texte("Localisation.Acc_Noires", QStringLiteral("¿% noires"), langue);
}

QString Acc_UneBlanche(const QString& langue)
{
    //% "1 blanche"
    return texte("Localisation.Acc_UneBlanche", QStringLiteral("1 blanche"), langue);
}

QString Acc_Blanches(const QString& langue)
{
    //% "¿% blanches"
    return texte("Localisation.Acc_Blanches", QStringLiteral("¿% blanches"), langue);
}

QString Acc_AucuneFiche(const QString& langue)
{
    //% "aucune fiche"
    return texte("Localisation.Acc_AucuneFiche", QStringLiteral("aucune fiche"), langue);
}

QString Acc_Rangee(const QString& langue)
{
    //% "Rangée ¿%"
    return texte("Localisation.Acc_Rangee", QStringLiteral("Rangée ¿%"), langue);
}

QString Acc_RangeeEnCours(const QString& langue)
{
    //% "Rangée ¿%, en cours : ¿%"
    return texte("Localisation.Acc_RangeeEnCours", QStringLiteral("Rangée ¿%, en cours : ¿%"), langue);
}

QString Acc_RangeeJouee(const QString& langue)
{
    //% "Rangée ¿% : ¿%. Réponse : ¿%"
    return texte("Localisation.Acc_RangeeJouee", QStringLiteral("Rangée ¿% : ¿%. Réponse : ¿%"), langue);
}

QString Acc_Trou(const QString& langue)
{
    //% "Rangée ¿%, trou ¿%, ¿%"
    return texte("Localisation.Acc_Trou", QStringLiteral("Rangée ¿%, trou ¿%, ¿%"), langue);
}

QString Acc_Pioche(const QString& langue)
{
    //% "Pioche"
    return texte("Localisation.Acc_Pioche", QStringLiteral("Pioche"), langue);
}

QString Acc_CouleurPioche(const QString& langue)
{
    //% "Couleur ¿% : ¿%"
    return texte("Localisation.Acc_CouleurPioche", QStringLiteral("Couleur ¿% : ¿%"), langue);
}

QString Acc_Valider(const QString& langue)
{
    //% "Valider"
    return texte("Localisation.Acc_Valider", QStringLiteral("Valider"), langue);
}

QString Acc_Effacer(const QString& langue)
{
    //% "Effacer"
    return texte("Localisation.Acc_Effacer", QStringLiteral("Effacer"), langue);
}

QString Acc_CapotFerme(const QString& langue)
{
    //% "Capot : la combinaison est cachée"
    return texte("Localisation.Acc_CapotFerme", QStringLiteral("Capot : la combinaison est cachée"), langue);
}

QString Acc_Combinaison(const QString& langue)
{
    //% "Combinaison : ¿%"
    return texte("Localisation.Acc_Combinaison", QStringLiteral("Combinaison : ¿%"), langue);
}

QString Acc_Triche(const QString& langue)
{
    //% "Image de triche"
    return texte("Localisation.Acc_Triche", QStringLiteral("Image de triche"), langue);
}

QString Acc_NouvellePartie(const QString& langue)
{
    //% "Nouvelle partie : ¿%, ¿% couleurs, niveau ¿%"
    return texte("Localisation.Acc_NouvellePartie", QStringLiteral("Nouvelle partie : ¿%, ¿% couleurs, niveau ¿%"), langue);
}

QString Acc_ReponseRangee(const QString& langue)
{
    //% "Rangée ¿% : ¿%"
    return texte("Localisation.Acc_ReponseRangee", QStringLiteral("Rangée ¿% : ¿%"), langue);
}

QString Acc_GagneUnCoup(const QString& langue)
{
    //% "Gagné du premier coup !"
    return texte("Localisation.Acc_GagneUnCoup", QStringLiteral("Gagné du premier coup !"), langue);
}

QString Acc_Gagne(const QString& langue)
{
    //% "Gagné en ¿% coups !"
    return texte("Localisation.Acc_Gagne", QStringLiteral("Gagné en ¿% coups !"), langue);
}

QString Acc_Perdu(const QString& langue)
{
    //% "Perdu ! La combinaison était : ¿%."
    return texte("Localisation.Acc_Perdu", QStringLiteral("Perdu ! La combinaison était : ¿%."), langue);
}

QString Acc_Abandon(const QString& langue)
{
    //% "Partie abandonnée. La combinaison était : ¿%."
    return texte("Localisation.Acc_Abandon", QStringLiteral("Partie abandonnée. La combinaison était : ¿%."), langue);
}

QString Acc_Controle(const QString& langue)
{
    //% "Rangée en cours : ¿%. Réponse : ¿%"
    return texte("Localisation.Acc_Controle", QStringLiteral("Rangée en cours : ¿%. Réponse : ¿%"), langue);
}

QString Acc_ControleVide(const QString& langue)
{
    //% "Aucune rangée en cours"
    return texte("Localisation.Acc_ControleVide", QStringLiteral("Aucune rangée en cours"), langue);
}

QString Menu_OptZoom(const QString& langue)
{
    //% "Taille du plateau"
    return texte("Localisation.Menu_OptZoom", QStringLiteral("Taille du plateau"), langue);
}

QString Menu_OptZoomPlus(const QString& langue)
{
    //% "Agrandir"
    return texte("Localisation.Menu_OptZoomPlus", QStringLiteral("Agrandir"), langue);
}

QString Menu_OptZoomMoins(const QString& langue)
{
    //% "Réduire"
    return texte("Localisation.Menu_OptZoomMoins", QStringLiteral("Réduire"), langue);
}

QString Menu_OptZoomNormal(const QString& langue)
{
    //% "Taille normale"
    return texte("Localisation.Menu_OptZoomNormal", QStringLiteral("Taille normale"), langue);
}

QString Menu_OptZoomPas(const QString& langue)
{
    //% "¿% %"
    return texte("Localisation.Menu_OptZoomPas", QStringLiteral("¿%\u00A0%"), langue);
}

// The codes still possible, the end of a game in words and the statistics window.

QString Menu_OptStats(const QString& langue)
{
    //% "Statistiques…"
    return texte("Localisation.Menu_OptStats", QStringLiteral("Statistiques…"), langue);
}

QString Titre_WinStats(const QString& langue)
{
    //% "Statistiques"
    return texte("Localisation.Titre_WinStats", QStringLiteral("Statistiques"), langue);
}

QString Ctrl_Possibles(const QString& langue)
{
    //% "Codes possibles : ¿%"
    return texte("Localisation.Ctrl_Possibles", QStringLiteral("Codes possibles : ¿%"), langue);
}

QString Ctrl_EssaiPossible(const QString& langue)
{
    //% "Essai possible"
    return texte("Localisation.Ctrl_EssaiPossible", QStringLiteral("Essai possible"), langue);
}

QString Ctrl_EssaiImpossible(const QString& langue)
{
    //% "Essai impossible"
    return texte("Localisation.Ctrl_EssaiImpossible", QStringLiteral("Essai impossible"), langue);
}

QString Btn_Suggestion(const QString& langue)
{
    //% "Suggérer"
    return texte("Localisation.Btn_Suggestion", QStringLiteral("Suggérer"), langue);
}

QString Txt_FinGagne(const QString& langue)
{
    //% "Trouvé en ¿% coups !"
    return texte("Localisation.Txt_FinGagne", QStringLiteral("Trouvé en ¿% coups !"), langue);
}

QString Txt_FinGagne1(const QString& langue)
{
    //% "Trouvé du premier coup !"
    return texte("Localisation.Txt_FinGagne1", QStringLiteral("Trouvé du premier coup !"), langue);
}

QString Txt_FinPerdu(const QString& langue)
{
    //% "Perdu"
    return texte("Localisation.Txt_FinPerdu", QStringLiteral("Perdu"), langue);
}

QString Txt_FinAbandon(const QString& langue)
{
    //% "Abandon"
    return texte("Localisation.Txt_FinAbandon", QStringLiteral("Abandon"), langue);
}

QString Stats_Jouees(const QString& langue)
{
    //% "Parties jouées :"
    return texte("Localisation.Stats_Jouees", QStringLiteral("Parties jouées :"), langue);
}

QString Stats_Gagnees(const QString& langue)
{
    //% "Gagnées :"
    return texte("Localisation.Stats_Gagnees", QStringLiteral("Gagnées :"), langue);
}

QString Stats_Perdues(const QString& langue)
{
    //% "Perdues :"
    return texte("Localisation.Stats_Perdues", QStringLiteral("Perdues :"), langue);
}

QString Stats_Abandons(const QString& langue)
{
    //% "Abandonnées :"
    return texte("Localisation.Stats_Abandons", QStringLiteral("Abandonnées :"), langue);
}

QString Stats_Trichees(const QString& langue)
{
    //% "Avec triche :"
    return texte("Localisation.Stats_Trichees", QStringLiteral("Avec triche :"), langue);
}

QString Stats_Moyenne(const QString& langue)
{
    //% "Coups en moyenne :"
    return texte("Localisation.Stats_Moyenne", QStringLiteral("Coups en moyenne :"), langue);
}

QString Stats_Meilleur(const QString& langue)
{
    //% "Moins de coups :"
    return texte("Localisation.Stats_Meilleur", QStringLiteral("Moins de coups :"), langue);
}

QString Stats_Serie(const QString& langue)
{
    //% "Série en cours :"
    return texte("Localisation.Stats_Serie", QStringLiteral("Série en cours :"), langue);
}

QString Stats_MeilleureSerie(const QString& langue)
{
    //% "Meilleure série :"
    return texte("Localisation.Stats_MeilleureSerie", QStringLiteral("Meilleure série :"), langue);
}

QString Btn_RazStats(const QString& langue)
{
    //% "Remettre à zéro"
    return texte("Localisation.Btn_RazStats", QStringLiteral("Remettre à zéro"), langue);
}

QString Txt_RazStats(const QString& langue)
{
    //% "Effacer toutes les statistiques ?"
    return texte("Localisation.Txt_RazStats", QStringLiteral("Effacer toutes les statistiques ?"), langue);
}

QString Stats_TricheApart(const QString& langue)
{
    //% "Les victoires avec triche sont comptées à part : ni moyenne, ni record, ni série."
    return texte("Localisation.Stats_TricheApart", QStringLiteral("Les victoires avec triche sont comptées à part : ni moyenne, ni record, ni série."), langue);
}

QString Stats_FichierIllisible(const QString& langue)
{
    //% "Le fichier des statistiques ne peut pas être lu : il reste tel quel, et les parties de cette session ne sont comptées qu'ici."
    return texte("Localisation.Stats_FichierIllisible", QStringLiteral("Le fichier des statistiques ne peut pas être lu : il reste tel quel, et les parties de cette session ne sont comptées qu'ici."), langue);
}

}
