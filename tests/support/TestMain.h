// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/App.h"
#include "shell/Ressources.h"
#include "update/VerifMaJ.h"

#include <QStandardPaths>
#include <QTest>

// Like QTEST_MAIN, but the application is the program's App, the standard folders
// are the test ones so that no test touches the user's files, and an update check
// goes to a closed local port, never to the network.
#define PIONCODE_TEST_MAIN(TestObject)                                   \
    int main(int argc, char** argv)                                      \
    {                                                                    \
        QStandardPaths::setTestModeEnabled(true);                        \
        App app(argc, argv);                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                         \
        Ressources::setDossier(QStringLiteral(PIONCODE_TEST_RESOURCES_DIR)); \
        VerifMaJ::DefinirServeur(QStringLiteral("http://127.0.0.1:1"));  \
        TestObject tc;                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                       \
        return QTest::qExec(&tc, argc, argv);                            \
    }
