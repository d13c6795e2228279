/*
 * Holds the publishing choices and tests the server connection. SetChoices fills the form and
 * keeps a copy in start_ for fields the form does not show. Choices builds the result from that
 * copy, taking the URL stored as the chosen calendar's item data in preference to the typed
 * address. TestConnection runs discovery on worker_ with settings copied from the form, and the
 * thread posts its outcome to ShowTestResult on the dialog's thread. ShowTestResult refills the
 * calendar list and keeps the earlier choice when it is still listed. testing_ allows one test at
 * a time, and the destructor joins the thread because it captures this.
 */
#include "publish_dialog.h"

#include <QPushButton>

#include "publish/calendar_discovery.h"
#include "ui_publish_dialog.h"

namespace rv {

TfrmPubliser::TfrmPubliser(QWidget* parent) : QDialog(parent), ui_(new Ui::frmPubliser)
{
    ui_->setupUi(this);
    // The button box's own Cancel label is replaced by the form's language.
    ui_->buttonBox->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Avbryt"));
    connect(ui_->btnTest, &QPushButton::clicked, this, &TfrmPubliser::TestConnection);
    connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui_->cbVarsel, &QCheckBox::toggled, ui_->spnVarsel, &QWidget::setEnabled);
    // Starts disabled because toggled fires only on a change, and SetChoices may leave the box
    // unchecked.
    ui_->spnVarsel->setEnabled(false);
    // The calendars listed belong to the address they were found at; another address has its
    // own, and until they are listed the address itself is the calendar.
    connect(ui_->edtAdresse, &QLineEdit::textEdited, ui_->cbKalender, &QComboBox::clear);
}

TfrmPubliser::~TfrmPubliser()
{
    // The worker captures this, so it must finish before the dialog's members go.
    if (worker_.joinable())
        worker_.join();
}

void TfrmPubliser::SetChoices(const PublishChoices& c, const std::string& password)
{
    start_ = c;
    ui_->edtAdresse->setText(QString::fromStdString(c.calendarUrl));
    ui_->edtBruker->setText(QString::fromStdString(c.user));
    ui_->edtPassord->setText(QString::fromStdString(password));
    ui_->cbKalender->clear();
    // The saved address becomes the only entry, with itself as data, so Choices returns it
    // unchanged unless a test lists others.
    if (!c.calendarUrl.empty())
        ui_->cbKalender->addItem(QString::fromStdString(c.calendarUrl),
                                 QString::fromStdString(c.calendarUrl));
    ui_->cbHelligdager->setChecked(c.holidays);
    ui_->cbFridager->setChecked(c.daysOff);
    // A negative alarmMinutes means no alarm, and Choices writes -1 for that.
    ui_->cbVarsel->setChecked(c.alarmMinutes >= 0);
    if (c.alarmMinutes >= 0)
        ui_->spnVarsel->setValue(c.alarmMinutes);
}

PublishChoices TfrmPubliser::Choices() const
{
    // What the form does not show (the CA file) stays as it was.
    PublishChoices c = start_;
    // An empty combo (cleared when the address is edited) gives empty data, so the typed address
    // is used instead.
    const QString calendar = ui_->cbKalender->currentData().toString();
    c.calendarUrl =
        (calendar.isEmpty() ? ui_->edtAdresse->text().trimmed() : calendar).toStdString();
    c.user = ui_->edtBruker->text().trimmed().toStdString();
    c.holidays = ui_->cbHelligdager->isChecked();
    c.daysOff = ui_->cbFridager->isChecked();
    c.alarmMinutes = ui_->cbVarsel->isChecked() ? ui_->spnVarsel->value() : -1;
    return c;
}

std::string TfrmPubliser::Password() const
{
    return ui_->edtPassord->text().toStdString();
}

void TfrmPubliser::TestConnection()
{
    // A second click while a test runs is ignored.
    if (testing_)
        return;
    // A finished earlier test has already posted its result, but its thread must still be joined
    // before worker_ can be assigned again.
    if (worker_.joinable())
        worker_.join();
    testing_ = true;
    ui_->btnTest->setEnabled(false);
    ui_->lblStatus->setText(QStringLiteral("Kobler til …"));
    // Everything the thread needs is copied here, so it never reads widgets off the GUI thread.
    publish::HttpSettings settings;
    settings.user = ui_->edtBruker->text().trimmed().toStdString();
    settings.password = Password();
    settings.caFile = start_.caFile;
    settings.connectTimeoutSeconds = 10;
    settings.timeoutSeconds = 30;
    const std::string url = ui_->edtAdresse->text().trimmed().toStdString();
    worker_ = std::thread([this, settings, url] {
        QString status;
        QStringList urls, names;
        try {
            publish::HttpSession http(settings);
            const publish::Discovery found = publish::Discover(http, url);
            // The address itself, when it is a calendar, comes first, followed by the calendars
            // found under it.
            if (!found.calendarUrl.empty()) {
                urls << QString::fromStdString(found.calendarUrl);
                names << QString::fromStdString(found.displayName);
            }
            for (const publish::CalendarInfo& c : found.calendars) {
                urls << QString::fromStdString(c.url);
                names << QString::fromStdString(c.displayName);
            }
            status = urls.isEmpty() ? QStringLiteral(
                                          "Forbindelsen virker, men det finnes ingen "
                                          "kalender her.")
                                    : QStringLiteral("Forbindelsen virker.");
        } catch (const std::exception& e) {
            status = QString::fromUtf8(e.what());
        } catch (...) {
            status = QStringLiteral("Forbindelsen virker ikke.");
        }
        // The dialog joins this thread before it goes; a call still queued then is dropped.
        QMetaObject::invokeMethod(
            this, [this, status, urls, names] { ShowTestResult(status, urls, names); },
            Qt::QueuedConnection);
    });
}

void TfrmPubliser::ShowTestResult(const QString& status, const QStringList& urls,
                                  const QStringList& names)
{
    testing_ = false;
    ui_->btnTest->setEnabled(true);
    ui_->lblStatus->setText(status);
    if (!urls.isEmpty()) {
        // The current choice is read before clearing so it can be selected again in the new list.
        const QString chosen = ui_->cbKalender->currentData().toString();
        ui_->cbKalender->clear();
        for (qsizetype i = 0; i < urls.size(); ++i)
            ui_->cbKalender->addItem(names[i].isEmpty() ? urls[i] : names[i], urls[i]);
        const int keep = ui_->cbKalender->findData(chosen);
        // If the earlier URL is now at index 2 it stays chosen; if it is no longer listed, the
        // first entry is chosen.
        ui_->cbKalender->setCurrentIndex(keep >= 0 ? keep : 0);
    }
    Q_EMIT TestFinished();
}

}  // namespace rv
