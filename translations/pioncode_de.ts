<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Localisation.Menu_AppleApropos">
        <source>À propos de Pioncode</source>
        <translation>Über Pioncode</translation>
    </message>
    <message id="Localisation.Menu_Fichier">
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message id="Localisation.Menu_FichierNouvellePartie">
        <source>Nouvelle partie…</source>
        <translation>Neues Spiel…</translation>
    </message>
    <message id="Localisation.Menu_FichierNouvPartEssai">
        <source>Créer combinaison</source>
        <translation>Code erstellen</translation>
    </message>
    <message id="Localisation.Menu_FichierChargerPartie">
        <source>Charger partie…</source>
        <translation>Spiel laden…</translation>
    </message>
    <message id="Localisation.Menu_FichierSauverPartie">
        <source>Enregistrer partie…</source>
        <translation>Spiel speichern…</translation>
    </message>
    <message id="Localisation.Menu_FichierQuitter">
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message id="Localisation.Menu_Preferences">
        <source>Préférences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message id="Localisation.Menu_AppleVMaJ">
        <source>Vérifier les mises à jour…</source>
        <translation>Nach Aktualisierungen suchen…</translation>
    </message>
    <message id="Localisation.Menu_Edit">
        <source>Édition</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="Localisation.Menu_EditEffEss">
        <source>Effacer l'essai en cours</source>
        <translation>Aktuellen Versuch löschen</translation>
    </message>
    <message id="Localisation.Menu_EditCopiEss">
        <source>Copier l'essai précédent</source>
        <translation>Vorherigen Versuch kopieren</translation>
    </message>
    <message id="Localisation.Menu_Options">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="Localisation.Menu_OptPlateau">
        <source>Plateau</source>
        <translation>Spielbrett</translation>
    </message>
    <message id="Localisation.Menu_OptPlat4trous">
        <source>4 trous</source>
        <translation>4 Löcher</translation>
    </message>
    <message id="Localisation.Menu_OptPlat6trous">
        <source>6 trous</source>
        <translation>6 Löcher</translation>
    </message>
    <message id="Localisation.Menu_OptNbCouleurs">
        <source>Nombre de couleurs</source>
        <translation>Anzahl der Farben</translation>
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
        <translation>Stufe</translation>
    </message>
    <message id="Localisation.Menu_OptNivDebutant">
        <source>Débutant</source>
        <translation>Anfänger</translation>
    </message>
    <message id="Localisation.Menu_OptNivNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Localisation.Menu_OptNivExpert">
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message id="Localisation.Menu_OptSkin">
        <source>Habillage</source>
        <translation>Aussehen</translation>
    </message>
    <message id="Localisation.Menu_OptSkinDef">
        <source>Défaut</source>
        <translation>Standard</translation>
    </message>
    <message id="Localisation.Menu_OptSkinChene">
        <source>Chêne</source>
        <translation>Eiche</translation>
    </message>
    <message id="Localisation.Menu_OptSkinErabl">
        <source>Érable</source>
        <translation>Ahorn</translation>
    </message>
    <message id="Localisation.Menu_OptSkinRadial">
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message id="Localisation.Menu_OptSkinRecycl">
        <source>Recyclé</source>
        <translation>Recycling</translation>
    </message>
    <message id="Localisation.Menu_OptSkinTeck">
        <source>Teck</source>
        <translation>Teak</translation>
    </message>
    <message id="Localisation.Menu_OptPawn">
        <source>Pions</source>
        <translation>Steine</translation>
    </message>
    <message id="Localisation.Menu_OptPawn1">
        <source>Pions 1</source>
        <translation>Steine 1</translation>
    </message>
    <message id="Localisation.Menu_OptPawn2">
        <source>Pions 2</source>
        <translation>Steine 2</translation>
    </message>
    <message id="Localisation.Menu_OptSfx">
        <source>Effets sonores</source>
        <translation>Soundeffekte</translation>
    </message>
    <message id="Localisation.Menu_OptControle">
        <source>Afficher Contrôle</source>
        <translation>Antwortfenster anzeigen</translation>
    </message>
    <message id="Localisation.Menu_OptVoirComb">
        <source>Dévoiler combinaison</source>
        <translation>Code aufdecken</translation>
    </message>
    <message id="Localisation.Menu_Aide">
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Localisation.Menu_AideAide">
        <source>Aide Pioncode</source>
        <translation>Pioncode-Hilfe</translation>
    </message>
    <message id="Localisation.Btn_Ok">
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message id="Localisation.Btn_Annuler">
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Localisation.Btn_Fermer">
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message id="Localisation.Btn_Enreg">
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message id="Localisation.Btn_NePasEnreg">
        <source>Ne pas enregistrer</source>
        <translation>Nicht speichern</translation>
    </message>
    <message id="Localisation.Btn_NouvPart">
        <source>Nouvelle partie</source>
        <translation>Neues Spiel</translation>
    </message>
    <message id="Localisation.Btn_SiteWeb">
        <source>Site Web</source>
        <translation>Website</translation>
    </message>
    <message id="Localisation.Btn_Historic">
        <source>Historique</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message id="Localisation.Btn_LireAbout">
        <source>Lire À propos</source>
        <translation>Über Pioncode</translation>
    </message>
    <message id="Localisation.Btn_FAQ">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="Localisation.Btn_JeTriche">
        <source>Je suis un tricheur</source>
        <translation>Ich habe geschummelt</translation>
    </message>
    <message id="Localisation.Btn_FaireDon">
        <source>Faire un don…</source>
        <translation>Spenden…</translation>
    </message>
    <message id="Localisation.Btn_DejDon">
        <source>J'ai déjà donné !</source>
        <translation>Ich habe schon gespendet!</translation>
    </message>
    <message id="Localisation.Txt_SelectFichier">
        <source>Sélectionnez le fichier&#xa0;à charger :</source>
        <translation>Wählen Sie die Datei, die geladen werden soll:</translation>
    </message>
    <message id="Localisation.Txt_SelectDossier">
        <source>Sélectionnez le dossier&#xa0;de sauvegarde :</source>
        <translation>Wählen Sie den Ordner, in dem gespeichert werden soll:</translation>
    </message>
    <message id="Localisation.Txt_EnrPartieEnCours">
        <source>Une partie est en cours, souhaitez-vous l'enregistrer&#xa0;?</source>
        <translation>Ein Spiel läuft. Möchten Sie es speichern?</translation>
    </message>
    <message id="Localisation.Txt_AbPartieEnCours">
        <source>Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?</source>
        <translation>Ein Spiel läuft. Möchten Sie es aufgeben und den Code aufdecken?</translation>
    </message>
    <message id="Localisation.Txt_ErreurLectFich">
        <source>Il y a eu une erreur pendant la lecture du fichier.</source>
        <translation>Beim Lesen der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="Localisation.Txt_ErreurEcritFich">
        <source>Il y a eu une erreur pendant l'écriture du fichier.</source>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="Localisation.Txt_RessourcesManquantes">
        <source>Pioncode ne trouve pas ses images et ses sons, ou ne peut pas les lire, dans le dossier “¿%”.&#xd;Veuillez réinstaller le programme.</source>
        <translation>Pioncode findet seine Bilder und Klänge im Ordner „¿%“ nicht oder kann sie nicht lesen.&#xd;Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message id="Localisation.Txt_OpEnCours">
        <source>Une opération est en cours, vous devez d'abord l'arrêter !</source>
        <translation>Ein Vorgang läuft gerade, Sie müssen ihn zuerst beenden!</translation>
    </message>
    <message id="Localisation.Txt_CombinNonValide">
        <source>La combinaison de votre essai n'est pas valide.&#xd;Elle doit être du niveau ¿%.</source>
        <translation>Der Code Ihres Versuchs ist ungültig.&#xd;Er muss den Regeln der Stufe ¿% entsprechen.</translation>
    </message>
    <message id="Localisation.Txt_Triche">
        <source>Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle.</source>
        <translation>Dieses Bild wird angezeigt, weil Sie geschummelt haben, entweder durch Verschieben der Abdeckung oder durch Öffnen des Antwortfensters.</translation>
    </message>
    <message id="Localisation.Txt_Ver_a_jour">
        <source>Cette version est à jour.</source>
        <translation>Diese Version ist auf dem neuesten Stand.</translation>
    </message>
    <message id="Localisation.Txt_Ver_Nouv">
        <source>Une nouvelle mise à jour est disponible.</source>
        <translation>Eine neue Version ist verfügbar.</translation>
    </message>
    <message id="Localisation.Txt_Ver_MaJ_impo">
        <source>Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.</source>
        <translation>Die Suche nach Aktualisierungen ist gerade nicht möglich. Bitte prüfen Sie Ihre Internetverbindung oder versuchen Sie es später erneut.</translation>
    </message>
    <message id="Localisation.Txt_AideNonDispo">
        <source>L'aide n'est pas disponible pour ¿%.&#xd;Veuillez lire “¿%”.&#xd; &#xd;Cette version a été compilée pour ¿%.</source>
        <translation>Für ¿% ist keine Hilfe verfügbar.&#xd;Bitte lesen Sie „¿%“.&#xd; &#xd;Diese Version wurde für ¿% erstellt.</translation>
    </message>
    <message id="Localisation.PopupMenu_Plateau">
        <source>Plateau :</source>
        <translation>Spielbrett:</translation>
    </message>
    <message id="Localisation.PopupMenu_NbCouleurs">
        <source>Nombre de couleurs :</source>
        <translation>Anzahl der Farben:</translation>
    </message>
    <message id="Localisation.PopupMenu_Niveau">
        <source>Niveau :</source>
        <translation>Stufe:</translation>
    </message>
    <message id="Localisation.Pref_ChBoxAutoUpdt">
        <source>Vérifier automatiquement les mises à jour</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message id="Localisation.Pref_StaticTextVol">
        <source>Volume :</source>
        <translation>Lautstärke:</translation>
    </message>
    <message id="Localisation.Titre_wControle">
        <source>Contrôle</source>
        <translation>Antworten</translation>
    </message>
    <message id="Localisation.Infos_StTextCopRight">
        <source>© 2026 l'équipe Pioncode. Licence GPL 3 ou ultérieure.</source>
        <translation>© 2026 das Pioncode-Team. Lizenz: GPL 3 oder später.</translation>
    </message>
    <message id="Localisation.Infos_Text_Don">
        <source>Un don serait apprécié afin de m'aider à continuer le développement de ce programme, car cela a un coût. Outre le temps passé, je dois payer mes licences.&#xd; &#xd;Il suffit de cliquer le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir apparaître cette fenêtre.&#xd; &#xd;Merci beaucoup.</source>
        <translation>Eine Spende würde mir helfen, dieses Programm weiterzuentwickeln, denn das kostet Geld. Neben der aufgewendeten Zeit muss ich meine Lizenzen bezahlen.&#xd; &#xd;Klicken Sie einfach auf den PayPal-Knopf unten, auch wenn Sie nicht spenden, dann erscheint dieses Fenster nicht mehr.&#xd; &#xd;Vielen Dank.</translation>
    </message>
    <message id="Localisation.Infos_Texte">
        <source>Le but du jeu est de découvrir la combinaison tirée au hasard par l'ordinateur et cachée sous le capot.&#xd;En plus du nombre de trous (4 ou 6) et du nombre de couleurs (6, 8, 10 ou 12), trois modes de tirage sont proposés :&#xd;- en mode Débutant, la combinaison ne contient que des pions de couleurs différentes ;&#xd;- en mode Normal, elle peut contenir plusieurs pions de la même couleur ;&#xd;- en mode Expert, elle peut en plus contenir un ou plusieurs trous vides.&#xd; &#xd;Règles du jeu :&#xd;Vous disposez de 16 essais pour trouver la combinaison. Chaque essai se compose en faisant glisser les pions de la pioche, à droite du plateau, et en les déposant dans les trous de la rangée en cours.&#xd;Pour intervertir deux pions de la rangée, déplacez l'un sur l'autre. Pour changer la couleur d'un pion, déposez simplement un nouveau pion par-dessus.&#xd;Pour retirer un pion, faites-le glisser n'importe où en dehors de la rangée et relâchez-le. Le bouton rouge “Effacer” vide toute la rangée en cours.&#xd;Pour recopier l'essai précédent sur la rangée en cours, choisissez “Copier l'essai précédent” dans le menu Édition, ou cliquez sur le bouton rouge en maintenant enfoncée l'une des touches Maj (Shift), Ctrl ou Alt.&#xd;Si vous maintenez l'une de ces touches en validant un essai, celui-ci est en plus recopié sur la rangée suivante.&#xd;Vous pouvez réorganiser à votre guise les pions de la pioche, par exemple en plaçant en haut les couleurs qui ne peuvent pas faire partie de la combinaison et en bas celles qui en font partie à coup sûr.&#xd;Enfin, un clic sur un trou de la rangée en cours en maintenant Maj, Ctrl ou Alt y pose une coche (un second clic l'enlève), pour noter par exemple qu'un pion est sûrement bien placé.&#xd; &#xd;Validez votre essai en cliquant sur le bouton vert. L'ordinateur vous répond alors avec des fiches :&#xd;- une fiche blanche pour chaque pion de la bonne couleur mais mal placé ;&#xd;- une fiche noire pour chaque pion de la bonne couleur et bien placé.&#xd;L'ordre et la disposition des fiches ne donnent aucune indication sur la position des pions concernés.&#xd;Un son différent est joué lorsque votre essai ne peut pas être gagnant, par exemple s'il contient deux couleurs identiques, ou un trou, en mode Débutant.&#xd; &#xd;Tout se joue à la souris comme décrit ci-dessus, mais vous pouvez aussi jouer au clavier :&#xd;- les flèches ← et → déplacent le cadre de sélection d'un trou à l'autre de la rangée en cours ;&#xd;- les touches 1 à 9, 0 et les deux touches à droite du 0 choisissent les couleurs 1 à 12 pour le trou sélectionné, et les flèches ↑ et ↓ font défiler les couleurs ;&#xd;- la barre d'espace pose ou enlève la coche du trou sélectionné ;&#xd;- la touche Entrée valide l'essai, Retour arrière ou Suppr efface la rangée en cours.&#xd; &#xd;La partie en cours est restaurée automatiquement à chaque lancement du programme. Vous pouvez aussi enregistrer une partie à tout moment avec la commande “Enregistrer partie…” du menu Fichier, pour la reprendre plus tard avec “Charger partie…”.&#xd; &#xd;Mode test : si vous maintenez les touches Ctrl et Alt en déplaçant le capot, celui-ci ne revient plus à sa place et les fiches sont posées dans l'ordre des pions, même si le capot n'a été que légèrement déplacé. Refaites le même geste pour quitter ce mode. Déplacer le capot compte toutefois comme une tricherie.&#xd; &#xd;La commande “Créer combinaison” du menu Fichier lance une nouvelle partie dont la combinaison est votre essai en cours, qui doit respecter les règles du niveau choisi, ou la même combinaison si la partie est terminée. Vous pouvez ainsi la faire jouer à une autre personne, ou enregistrer la partie et l'envoyer à un ami.&#xd; &#xd; &#xd;Pioncode est un logiciel libre, publié sous la Licence publique générale GNU (GPL), version 3 ou (à votre choix) toute version ultérieure : vous pouvez le redistribuer et le modifier selon ses termes. Cette licence couvre le code comme les images et les sons du jeu.&#xd;Bonjour à toutes et à tous de la part de l'équipe Pioncode !&#xd;Vos suggestions et vos signalements d'erreurs sont les bienvenus, tout comme vos idées de nouveaux programmes.&#xd;Pour nous écrire ou visiter notre site Web, utilisez les liens ci-dessous.&#xd; &#xd;Ce programme crée un fichier de préférences nommé “Pioncode Prefs.txt” dans le dossier Préférences.&#xd; &#xd;Ce programme est distribué dans l'espoir qu'il sera utile, mais SANS AUCUNE GARANTIE ; pour les détails, voyez le texte de la licence (fichier COPYING). L'équipe Pioncode décline toute responsabilité quant à l'utilisation de ce programme et à toute perte de données qui pourrait en résulter.&#xd; &#xd; &#xd;Un grand merci aux testeurs et traducteurs pour leur aide précieuse.</source>
        <translation>Ziel des Spiels ist es, den Code zu finden, den der Computer zufällig gezogen und unter der Abdeckung versteckt hat.&#xd;Neben der Anzahl der Löcher (4 oder 6) und der Anzahl der Farben (6, 8, 10 oder 12) gibt es drei Arten, den Code zu ziehen:&#xd;- auf der Stufe Anfänger besteht der Code nur aus Steinen verschiedener Farben;&#xd;- auf der Stufe Normal kann er mehrere Steine derselben Farbe enthalten;&#xd;- auf der Stufe Experte kann er zusätzlich ein oder mehrere leere Löcher enthalten.&#xd; &#xd;Spielregeln:&#xd;Sie haben 16 Versuche, um den Code zu finden. Für jeden Versuch ziehen Sie Steine aus dem Vorrat rechts neben dem Spielbrett und legen sie in die Löcher der aktuellen Reihe.&#xd;Um zwei Steine der Reihe zu vertauschen, ziehen Sie den einen auf den anderen. Um die Farbe eines Steins zu ändern, legen Sie einfach einen neuen Stein darauf.&#xd;Um einen Stein zu entfernen, ziehen Sie ihn irgendwohin außerhalb der Reihe und lassen ihn los. Der rote Löschknopf leert die ganze aktuelle Reihe.&#xd;Um den vorherigen Versuch in die aktuelle Reihe zu kopieren, wählen Sie „Vorherigen Versuch kopieren“ im Menü Bearbeiten, oder klicken Sie bei gedrückter Umschalttaste (Shift), Strg-Taste (Ctrl) oder Alt-Taste auf den roten Knopf.&#xd;Halten Sie eine dieser Tasten beim Bestätigen eines Versuchs gedrückt, wird der Versuch zusätzlich in die nächste Reihe kopiert.&#xd;Sie können die Steine im Vorrat nach Belieben umordnen, zum Beispiel oben die Farben, die nicht im Code sein können, und unten die, die sicher darin vorkommen.&#xd;Ein Klick auf ein Loch der aktuellen Reihe bei gedrückter Umschalt-, Strg- oder Alt-Taste setzt dort ein Häkchen (ein zweiter Klick entfernt es), etwa um festzuhalten, dass ein Stein sicher richtig liegt.&#xd; &#xd;Bestätigen Sie Ihren Versuch mit einem Klick auf den grünen Knopf. Der Computer antwortet dann mit Bewertungsstiften:&#xd;- einem weißen Stift für jeden Stein der richtigen Farbe an der falschen Stelle;&#xd;- einem schwarzen Stift für jeden Stein der richtigen Farbe an der richtigen Stelle.&#xd;Reihenfolge und Anordnung der Bewertungsstifte verraten nichts über die Position der betreffenden Steine.&#xd;Ein anderer Ton erklingt, wenn Ihr Versuch nicht gewinnen kann, zum Beispiel wenn er auf der Stufe Anfänger zwei gleiche Farben oder ein Loch enthält.&#xd; &#xd;Alles lässt sich wie oben beschrieben mit der Maus spielen, Sie können aber auch mit der Tastatur spielen:&#xd;- die Pfeiltasten ← und → bewegen den Auswahlrahmen von einem Loch der aktuellen Reihe zum anderen;&#xd;- die Tasten 1 bis 9, 0 und die beiden Tasten rechts neben der 0 wählen die Farben 1 bis 12 für das ausgewählte Loch, die Pfeiltasten ↑ und ↓ blättern durch die Farben;&#xd;- die Leertaste setzt oder entfernt das Häkchen des ausgewählten Lochs;&#xd;- die Eingabetaste bestätigt den Versuch, die Rücktaste oder Entf leert die aktuelle Reihe.&#xd; &#xd;Das laufende Spiel wird bei jedem Programmstart automatisch wiederhergestellt. Sie können ein Spiel auch jederzeit mit dem Befehl „Spiel speichern…“ im Menü Datei sichern und später mit „Spiel laden…“ fortsetzen.&#xd; &#xd;Testmodus: Wenn Sie beim Verschieben der Abdeckung die Tasten Strg (Ctrl) und Alt gedrückt halten, kehrt sie nicht mehr an ihren Platz zurück, und die Bewertungsstifte werden in der Reihenfolge der Steine gesetzt, selbst wenn die Abdeckung nur leicht verschoben wurde. Wiederholen Sie dieselbe Geste, um diesen Modus zu verlassen. Das Verschieben der Abdeckung gilt trotzdem als Schummeln.&#xd; &#xd;Der Befehl „Code erstellen“ im Menü Datei startet ein neues Spiel mit Ihrem aktuellen Versuch als Code, der dazu den Regeln der gewählten Stufe entsprechen muss, oder mit demselben Code, wenn das Spiel vorbei ist. So kann eine andere Person ihn spielen, oder Sie speichern das Spiel und schicken es einem Freund.&#xd; &#xd; &#xd;Pioncode ist freie Software unter der GNU General Public License (GPL), Version 3 oder (nach Ihrer Wahl) jeder späteren Version: Sie dürfen es nach deren Bedingungen weitergeben und verändern. Die Lizenz gilt für den Code ebenso wie für die Bilder und Klänge des Spiels.&#xd;Viele Grüße an alle vom Pioncode-Team!&#xd;Ihre Vorschläge und Fehlermeldungen sind willkommen, ebenso Ihre Ideen für neue Programme.&#xd;Um uns zu schreiben oder unsere Website zu besuchen, benutzen Sie die Links unten.&#xd; &#xd;Dieses Programm legt im Einstellungsordner eine Einstellungsdatei namens „Pioncode Prefs.txt“ an.&#xd; &#xd;Dieses Programm wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; Einzelheiten finden Sie im Lizenztext (Datei COPYING). Das Pioncode-Team übernimmt keine Haftung für die Nutzung dieses Programms und für Datenverluste, die daraus entstehen könnten.&#xd; &#xd; &#xd;Herzlichen Dank an die Tester und Übersetzer für ihre wertvolle Hilfe.</translation>
    </message>
    <message id="Localisation.Acc_Rouge">
        <source>rouge</source>
        <translation>rot</translation>
    </message>
    <message id="Localisation.Acc_Orange">
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message id="Localisation.Acc_Jaune">
        <source>jaune</source>
        <translation>gelb</translation>
    </message>
    <message id="Localisation.Acc_VertClair">
        <source>vert clair</source>
        <translation>hellgrün</translation>
    </message>
    <message id="Localisation.Acc_VertFonce">
        <source>vert foncé</source>
        <translation>dunkelgrün</translation>
    </message>
    <message id="Localisation.Acc_Turquoise">
        <source>turquoise</source>
        <translation>türkis</translation>
    </message>
    <message id="Localisation.Acc_Bleu">
        <source>bleu</source>
        <translation>blau</translation>
    </message>
    <message id="Localisation.Acc_Violet">
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message id="Localisation.Acc_Rose">
        <source>rose</source>
        <translation>rosa</translation>
    </message>
    <message id="Localisation.Acc_Marron">
        <source>marron</source>
        <translation>braun</translation>
    </message>
    <message id="Localisation.Acc_Blanc">
        <source>blanc</source>
        <translation>weiß</translation>
    </message>
    <message id="Localisation.Acc_Noir">
        <source>noir</source>
        <translation>schwarz</translation>
    </message>
    <message id="Localisation.Acc_Vide">
        <source>vide</source>
        <translation>leer</translation>
    </message>
    <message id="Localisation.Acc_Coche">
        <source>¿% (coché)</source>
        <translation>¿% (mit Häkchen)</translation>
    </message>
    <message id="Localisation.Acc_UneNoire">
        <source>1 noire</source>
        <translation>1 schwarzer Stift</translation>
    </message>
    <message id="Localisation.Acc_Noires">
        <source>¿% noires</source>
        <translation>¿% schwarze Stifte</translation>
    </message>
    <message id="Localisation.Acc_UneBlanche">
        <source>1 blanche</source>
        <translation>1 weißer Stift</translation>
    </message>
    <message id="Localisation.Acc_Blanches">
        <source>¿% blanches</source>
        <translation>¿% weiße Stifte</translation>
    </message>
    <message id="Localisation.Acc_AucuneFiche">
        <source>aucune fiche</source>
        <translation>kein Stift</translation>
    </message>
    <message id="Localisation.Acc_Rangee">
        <source>Rangée ¿%</source>
        <translation>Reihe ¿%</translation>
    </message>
    <message id="Localisation.Acc_RangeeEnCours">
        <source>Rangée ¿%, en cours : ¿%</source>
        <translation>Reihe ¿%, aktuell: ¿%</translation>
    </message>
    <message id="Localisation.Acc_RangeeJouee">
        <source>Rangée ¿% : ¿%. Réponse : ¿%</source>
        <translation>Reihe ¿%: ¿%. Antwort: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Trou">
        <source>Rangée ¿%, trou ¿%, ¿%</source>
        <translation>Reihe ¿%, Loch ¿%, ¿%</translation>
    </message>
    <message id="Localisation.Acc_Pioche">
        <source>Pioche</source>
        <translation>Vorrat</translation>
    </message>
    <message id="Localisation.Acc_CouleurPioche">
        <source>Couleur ¿% : ¿%</source>
        <translation>Farbe ¿%: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Valider">
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="Localisation.Acc_Effacer">
        <source>Effacer</source>
        <translation>Löschen</translation>
    </message>
    <message id="Localisation.Acc_CapotFerme">
        <source>Capot : la combinaison est cachée</source>
        <translation>Abdeckung: der Code ist verborgen</translation>
    </message>
    <message id="Localisation.Acc_Combinaison">
        <source>Combinaison : ¿%</source>
        <translation>Code: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Triche">
        <source>Image de triche</source>
        <translation>Schummelbild</translation>
    </message>
    <message id="Localisation.Acc_NouvellePartie">
        <source>Nouvelle partie : ¿%, ¿% couleurs, niveau ¿%</source>
        <translation>Neues Spiel: ¿%, ¿% Farben, Stufe ¿%</translation>
    </message>
    <message id="Localisation.Acc_ReponseRangee">
        <source>Rangée ¿% : ¿%</source>
        <translation>Reihe ¿%: ¿%</translation>
    </message>
    <message id="Localisation.Acc_GagneUnCoup">
        <source>Gagné du premier coup !</source>
        <translation>Im ersten Versuch gewonnen!</translation>
    </message>
    <message id="Localisation.Acc_Gagne">
        <source>Gagné en ¿% coups !</source>
        <translation>In ¿% Versuchen gewonnen!</translation>
    </message>
    <message id="Localisation.Acc_Perdu">
        <source>Perdu ! La combinaison était : ¿%.</source>
        <translation>Verloren! Der Code war: ¿%.</translation>
    </message>
    <message id="Localisation.Acc_Abandon">
        <source>Partie abandonnée. La combinaison était : ¿%.</source>
        <translation>Spiel aufgegeben. Der Code war: ¿%.</translation>
    </message>
    <message id="Localisation.Acc_Controle">
        <source>Rangée en cours : ¿%. Réponse : ¿%</source>
        <translation>Aktuelle Reihe: ¿%. Antwort: ¿%</translation>
    </message>
    <message id="Localisation.Acc_ControleVide">
        <source>Aucune rangée en cours</source>
        <translation>Keine aktuelle Reihe</translation>
    </message>
    <message id="Localisation.Menu_OptZoom">
        <source>Taille du plateau</source>
        <translation>Spielbrettgröße</translation>
    </message>
    <message id="Localisation.Menu_OptZoomPlus">
        <source>Agrandir</source>
        <translation>Vergrößern</translation>
    </message>
    <message id="Localisation.Menu_OptZoomMoins">
        <source>Réduire</source>
        <translation>Verkleinern</translation>
    </message>
    <message id="Localisation.Menu_OptZoomNormal">
        <source>Taille normale</source>
        <translation>Originalgröße</translation>
    </message>
    <message id="Localisation.Menu_OptZoomPas">
        <source>¿% %</source>
        <translation>¿% %</translation>
    </message>
    <message id="Localisation.Menu_OptStats">
        <source>Statistiques…</source>
        <translation>Statistiken…</translation>
    </message>
    <message id="Localisation.Titre_WinStats">
        <source>Statistiques</source>
        <translation>Statistiken</translation>
    </message>
    <message id="Localisation.Ctrl_Possibles">
        <source>Codes possibles : ¿%</source>
        <translation>Mögliche Codes: ¿%</translation>
    </message>
    <message id="Localisation.Ctrl_EssaiPossible">
        <source>Essai possible</source>
        <translation>Versuch möglich</translation>
    </message>
    <message id="Localisation.Ctrl_EssaiImpossible">
        <source>Essai impossible</source>
        <translation>Versuch unmöglich</translation>
    </message>
    <message id="Localisation.Btn_Suggestion">
        <source>Suggérer</source>
        <translation>Vorschlagen</translation>
    </message>
    <message id="Localisation.Txt_FinGagne">
        <source>Trouvé en ¿% coups !</source>
        <translation>In ¿% Versuchen gefunden!</translation>
    </message>
    <message id="Localisation.Txt_FinGagne1">
        <source>Trouvé du premier coup !</source>
        <translation>Beim ersten Versuch gefunden!</translation>
    </message>
    <message id="Localisation.Txt_FinPerdu">
        <source>Perdu</source>
        <translation>Verloren</translation>
    </message>
    <message id="Localisation.Txt_FinAbandon">
        <source>Abandon</source>
        <translation>Aufgegeben</translation>
    </message>
    <message id="Localisation.Stats_Jouees">
        <source>Parties jouées :</source>
        <translation>Gespielte Partien:</translation>
    </message>
    <message id="Localisation.Stats_Gagnees">
        <source>Gagnées :</source>
        <translation>Gewonnen:</translation>
    </message>
    <message id="Localisation.Stats_Perdues">
        <source>Perdues :</source>
        <translation>Verloren:</translation>
    </message>
    <message id="Localisation.Stats_Abandons">
        <source>Abandonnées :</source>
        <translation>Aufgegeben:</translation>
    </message>
    <message id="Localisation.Stats_Trichees">
        <source>Avec triche :</source>
        <translation>Mit Schummeln:</translation>
    </message>
    <message id="Localisation.Stats_Moyenne">
        <source>Coups en moyenne :</source>
        <translation>Versuche im Schnitt:</translation>
    </message>
    <message id="Localisation.Stats_Meilleur">
        <source>Moins de coups :</source>
        <translation>Wenigste Versuche:</translation>
    </message>
    <message id="Localisation.Stats_Serie">
        <source>Série en cours :</source>
        <translation>Aktuelle Serie:</translation>
    </message>
    <message id="Localisation.Stats_MeilleureSerie">
        <source>Meilleure série :</source>
        <translation>Beste Serie:</translation>
    </message>
    <message id="Localisation.Btn_RazStats">
        <source>Remettre à zéro</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="Localisation.Txt_RazStats">
        <source>Effacer toutes les statistiques ?</source>
        <translation>Alle Statistiken löschen?</translation>
    </message>
    <message id="Localisation.Stats_TricheApart">
        <source>Les victoires avec triche sont comptées à part : ni moyenne, ni record, ni série.</source>
        <translation>Mit Schummeln gewonnene Spiele zählen getrennt: kein Durchschnitt, Bestwert oder Serie.</translation>
    </message>
    <message id="Localisation.Stats_FichierIllisible">
        <source>Le fichier des statistiques ne peut pas être lu : il reste tel quel, et les parties de cette session ne sont comptées qu'ici.</source>
        <translation>Die Statistikdatei kann nicht gelesen werden: Sie bleibt unverändert, und die Spiele dieser Sitzung werden nur hier gezählt.</translation>
    </message>
</context>
</TS>
