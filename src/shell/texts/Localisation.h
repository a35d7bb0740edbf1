// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every text the user sees, by key. Each function returns the text of the user's
// language when a translation table has its key, otherwise the French default.
// An empty langue means the user's current language; "fr" asks for the French text.
// Line breaks inside a text are single carriage returns (\r).
namespace Localisation {

// Menu captions; several are also items of the new-game dialog's pop-up menus.
QString Menu_AppleApropos(const QString& langue = QString());
QString Menu_Fichier(const QString& langue = QString());
QString Menu_FichierNouvellePartie(const QString& langue = QString());
QString Menu_FichierNouvPartEssai(const QString& langue = QString());
QString Menu_FichierChargerPartie(const QString& langue = QString());
QString Menu_FichierSauverPartie(const QString& langue = QString());
QString Menu_FichierQuitter(const QString& langue = QString());
QString Menu_Preferences(const QString& langue = QString());
QString Menu_AppleVMaJ(const QString& langue = QString());
QString Menu_Edit(const QString& langue = QString());
QString Menu_EditEffEss(const QString& langue = QString());
QString Menu_EditCopiEss(const QString& langue = QString());
QString Menu_Options(const QString& langue = QString());
QString Menu_OptPlateau(const QString& langue = QString());
QString Menu_OptPlat4trous(const QString& langue = QString());
QString Menu_OptPlat6trous(const QString& langue = QString());
QString Menu_OptNbCouleurs(const QString& langue = QString());
QString Menu_OptionsNbC6(const QString& langue = QString());
QString Menu_OptionsNbC8(const QString& langue = QString());
QString Menu_OptionsNbC10(const QString& langue = QString());
QString Menu_OptionsNbC12(const QString& langue = QString());
QString Menu_OptNiveau(const QString& langue = QString());
QString Menu_OptNivDebutant(const QString& langue = QString());
QString Menu_OptNivNormal(const QString& langue = QString());
QString Menu_OptNivExpert(const QString& langue = QString());
QString Menu_OptSkin(const QString& langue = QString());
QString Menu_OptSkinDef(const QString& langue = QString());
QString Menu_OptSkinChene(const QString& langue = QString());
QString Menu_OptSkinErabl(const QString& langue = QString());
QString Menu_OptSkinRadial(const QString& langue = QString());
QString Menu_OptSkinRecycl(const QString& langue = QString());
QString Menu_OptSkinTeck(const QString& langue = QString());
QString Menu_OptPawn(const QString& langue = QString());
QString Menu_OptPawn1(const QString& langue = QString());
QString Menu_OptPawn2(const QString& langue = QString());
QString Menu_OptSfx(const QString& langue = QString());
QString Menu_OptControle(const QString& langue = QString());
QString Menu_OptVoirComb(const QString& langue = QString());
QString Menu_Aide(const QString& langue = QString());
QString Menu_AideAide(const QString& langue = QString());

// Button captions.
QString Btn_Ok(const QString& langue = QString());
QString Btn_Annuler(const QString& langue = QString());
// In the update check's dialog for a different published version, this captions the second button.
// Choosing it opens nothing and only ends the dialog.
QString Btn_Fermer(const QString& langue = QString());
QString Btn_Enreg(const QString& langue = QString());
QString Btn_NePasEnreg(const QString& langue = QString());
QString Btn_NouvPart(const QString& langue = QString());
// This captions the first button of the update check's dialog for a different published version.
// Choosing it opens the download page, which is the version file's second line parsed in strict
// mode.
QString Btn_SiteWeb(const QString& langue = QString());
// This appears in both dialogs of the update check that report a readable version file. It is the
// second button when the program is up to date and the third when another version is published.
// Either way it opens the address that answered the request, after any redirection.
QString Btn_Historic(const QString& langue = QString());
QString Btn_LireAbout(const QString& langue = QString());
QString Btn_FAQ(const QString& langue = QString());
QString Btn_JeTriche(const QString& langue = QString());
QString Btn_FaireDon(const QString& langue = QString());
QString Btn_DejDon(const QString& langue = QString());

// Messages. "¿%" marks a place the caller fills, split with Fncts::FracTexte.
QString Txt_SelectFichier(const QString& langue = QString());
QString Txt_SelectDossier(const QString& langue = QString());
QString Txt_EnrPartieEnCours(const QString& langue = QString());
QString Txt_AbPartieEnCours(const QString& langue = QString());
QString Txt_ErreurLectFich(const QString& langue = QString());
QString Txt_ErreurEcritFich(const QString& langue = QString());
QString Txt_RessourcesManquantes(const QString& langue = QString());
QString Txt_OpEnCours(const QString& langue = QString());
QString Txt_CombinNonValide(const QString& langue = QString());
QString Txt_Triche(const QString& langue = QString());
// This is the dialog title, shown only when Fncts::AlertVerAjour is set, for a published version
// equal to App::VersionCourte(). The version label is its message and Btn_Ok captions its first
// button.
QString Txt_Ver_a_jour(const QString& langue = QString());
// This is the dialog title for any published version that differs from the program's, older ones
// included. Its message is the version, a carriage return (VerifMaJ::FinDeLigne, the same break
// these texts use) and the bulleted notes. A check with Fncts::AlertVerAjour unset beeps before
// showing it.
QString Txt_Ver_Nouv(const QString& langue = QString());
// This is the warning title when the check yields nothing usable, shown only when
// Fncts::AlertVerAjour is set. After a network error its message is "Server Error " followed by
// the error's number; after an invalid version file it has no message.
QString Txt_Ver_MaJ_impo(const QString& langue = QString());
QString Txt_AideNonDispo(const QString& langue = QString());

// Labels of the new-game and preferences dialogs, and a window title.
QString PopupMenu_Plateau(const QString& langue = QString());
QString PopupMenu_NbCouleurs(const QString& langue = QString());
QString PopupMenu_Niveau(const QString& langue = QString());
QString Pref_ChBoxAutoUpdt(const QString& langue = QString());
QString Pref_StaticTextVol(const QString& langue = QString());
QString Titre_wControle(const QString& langue = QString());

// Texts of the about window.
QString Infos_StTextCopRight(const QString& langue = QString());
QString Infos_Text_Don(const QString& langue = QString());
QString Infos_Texte(const QString& langue = QString());

// What a screen reader says of the board and the control window: the colours of the
// pawns (by pawn value, 0 to 11), the rows, answers, buttons, hood and the end of a game.
QString Acc_Rouge(const QString& langue = QString());
QString Acc_Orange(const QString& langue = QString());
QString Acc_Jaune(const QString& langue = QString());
QString Acc_VertClair(const QString& langue = QString());
QString Acc_VertFonce(const QString& langue = QString());
QString Acc_Turquoise(const QString& langue = QString());
QString Acc_Bleu(const QString& langue = QString());
QString Acc_Violet(const QString& langue = QString());
QString Acc_Rose(const QString& langue = QString());
QString Acc_Marron(const QString& langue = QString());
QString Acc_Blanc(const QString& langue = QString());
QString Acc_Noir(const QString& langue = QString());
// From here the texts are no longer pawn colours. The twelve functions above, Acc_Rouge to
// Acc_Noir, give one text for each pawn value from 0 to 11.
QString Acc_Vide(const QString& langue = QString());
QString Acc_Coche(const QString& langue = QString());
QString Acc_UneNoire(const QString& langue = QString());
QString Acc_Noires(const QString& langue = QString());
QString Acc_UneBlanche(const QString& langue = QString());
QString Acc_Blanches(const QString& langue = QString());
QString Acc_AucuneFiche(const QString& langue = QString());
QString Acc_Rangee(const QString& langue = QString());
QString Acc_RangeeEnCours(const QString& langue = QString());
QString Acc_RangeeJouee(const QString& langue = QString());
QString Acc_Trou(const QString& langue = QString());
QString Acc_Pioche(const QString& langue = QString());
QString Acc_CouleurPioche(const QString& langue = QString());
QString Acc_Valider(const QString& langue = QString());
QString Acc_Effacer(const QString& langue = QString());
QString Acc_CapotFerme(const QString& langue = QString());
QString Acc_Combinaison(const QString& langue = QString());
QString Acc_Triche(const QString& langue = QString());
QString Acc_NouvellePartie(const QString& langue = QString());
QString Acc_ReponseRangee(const QString& langue = QString());
QString Acc_GagneUnCoup(const QString& langue = QString());
QString Acc_Gagne(const QString& langue = QString());
QString Acc_Perdu(const QString& langue = QString());
QString Acc_Abandon(const QString& langue = QString());
QString Acc_Controle(const QString& langue = QString());
QString Acc_ControleVide(const QString& langue = QString());
// The board's size: its submenu, the commands and the steps ("¿%" is the percentage).
QString Menu_OptZoom(const QString& langue = QString());
QString Menu_OptZoomPlus(const QString& langue = QString());
QString Menu_OptZoomMoins(const QString& langue = QString());
QString Menu_OptZoomNormal(const QString& langue = QString());
// The caller fills the "¿%" in this text with the step's percentage, splitting it with
// Fncts::FracTexte.
QString Menu_OptZoomPas(const QString& langue = QString());

// The codes still possible, the end of a game in words and the statistics window.
QString Menu_OptStats(const QString& langue = QString());
QString Titre_WinStats(const QString& langue = QString());
QString Ctrl_Possibles(const QString& langue = QString());
QString Ctrl_EssaiPossible(const QString& langue = QString());
QString Ctrl_EssaiImpossible(const QString& langue = QString());
QString Btn_Suggestion(const QString& langue = QString());
QString Txt_FinGagne(const QString& langue = QString());
QString Txt_FinGagne1(const QString& langue = QString());
QString Txt_FinPerdu(const QString& langue = QString());
QString Txt_FinAbandon(const QString& langue = QString());
QString Stats_Jouees(const QString& langue = QString());
QString Stats_Gagnees(const QString& langue = QString());
QString Stats_Perdues(const QString& langue = QString());
QString Stats_Abandons(const QString& langue = QString());
QString Stats_Trichees(const QString& langue = QString());
QString Stats_Moyenne(const QString& langue = QString());
QString Stats_Meilleur(const QString& langue = QString());
QString Stats_Serie(const QString& langue = QString());
QString Stats_MeilleureSerie(const QString& langue = QString());
QString Btn_RazStats(const QString& langue = QString());
QString Stats_TricheApart(const QString& langue = QString());
QString Stats_FichierIllisible(const QString& langue = QString());
QString Txt_RazStats(const QString& langue = QString());

}
