// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// What the fuzz targets check besides the sanitizers: a promise of the code under test
// that an input broke stops the run, and libFuzzer keeps that input.
namespace Fuzz {

inline void exiger(bool tenu, const char* promesse)
{
    if (tenu)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promesse);
    std::abort();
}

// The same, with the values that disagree.
inline void exigerEgal(const QString& a, const QString& b, const char* promesse)
{
    if (a == b)
        return;
    std::fprintf(stderr, "broken promise: %s\n  first:  \"%s\"\n  second: \"%s\"\n", promesse,
                 a.toUtf8().constData(), b.toUtf8().constData());
    std::abort();
}

}
