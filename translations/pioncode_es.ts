<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="Localisation.Menu_AppleApropos">
        <source>À propos de Pioncode</source>
        <translation>Acerca de Pioncode</translation>
    </message>
    <message id="Localisation.Menu_Fichier">
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message id="Localisation.Menu_FichierNouvellePartie">
        <source>Nouvelle partie…</source>
        <translation>Nueva partida…</translation>
    </message>
    <message id="Localisation.Menu_FichierNouvPartEssai">
        <source>Créer combinaison</source>
        <translation>Crear combinación</translation>
    </message>
    <message id="Localisation.Menu_FichierChargerPartie">
        <source>Charger partie…</source>
        <translation>Cargar partida…</translation>
    </message>
    <message id="Localisation.Menu_FichierSauverPartie">
        <source>Enregistrer partie…</source>
        <translation>Guardar partida…</translation>
    </message>
    <message id="Localisation.Menu_FichierQuitter">
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message id="Localisation.Menu_Preferences">
        <source>Préférences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message id="Localisation.Menu_AppleVMaJ">
        <source>Vérifier les mises à jour…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message id="Localisation.Menu_Edit">
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message id="Localisation.Menu_EditEffEss">
        <source>Effacer l'essai en cours</source>
        <translation>Borrar el intento actual</translation>
    </message>
    <message id="Localisation.Menu_EditCopiEss">
        <source>Copier l'essai précédent</source>
        <translation>Copiar el intento anterior</translation>
    </message>
    <message id="Localisation.Menu_Options">
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message id="Localisation.Menu_OptPlateau">
        <source>Plateau</source>
        <translation>Tablero</translation>
    </message>
    <message id="Localisation.Menu_OptPlat4trous">
        <source>4 trous</source>
        <translation>4 agujeros</translation>
    </message>
    <message id="Localisation.Menu_OptPlat6trous">
        <source>6 trous</source>
        <translation>6 agujeros</translation>
    </message>
    <message id="Localisation.Menu_OptNbCouleurs">
        <source>Nombre de couleurs</source>
        <translation>Número de colores</translation>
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
        <translation>Nivel</translation>
    </message>
    <message id="Localisation.Menu_OptNivDebutant">
        <source>Débutant</source>
        <translation>Principiante</translation>
    </message>
    <message id="Localisation.Menu_OptNivNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Localisation.Menu_OptNivExpert">
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message id="Localisation.Menu_OptSkin">
        <source>Habillage</source>
        <translation>Apariencia</translation>
    </message>
    <message id="Localisation.Menu_OptSkinDef">
        <source>Défaut</source>
        <translation>Predeterminada</translation>
    </message>
    <message id="Localisation.Menu_OptSkinChene">
        <source>Chêne</source>
        <translation>Roble</translation>
    </message>
    <message id="Localisation.Menu_OptSkinErabl">
        <source>Érable</source>
        <translation>Arce</translation>
    </message>
    <message id="Localisation.Menu_OptSkinRadial">
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message id="Localisation.Menu_OptSkinRecycl">
        <source>Recyclé</source>
        <translation>Reciclada</translation>
    </message>
    <message id="Localisation.Menu_OptSkinTeck">
        <source>Teck</source>
        <translation>Teca</translation>
    </message>
    <message id="Localisation.Menu_OptPawn">
        <source>Pions</source>
        <translation>Fichas</translation>
    </message>
    <message id="Localisation.Menu_OptPawn1">
        <source>Pions 1</source>
        <translation>Fichas 1</translation>
    </message>
    <message id="Localisation.Menu_OptPawn2">
        <source>Pions 2</source>
        <translation>Fichas 2</translation>
    </message>
    <message id="Localisation.Menu_OptSfx">
        <source>Effets sonores</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message id="Localisation.Menu_OptControle">
        <source>Afficher Contrôle</source>
        <translation>Mostrar ventana de respuestas</translation>
    </message>
    <message id="Localisation.Menu_OptVoirComb">
        <source>Dévoiler combinaison</source>
        <translation>Revelar combinación</translation>
    </message>
    <message id="Localisation.Menu_Aide">
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message id="Localisation.Menu_AideAide">
        <source>Aide Pioncode</source>
        <translation>Ayuda de Pioncode</translation>
    </message>
    <message id="Localisation.Btn_Ok">
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message id="Localisation.Btn_Annuler">
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message id="Localisation.Btn_Fermer">
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message id="Localisation.Btn_Enreg">
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message id="Localisation.Btn_NePasEnreg">
        <source>Ne pas enregistrer</source>
        <translation>No guardar</translation>
    </message>
    <message id="Localisation.Btn_NouvPart">
        <source>Nouvelle partie</source>
        <translation>Nueva partida</translation>
    </message>
    <message id="Localisation.Btn_SiteWeb">
        <source>Site Web</source>
        <translation>Sitio web</translation>
    </message>
    <message id="Localisation.Btn_Historic">
        <source>Historique</source>
        <translation>Historial</translation>
    </message>
    <message id="Localisation.Btn_LireAbout">
        <source>Lire À propos</source>
        <translation>Acerca de Pioncode</translation>
    </message>
    <message id="Localisation.Btn_FAQ">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="Localisation.Btn_JeTriche">
        <source>Je suis un tricheur</source>
        <translation>Soy un tramposo</translation>
    </message>
    <message id="Localisation.Btn_FaireDon">
        <source>Faire un don…</source>
        <translation>Donar…</translation>
    </message>
    <message id="Localisation.Btn_DejDon">
        <source>J'ai déjà donné !</source>
        <translation>¡Ya he donado!</translation>
    </message>
    <message id="Localisation.Txt_SelectFichier">
        <source>Sélectionnez le fichier&#xa0;à charger :</source>
        <translation>Seleccione el archivo que desea cargar:</translation>
    </message>
    <message id="Localisation.Txt_SelectDossier">
        <source>Sélectionnez le dossier&#xa0;de sauvegarde :</source>
        <translation>Seleccione la carpeta donde guardar:</translation>
    </message>
    <message id="Localisation.Txt_EnrPartieEnCours">
        <source>Une partie est en cours, souhaitez-vous l'enregistrer&#xa0;?</source>
        <translation>Hay una partida en curso. ¿Desea guardarla?</translation>
    </message>
    <message id="Localisation.Txt_AbPartieEnCours">
        <source>Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?</source>
        <translation>Hay una partida en curso. ¿Desea abandonarla y revelar la combinación?</translation>
    </message>
    <message id="Localisation.Txt_ErreurLectFich">
        <source>Il y a eu une erreur pendant la lecture du fichier.</source>
        <translation>Se ha producido un error al leer el archivo.</translation>
    </message>
    <message id="Localisation.Txt_ErreurEcritFich">
        <source>Il y a eu une erreur pendant l'écriture du fichier.</source>
        <translation>Se ha producido un error al escribir el archivo.</translation>
    </message>
    <message id="Localisation.Txt_RessourcesManquantes">
        <source>Pioncode ne trouve pas ses images et ses sons, ou ne peut pas les lire, dans le dossier “¿%”.&#xd;Veuillez réinstaller le programme.</source>
        <translation>Pioncode no encuentra sus imágenes y sonidos, o no puede leerlos, en la carpeta «¿%».&#xd;Vuelva a instalar el programa.</translation>
    </message>
    <message id="Localisation.Txt_OpEnCours">
        <source>Une opération est en cours, vous devez d'abord l'arrêter !</source>
        <translation>Hay una operación en curso, ¡primero debe detenerla!</translation>
    </message>
    <message id="Localisation.Txt_CombinNonValide">
        <source>La combinaison de votre essai n'est pas valide.&#xd;Elle doit être du niveau ¿%.</source>
        <translation>La combinación de su intento no es válida.&#xd;Debe respetar las reglas del nivel ¿%.</translation>
    </message>
    <message id="Localisation.Txt_Triche">
        <source>Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle.</source>
        <translation>Esta imagen aparece porque ha hecho trampa, ya sea moviendo la tapa o mostrando la ventana de respuestas.</translation>
    </message>
    <message id="Localisation.Txt_Ver_a_jour">
        <source>Cette version est à jour.</source>
        <translation>Esta versión está actualizada.</translation>
    </message>
    <message id="Localisation.Txt_Ver_Nouv">
        <source>Une nouvelle mise à jour est disponible.</source>
        <translation>Hay una nueva actualización disponible.</translation>
    </message>
    <message id="Localisation.Txt_Ver_MaJ_impo">
        <source>Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.</source>
        <translation>No se pueden buscar actualizaciones en este momento. Compruebe su conexión a Internet o vuelva a intentarlo más tarde.</translation>
    </message>
    <message id="Localisation.Txt_AideNonDispo">
        <source>L'aide n'est pas disponible pour ¿%.&#xd;Veuillez lire “¿%”.&#xd; &#xd;Cette version a été compilée pour ¿%.</source>
        <translation>La ayuda no está disponible para ¿%.&#xd;Lea «¿%».&#xd; &#xd;Esta versión se compiló para ¿%.</translation>
    </message>
    <message id="Localisation.PopupMenu_Plateau">
        <source>Plateau :</source>
        <translation>Tablero:</translation>
    </message>
    <message id="Localisation.PopupMenu_NbCouleurs">
        <source>Nombre de couleurs :</source>
        <translation>Número de colores:</translation>
    </message>
    <message id="Localisation.PopupMenu_Niveau">
        <source>Niveau :</source>
        <translation>Nivel:</translation>
    </message>
    <message id="Localisation.Pref_ChBoxAutoUpdt">
        <source>Vérifier automatiquement les mises à jour</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message id="Localisation.Pref_StaticTextVol">
        <source>Volume :</source>
        <translation>Volumen:</translation>
    </message>
    <message id="Localisation.Titre_wControle">
        <source>Contrôle</source>
        <translation>Respuestas</translation>
    </message>
    <message id="Localisation.Infos_StTextCopRight">
        <source>© 2026 l'équipe Pioncode. Licence GPL 3 ou ultérieure.</source>
        <translation>© 2026 el equipo de Pioncode. Licencia GPL 3 o posterior.</translation>
    </message>
    <message id="Localisation.Infos_Text_Don">
        <source>Un don serait apprécié afin de m'aider à continuer le développement de ce programme, car cela a un coût. Outre le temps passé, je dois payer mes licences.&#xd; &#xd;Il suffit de cliquer le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir apparaître cette fenêtre.&#xd; &#xd;Merci beaucoup.</source>
        <translation>Se agradecería un donativo para ayudarme a seguir desarrollando este programa, ya que tiene un coste. Además del tiempo dedicado, tengo que pagar mis licencias.&#xd; &#xd;Basta con hacer clic en el botón de PayPal de abajo, aunque no haga ningún donativo, para que esta ventana no vuelva a aparecer.&#xd; &#xd;Muchas gracias.</translation>
    </message>
    <message id="Localisation.Infos_Texte">
        <source>Le but du jeu est de découvrir la combinaison tirée au hasard par l'ordinateur et cachée sous le capot.&#xd;En plus du nombre de trous (4 ou 6) et du nombre de couleurs (6, 8, 10 ou 12), trois modes de tirage sont proposés :&#xd;- en mode Débutant, la combinaison ne contient que des pions de couleurs différentes ;&#xd;- en mode Normal, elle peut contenir plusieurs pions de la même couleur ;&#xd;- en mode Expert, elle peut en plus contenir un ou plusieurs trous vides.&#xd; &#xd;Règles du jeu :&#xd;Vous disposez de 16 essais pour trouver la combinaison. Chaque essai se compose en faisant glisser les pions de la pioche, à droite du plateau, et en les déposant dans les trous de la rangée en cours.&#xd;Pour intervertir deux pions de la rangée, déplacez l'un sur l'autre. Pour changer la couleur d'un pion, déposez simplement un nouveau pion par-dessus.&#xd;Pour retirer un pion, faites-le glisser n'importe où en dehors de la rangée et relâchez-le. Le bouton rouge “Effacer” vide toute la rangée en cours.&#xd;Pour recopier l'essai précédent sur la rangée en cours, choisissez “Copier l'essai précédent” dans le menu Édition, ou cliquez sur le bouton rouge en maintenant enfoncée l'une des touches Maj (Shift), Ctrl ou Alt.&#xd;Si vous maintenez l'une de ces touches en validant un essai, celui-ci est en plus recopié sur la rangée suivante.&#xd;Vous pouvez réorganiser à votre guise les pions de la pioche, par exemple en plaçant en haut les couleurs qui ne peuvent pas faire partie de la combinaison et en bas celles qui en font partie à coup sûr.&#xd;Enfin, un clic sur un trou de la rangée en cours en maintenant Maj, Ctrl ou Alt y pose une coche (un second clic l'enlève), pour noter par exemple qu'un pion est sûrement bien placé.&#xd; &#xd;Validez votre essai en cliquant sur le bouton vert. L'ordinateur vous répond alors avec des fiches :&#xd;- une fiche blanche pour chaque pion de la bonne couleur mais mal placé ;&#xd;- une fiche noire pour chaque pion de la bonne couleur et bien placé.&#xd;L'ordre et la disposition des fiches ne donnent aucune indication sur la position des pions concernés.&#xd;Un son différent est joué lorsque votre essai ne peut pas être gagnant, par exemple s'il contient deux couleurs identiques, ou un trou, en mode Débutant.&#xd; &#xd;Tout se joue à la souris comme décrit ci-dessus, mais vous pouvez aussi jouer au clavier :&#xd;- les flèches ← et → déplacent le cadre de sélection d'un trou à l'autre de la rangée en cours ;&#xd;- les touches 1 à 9, 0 et les deux touches à droite du 0 choisissent les couleurs 1 à 12 pour le trou sélectionné, et les flèches ↑ et ↓ font défiler les couleurs ;&#xd;- la barre d'espace pose ou enlève la coche du trou sélectionné ;&#xd;- la touche Entrée valide l'essai, Retour arrière ou Suppr efface la rangée en cours.&#xd; &#xd;La partie en cours est restaurée automatiquement à chaque lancement du programme. Vous pouvez aussi enregistrer une partie à tout moment avec la commande “Enregistrer partie…” du menu Fichier, pour la reprendre plus tard avec “Charger partie…”.&#xd; &#xd;Mode test : si vous maintenez les touches Ctrl et Alt en déplaçant le capot, celui-ci ne revient plus à sa place et les fiches sont posées dans l'ordre des pions, même si le capot n'a été que légèrement déplacé. Refaites le même geste pour quitter ce mode. Déplacer le capot compte toutefois comme une tricherie.&#xd; &#xd;La commande “Créer combinaison” du menu Fichier lance une nouvelle partie dont la combinaison est votre essai en cours, qui doit respecter les règles du niveau choisi, ou la même combinaison si la partie est terminée. Vous pouvez ainsi la faire jouer à une autre personne, ou enregistrer la partie et l'envoyer à un ami.&#xd; &#xd; &#xd;Pioncode est un logiciel libre, publié sous la Licence publique générale GNU (GPL), version 3 ou (à votre choix) toute version ultérieure : vous pouvez le redistribuer et le modifier selon ses termes. Cette licence couvre le code comme les images et les sons du jeu.&#xd;Bonjour à toutes et à tous de la part de l'équipe Pioncode !&#xd;Vos suggestions et vos signalements d'erreurs sont les bienvenus, tout comme vos idées de nouveaux programmes.&#xd;Pour nous écrire ou visiter notre site Web, utilisez les liens ci-dessous.&#xd; &#xd;Ce programme crée un fichier de préférences nommé “Pioncode Prefs.txt” dans le dossier Préférences.&#xd; &#xd;Ce programme est distribué dans l'espoir qu'il sera utile, mais SANS AUCUNE GARANTIE ; pour les détails, voyez le texte de la licence (fichier COPYING). L'équipe Pioncode décline toute responsabilité quant à l'utilisation de ce programme et à toute perte de données qui pourrait en résulter.&#xd; &#xd; &#xd;Un grand merci aux testeurs et traducteurs pour leur aide précieuse.</source>
        <translation>El objetivo del juego es descubrir la combinación que el ordenador ha sacado al azar y ha escondido bajo la tapa.&#xd;Además del número de agujeros (4 o 6) y del número de colores (6, 8, 10 o 12), hay tres modos de sorteo:&#xd;- en el modo Principiante, la combinación solo contiene fichas de colores diferentes;&#xd;- en el modo Normal, puede contener varias fichas del mismo color;&#xd;- en el modo Experto, además puede contener uno o varios agujeros vacíos.&#xd; &#xd;Reglas del juego:&#xd;Dispone de 16 intentos para encontrar la combinación. Cada intento se compone arrastrando fichas de la reserva, a la derecha del tablero, y soltándolas en los agujeros de la fila actual.&#xd;Para intercambiar dos fichas de la fila, mueva una sobre la otra. Para cambiar el color de una ficha, basta con soltar una ficha nueva encima.&#xd;Para quitar una ficha, arrástrela a cualquier lugar fuera de la fila y suéltela. El botón rojo de borrar vacía toda la fila actual.&#xd;Para copiar el intento anterior en la fila actual, elija «Copiar el intento anterior» en el menú Edición, o haga clic en el botón rojo manteniendo pulsada una de las teclas Mayús (Shift), Ctrl o Alt.&#xd;Si mantiene pulsada una de estas teclas al validar un intento, este se copia además en la fila siguiente.&#xd;Puede reordenar a su gusto las fichas de la reserva, por ejemplo colocando arriba los colores que no pueden formar parte de la combinación y abajo los que seguro que forman parte de ella.&#xd;Por último, un clic en un agujero de la fila actual manteniendo pulsada la tecla Mayús, Ctrl o Alt pone en él una marca (un segundo clic la quita), por ejemplo para anotar que una ficha está seguramente bien colocada.&#xd; &#xd;Valide su intento haciendo clic en el botón verde. El ordenador le responde entonces con clavijas:&#xd;- una clavija blanca por cada ficha del color correcto pero mal colocada;&#xd;- una clavija negra por cada ficha del color correcto y bien colocada.&#xd;El orden y la disposición de las clavijas no dan ninguna pista sobre la posición de las fichas correspondientes.&#xd;Suena un sonido distinto cuando su intento no puede ganar, por ejemplo si contiene dos colores iguales, o un agujero, en el modo Principiante.&#xd; &#xd;Todo se puede jugar con el ratón como se ha descrito, pero también puede jugar con el teclado:&#xd;- las flechas ← y → mueven el marco de selección de un agujero a otro de la fila actual;&#xd;- las teclas 1 a 9, 0 y las dos teclas a la derecha del 0 eligen los colores 1 a 12 para el agujero seleccionado, y las flechas ↑ y ↓ recorren los colores;&#xd;- la barra espaciadora pone o quita la marca del agujero seleccionado;&#xd;- Intro valida el intento, Retroceso o Supr borra la fila actual.&#xd; &#xd;La partida en curso se restaura automáticamente cada vez que se inicia el programa. También puede guardar una partida en cualquier momento con la orden «Guardar partida…» del menú Archivo, y reanudarla más tarde con «Cargar partida…».&#xd; &#xd;Modo de prueba: si mantiene pulsadas las teclas Ctrl y Alt al mover la tapa, esta ya no vuelve a su sitio y las clavijas se colocan en el orden de las fichas, aunque la tapa solo se haya movido un poco. Repita el mismo gesto para salir de este modo. Mover la tapa cuenta, de todos modos, como trampa.&#xd; &#xd;La orden «Crear combinación» del menú Archivo inicia una nueva partida cuya combinación es su intento actual, que debe respetar las reglas del nivel elegido, o la misma combinación si la partida ha terminado. Así puede hacer que otra persona la juegue, o guardar la partida y enviársela a un amigo.&#xd; &#xd; &#xd;Pioncode es software libre, publicado bajo la Licencia Pública General de GNU (GPL), versión 3 o (a su elección) cualquier versión posterior: puede redistribuirlo y modificarlo según sus términos. Esta licencia cubre tanto el código como las imágenes y los sonidos del juego.&#xd;¡Un saludo a todos de parte del equipo de Pioncode!&#xd;Sus sugerencias e informes de errores son bienvenidos, así como sus ideas para nuevos programas.&#xd;Para escribirnos o visitar nuestro sitio web, use los enlaces de abajo.&#xd; &#xd;Este programa crea un archivo de preferencias llamado «Pioncode Prefs.txt» en la carpeta de preferencias.&#xd; &#xd;Este programa se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA; para más detalles, consulte el texto de la licencia (archivo COPYING). El equipo de Pioncode declina toda responsabilidad por el uso de este programa y por cualquier pérdida de datos que pudiera derivarse de él.&#xd; &#xd; &#xd;Muchas gracias a los probadores y traductores por su valiosa ayuda.</translation>
    </message>
    <message id="Localisation.Acc_Rouge">
        <source>rouge</source>
        <translation>rojo</translation>
    </message>
    <message id="Localisation.Acc_Orange">
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message id="Localisation.Acc_Jaune">
        <source>jaune</source>
        <translation>amarillo</translation>
    </message>
    <message id="Localisation.Acc_VertClair">
        <source>vert clair</source>
        <translation>verde claro</translation>
    </message>
    <message id="Localisation.Acc_VertFonce">
        <source>vert foncé</source>
        <translation>verde oscuro</translation>
    </message>
    <message id="Localisation.Acc_Turquoise">
        <source>turquoise</source>
        <translation>turquesa</translation>
    </message>
    <message id="Localisation.Acc_Bleu">
        <source>bleu</source>
        <translation>azul</translation>
    </message>
    <message id="Localisation.Acc_Violet">
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message id="Localisation.Acc_Rose">
        <source>rose</source>
        <translation>rosa</translation>
    </message>
    <message id="Localisation.Acc_Marron">
        <source>marron</source>
        <translation>marrón</translation>
    </message>
    <message id="Localisation.Acc_Blanc">
        <source>blanc</source>
        <translation>blanco</translation>
    </message>
    <message id="Localisation.Acc_Noir">
        <source>noir</source>
        <translation>negro</translation>
    </message>
    <message id="Localisation.Acc_Vide">
        <source>vide</source>
        <translation>vacío</translation>
    </message>
    <message id="Localisation.Acc_Coche">
        <source>¿% (coché)</source>
        <translation>¿% (marcado)</translation>
    </message>
    <message id="Localisation.Acc_UneNoire">
        <source>1 noire</source>
        <translation>1 clavija negra</translation>
    </message>
    <message id="Localisation.Acc_Noires">
        <source>¿% noires</source>
        <translation>¿% clavijas negras</translation>
    </message>
    <message id="Localisation.Acc_UneBlanche">
        <source>1 blanche</source>
        <translation>1 clavija blanca</translation>
    </message>
    <message id="Localisation.Acc_Blanches">
        <source>¿% blanches</source>
        <translation>¿% clavijas blancas</translation>
    </message>
    <message id="Localisation.Acc_AucuneFiche">
        <source>aucune fiche</source>
        <translation>ninguna clavija</translation>
    </message>
    <message id="Localisation.Acc_Rangee">
        <source>Rangée ¿%</source>
        <translation>Fila ¿%</translation>
    </message>
    <message id="Localisation.Acc_RangeeEnCours">
        <source>Rangée ¿%, en cours : ¿%</source>
        <translation>Fila ¿%, actual: ¿%</translation>
    </message>
    <message id="Localisation.Acc_RangeeJouee">
        <source>Rangée ¿% : ¿%. Réponse : ¿%</source>
        <translation>Fila ¿%: ¿%. Respuesta: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Trou">
        <source>Rangée ¿%, trou ¿%, ¿%</source>
        <translation>Fila ¿%, agujero ¿%, ¿%</translation>
    </message>
    <message id="Localisation.Acc_Pioche">
        <source>Pioche</source>
        <translation>Reserva</translation>
    </message>
    <message id="Localisation.Acc_CouleurPioche">
        <source>Couleur ¿% : ¿%</source>
        <translation>Color ¿%: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Valider">
        <source>Valider</source>
        <translation>Validar</translation>
    </message>
    <message id="Localisation.Acc_Effacer">
        <source>Effacer</source>
        <translation>Borrar</translation>
    </message>
    <message id="Localisation.Acc_CapotFerme">
        <source>Capot : la combinaison est cachée</source>
        <translation>Tapa: la combinación está oculta</translation>
    </message>
    <message id="Localisation.Acc_Combinaison">
        <source>Combinaison : ¿%</source>
        <translation>Combinación: ¿%</translation>
    </message>
    <message id="Localisation.Acc_Triche">
        <source>Image de triche</source>
        <translation>Imagen de trampa</translation>
    </message>
    <message id="Localisation.Acc_NouvellePartie">
        <source>Nouvelle partie : ¿%, ¿% couleurs, niveau ¿%</source>
        <translation>Nueva partida: ¿%, ¿% colores, nivel ¿%</translation>
    </message>
    <message id="Localisation.Acc_ReponseRangee">
        <source>Rangée ¿% : ¿%</source>
        <translation>Fila ¿%: ¿%</translation>
    </message>
    <message id="Localisation.Acc_GagneUnCoup">
        <source>Gagné du premier coup !</source>
        <translation>¡Ganada al primer intento!</translation>
    </message>
    <message id="Localisation.Acc_Gagne">
        <source>Gagné en ¿% coups !</source>
        <translation>¡Ganada en ¿% intentos!</translation>
    </message>
    <message id="Localisation.Acc_Perdu">
        <source>Perdu ! La combinaison était : ¿%.</source>
        <translation>¡Perdida! La combinación era: ¿%.</translation>
    </message>
    <message id="Localisation.Acc_Abandon">
        <source>Partie abandonnée. La combinaison était : ¿%.</source>
        <translation>Partida abandonada. La combinación era: ¿%.</translation>
    </message>
    <message id="Localisation.Acc_Controle">
        <source>Rangée en cours : ¿%. Réponse : ¿%</source>
        <translation>Fila actual: ¿%. Respuesta: ¿%</translation>
    </message>
    <message id="Localisation.Acc_ControleVide">
        <source>Aucune rangée en cours</source>
        <translation>Ninguna fila actual</translation>
    </message>
    <message id="Localisation.Menu_OptZoom">
        <source>Taille du plateau</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message id="Localisation.Menu_OptZoomPlus">
        <source>Agrandir</source>
        <translation>Ampliar</translation>
    </message>
    <message id="Localisation.Menu_OptZoomMoins">
        <source>Réduire</source>
        <translation>Reducir</translation>
    </message>
    <message id="Localisation.Menu_OptZoomNormal">
        <source>Taille normale</source>
        <translation>Tamaño normal</translation>
    </message>
    <message id="Localisation.Menu_OptZoomPas">
        <source>¿% %</source>
        <translation>¿% %</translation>
    </message>
    <message id="Localisation.Menu_OptStats">
        <source>Statistiques…</source>
        <translation>Estadísticas…</translation>
    </message>
    <message id="Localisation.Titre_WinStats">
        <source>Statistiques</source>
        <translation>Estadísticas</translation>
    </message>
    <message id="Localisation.Ctrl_Possibles">
        <source>Codes possibles : ¿%</source>
        <translation>Códigos posibles: ¿%</translation>
    </message>
    <message id="Localisation.Ctrl_EssaiPossible">
        <source>Essai possible</source>
        <translation>Intento posible</translation>
    </message>
    <message id="Localisation.Ctrl_EssaiImpossible">
        <source>Essai impossible</source>
        <translation>Intento imposible</translation>
    </message>
    <message id="Localisation.Btn_Suggestion">
        <source>Suggérer</source>
        <translation>Sugerir</translation>
    </message>
    <message id="Localisation.Txt_FinGagne">
        <source>Trouvé en ¿% coups !</source>
        <translation>¡Encontrado en ¿% intentos!</translation>
    </message>
    <message id="Localisation.Txt_FinGagne1">
        <source>Trouvé du premier coup !</source>
        <translation>¡Encontrado al primer intento!</translation>
    </message>
    <message id="Localisation.Txt_FinPerdu">
        <source>Perdu</source>
        <translation>Perdido</translation>
    </message>
    <message id="Localisation.Txt_FinAbandon">
        <source>Abandon</source>
        <translation>Abandono</translation>
    </message>
    <message id="Localisation.Stats_Jouees">
        <source>Parties jouées :</source>
        <translation>Partidas jugadas:</translation>
    </message>
    <message id="Localisation.Stats_Gagnees">
        <source>Gagnées :</source>
        <translation>Ganadas:</translation>
    </message>
    <message id="Localisation.Stats_Perdues">
        <source>Perdues :</source>
        <translation>Perdidas:</translation>
    </message>
    <message id="Localisation.Stats_Abandons">
        <source>Abandonnées :</source>
        <translation>Abandonadas:</translation>
    </message>
    <message id="Localisation.Stats_Trichees">
        <source>Avec triche :</source>
        <translation>Con trampa:</translation>
    </message>
    <message id="Localisation.Stats_Moyenne">
        <source>Coups en moyenne :</source>
        <translation>Intentos de media:</translation>
    </message>
    <message id="Localisation.Stats_Meilleur">
        <source>Moins de coups :</source>
        <translation>Menos intentos:</translation>
    </message>
    <message id="Localisation.Stats_Serie">
        <source>Série en cours :</source>
        <translation>Racha actual:</translation>
    </message>
    <message id="Localisation.Stats_MeilleureSerie">
        <source>Meilleure série :</source>
        <translation>Mejor racha:</translation>
    </message>
    <message id="Localisation.Btn_RazStats">
        <source>Remettre à zéro</source>
        <translation>Poner a cero</translation>
    </message>
    <message id="Localisation.Txt_RazStats">
        <source>Effacer toutes les statistiques ?</source>
        <translation>¿Borrar todas las estadísticas?</translation>
    </message>
    <message id="Localisation.Stats_TricheApart">
        <source>Les victoires avec triche sont comptées à part : ni moyenne, ni record, ni série.</source>
        <translation>Las victorias con trampa se cuentan aparte: sin media, récord ni racha.</translation>
    </message>
    <message id="Localisation.Stats_FichierIllisible">
        <source>Le fichier des statistiques ne peut pas être lu : il reste tel quel, et les parties de cette session ne sont comptées qu'ici.</source>
        <translation>No se puede leer el archivo de estadísticas: se deja como está, y las partidas de esta sesión solo se cuentan aquí.</translation>
    </message>
</context>
</TS>
