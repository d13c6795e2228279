#pragma once

// TMURUrlLabel: a link. Its full address is built from Url by UrlType; the pointer over it
// shows the hot font, and a click (or Enter or Space while it has the focus) opens the address
// with the desktop's opener. An address that no program on the machine opens is put on the
// clipboard, and a message tells the user where to paste it.

#include <QColor>
#include <QFont>
#include <QString>

#include <chrono>

#include "controls/mur_label.h"

namespace rv {

class TMURUrlLabel : public TMURCustomLabel {
    Q_OBJECT
    Q_PROPERTY(QString Url READ Url WRITE SetUrl)
    Q_PROPERTY(TMURUrlType UrlType READ UrlType WRITE SetUrlType)
    Q_PROPERTY(QString MailSubject READ MailSubject WRITE SetMailSubject)
    Q_PROPERTY(bool UrlAsHint READ UrlAsHint WRITE SetUrlAsHint)
    Q_PROPERTY(QFont HotFont READ HotFont WRITE SetHotFont)
    Q_PROPERTY(QColor HotFontColor READ HotFontColor WRITE SetHotFontColor)

public:
    enum TMURUrlType { utHttp, utMail, utNews, utFtp, utCustom };
    Q_ENUM(TMURUrlType)

    explicit TMURUrlLabel(QWidget* parent = nullptr);
    ~TMURUrlLabel() override;

    // "http://", "news://", "ftp://" or "mailto:" before the address unless it already holds
    // that prefix (in any letter case); a mail address gets "?Subject=" and the subject as they
    // are when a subject is set; utCustom leaves the address as it is.
    static QString FullUrl(const QString& url, TMURUrlType type, const QString& mailSubject);
    QString FullUrl() const { return FullUrl(url_, urlType_, mailSubject_); }

    QString Url() const { return url_; }
    void SetUrl(const QString& value);
    TMURUrlType UrlType() const { return urlType_; }
    void SetUrlType(TMURUrlType value);
    QString MailSubject() const { return mailSubject_; }
    void SetMailSubject(const QString& value);
    // The full address is the tool tip.
    bool UrlAsHint() const { return urlAsHint_; }
    void SetUrlAsHint(bool value);
    // The font while the pointer is over the label: the label's own, underlined, until one is
    // set. HotFontColor is its colour (blue).
    QFont HotFont() const;
    void SetHotFont(const QFont& value);
    QColor HotFontColor() const { return hotFontColor_; }
    void SetHotFontColor(const QColor& value);

    bool Hot() const { return hot_; }

    // The click: OnClick, then, with an address, the launch.
    void Click();

    // The message when no program opens the full address `url` of the type.
    static QString CannotOpenText(const QString& url, TMURUrlType type);
    // How long a launch waits for xdg-open's answer (3 s); an opener still busy after that has
    // opened the address. For all links of the process.
    static void SetOpenerWait(std::chrono::milliseconds wait);

Q_SIGNALS:
    void OnClick();
    // After a successful launch: the full address and the caption.
    void OnUrlLaunch(const QString& url, const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateHint();
    void Launch();

    QString url_;
    TMURUrlType urlType_ = utHttp;
    QString mailSubject_;
    bool urlAsHint_ = true;
    QFont hotFont_;
    bool hotFontSet_ = false;
    QColor hotFontColor_ = QColor(0x00, 0x00, 0xFF);
    bool hot_ = false;
    bool pressed_ = false;
};

}  // namespace rv
