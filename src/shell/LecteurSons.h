// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Son;

// Plays the sound effects for the Qt platform. The audio stack behind it is large, so it
// lives in a module of its own that is loaded when the first sound is about to play:
// a launch that plays nothing never loads it.
class LecteurSons {
public:
    virtual ~LecteurSons() = default;
    // A sound still playing is overlapped by a second instance.
    virtual void jouer(const Son& son) = 0;
    virtual bool enCours(const Son& son) = 0;
};

// The module's one entry point: a new player, owned by the caller.
using CreerLecteurSons = LecteurSons* (*)();
inline constexpr char NomModuleAudio[] = "pioncode_audio";
inline constexpr char SymboleLecteurSons[] = "pioncode_creer_lecteur_sons";
