/*
 * Builds the user's messages for publish failures and maps HTTP statuses to failure kinds.
 * PublishError keeps its kind and hands the composed message to runtime_error, so what() returns
 * the user's text with any detail appended.
 */
#include "publish/publish_error.h"

namespace rv::publish {

namespace {

std::string Message(PublishFailure failure, const std::string& detail)
{
    std::string text = PublishFailureText(failure);
    // Detail "timeout" turns the text into the message followed by " (timeout)"; an empty detail
    // adds nothing.
    if (!detail.empty())
        text += " (" + detail + ")";
    return text;
}

}  // namespace

PublishError::PublishError(PublishFailure failure, const std::string& detail)
    : std::runtime_error(Message(failure, detail)), failure_(failure)
{}

const char* PublishFailureText(PublishFailure failure)
{
    switch (failure) {
    case PublishFailure::WrongPassword: return "Feil brukernavn eller passord";
    case PublishFailure::NoAccess: return "Ingen tilgang til kalenderen";
    case PublishFailure::NoCalendar: return "Fant ingen slik kalender på serveren";
    case PublishFailure::Conflict:
        return "Kalenderen ble endret samtidig fra et annet sted; prøv igjen senere";
    case PublishFailure::NotCalDav: return "Serveren er ingen CalDAV-kalenderserver";
    case PublishFailure::Certificate:
        return "Serverens TLS-sertifikat kan ikke bekreftes; tilkoblingen ble avbrutt";
    case PublishFailure::NoNetwork:
        return "Ingen forbindelse med serveren; det som gjenstår sendes neste gang";
    case PublishFailure::CalendarExists: return "Det finnes allerede en kalender med det navnet";
    case PublishFailure::Server: return "Serveren svarte med en feil";
    }
    // Reached only for a value outside the enumerators, such as an integer cast to PublishFailure.
    return "Publiseringen mislyktes";
}

PublishFailure FailureOfStatus(long status)
{
    switch (status) {
    case 401: return PublishFailure::WrongPassword;
    case 403: return PublishFailure::NoAccess;
    case 404: return PublishFailure::NoCalendar;
    case 412: return PublishFailure::Conflict;
    // Every other status, a success included, maps to Server.
    default: return PublishFailure::Server;
    }
}

}  // namespace rv::publish
