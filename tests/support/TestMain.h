#pragma once

#include "shell/App.h"
#include "shell/Ressources.h"

#include <QStandardPaths>
#include <QTest>

// Like QTEST_MAIN, but the application is the program's App, and the standard
// folders are the test ones so that no test touches the user's files.
#define PIONCODE_TEST_MAIN(TestObject)                                   \
    int main(int argc, char** argv)                                      \
    {                                                                    \
        QStandardPaths::setTestModeEnabled(true);                        \
        App app(argc, argv);                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                         \
        Ressources::setDossier(QStringLiteral(PIONCODE_TEST_RESOURCES_DIR)); \
        TestObject tc;                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                       \
        return QTest::qExec(&tc, argc, argv);                            \
    }
