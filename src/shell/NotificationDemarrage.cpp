// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NotificationDemarrage.h"

#include <QGuiApplication>
#include <QStringDecoder>

// Qt's X11 interface and libxcb both there: otherwise the program says nothing to X.
#if defined(PIONCODE_AVEC_XCB) && defined(QT_FEATURE_xcb) && QT_FEATURE_xcb == 1
#define PIONCODE_NOTIFIE_X11 1
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace NotificationDemarrage {

QByteArray MessageRetrait(const QByteArray& id)
{
    if (id.isEmpty() || id.size() > TailleIdMax)
        return QByteArray();
    for (const char c : id) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            return QByteArray();
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString texte = utf8(id);
    if (utf8.hasError())
        return QByteArray();
    // Quoted, so that a space in the ID does not end the value.
    QByteArray message("remove: ID=\"");
    for (const char c : id) {
        if (c == '"' || c == '\\')
            message += '\\';
        message += c;
    }
    message += '"';
    return message;
}

QList<QByteArray> Morceaux(const QByteArray& message)
{
    QList<QByteArray> morceaux;
    if (message.isEmpty())
        return morceaux;
    QByteArray avecZero = message;
    avecZero += '\0';
    for (qsizetype i = 0; i < avecZero.size(); i += OctetsParMessage) {
        QByteArray morceau = avecZero.mid(i, OctetsParMessage);
        morceau.append(OctetsParMessage - morceau.size(), '\0');
        morceaux << morceau;
    }
    return morceaux;
}

#if PIONCODE_NOTIFIE_X11
namespace {

xcb_atom_t atome(xcb_connection_t* c, const char* nom)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

}
#endif

bool Terminer(const QByteArray& id)
{
    const QList<QByteArray> morceaux = Morceaux(MessageRetrait(id));
    if (morceaux.isEmpty())
        return false;
#if PIONCODE_NOTIFIE_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c == nullptr)
        return false;
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t debut = atome(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t suite = atome(c, "_NET_STARTUP_INFO");
    if (ecran == nullptr || debut == XCB_ATOM_NONE || suite == XCB_ATOM_NONE)
        return false;
    // A window of its own names the message, so that receivers never mix its pieces with
    // those of another sender (the launch handing over and the running game may both
    // send at once); it is only needed for its id.
    const xcb_window_t fenetre = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, fenetre, ecran->root, -100, -100, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    for (qsizetype i = 0; i < morceaux.size(); ++i) {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 8;
        ev.window = fenetre;
        ev.type = i == 0 ? debut : suite;
        std::memcpy(ev.data.data8, morceaux[i].constData(), OctetsParMessage);
        xcb_send_event(c, 0, ecran->root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&ev));
    }
    xcb_destroy_window(c, fenetre);
    xcb_flush(c);
    return true;
#else
    return false;
#endif
}

}
