<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Localisation.Menu_AppleApropos">
        <source>À propos de Pioncode</source>
        <translation>About Pioncode</translation>
    </message>
    <message id="Localisation.Menu_Fichier">
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message id="Localisation.Menu_FichierNouvellePartie">
        <source>Nouvelle partie…</source>
        <translation>New Game…</translation>
    </message>
    <message id="Localisation.Menu_FichierNouvPartEssai">
        <source>Créer combinaison</source>
        <translation>Create Code</translation>
    </message>
    <message id="Localisation.Menu_FichierChargerPartie">
        <source>Charger partie…</source>
        <translation>Load Game…</translation>
    </message>
    <message id="Localisation.Menu_FichierSauverPartie">
        <source>Enregistrer partie…</source>
        <translation>Save Game…</translation>
    </message>
    <message id="Localisation.Menu_FichierQuitter">
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message id="Localisation.Menu_Preferences">
        <source>Préférences…</source>
        <translation>Preferences…</translation>
    </message>
    <message id="Localisation.Menu_AppleVMaJ">
        <source>Vérifier les mises à jour…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message id="Localisation.Menu_Edit">
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message id="Localisation.Menu_EditEffEss">
        <source>Effacer l'essai en cours</source>
        <translation>Clear Current Attempt</translation>
    </message>
    <message id="Localisation.Menu_EditCopiEss">
        <source>Copier l'essai précédent</source>
        <translation>Copy Previous Attempt</translation>
    </message>
    <message id="Localisation.Menu_Options">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="Localisation.Menu_OptPlateau">
        <source>Plateau</source>
        <translation>Board</translation>
    </message>
    <message id="Localisation.Menu_OptPlat4trous">
        <source>4 trous</source>
        <translation>4 holes</translation>
    </message>
    <message id="Localisation.Menu_OptPlat6trous">
        <source>6 trous</source>
        <translation>6 holes</translation>
    </message>
    <message id="Localisation.Menu_OptNbCouleurs">
        <source>Nombre de couleurs</source>
        <translation>Number of Colours</translation>
    </message>
    <message id="Localisation.Menu_OptionsNbC6">
        <source>6</source>
        <translation>6</translation>
    </message>
    <message id="Localisation.Menu_OptionsNbC8">
        <source>8</source>
        <translation>8</translation>
    </message>
    <message id="Localisation.Menu_OptionsNbC10">
        <source>10</source>
        <translation>10</translation>
    </message>
    <message id="Localisation.Menu_OptionsNbC12">
        <source>12</source>
        <translation>12</translation>
    </message>
    <message id="Localisation.Menu_OptNiveau">
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message id="Localisation.Menu_OptNivDebutant">
        <source>Débutant</source>
        <translation>Beginner</translation>
    </message>
    <message id="Localisation.Menu_OptNivNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Localisation.Menu_OptNivExpert">
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message id="Localisation.Menu_OptSkin">
        <source>Habillage</source>
        <translation>Skin</translation>
    </message>
    <message id="Localisation.Menu_OptSkinDef">
        <source>Défaut</source>
        <translation>Default</translation>
    </message>
    <message id="Localisation.Menu_OptSkinChene">
        <source>Chêne</source>
        <translation>Oak</translation>
    </message>
    <message id="Localisation.Menu_OptSkinErabl">
        <source>Érable</source>
        <translation>Maple</translation>
    </message>
    <message id="Localisation.Menu_OptSkinRadial">
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message id="Localisation.Menu_OptSkinRecycl">
        <source>Recyclé</source>
        <translation>Recycled</translation>
    </message>
    <message id="Localisation.Menu_OptSkinTeck">
        <source>Teck</source>
        <translation>Teak</translation>
    </message>
    <message id="Localisation.Menu_OptPawn">
        <source>Pions</source>
        <translation>Pawns</translation>
    </message>
    <message id="Localisation.Menu_OptPawn1">
        <source>Pions 1</source>
        <translation>Pawns 1</translation>
    </message>
    <message id="Localisation.Menu_OptPawn2">
        <source>Pions 2</source>
        <translation>Pawns 2</translation>
    </message>
    <message id="Localisation.Menu_OptSfx">
        <source>Effets sonores</source>
        <translation>Sound Effects</translation>
    </message>
    <message id="Localisation.Menu_OptControle">
        <source>Afficher Contrôle</source>
        <translation>Show Answer Window</translation>
    </message>
    <message id="Localisation.Menu_OptVoirComb">
        <source>Dévoiler combinaison</source>
        <translation>Reveal Code</translation>
    </message>
    <message id="Localisation.Menu_Aide">
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message id="Localisation.Menu_AideAide">
        <source>Aide Pioncode</source>
        <translation>Pioncode Help</translation>
    </message>
    <message id="Localisation.Btn_Ok">
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message id="Localisation.Btn_Annuler">
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message id="Localisation.Btn_Fermer">
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message id="Localisation.Btn_Enreg">
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message id="Localisation.Btn_NePasEnreg">
        <source>Ne pas enregistrer</source>
        <translation>Don't Save</translation>
    </message>
    <message id="Localisation.Btn_NouvPart">
        <source>Nouvelle partie</source>
        <translation>New Game</translation>
    </message>
    <message id="Localisation.Btn_SiteWeb">
        <source>Site Web</source>
        <translation>Web Site</translation>
    </message>
    <message id="Localisation.Btn_Historic">
        <source>Historique</source>
        <translation>History</translation>
    </message>
    <message id="Localisation.Btn_LireAbout">
        <source>Lire À propos</source>
        <translation>About Pioncode</translation>
    </message>
    <message id="Localisation.Btn_FAQ">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="Localisation.Btn_JeTriche">
        <source>Je suis un tricheur</source>
        <translation>I am a cheater</translation>
    </message>
    <message id="Localisation.Btn_FaireDon">
        <source>Faire un don…</source>
        <translation>Donate…</translation>
    </message>
    <message id="Localisation.Btn_DejDon">
        <source>J'ai déjà donné !</source>
        <translation>I have already donated!</translation>
    </message>
    <message id="Localisation.Txt_SelectFichier">
        <source>Sélectionnez le fichier&#xa0;à charger :</source>
        <translation>Select the file to load:</translation>
    </message>
    <message id="Localisation.Txt_SelectDossier">
        <source>Sélectionnez le dossier&#xa0;de sauvegarde :</source>
        <translation>Select the folder to save in:</translation>
    </message>
    <message id="Localisation.Txt_EnrPartieEnCours">
        <source>Une partie est en cours, souhaitez-vous l'enregistrer&#xa0;?</source>
        <translation>A game is in progress. Do you want to save it?</translation>
    </message>
    <message id="Localisation.Txt_AbPartieEnCours">
        <source>Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?</source>
        <translation>A game is in progress. Do you want to give it up and reveal the code?</translation>
    </message>
    <message id="Localisation.Txt_ErreurLectFich">
        <source>Il y a eu une erreur pendant la lecture du fichier.</source>
        <translation>An error occurred while reading the file.</translation>
    </message>
    <message id="Localisation.Txt_ErreurEcritFich">
        <source>Il y a eu une erreur pendant l'écriture du fichier.</source>
        <translation>An error occurred while writing the file.</translation>
    </message>
    <message id="Localisation.Txt_RessourcesManquantes">
        <source>Pioncode ne trouve pas ses images et ses sons, ou ne peut pas les lire, dans le dossier “¿%”.&#xd;Veuillez réinstaller le programme.</source>
        <translation>Pioncode cannot find or read its pictures and sounds in the folder “¿%”.&#xd;Please reinstall the program.</translation>
    </message>
    <message id="Localisation.Txt_OpEnCours">
        <source>Une opération est en cours, vous devez d'abord l'arrêter !</source>
        <translation>An operation is in progress, you must stop it first!</translation>
    </message>
    <message id="Localisation.Txt_CombinNonValide">
        <source>La combinaison de votre essai n'est pas valide.&#xd;Elle doit être du niveau ¿%.</source>
        <translation>The code of your attempt is not valid.&#xd;It must fit the ¿% level.</translation>
    </message>
    <message id="Localisation.Txt_Triche">
        <source>Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle.</source>
        <translation>This picture is shown because you cheated, either by moving the hood or by showing the answer window.</translation>
    </message>
    <message id="Localisation.Txt_Ver_a_jour">
        <source>Cette version est à jour.</source>
        <translation>This version is up to date.</translation>
    </message>
    <message id="Localisation.Txt_Ver_Nouv">
        <source>Une nouvelle mise à jour est disponible.</source>
        <translation>A new update is available.</translation>
    </message>
    <message id="Localisation.Txt_Ver_MaJ_impo">
        <source>Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.</source>
        <translation>Updates cannot be checked at the moment. Please check your Internet connection or try again later.</translation>
    </message>
    <message id="Localisation.Txt_AideNonDispo">
        <source>L'aide n'est pas disponible pour ¿%.&#xd;Veuillez lire “¿%”.&#xd; &#xd;Cette version a été compilée pour ¿%.</source>
        <translation>Help is not available for ¿%.&#xd;Please read “¿%”.&#xd; &#xd;This version was built for ¿%.</translation>
    </message>
    <message id="Localisation.PopupMenu_Plateau">
        <source>Plateau :</source>
        <translation>Board:</translation>
    </message>
    <message id="Localisation.PopupMenu_NbCouleurs">
        <source>Nombre de couleurs :</source>
        <translation>Number of colours:</translation>
    </message>
    <message id="Localisation.PopupMenu_Niveau">
        <source>Niveau :</source>
        <translation>Level:</translation>
    </message>
    <message id="Localisation.Pref_ChBoxAutoUpdt">
        <source>Vérifier automatiquement les mises à jour</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message id="Localisation.Pref_StaticTextVol">
        <source>Volume :</source>
        <translation>Volume:</translation>
    </message>
    <message id="Localisation.Titre_wControle">
        <source>Contrôle</source>
        <translation>Answers</translation>
    </message>
    <message id="Localisation.Infos_StTextCopRight">
        <source>© 2026 l'équipe Pioncode. Licence GPL 3 ou ultérieure.</source>
        <translation>© 2026 the Pioncode team. Licence: GPL 3 or later.</translation>
    </message>
    <message id="Localisation.Infos_Text_Don">
        <source>Un don serait apprécié afin de m'aider à continuer le développement de ce programme, car cela a un coût. Outre le temps passé, je dois payer mes licences.&#xd; &#xd;Il suffit de cliquer le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir apparaître cette fenêtre.&#xd; &#xd;Merci beaucoup.</source>
        <translation>A donation would be appreciated to help me go on developing this program, as it comes at a cost. Besides the time spent, I have to pay for my licences.&#xd; &#xd;Just click the PayPal button below, even if you do not donate, and this window will no longer appear.&#xd; &#xd;Thank you very much.</translation>
    </message>
    <message id="Localisation.Infos_Texte">
        <source>Le but du jeu est de découvrir la combinaison tirée au hasard par l'ordinateur et cachée sous le capot.&#xd;En plus du nombre de trous (4 ou 6) et du nombre de couleurs (6, 8, 10 ou 12), trois modes de tirage sont proposés :&#xd;- en mode Débutant, la combinaison ne contient que des pions de couleurs différentes ;&#xd;- en mode Normal, elle peut contenir plusieurs pions de la même couleur ;&#xd;- en mode Expert, elle peut en plus contenir un ou plusieurs trous vides.&#xd; &#xd;Règles du jeu :&#xd;Vous disposez de 16 essais pour trouver la combinaison. Chaque essai se compose en faisant glisser les pions de la pioche, à droite du plateau, et en les déposant dans les trous de la rangée en cours.&#xd;Pour intervertir deux pions de la rangée, déplacez l'un sur l'autre. Pour changer la couleur d'un pion, déposez simplement un nouveau pion par-dessus.&#xd;Pour retirer un pion, faites-le glisser n'importe où en dehors de la rangée et relâchez-le. Le bouton rouge “Effacer” vide toute la rangée en cours.&#xd;Pour recopier l'essai précédent sur la rangée en cours, choisissez “Copier l'essai précédent” dans le menu Édition, ou cliquez sur le bouton rouge en maintenant enfoncée l'une des touches Maj (Shift), Ctrl ou Alt.&#xd;Si vous maintenez l'une de ces touches en validant un essai, celui-ci est en plus recopié sur la rangée suivante.&#xd;Vous pouvez réorganiser à votre guise les pions de la pioche, par exemple en plaçant en haut les couleurs qui ne peuvent pas faire partie de la combinaison et en bas celles qui en font partie à coup sûr.&#xd;Enfin, un clic sur un trou de la rangée en cours en maintenant Maj, Ctrl ou Alt y pose une coche (un second clic l'enlève), pour noter par exemple qu'un pion est sûrement bien placé.&#xd; &#xd;Validez votre essai en cliquant sur le bouton vert. L'ordinateur vous répond alors avec des fiches :&#xd;- une fiche blanche pour chaque pion de la bonne couleur mais mal placé ;&#xd;- une fiche noire pour chaque pion de la bonne couleur et bien placé.&#xd;L'ordre et la disposition des fiches ne donnent aucune indication sur la position des pions concernés.&#xd;Un son différent est joué lorsque votre essai ne peut pas être gagnant, par exemple s'il contient deux couleurs identiques, ou un trou, en mode Débutant.&#xd; &#xd;Tout se joue à la souris comme décrit ci-dessus, mais vous pouvez aussi jouer au clavier :&#xd;- les flèches ← et → déplacent le cadre de sélection d'un trou à l'autre de la rangée en cours ;&#xd;- les touches 1 à 9, 0 et les deux touches à droite du 0 choisissent les couleurs 1 à 12 pour le trou sélectionné, et les flèches ↑ et ↓ font défiler les couleurs ;&#xd;- la barre d'espace pose ou enlève la coche du trou sélectionné ;&#xd;- la touche Entrée valide l'essai, Retour arrière ou Suppr efface la rangée en cours.&#xd; &#xd;La partie en cours est restaurée automatiquement à chaque lancement du programme. Vous pouvez aussi enregistrer une partie à tout moment avec la commande “Enregistrer partie…” du menu Fichier, pour la reprendre plus tard avec “Charger partie…”.&#xd; &#xd;Mode test : si vous maintenez les touches Ctrl et Alt en déplaçant le capot, celui-ci ne revient plus à sa place et les fiches sont posées dans l'ordre des pions, même si le capot n'a été que légèrement déplacé. Refaites le même geste pour quitter ce mode. Déplacer le capot compte toutefois comme une tricherie.&#xd; &#xd;La commande “Créer combinaison” du menu Fichier lance une nouvelle partie dont la combinaison est votre essai en cours, qui doit respecter les règles du niveau choisi, ou la même combinaison si la partie est terminée. Vous pouvez ainsi la faire jouer à une autre personne, ou enregistrer la partie et l'envoyer à un ami.&#xd; &#xd; &#xd;Pioncode est un logiciel libre, publié sous la Licence publique générale GNU (GPL), version 3 ou (à votre choix) toute version ultérieure : vous pouvez le redistribuer et le modifier selon ses termes. Cette licence couvre le code comme les images et les sons du jeu.&#xd;Bonjour à toutes et à tous de la part de l'équipe Pioncode !&#xd;Vos suggestions et vos signalements d'erreurs sont les bienvenus, tout comme vos idées de nouveaux programmes.&#xd;Pour nous écrire ou visiter notre site Web, utilisez les liens ci-dessous.&#xd; &#xd;Ce programme crée un fichier de préférences nommé “Pioncode Prefs.txt” dans le dossier Préférences.&#xd; &#xd;Ce programme est distribué dans l'espoir qu'il sera utile, mais SANS AUCUNE GARANTIE ; pour les détails, voyez le texte de la licence (fichier COPYING). L'équipe Pioncode décline toute responsabilité quant à l'utilisation de ce programme et à toute perte de données qui pourrait en résulter.&#xd; &#xd; &#xd;Un grand merci aux testeurs et traducteurs pour leur aide précieuse.</source>
        <translation>The aim of the game is to find the code drawn at random by the computer and hidden under the hood.&#xd;Besides the number of holes (4 or 6) and the number of colours (6, 8, 10 or 12), three drawing modes are available:&#xd;- in Beginner mode, the code holds only pawns of different colours;&#xd;- in Normal mode, it may hold several pawns of the same colour;&#xd;- in Expert mode, it may also hold one or more empty holes.&#xd; &#xd;Rules of the game:&#xd;You have 16 attempts to find the code. Each attempt is made by dragging pawns from the pick area, on the right of the board, and dropping them into the holes of the current row.&#xd;To swap two pawns of the row, move one onto the other. To change the colour of a pawn, simply drop a new pawn on top of it.&#xd;To remove a pawn, drag it anywhere off the row and release it. The red erase button clears the whole current row.&#xd;To copy the previous attempt onto the current row, choose “Copy Previous Attempt” in the Edit menu, or click the red button while holding down one of the Shift, Ctrl or Alt keys.&#xd;If you hold one of these keys while validating an attempt, the attempt is also copied onto the next row.&#xd;You may rearrange the pawns of the pick area as you like, for instance by putting at the top the colours that cannot be in the code and at the bottom those that surely are.&#xd;Finally, clicking a hole of the current row while holding Shift, Ctrl or Alt puts a check mark on it (a second click removes it), for instance to note that a pawn is surely in the right place.&#xd; &#xd;Validate your attempt by clicking the green button. The computer then answers with key pegs:&#xd;- a white peg for each pawn of the right colour but in the wrong place;&#xd;- a black peg for each pawn of the right colour and in the right place.&#xd;The order and layout of the key pegs tell nothing about the positions of the pawns concerned.&#xd;A different sound is played when your attempt cannot win, for instance when it holds two identical colours, or a hole, in Beginner mode.&#xd; &#xd;Everything can be played with the mouse as described above, but you can also play with the keyboard:&#xd;- the ← and → arrow keys move the selection frame from one hole of the current row to another;&#xd;- the keys 1 to 9, 0 and the two keys to the right of 0 choose colours 1 to 12 for the selected hole, and the ↑ and ↓ arrow keys cycle through the colours;&#xd;- the space bar sets or clears the check mark of the selected hole;&#xd;- Return validates the attempt, Backspace or Delete clears the current row.&#xd; &#xd;The game in progress is restored automatically each time the program starts. You can also save a game at any time with the “Save Game…” command of the File menu, and resume it later with “Load Game…”.&#xd; &#xd;Test mode: if you hold the Ctrl and Alt keys while moving the hood, it no longer returns to its place and the key pegs are laid in the order of the pawns, even if the hood was moved only slightly. Do the same again to leave this mode. Moving the hood still counts as cheating.&#xd; &#xd;The “Create Code” command of the File menu starts a new game whose code is your current attempt, which must follow the rules of the chosen level, or the same code if the game is over. Someone else can then play it, or you can save the game and send it to a friend.&#xd; &#xd; &#xd;Pioncode is free software, released under the GNU General Public License (GPL), version 3 or (at your option) any later version: you may redistribute it and modify it under its terms. This licence covers the code as well as the game's pictures and sounds.&#xd;Hello to you all from the Pioncode team!&#xd;Your suggestions and bug reports are welcome, as are your ideas for new programs.&#xd;To write to us or to visit our web site, use the links below.&#xd; &#xd;This program creates a preferences file named “Pioncode Prefs.txt” in the Preferences folder.&#xd; &#xd;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; see the text of the licence (file COPYING) for details. The Pioncode team accepts no liability for any use of this program or for any loss of data that may result from it.&#xd; &#xd; &#xd;Many thanks to the testers and translators for their valuable help.</translation>
    </message>
    <message id="Localisation.Acc_Rouge">
        <source>rouge</source>
        <translation>red</translation>
    </message>
    <message id="Localisation.Acc_Orange">
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message id="Localisation.Acc_Jaune">
        <source>jaune</source>
        <translation>yellow</translation>
    </message>
    <message id="Localisation.Acc_VertClair">
        <source>vert clair</source>
        <translation>light green</translation>
    </message>
    <message id="Localisation.Acc_VertFonce">
        <source>vert foncé</source>
        <translation>dark green</translation>
    </message>
    <message id="Localisation.Acc_Turquoise">
        <source>turquoise</source>
        <translation>turquoise</translation>
    </message>
    <message id="Localisation.Acc_Bleu">
        <source>bleu</source>
        <translation>blue</translation>
    </message>
    <message id="Localisation.Acc_Violet">
        <source>violet</source>
        <translation>purple</translation>
    </message>
    <message id="Localisation.Acc_Rose">
        <source>rose</source>
        <translation>pink</translation>
    </message>
    <message id="Localisation.Acc_Marron">
        <source>marron</source>
        <translation>brown</translation>
    </message>
    <message id="Localisation.Acc_Blanc">
        <source>blanc</source>
        <translation>white</translation>
    </message>
    <message id="Localisation.Acc_Noir">
        <source>noir</source>
        <translation>black</translation>
    </message>
    <message id="Localisation.Acc_Vide">
        <source>vide</source>
        <translation>empty</translation>
    </message>
    <message id="Localisation.Acc_Coche">
        <source>¿% (coché)</source>
        <translation>¿% (checked)</translation>
    </message>
    <message id="Localisation.Acc_UneNoire">
        <source>1 noire</source>
        <translation>1 black</translation>
    </message>
    <message id="Localisation.Acc_Noires">
        <source>¿% noires</source>
        <translation>¿% black</translation>
    </message>
    <message id="Localisation.Acc_UneBlanche">
        <source>1 blanche</source>
        <translation>1 white</translation>
    </message>
    <message id="Localisation.Acc_Blanches">
        <source>¿% blanches</source>
        <translation>¿% white</translation>
    </message>
    <message id="Localisation.Acc_AucuneFiche">
        <source>aucune fiche</source>
        <translation>no peg</translation>
    </message>
    <message id="Localisation.Acc_Rangee">
        <source>Rangée ¿%</source>
        <translation>Row ¿%</translation>
    </message>
    <message id="Localisation.Acc_RangeeEnCours">
        <source>Rangée ¿%, en cours : ¿%</source>
        <translation>Row ¿%, current: ¿%</translation>
    </message>
    <message id="Localisation.Acc_RangeeJouee">
        <source>Rangée ¿% : ¿%. Réponse : ¿%</source>
        <translation>Row ¿%: ¿%. Answer: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Trou">
        <source>Rangée ¿%, trou ¿%, ¿%</source>
        <translation>Row ¿%, hole ¿%, ¿%</translation>
    </message>
    <message id="Localisation.Acc_Pioche">
        <source>Pioche</source>
        <translation>Pick area</translation>
    </message>
    <message id="Localisation.Acc_CouleurPioche">
        <source>Couleur ¿% : ¿%</source>
        <translation>Colour ¿%: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Valider">
        <source>Valider</source>
        <translation>Validate</translation>
    </message>
    <message id="Localisation.Acc_Effacer">
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message id="Localisation.Acc_CapotFerme">
        <source>Capot : la combinaison est cachée</source>
        <translation>Hood: the code is hidden</translation>
    </message>
    <message id="Localisation.Acc_Combinaison">
        <source>Combinaison : ¿%</source>
        <translation>Code: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Triche">
        <source>Image de triche</source>
        <translation>Cheating picture</translation>
    </message>
    <message id="Localisation.Acc_NouvellePartie">
        <source>Nouvelle partie : ¿%, ¿% couleurs, niveau ¿%</source>
        <translation>New game: ¿%, ¿% colours, level ¿%</translation>
    </message>
    <message id="Localisation.Acc_ReponseRangee">
        <source>Rangée ¿% : ¿%</source>
        <translation>Row ¿%: ¿%</translation>
    </message>
    <message id="Localisation.Acc_GagneUnCoup">
        <source>Gagné du premier coup !</source>
        <translation>Won at the first attempt!</translation>
    </message>
    <message id="Localisation.Acc_Gagne">
        <source>Gagné en ¿% coups !</source>
        <translation>Won in ¿% attempts!</translation>
    </message>
    <message id="Localisation.Acc_Perdu">
        <source>Perdu ! La combinaison était : ¿%.</source>
        <translation>Lost! The code was: ¿%.</translation>
    </message>
    <message id="Localisation.Acc_Abandon">
        <source>Partie abandonnée. La combinaison était : ¿%.</source>
        <translation>Game given up. The code was: ¿%.</translation>
    </message>
    <message id="Localisation.Acc_Controle">
        <source>Rangée en cours : ¿%. Réponse : ¿%</source>
        <translation>Current row: ¿%. Answer: ¿%</translation>
    </message>
    <message id="Localisation.Acc_ControleVide">
        <source>Aucune rangée en cours</source>
        <translation>No current row</translation>
    </message>
    <message id="Localisation.Menu_OptZoom">
        <source>Taille du plateau</source>
        <translation>Board Size</translation>
    </message>
    <message id="Localisation.Menu_OptZoomPlus">
        <source>Agrandir</source>
        <translation>Zoom In</translation>
    </message>
    <message id="Localisation.Menu_OptZoomMoins">
        <source>Réduire</source>
        <translation>Zoom Out</translation>
    </message>
    <message id="Localisation.Menu_OptZoomNormal">
        <source>Taille normale</source>
        <translation>Actual Size</translation>
    </message>
    <message id="Localisation.Menu_OptZoomPas">
        <source>¿% %</source>
        <translation>¿%%</translation>
    </message>
    <message id="Localisation.Menu_OptStats">
        <source>Statistiques…</source>
        <translation>Statistics…</translation>
    </message>
    <message id="Localisation.Titre_WinStats">
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message id="Localisation.Ctrl_Possibles">
        <source>Codes possibles : ¿%</source>
        <translation>Possible codes: ¿%</translation>
    </message>
    <message id="Localisation.Ctrl_EssaiPossible">
        <source>Essai possible</source>
        <translation>Possible attempt</translation>
    </message>
    <message id="Localisation.Ctrl_EssaiImpossible">
        <source>Essai impossible</source>
        <translation>Impossible attempt</translation>
    </message>
    <message id="Localisation.Btn_Suggestion">
        <source>Suggérer</source>
        <translation>Suggest</translation>
    </message>
    <message id="Localisation.Txt_FinGagne">
        <source>Trouvé en ¿% coups !</source>
        <translation>Found in ¿% attempts!</translation>
    </message>
    <message id="Localisation.Txt_FinGagne1">
        <source>Trouvé du premier coup !</source>
        <translation>Found at the first attempt!</translation>
    </message>
    <message id="Localisation.Txt_FinPerdu">
        <source>Perdu</source>
        <translation>Lost</translation>
    </message>
    <message id="Localisation.Txt_FinAbandon">
        <source>Abandon</source>
        <translation>Given up</translation>
    </message>
    <message id="Localisation.Stats_Jouees">
        <source>Parties jouées :</source>
        <translation>Games played:</translation>
    </message>
    <message id="Localisation.Stats_Gagnees">
        <source>Gagnées :</source>
        <translation>Won:</translation>
    </message>
    <message id="Localisation.Stats_Perdues">
        <source>Perdues :</source>
        <translation>Lost:</translation>
    </message>
    <message id="Localisation.Stats_Abandons">
        <source>Abandonnées :</source>
        <translation>Given up:</translation>
    </message>
    <message id="Localisation.Stats_Trichees">
        <source>Avec triche :</source>
        <translation>With cheating:</translation>
    </message>
    <message id="Localisation.Stats_Moyenne">
        <source>Coups en moyenne :</source>
        <translation>Average attempts:</translation>
    </message>
    <message id="Localisation.Stats_Meilleur">
        <source>Moins de coups :</source>
        <translation>Fewest attempts:</translation>
    </message>
    <message id="Localisation.Stats_Serie">
        <source>Série en cours :</source>
        <translation>Current streak:</translation>
    </message>
    <message id="Localisation.Stats_MeilleureSerie">
        <source>Meilleure série :</source>
        <translation>Best streak:</translation>
    </message>
    <message id="Localisation.Btn_RazStats">
        <source>Remettre à zéro</source>
        <translation>Reset</translation>
    </message>
    <message id="Localisation.Txt_RazStats">
        <source>Effacer toutes les statistiques ?</source>
        <translation>Clear all statistics?</translation>
    </message>
    <message id="Localisation.Stats_TricheApart">
        <source>Les victoires avec triche sont comptées à part : ni moyenne, ni record, ni série.</source>
        <translation>Wins with cheating are counted apart: no average, best or streak.</translation>
    </message>
    <message id="Localisation.Stats_FichierIllisible">
        <source>Le fichier des statistiques ne peut pas être lu : il reste tel quel, et les parties de cette session ne sont comptées qu'ici.</source>
        <translation>The statistics file cannot be read: it is left as it is, and this session's games are counted here only.</translation>
    </message>
</context>
</TS>
