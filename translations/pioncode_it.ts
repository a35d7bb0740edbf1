<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="Localisation.Menu_AppleApropos">
        <source>À propos de Pioncode</source>
        <translation>Informazioni su Pioncode</translation>
    </message>
    <message id="Localisation.Menu_Fichier">
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message id="Localisation.Menu_FichierNouvellePartie">
        <source>Nouvelle partie…</source>
        <translation>Nuova partita…</translation>
    </message>
    <message id="Localisation.Menu_FichierNouvPartEssai">
        <source>Créer combinaison</source>
        <translation>Crea combinazione</translation>
    </message>
    <message id="Localisation.Menu_FichierChargerPartie">
        <source>Charger partie…</source>
        <translation>Carica partita…</translation>
    </message>
    <message id="Localisation.Menu_FichierSauverPartie">
        <source>Enregistrer partie…</source>
        <translation>Salva partita…</translation>
    </message>
    <message id="Localisation.Menu_FichierQuitter">
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message id="Localisation.Menu_Preferences">
        <source>Préférences…</source>
        <translation>Preferenze…</translation>
    </message>
    <message id="Localisation.Menu_AppleVMaJ">
        <source>Vérifier les mises à jour…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message id="Localisation.Menu_Edit">
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message id="Localisation.Menu_EditEffEss">
        <source>Effacer l'essai en cours</source>
        <translation>Cancella il tentativo attuale</translation>
    </message>
    <message id="Localisation.Menu_EditCopiEss">
        <source>Copier l'essai précédent</source>
        <translation>Copia il tentativo precedente</translation>
    </message>
    <message id="Localisation.Menu_Options">
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message id="Localisation.Menu_OptPlateau">
        <source>Plateau</source>
        <translation>Plancia</translation>
    </message>
    <message id="Localisation.Menu_OptPlat4trous">
        <source>4 trous</source>
        <translation>4 fori</translation>
    </message>
    <message id="Localisation.Menu_OptPlat6trous">
        <source>6 trous</source>
        <translation>6 fori</translation>
    </message>
    <message id="Localisation.Menu_OptNbCouleurs">
        <source>Nombre de couleurs</source>
        <translation>Numero di colori</translation>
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
        <translation>Livello</translation>
    </message>
    <message id="Localisation.Menu_OptNivDebutant">
        <source>Débutant</source>
        <translation>Principiante</translation>
    </message>
    <message id="Localisation.Menu_OptNivNormal">
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message id="Localisation.Menu_OptNivExpert">
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message id="Localisation.Menu_OptSkin">
        <source>Habillage</source>
        <translation>Aspetto</translation>
    </message>
    <message id="Localisation.Menu_OptSkinDef">
        <source>Défaut</source>
        <translation>Predefinito</translation>
    </message>
    <message id="Localisation.Menu_OptSkinChene">
        <source>Chêne</source>
        <translation>Rovere</translation>
    </message>
    <message id="Localisation.Menu_OptSkinErabl">
        <source>Érable</source>
        <translation>Acero</translation>
    </message>
    <message id="Localisation.Menu_OptSkinRadial">
        <source>Radial</source>
        <translation>Radiale</translation>
    </message>
    <message id="Localisation.Menu_OptSkinRecycl">
        <source>Recyclé</source>
        <translation>Riciclato</translation>
    </message>
    <message id="Localisation.Menu_OptSkinTeck">
        <source>Teck</source>
        <translation>Tek</translation>
    </message>
    <message id="Localisation.Menu_OptPawn">
        <source>Pions</source>
        <translation>Pedine</translation>
    </message>
    <message id="Localisation.Menu_OptPawn1">
        <source>Pions 1</source>
        <translation>Pedine 1</translation>
    </message>
    <message id="Localisation.Menu_OptPawn2">
        <source>Pions 2</source>
        <translation>Pedine 2</translation>
    </message>
    <message id="Localisation.Menu_OptSfx">
        <source>Effets sonores</source>
        <translation>Effetti sonori</translation>
    </message>
    <message id="Localisation.Menu_OptControle">
        <source>Afficher Contrôle</source>
        <translation>Mostra finestra delle risposte</translation>
    </message>
    <message id="Localisation.Menu_OptVoirComb">
        <source>Dévoiler combinaison</source>
        <translation>Rivela combinazione</translation>
    </message>
    <message id="Localisation.Menu_Aide">
        <source>Aide</source>
        <translation>Aiuto</translation>
    </message>
    <message id="Localisation.Menu_AideAide">
        <source>Aide Pioncode</source>
        <translation>Guida di Pioncode</translation>
    </message>
    <message id="Localisation.Btn_Ok">
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message id="Localisation.Btn_Annuler">
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message id="Localisation.Btn_Fermer">
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message id="Localisation.Btn_Enreg">
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message id="Localisation.Btn_NePasEnreg">
        <source>Ne pas enregistrer</source>
        <translation>Non salvare</translation>
    </message>
    <message id="Localisation.Btn_NouvPart">
        <source>Nouvelle partie</source>
        <translation>Nuova partita</translation>
    </message>
    <message id="Localisation.Btn_SiteWeb">
        <source>Site Web</source>
        <translation>Sito web</translation>
    </message>
    <message id="Localisation.Btn_Historic">
        <source>Historique</source>
        <translation>Cronologia</translation>
    </message>
    <message id="Localisation.Btn_LireAbout">
        <source>Lire À propos</source>
        <translation>Informazioni su Pioncode</translation>
    </message>
    <message id="Localisation.Btn_FAQ">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="Localisation.Btn_JeTriche">
        <source>Je suis un tricheur</source>
        <translation>Sono un imbroglione</translation>
    </message>
    <message id="Localisation.Btn_FaireDon">
        <source>Faire un don…</source>
        <translation>Fai una donazione…</translation>
    </message>
    <message id="Localisation.Btn_DejDon">
        <source>J'ai déjà donné !</source>
        <translation>Ho già donato!</translation>
    </message>
    <message id="Localisation.Txt_SelectFichier">
        <source>Sélectionnez le fichier&#xa0;à charger :</source>
        <translation>Seleziona il file da caricare:</translation>
    </message>
    <message id="Localisation.Txt_SelectDossier">
        <source>Sélectionnez le dossier&#xa0;de sauvegarde :</source>
        <translation>Seleziona la cartella in cui salvare:</translation>
    </message>
    <message id="Localisation.Txt_EnrPartieEnCours">
        <source>Une partie est en cours, souhaitez-vous l'enregistrer&#xa0;?</source>
        <translation>C'è una partita in corso. Vuoi salvarla?</translation>
    </message>
    <message id="Localisation.Txt_AbPartieEnCours">
        <source>Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?</source>
        <translation>C'è una partita in corso. Vuoi abbandonarla e rivelare la combinazione?</translation>
    </message>
    <message id="Localisation.Txt_ErreurLectFich">
        <source>Il y a eu une erreur pendant la lecture du fichier.</source>
        <translation>Si è verificato un errore durante la lettura del file.</translation>
    </message>
    <message id="Localisation.Txt_ErreurEcritFich">
        <source>Il y a eu une erreur pendant l'écriture du fichier.</source>
        <translation>Si è verificato un errore durante la scrittura del file.</translation>
    </message>
    <message id="Localisation.Txt_RessourcesManquantes">
        <source>Pioncode ne trouve pas ses images et ses sons, ou ne peut pas les lire, dans le dossier “¿%”.&#xd;Veuillez réinstaller le programme.</source>
        <translation>Pioncode non trova le sue immagini e i suoi suoni, o non riesce a leggerli, nella cartella «¿%».&#xd;Reinstalla il programma.</translation>
    </message>
    <message id="Localisation.Txt_OpEnCours">
        <source>Une opération est en cours, vous devez d'abord l'arrêter !</source>
        <translation>È in corso un'operazione, devi prima interromperla!</translation>
    </message>
    <message id="Localisation.Txt_CombinNonValide">
        <source>La combinaison de votre essai n'est pas valide.&#xd;Elle doit être du niveau ¿%.</source>
        <translation>La combinazione del tuo tentativo non è valida.&#xd;Deve rispettare le regole del livello ¿%.</translation>
    </message>
    <message id="Localisation.Txt_Triche">
        <source>Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle.</source>
        <translation>Questa immagine è mostrata perché hai barato, spostando il coperchio oppure mostrando la finestra delle risposte.</translation>
    </message>
    <message id="Localisation.Txt_Ver_a_jour">
        <source>Cette version est à jour.</source>
        <translation>Questa versione è aggiornata.</translation>
    </message>
    <message id="Localisation.Txt_Ver_Nouv">
        <source>Une nouvelle mise à jour est disponible.</source>
        <translation>È disponibile un nuovo aggiornamento.</translation>
    </message>
    <message id="Localisation.Txt_Ver_MaJ_impo">
        <source>Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.</source>
        <translation>Al momento non è possibile controllare gli aggiornamenti. Verifica la connessione a Internet o riprova più tardi.</translation>
    </message>
    <message id="Localisation.Txt_AideNonDispo">
        <source>L'aide n'est pas disponible pour ¿%.&#xd;Veuillez lire “¿%”.&#xd; &#xd;Cette version a été compilée pour ¿%.</source>
        <translation>La guida non è disponibile per ¿%.&#xd;Leggi «¿%».&#xd; &#xd;Questa versione è stata compilata per ¿%.</translation>
    </message>
    <message id="Localisation.PopupMenu_Plateau">
        <source>Plateau :</source>
        <translation>Plancia:</translation>
    </message>
    <message id="Localisation.PopupMenu_NbCouleurs">
        <source>Nombre de couleurs :</source>
        <translation>Numero di colori:</translation>
    </message>
    <message id="Localisation.PopupMenu_Niveau">
        <source>Niveau :</source>
        <translation>Livello:</translation>
    </message>
    <message id="Localisation.Pref_ChBoxAutoUpdt">
        <source>Vérifier automatiquement les mises à jour</source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message id="Localisation.Pref_StaticTextVol">
        <source>Volume :</source>
        <translation>Volume:</translation>
    </message>
    <message id="Localisation.Titre_wControle">
        <source>Contrôle</source>
        <translation>Risposte</translation>
    </message>
    <message id="Localisation.Infos_StTextCopRight">
        <source>© 2026 l'équipe Pioncode. Licence GPL 3 ou ultérieure.</source>
        <translation>© 2026 il team di Pioncode. Licenza GPL 3 o successiva.</translation>
    </message>
    <message id="Localisation.Infos_Text_Don">
        <source>Un don serait apprécié afin de m'aider à continuer le développement de ce programme, car cela a un coût. Outre le temps passé, je dois payer mes licences.&#xd; &#xd;Il suffit de cliquer le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir apparaître cette fenêtre.&#xd; &#xd;Merci beaucoup.</source>
        <translation>Una donazione sarebbe gradita per aiutarmi a continuare lo sviluppo di questo programma, perché ha un costo. Oltre al tempo impiegato, devo pagare le mie licenze.&#xd; &#xd;Basta fare clic sul pulsante PayPal qui sotto, anche se non fai una donazione, per non vedere più questa finestra.&#xd; &#xd;Grazie mille.</translation>
    </message>
    <message id="Localisation.Infos_Texte">
        <source>Le but du jeu est de découvrir la combinaison tirée au hasard par l'ordinateur et cachée sous le capot.&#xd;En plus du nombre de trous (4 ou 6) et du nombre de couleurs (6, 8, 10 ou 12), trois modes de tirage sont proposés :&#xd;- en mode Débutant, la combinaison ne contient que des pions de couleurs différentes ;&#xd;- en mode Normal, elle peut contenir plusieurs pions de la même couleur ;&#xd;- en mode Expert, elle peut en plus contenir un ou plusieurs trous vides.&#xd; &#xd;Règles du jeu :&#xd;Vous disposez de 16 essais pour trouver la combinaison. Chaque essai se compose en faisant glisser les pions de la pioche, à droite du plateau, et en les déposant dans les trous de la rangée en cours.&#xd;Pour intervertir deux pions de la rangée, déplacez l'un sur l'autre. Pour changer la couleur d'un pion, déposez simplement un nouveau pion par-dessus.&#xd;Pour retirer un pion, faites-le glisser n'importe où en dehors de la rangée et relâchez-le. Le bouton rouge “Effacer” vide toute la rangée en cours.&#xd;Pour recopier l'essai précédent sur la rangée en cours, choisissez “Copier l'essai précédent” dans le menu Édition, ou cliquez sur le bouton rouge en maintenant enfoncée l'une des touches Maj (Shift), Ctrl ou Alt.&#xd;Si vous maintenez l'une de ces touches en validant un essai, celui-ci est en plus recopié sur la rangée suivante.&#xd;Vous pouvez réorganiser à votre guise les pions de la pioche, par exemple en plaçant en haut les couleurs qui ne peuvent pas faire partie de la combinaison et en bas celles qui en font partie à coup sûr.&#xd;Enfin, un clic sur un trou de la rangée en cours en maintenant Maj, Ctrl ou Alt y pose une coche (un second clic l'enlève), pour noter par exemple qu'un pion est sûrement bien placé.&#xd; &#xd;Validez votre essai en cliquant sur le bouton vert. L'ordinateur vous répond alors avec des fiches :&#xd;- une fiche blanche pour chaque pion de la bonne couleur mais mal placé ;&#xd;- une fiche noire pour chaque pion de la bonne couleur et bien placé.&#xd;L'ordre et la disposition des fiches ne donnent aucune indication sur la position des pions concernés.&#xd;Un son différent est joué lorsque votre essai ne peut pas être gagnant, par exemple s'il contient deux couleurs identiques, ou un trou, en mode Débutant.&#xd; &#xd;Tout se joue à la souris comme décrit ci-dessus, mais vous pouvez aussi jouer au clavier :&#xd;- les flèches ← et → déplacent le cadre de sélection d'un trou à l'autre de la rangée en cours ;&#xd;- les touches 1 à 9, 0 et les deux touches à droite du 0 choisissent les couleurs 1 à 12 pour le trou sélectionné, et les flèches ↑ et ↓ font défiler les couleurs ;&#xd;- la barre d'espace pose ou enlève la coche du trou sélectionné ;&#xd;- la touche Entrée valide l'essai, Retour arrière ou Suppr efface la rangée en cours.&#xd; &#xd;La partie en cours est restaurée automatiquement à chaque lancement du programme. Vous pouvez aussi enregistrer une partie à tout moment avec la commande “Enregistrer partie…” du menu Fichier, pour la reprendre plus tard avec “Charger partie…”.&#xd; &#xd;Mode test : si vous maintenez les touches Ctrl et Alt en déplaçant le capot, celui-ci ne revient plus à sa place et les fiches sont posées dans l'ordre des pions, même si le capot n'a été que légèrement déplacé. Refaites le même geste pour quitter ce mode. Déplacer le capot compte toutefois comme une tricherie.&#xd; &#xd;La commande “Créer combinaison” du menu Fichier lance une nouvelle partie dont la combinaison est votre essai en cours, qui doit respecter les règles du niveau choisi, ou la même combinaison si la partie est terminée. Vous pouvez ainsi la faire jouer à une autre personne, ou enregistrer la partie et l'envoyer à un ami.&#xd; &#xd; &#xd;Pioncode est un logiciel libre, publié sous la Licence publique générale GNU (GPL), version 3 ou (à votre choix) toute version ultérieure : vous pouvez le redistribuer et le modifier selon ses termes. Cette licence couvre le code comme les images et les sons du jeu.&#xd;Bonjour à toutes et à tous de la part de l'équipe Pioncode !&#xd;Vos suggestions et vos signalements d'erreurs sont les bienvenus, tout comme vos idées de nouveaux programmes.&#xd;Pour nous écrire ou visiter notre site Web, utilisez les liens ci-dessous.&#xd; &#xd;Ce programme crée un fichier de préférences nommé “Pioncode Prefs.txt” dans le dossier Préférences.&#xd; &#xd;Ce programme est distribué dans l'espoir qu'il sera utile, mais SANS AUCUNE GARANTIE ; pour les détails, voyez le texte de la licence (fichier COPYING). L'équipe Pioncode décline toute responsabilité quant à l'utilisation de ce programme et à toute perte de données qui pourrait en résulter.&#xd; &#xd; &#xd;Un grand merci aux testeurs et traducteurs pour leur aide précieuse.</source>
        <translation>Lo scopo del gioco è scoprire la combinazione estratta a caso dal computer e nascosta sotto il coperchio.&#xd;Oltre al numero di fori (4 o 6) e al numero di colori (6, 8, 10 o 12), sono previste tre modalità di estrazione:&#xd;- in modalità Principiante, la combinazione contiene solo pedine di colori diversi;&#xd;- in modalità Normale, può contenere più pedine dello stesso colore;&#xd;- in modalità Esperto, può contenere inoltre uno o più fori vuoti.&#xd; &#xd;Regole del gioco:&#xd;Hai 16 tentativi per trovare la combinazione. Ogni tentativo si compone trascinando le pedine dalla riserva, a destra della plancia, e rilasciandole nei fori della fila attuale.&#xd;Per scambiare due pedine della fila, sposta l'una sull'altra. Per cambiare il colore di una pedina, rilascia semplicemente una nuova pedina sopra di essa.&#xd;Per togliere una pedina, trascinala in un punto qualsiasi fuori dalla fila e rilasciala. Il pulsante rosso di cancellazione svuota l'intera fila attuale.&#xd;Per copiare il tentativo precedente sulla fila attuale, scegli «Copia il tentativo precedente» nel menu Modifica, oppure fai clic sul pulsante rosso tenendo premuto uno dei tasti Maiusc (Shift), Ctrl o Alt.&#xd;Se tieni premuto uno di questi tasti mentre convalidi un tentativo, questo viene copiato anche sulla fila successiva.&#xd;Puoi riordinare a piacere le pedine della riserva, per esempio mettendo in alto i colori che non possono far parte della combinazione e in basso quelli che ne fanno parte di sicuro.&#xd;Infine, un clic su un foro della fila attuale tenendo premuto Maiusc, Ctrl o Alt vi mette un segno di spunta (un secondo clic lo toglie), per annotare per esempio che una pedina è sicuramente al posto giusto.&#xd; &#xd;Convalida il tentativo facendo clic sul pulsante verde. Il computer risponde allora con dei pioli:&#xd;- un piolo bianco per ogni pedina del colore giusto ma al posto sbagliato;&#xd;- un piolo nero per ogni pedina del colore giusto e al posto giusto.&#xd;L'ordine e la disposizione dei pioli non dicono nulla sulla posizione delle pedine interessate.&#xd;Viene riprodotto un suono diverso quando il tentativo non può vincere, per esempio se contiene due colori uguali, o un foro, in modalità Principiante.&#xd; &#xd;Si gioca tutto con il mouse come descritto sopra, ma puoi anche giocare con la tastiera:&#xd;- le frecce ← e → spostano la cornice di selezione da un foro all'altro della fila attuale;&#xd;- i tasti da 1 a 9, lo 0 e i due tasti a destra dello 0 scelgono i colori da 1 a 12 per il foro selezionato, e le frecce ↑ e ↓ scorrono i colori;&#xd;- la barra spaziatrice mette o toglie il segno di spunta del foro selezionato;&#xd;- Invio convalida il tentativo, Backspace o Canc svuota la fila attuale.&#xd; &#xd;La partita in corso viene ripristinata automaticamente a ogni avvio del programma. Puoi anche salvare una partita in qualsiasi momento con il comando «Salva partita…» del menu File, e riprenderla più tardi con «Carica partita…».&#xd; &#xd;Modalità di prova: se tieni premuti i tasti Ctrl e Alt mentre sposti il coperchio, questo non torna più al suo posto e i pioli vengono disposti nell'ordine delle pedine, anche se il coperchio è stato spostato solo di poco. Ripeti lo stesso gesto per uscire da questa modalità. Spostare il coperchio conta comunque come un imbroglio.&#xd; &#xd;Il comando «Crea combinazione» del menu File avvia una nuova partita la cui combinazione è il tuo tentativo attuale, che deve rispettare le regole del livello scelto, oppure la stessa combinazione se la partita è finita. Così puoi farla giocare a un'altra persona, oppure salvare la partita e inviarla a un amico.&#xd; &#xd; &#xd;Pioncode è software libero, distribuito secondo la GNU General Public License (GPL), versione 3 o (a tua scelta) qualsiasi versione successiva: puoi ridistribuirlo e modificarlo secondo i suoi termini. Questa licenza copre sia il codice sia le immagini e i suoni del gioco.&#xd;Un saluto a tutte e a tutti dal team di Pioncode!&#xd;Suggerimenti e segnalazioni di errori sono benvenuti, come pure le idee per nuovi programmi.&#xd;Per scriverci o visitare il nostro sito web, usa i collegamenti qui sotto.&#xd; &#xd;Questo programma crea un file di preferenze chiamato «Pioncode Prefs.txt» nella cartella delle preferenze.&#xd; &#xd;Questo programma è distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA; per i dettagli consulta il testo della licenza (file COPYING). Il team di Pioncode declina ogni responsabilità per l'uso di questo programma e per qualsiasi perdita di dati che ne possa derivare.&#xd; &#xd; &#xd;Un grande grazie ai tester e ai traduttori per il loro prezioso aiuto.</translation>
    </message>
    <message id="Localisation.Acc_Rouge">
        <source>rouge</source>
        <translation>rosso</translation>
    </message>
    <message id="Localisation.Acc_Orange">
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message id="Localisation.Acc_Jaune">
        <source>jaune</source>
        <translation>giallo</translation>
    </message>
    <message id="Localisation.Acc_VertClair">
        <source>vert clair</source>
        <translation>verde chiaro</translation>
    </message>
    <message id="Localisation.Acc_VertFonce">
        <source>vert foncé</source>
        <translation>verde scuro</translation>
    </message>
    <message id="Localisation.Acc_Turquoise">
        <source>turquoise</source>
        <translation>turchese</translation>
    </message>
    <message id="Localisation.Acc_Bleu">
        <source>bleu</source>
        <translation>blu</translation>
    </message>
    <message id="Localisation.Acc_Violet">
        <source>violet</source>
        <translation>viola</translation>
    </message>
    <message id="Localisation.Acc_Rose">
        <source>rose</source>
        <translation>rosa</translation>
    </message>
    <message id="Localisation.Acc_Marron">
        <source>marron</source>
        <translation>marrone</translation>
    </message>
    <message id="Localisation.Acc_Blanc">
        <source>blanc</source>
        <translation>bianco</translation>
    </message>
    <message id="Localisation.Acc_Noir">
        <source>noir</source>
        <translation>nero</translation>
    </message>
    <message id="Localisation.Acc_Vide">
        <source>vide</source>
        <translation>vuoto</translation>
    </message>
    <message id="Localisation.Acc_Coche">
        <source>¿% (coché)</source>
        <translation>¿% (con spunta)</translation>
    </message>
    <message id="Localisation.Acc_UneNoire">
        <source>1 noire</source>
        <translation>1 piolo nero</translation>
    </message>
    <message id="Localisation.Acc_Noires">
        <source>¿% noires</source>
        <translation>¿% pioli neri</translation>
    </message>
    <message id="Localisation.Acc_UneBlanche">
        <source>1 blanche</source>
        <translation>1 piolo bianco</translation>
    </message>
    <message id="Localisation.Acc_Blanches">
        <source>¿% blanches</source>
        <translation>¿% pioli bianchi</translation>
    </message>
    <message id="Localisation.Acc_AucuneFiche">
        <source>aucune fiche</source>
        <translation>nessun piolo</translation>
    </message>
    <message id="Localisation.Acc_Rangee">
        <source>Rangée ¿%</source>
        <translation>Fila ¿%</translation>
    </message>
    <message id="Localisation.Acc_RangeeEnCours">
        <source>Rangée ¿%, en cours : ¿%</source>
        <translation>Fila ¿%, attuale: ¿%</translation>
    </message>
    <message id="Localisation.Acc_RangeeJouee">
        <source>Rangée ¿% : ¿%. Réponse : ¿%</source>
        <translation>Fila ¿%: ¿%. Risposta: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Trou">
        <source>Rangée ¿%, trou ¿%, ¿%</source>
        <translation>Fila ¿%, foro ¿%, ¿%</translation>
    </message>
    <message id="Localisation.Acc_Pioche">
        <source>Pioche</source>
        <translation>Riserva</translation>
    </message>
    <message id="Localisation.Acc_CouleurPioche">
        <source>Couleur ¿% : ¿%</source>
        <translation>Colore ¿%: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Valider">
        <source>Valider</source>
        <translation>Convalida</translation>
    </message>
    <message id="Localisation.Acc_Effacer">
        <source>Effacer</source>
        <translation>Cancella</translation>
    </message>
    <message id="Localisation.Acc_CapotFerme">
        <source>Capot : la combinaison est cachée</source>
        <translation>Coperchio: la combinazione è nascosta</translation>
    </message>
    <message id="Localisation.Acc_Combinaison">
        <source>Combinaison : ¿%</source>
        <translation>Combinazione: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Triche">
        <source>Image de triche</source>
        <translation>Immagine del baro</translation>
    </message>
    <message id="Localisation.Acc_NouvellePartie">
        <source>Nouvelle partie : ¿%, ¿% couleurs, niveau ¿%</source>
        <translation>Nuova partita: ¿%, ¿% colori, livello ¿%</translation>
    </message>
    <message id="Localisation.Acc_ReponseRangee">
        <source>Rangée ¿% : ¿%</source>
        <translation>Fila ¿%: ¿%</translation>
    </message>
    <message id="Localisation.Acc_GagneUnCoup">
        <source>Gagné du premier coup !</source>
        <translation>Vinto al primo tentativo!</translation>
    </message>
    <message id="Localisation.Acc_Gagne">
        <source>Gagné en ¿% coups !</source>
        <translation>Vinto in ¿% tentativi!</translation>
    </message>
    <message id="Localisation.Acc_Perdu">
        <source>Perdu ! La combinaison était : ¿%.</source>
        <translation>Perso! La combinazione era: ¿%.</translation>
    </message>
    <message id="Localisation.Acc_Abandon">
        <source>Partie abandonnée. La combinaison était : ¿%.</source>
        <translation>Partita abbandonata. La combinazione era: ¿%.</translation>
    </message>
    <message id="Localisation.Acc_Controle">
        <source>Rangée en cours : ¿%. Réponse : ¿%</source>
        <translation>Fila attuale: ¿%. Risposta: ¿%</translation>
    </message>
    <message id="Localisation.Acc_ControleVide">
        <source>Aucune rangée en cours</source>
        <translation>Nessuna fila attuale</translation>
    </message>
    <message id="Localisation.Menu_OptZoom">
        <source>Taille du plateau</source>
        <translation>Dimensione del tavoliere</translation>
    </message>
    <message id="Localisation.Menu_OptZoomPlus">
        <source>Agrandir</source>
        <translation>Ingrandisci</translation>
    </message>
    <message id="Localisation.Menu_OptZoomMoins">
        <source>Réduire</source>
        <translation>Riduci</translation>
    </message>
    <message id="Localisation.Menu_OptZoomNormal">
        <source>Taille normale</source>
        <translation>Dimensione normale</translation>
    </message>
    <message id="Localisation.Menu_OptZoomPas">
        <source>¿% %</source>
        <translation>¿%%</translation>
    </message>
    <message id="Localisation.Menu_OptStats">
        <source>Statistiques…</source>
        <translation>Statistiche…</translation>
    </message>
    <message id="Localisation.Titre_WinStats">
        <source>Statistiques</source>
        <translation>Statistiche</translation>
    </message>
    <message id="Localisation.Ctrl_Possibles">
        <source>Codes possibles : ¿%</source>
        <translation>Codici possibili: ¿%</translation>
    </message>
    <message id="Localisation.Ctrl_EssaiPossible">
        <source>Essai possible</source>
        <translation>Tentativo possibile</translation>
    </message>
    <message id="Localisation.Ctrl_EssaiImpossible">
        <source>Essai impossible</source>
        <translation>Tentativo impossibile</translation>
    </message>
    <message id="Localisation.Btn_Suggestion">
        <source>Suggérer</source>
        <translation>Suggerisci</translation>
    </message>
    <message id="Localisation.Txt_FinGagne">
        <source>Trouvé en ¿% coups !</source>
        <translation>Trovato in ¿% tentativi!</translation>
    </message>
    <message id="Localisation.Txt_FinGagne1">
        <source>Trouvé du premier coup !</source>
        <translation>Trovato al primo tentativo!</translation>
    </message>
    <message id="Localisation.Txt_FinPerdu">
        <source>Perdu</source>
        <translation>Perso</translation>
    </message>
    <message id="Localisation.Txt_FinAbandon">
        <source>Abandon</source>
        <translation>Abbandono</translation>
    </message>
    <message id="Localisation.Stats_Jouees">
        <source>Parties jouées :</source>
        <translation>Partite giocate:</translation>
    </message>
    <message id="Localisation.Stats_Gagnees">
        <source>Gagnées :</source>
        <translation>Vinte:</translation>
    </message>
    <message id="Localisation.Stats_Perdues">
        <source>Perdues :</source>
        <translation>Perse:</translation>
    </message>
    <message id="Localisation.Stats_Abandons">
        <source>Abandonnées :</source>
        <translation>Abbandonate:</translation>
    </message>
    <message id="Localisation.Stats_Trichees">
        <source>Avec triche :</source>
        <translation>Con imbrogli:</translation>
    </message>
    <message id="Localisation.Stats_Moyenne">
        <source>Coups en moyenne :</source>
        <translation>Tentativi in media:</translation>
    </message>
    <message id="Localisation.Stats_Meilleur">
        <source>Moins de coups :</source>
        <translation>Meno tentativi:</translation>
    </message>
    <message id="Localisation.Stats_Serie">
        <source>Série en cours :</source>
        <translation>Serie attuale:</translation>
    </message>
    <message id="Localisation.Stats_MeilleureSerie">
        <source>Meilleure série :</source>
        <translation>Serie migliore:</translation>
    </message>
    <message id="Localisation.Btn_RazStats">
        <source>Remettre à zéro</source>
        <translation>Azzera</translation>
    </message>
    <message id="Localisation.Txt_RazStats">
        <source>Effacer toutes les statistiques ?</source>
        <translation>Cancellare tutte le statistiche?</translation>
    </message>
    <message id="Localisation.Stats_TricheApart">
        <source>Les victoires avec triche sont comptées à part : ni moyenne, ni record, ni série.</source>
        <translation>Le vittorie barando sono contate a parte: niente media, record o serie.</translation>
    </message>
    <message id="Localisation.Stats_FichierIllisible">
        <source>Le fichier des statistiques ne peut pas être lu : il reste tel quel, et les parties de cette session ne sont comptées qu'ici.</source>
        <translation>Il file delle statistiche non può essere letto: resta com'è, e le partite di questa sessione sono contate solo qui.</translation>
    </message>
</context>
</TS>
