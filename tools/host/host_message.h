#pragma once

// Messages to the host's main window over X11: a ClientMessage of type _RONDAVIK_MESSAGE whose
// first data word is the message number (host_identity.h). The filter sees every X event of the
// application and reports the notes-changed message addressed to its window.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

namespace rv {

class THostMessageFilter : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Watches for messages to `window` (an X11 window id). Does nothing off X11.
    explicit THostMessageFilter(std::uintptr_t window, QObject* parent = nullptr);
    ~THostMessageFilter() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void NotesChanged();

private:
    std::uintptr_t window_;
    std::uint32_t atom_ = 0;
};

}  // namespace rv
