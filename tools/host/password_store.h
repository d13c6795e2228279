#pragma once

// The calendar password in the desktop's secret store (Secret Service or KWallet, through
// QtKeychain), under the service "Rondavik" and a key naming the user and the calendar. Never
// in a settings file. Both calls return at once; the store answers later.

#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace rv {

// The key of a user's password for a calendar address.
std::string PasswordKey(const std::string& user, const std::string& calendarUrl);

// done gets the password, or nothing when the store has none or none runs; it is called on
// context's thread, unless context is gone by then.
void ReadStoredPassword(const std::string& key, QObject* context,
                        std::function<void(std::optional<std::string>)> done);

// Stores the password; a store that refuses leaves it known for this session only.
void StorePassword(const std::string& key, const std::string& password);

}  // namespace rv
