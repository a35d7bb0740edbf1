// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Images.h"

#include <vector>

// The program's 18 sound effects, synthesised.
namespace Sons {

// All 18 sounds, WAV-encoded (names as in the resources folder).
std::vector<Images::Fichier> tous();

}
