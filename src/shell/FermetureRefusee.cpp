// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FermetureRefusee.h"

#include "shell/Platform.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QLibrary>
#include <QPointer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

namespace {

// The X11 client message as the xcb back end hands it over (the protocol's layout).
struct MessageClient {
    quint8 type;
    quint8 format;
    quint16 sequence;
    quint32 fenetre;
    quint32 message;
    quint32 donnees[5];
};
constexpr quint8 TypeMessageClient = 33;

class Filtre : public QAbstractNativeEventFilter {
public:
    // The main window, whose close requests are watched.
    QPointer<const QWidget> principale;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || QApplication::activeModalWidget() == nullptr)
            return false;
        const auto* m = static_cast<const MessageClient*>(message);
        if ((m->type & 0x7f) != TypeMessageClient || m->format != 32 || !atomesConnus())
            return false;
        if (m->message != wmProtocols || m->donnees[0] != wmDeleteWindow)
            return false;
        const QWidget* w = principale;
        if (w != nullptr && w->isVisible() && m->fenetre == static_cast<quint32>(w->winId()))
            platform().beep();
        return false;  // Qt goes on refusing it
    }

private:
    bool atomesConnus()
    {
        if (cherches)
            return wmProtocols != 0 && wmDeleteWindow != 0;
        cherches = true;
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr || x11->display() == nullptr)
            return false;
        // Xlib is already loaded by Qt's X11 back end; the program does not link it.
        using InternAtom = unsigned long (*)(Display*, const char*, int);
        QLibrary xlib(QStringLiteral("X11"), 6);
        auto internAtom = reinterpret_cast<InternAtom>(xlib.resolve("XInternAtom"));
        if (internAtom == nullptr)
            return false;
        wmProtocols = static_cast<quint32>(internAtom(x11->display(), "WM_PROTOCOLS", 1));
        wmDeleteWindow = static_cast<quint32>(internAtom(x11->display(), "WM_DELETE_WINDOW", 1));
        return wmProtocols != 0 && wmDeleteWindow != 0;
    }

    bool cherches = false;
    quint32 wmProtocols = 0;
    quint32 wmDeleteWindow = 0;
};

}

namespace FermetureRefusee {

void Installer(const QWidget* principale)
{
    static bool installe = false;
    // Lives as long as the application object, which removes it as it goes.
    static Filtre filtre;
    if (principale != nullptr)
        filtre.principale = principale;
    if (installe || qApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    installe = true;
    qApp->installNativeEventFilter(&filtre);
}

}
