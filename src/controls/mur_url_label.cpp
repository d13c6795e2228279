/*
 * Builds a link's full address from Url, UrlType and MailSubject, keeps the tool tip and
 * accessible description in step with it, and opens it on a click. A mouse release inside the
 * label after a left press, or Return, Enter or Space, goes to Click. Click emits OnClick and then
 * calls Launch when Url is not empty. Launch asks xdg-open first and QDesktopServices only when
 * xdg-open is not installed; on failure the address goes to the clipboard and a modal message
 * explains it. Painting switches to the hot font while the pointer is over an enabled label.
 */
#include "controls/mur_url_label.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>

#include "platform/xdg_open.h"

namespace rv {

namespace {

// One value for every link in the process, changed only through SetOpenerWait.
std::chrono::milliseconds g_openerWait = std::chrono::seconds(3);

QString WithPrefix(const QString& url, QLatin1StringView prefix)
{
    return url.contains(prefix, Qt::CaseInsensitive) ? url : QString(prefix) + url;
}

}  // namespace

TMURUrlLabel::TMURUrlLabel(QWidget* parent) : TMURCustomLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

TMURUrlLabel::~TMURUrlLabel() = default;

QString TMURUrlLabel::FullUrl(const QString& url, TMURUrlType type, const QString& mailSubject)
{
    switch (type) {
    case utHttp: return WithPrefix(url, QLatin1StringView("http://"));
    case utNews: return WithPrefix(url, QLatin1StringView("news://"));
    case utFtp: return WithPrefix(url, QLatin1StringView("ftp://"));
    case utMail: {
        QString full = WithPrefix(url, QLatin1StringView("mailto:"));
        if (!mailSubject.isEmpty())
            full += QLatin1StringView("?Subject=") + mailSubject;
        return full;
    }
    // utCustom, and any value outside the enum, leaves the address as given.
    case utCustom: break;
    }
    return url;
}

// The link label's setters store and refresh on every write, as the system's labels do.
void TMURUrlLabel::SetUrl(const QString& value)
{
    url_ = value;
    UpdateHint();
}

void TMURUrlLabel::SetUrlType(TMURUrlType value)
{
    urlType_ = value;
    UpdateHint();
}

void TMURUrlLabel::SetMailSubject(const QString& value)
{
    mailSubject_ = value;
    UpdateHint();
}

void TMURUrlLabel::SetUrlAsHint(bool value)
{
    urlAsHint_ = value;
    UpdateHint();
}

QFont TMURUrlLabel::HotFont() const
{
    if (hotFontSet_)
        return hotFont_;
    QFont hot = font();
    hot.setUnderline(true);
    return hot;
}

void TMURUrlLabel::SetHotFont(const QFont& value)
{
    hotFont_ = value;
    hotFontSet_ = true;
    update();
}

void TMURUrlLabel::SetHotFontColor(const QColor& value)
{
    hotFontColor_ = value;
    update();
}

void TMURUrlLabel::UpdateHint()
{
    const QString hint = urlAsHint_ ? FullUrl() : QString();
    setToolTip(hint);
    setAccessibleDescription(hint);
}

void TMURUrlLabel::Click()
{
    Q_EMIT OnClick();
    // OnClick fires even without an address; only the launch depends on Url being set.
    if (!url_.isEmpty())
        Launch();
}

QString TMURUrlLabel::CannotOpenText(const QString& url, TMURUrlType type)
{
    if (type == utMail) {
        QString address = url;
        address.remove(QRegularExpression(QStringLiteral("^mailto:"),
                                          QRegularExpression::CaseInsensitiveOption));
        address = address.section(QLatin1Char('?'), 0, 0);
        return QStringLiteral(
                   "E-postadressen %1 kunne ikke åpnes: det er ikke satt opp noe "
                   "e-postprogram på denne maskinen.\n\nAdressen er kopiert til "
                   "utklippstavlen. Lim den inn som mottaker i e-postprogrammet ditt eller på "
                   "nettsiden til e-posttjenesten din.")
            .arg(address);
    }
    return QStringLiteral(
               "Lenken %1 kunne ikke åpnes: det er ikke satt opp noen nettleser på "
               "denne maskinen.\n\nAdressen er kopiert til utklippstavlen. Lim den "
               "inn i adressefeltet i nettleseren din.")
        .arg(url);
}

void TMURUrlLabel::SetOpenerWait(std::chrono::milliseconds wait)
{
    g_openerWait = wait;
}

void TMURUrlLabel::Launch()
{
    const QString full = FullUrl();
    const QUrl address(full, QUrl::TolerantMode);
    // xdg-open tells whether a program took the address (Qt's opener only whether it started
    // one); Qt's opener is asked where there is no xdg-open (a sandbox's portal).
    const XdgOpenResult result =
        XdgOpen(address.toString(QUrl::FullyEncoded).toStdString(), g_openerWait);
    // Short-circuit: openUrl runs only when xdg-open is absent, and any other answer than Opened
    // counts as a failure without a second try.
    const bool opened = result == XdgOpenResult::Opened || (result == XdgOpenResult::NotInstalled &&
                                                            QDesktopServices::openUrl(address));
    if (!opened) {
        // For mail the clipboard gets the URL's path, which is the bare address without mailto:
        // and without the subject query.
        const QString shown = urlType_ == utMail ? address.path() : full;
        QGuiApplication::clipboard()->setText(shown);
        QMessageBox box(QMessageBox::Information, QString(), CannotOpenText(full, urlType_),
                        QMessageBox::Ok, this);
        // exec blocks until the message is closed, and the early return keeps OnUrlLaunch for
        // successful launches only.
        box.exec();
        return;
    }
    Q_EMIT OnUrlLaunch(full, text());
}

void TMURUrlLabel::paintEvent(QPaintEvent*)
{
    // The pointer swaps the font for the hot font; the label's own font stays untouched.
    QPainter painter(this);
    if (hot_ && isEnabled()) {
        painter.setFont(HotFont());
        painter.setPen(hotFontColor_);
        painter.drawText(TextArea(), TextFlags(), text());
    } else {
        DrawText(painter, TextArea(), TextFlags(), text());
    }
    // The dotted focus frame is inset by one pixel on the right and bottom so that its 1-pixel pen
    // stays inside the widget.
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    PaintBevel(painter, rect(), BevelShape(), BevelStyle(), SingleBevelColor(), palette());
}

void TMURUrlLabel::enterEvent(QEnterEvent* event)
{
    hot_ = true;
    update();
    TMURCustomLabel::enterEvent(event);
}

void TMURUrlLabel::leaveEvent(QEvent* event)
{
    hot_ = false;
    update();
    TMURCustomLabel::leaveEvent(event);
}

void TMURUrlLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; any other press disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TMURUrlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the label before releasing cancels the click, and pressed_ is cleared either
    // way.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        Click();
}

void TMURUrlLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        Click();
        return;
    default: TMURCustomLabel::keyPressEvent(event);
    }
}

}  // namespace rv
