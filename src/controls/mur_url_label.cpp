#include "controls/mur_url_label.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace rv {

namespace {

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
    case utCustom: break;
    }
    return url;
}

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
    if (!url_.isEmpty())
        Launch();
}

void TMURUrlLabel::Launch()
{
    const QString full = FullUrl();
    if (!QDesktopServices::openUrl(QUrl(full, QUrl::TolerantMode))) {
        QMessageBox box(QMessageBox::Critical, QString(), QStringLiteral("Url launch error."),
                        QMessageBox::Ok, this);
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
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TMURUrlLabel::mouseReleaseEvent(QMouseEvent* event)
{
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
