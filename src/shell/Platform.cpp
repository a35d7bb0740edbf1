#include "shell/Platform.h"

#include "shell/QtPlatform.h"

#include <QDialog>

namespace {
Platform* installee = nullptr;

Platform& plateformeQt()
{
    static QtPlatform qt;
    return qt;
}
}

int Platform::fenetreModale(QDialog& fenetre)
{
    return fenetre.exec();
}

Platform& platform()
{
    return installee ? *installee : plateformeQt();
}

void installerPlatform(Platform* p)
{
    installee = p;
}
