/*
 * Turns X11 client messages sent to one window into a Qt signal. The constructor interns the
 * message atom and installs the filter only when an X11 display exists. A nonzero atom_ marks
 * that, so otherwise the filter and the destructor do nothing. The filter checks event type, atom,
 * 32-bit format and window before reading the message number.
 */
#include "host_message.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include "platform/host_identity.h"

namespace rv {

THostMessageFilter::THostMessageFilter(std::uintptr_t window, QObject* parent)
    : QObject(parent), window_(window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return;
    atom_ = static_cast<std::uint32_t>(XInternAtom(x11->display(), kHostMessageAtom, False));
    QCoreApplication::instance()->installNativeEventFilter(this);
}

THostMessageFilter::~THostMessageFilter()
{
    if (atom_ != 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool THostMessageFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                           qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t" || atom_ == 0)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, so it is masked off before comparing.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->type != atom_ || client->format != 32 || client->window != window_)
        return false;
    if (client->data.data32[0] == kNotesChangedMessage)
        Q_EMIT NotesChanged();
    // Every message that passes the checks is consumed, whether its number is known or not.
    return true;
}

}  // namespace rv
