// notify-recorder FILE
//
// A notification service for tests: owns org.freedesktop.Notifications on the session bus and
// appends each Notify call to FILE as one line, the fields separated by tabs and the line breaks
// of the body written as "\n": app name, icon, summary, body, actions (joined by "|"). Prints
// "ready" once it owns the name; exit 1 when it cannot.

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusError>
#include <QFile>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

class Recorder : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit Recorder(QString path) : path_(std::move(path)) {}

public Q_SLOTS:
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout)
    {
        Q_UNUSED(replaces);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        QFile file(path_);
        if (file.open(QIODevice::Append)) {
            QString line = QStringList{app, icon, summary, QString(body).replace(u'\n', "\\n"),
                                       actions.join(u'|')}
                               .join(u'\t');
            file.write(line.toUtf8() + '\n');
        }
        return ++last_;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("actions")}; }
    QString GetServerInformation(QString& vendor, QString& version, QString& protocol)
    {
        vendor = QStringLiteral("rvwiz tests");
        version = QStringLiteral("1");
        protocol = QStringLiteral("1.2");  // the notification protocol's version
        return QStringLiteral("notify-recorder");
    }
    void CloseNotification(uint id) { Q_UNUSED(id); }

private:
    QString path_;
    uint last_ = 0;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Recorder recorder(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &recorder,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "notify-recorder: %s\n", qUtf8Printable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "notify_recorder.moc"
