#include "shell/Platform.h"

#include "shell/QtPlatform.h"

namespace {
Platform* installee = nullptr;

Platform& plateformeQt()
{
    static QtPlatform qt;
    return qt;
}
}

Platform& platform()
{
    return installee ? *installee : plateformeQt();
}

void installerPlatform(Platform* p)
{
    installee = p;
}
