/*
 * Keeps passwords in the desktop keychain through QtKeychain jobs under the service kService. Each
 * job deletes itself once finished. ReadStoredPassword hands the text to done from the job's
 * finished signal and turns any error into nullopt. StorePassword only starts the write and
 * reports nothing back.
 */
#include "password_store.h"

#include <qt6keychain/keychain.h>

namespace rv {

namespace {

const QString kService = QStringLiteral("Rondavik");

}  // namespace

std::string PasswordKey(const std::string& user, const std::string& calendarUrl)
{
    // For user "u" and calendar address "c" the key is "kalender:u@c".
    return "kalender:" + user + "@" + calendarUrl;
}

void ReadStoredPassword(const std::string& key, QObject* context,
                        std::function<void(std::optional<std::string>)> done)
{
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setAutoDelete(true);
    job->setKey(QString::fromStdString(key));
    // Connecting with context drops the callback if context is destroyed before the job finishes.
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [done = std::move(done)](QKeychain::Job* finished) {
                         // The cast holds because only a ReadPasswordJob is connected to this
                         // slot.
                         auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
                         if (read->error() == QKeychain::NoError)
                             done(read->textData().toStdString());
                         else
                             done(std::nullopt);
                     });
    job->start();
}

void StorePassword(const std::string& key, const std::string& password)
{
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setAutoDelete(true);
    job->setKey(QString::fromStdString(key));
    job->setTextData(QString::fromStdString(password));
    job->start();
}

}  // namespace rv
