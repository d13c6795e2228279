#pragma once

// "Publiser til kalender": where the host publishes the schedule (server address, user and
// password, the calendar listed from the server) and what (holidays, days off, an alarm before
// each shift). "Test forbindelsen" asks the server on a thread of its own and lists its
// calendars; the window stays responsive. The choices go to Data.rvd at OK, the password to the
// desktop's secret store only.

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "calendar_publisher.h"

namespace Ui {
class frmPubliser;
}

namespace rv {

class TfrmPubliser : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPubliser(QWidget* parent = nullptr);
    ~TfrmPubliser() override;

    // The choices and password to start from, and those the user made (after OK).
    void SetChoices(const PublishChoices& choices, const std::string& password);
    PublishChoices Choices() const;
    std::string Password() const;

    // Starts the connection test (as the button does); TestFinished follows.
    void TestConnection();
    bool Testing() const { return testing_; }

Q_SIGNALS:
    void TestFinished();

private:
    void ShowTestResult(const QString& status, const QStringList& urls, const QStringList& names);

    std::unique_ptr<Ui::frmPubliser> ui_;
    PublishChoices start_;
    std::thread worker_;
    bool testing_ = false;
};

}  // namespace rv
