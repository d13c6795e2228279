// rvcal publish --url URL [--user USER] [--password-file FILE] [--crew X] [--from DATE]
//               [--to DATE] [--alarm MINUTES] [--holidays] [--days-off] [--ca-file FILE]
//               [--list] [--create NAME]
// Brings a calendar on a CalDAV server to the crew's schedule as `rvcal ics` writes it, sending
// only what changed, and prints "N nye, M endret, K slettet". URL is a calendar, or a server or
// principal address: --list prints its calendars, --create NAME makes one and publishes into it.

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "commands.h"
#include "password_input.h"
#include "publish/calendar_discovery.h"
#include "publish/calendar_sync.h"
#include "publish/publish_range.h"
#include "shiftplan/personal_schedule.h"

namespace rvcal {

namespace {

// The calendar to publish into when the address is no calendar itself: the only one there.
std::string OnlyCalendar(const rv::publish::Discovery& found)
{
    // Used only when the address itself is no calendar; exactly one discovered calendar is taken
    // as the target.
    if (found.calendars.size() == 1)
        return found.calendars.front().url;
    // Both no calendar and several calendars end here, each with a message telling the user what
    // to do next: create one, or list them and pass one to --url.
    throw std::runtime_error(found.calendars.empty()
                                 ? "det finnes ingen kalender på adressen; lag en med --create NAVN"
                                 : "adressen har flere kalendere; velg en med --list og gi "
                                   "kalenderens adresse til --url");
}

}  // namespace

int CmdPublish(const Args& args)
{
    rv::ShiftIcsOptions options;
    std::optional<rv::TrvSkift> crew;
    std::optional<rv::TDateTime> from, to;
    std::optional<std::string> url, user, passwordFile, caFile, create;
    bool list = false;
    // Options may come in any order; an option given twice keeps its last value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--url")
            url = OptionValue(args, i);
        else if (a == "--user")
            user = OptionValue(args, i);
        else if (a == "--password-file")
            passwordFile = OptionValue(args, i);
        else if (a == "--crew")
            crew = ParseCrew(OptionValue(args, i));
        else if (a == "--from")
            from = ParseIsoDate(OptionValue(args, i));
        else if (a == "--to")
            to = ParseIsoDate(OptionValue(args, i));
        else if (a == "--alarm")
            options.alarmMinutes = ParseInt(OptionValue(args, i), 0, 10080, "--alarm");
        else if (a == "--holidays")
            options.holidays = true;
        else if (a == "--days-off")
            options.daysOff = true;
        else if (a == "--ca-file")
            caFile = OptionValue(args, i);
        else if (a == "--list")
            list = true;
        else if (a == "--create")
            create = OptionValue(args, i);
        else
            throw UsageError("unknown argument: " + a);
    }
    // rfind(prefix, 0) == 0 only matches the prefix at position 0, so this is a starts-with test;
    // a missing --url fails here too.
    if (!url || !(url->rfind("http://", 0) == 0 || url->rfind("https://", 0) == 0))
        throw UsageError("--url must give an http:// or https:// address");
    if (list && create)
        throw UsageError("--list and --create exclude each other");
    if (create && create->empty())
        throw UsageError("--create needs a name");
    // A password is read only when a user is named, so a password file without --user would have
    // no use.
    if (passwordFile && !user)
        throw UsageError("--password-file needs --user");
    // The default range is derived from today; --from and --to each replace one end alone, so
    // giving only --from keeps the default end.
    const rv::publish::PublishRange range = rv::publish::DefaultPublishRange(rv::Today());
    options.from = from.value_or(range.from);
    options.to = to.value_or(range.to);
    // A reversed range is rejected before the ten-year limit is checked.
    if (options.to < options.from)
        throw UsageError("--to lies before --from");
    if (!WithinTenYears(options.from, options.to))
        throw UsageError("the range may cover at most 10 years");

    // Listing needs no crew. Publishing falls back to the own crew stored in the settings, and
    // stops with an error when neither that nor --crew gives one.
    if (!list) {
        if (!crew)
            crew = rv::ReadOwnCrew();
        if (!crew)
            throw std::runtime_error(
                "eget skift er ikke valgt (MinSkift i [Oppstart] i Data.rvd); bruk --crew");
    }

    rv::publish::HttpSettings settings;
    // Without --user the session gets no credentials; with --user but no --password-file, the
    // password is asked for on the terminal.
    if (user) {
        settings.user = *user;
        settings.password =
            passwordFile ? PasswordFromFile(*passwordFile) : PasswordFromTerminal(*user);
    }
    settings.caFile = caFile.value_or("");
    rv::publish::HttpSession http(settings);

    const rv::publish::Discovery found = rv::publish::Discover(http, *url);
    // Lines are URL, a tab, then display name. When the given address is itself a calendar, only
    // that calendar is printed instead of the discovered list.
    if (list) {
        std::vector<rv::publish::CalendarInfo> calendars = found.calendars;
        if (!found.calendarUrl.empty())
            calendars = {{found.calendarUrl, found.displayName}};
        for (const rv::publish::CalendarInfo& c : calendars)
            std::printf("%s\t%s\n", c.url.c_str(), c.displayName.c_str());
        return 0;
    }
    // A calendar address is used as given unless --create is set; --create needs a server or user
    // address and makes a new calendar there; otherwise the single calendar found is used.
    std::string calendar = found.calendarUrl;
    if (create) {
        if (found.homeUrl.empty())
            throw std::runtime_error(
                "--create trenger adressen til serveren eller brukeren, "
                "ikke til en kalender");
        calendar = rv::publish::MakeCalendar(http, found.homeUrl, *create);
        // The new calendar's address gets its own line, ahead of the counts line.
        std::printf("%s\n", calendar.c_str());
    } else if (calendar.empty()) {
        calendar = OnlyCalendar(found);
    }

    // plain is false, so the crew's changes are published along with the rotation.
    const rv::Schedule schedule = ScheduleFor(*crew, false);
    options.crew = *crew;
    // options holds a pointer to this local schedule, which stays alive until SyncCalendar has
    // returned.
    options.schedule = &schedule;
    options.times = ReadWorkRulesFor("publish").shifts;
    const rv::publish::SyncCounts counts = rv::publish::SyncCalendar(
        http, calendar, rv::publish::EventResources(options), options.from, options.to);
    // The counts are printed in Norwegian, in the order new, changed, deleted.
    std::printf("%d nye, %d endret, %d slettet\n", counts.created, counts.changed, counts.deleted);
    return 0;
}

}  // namespace rvcal
