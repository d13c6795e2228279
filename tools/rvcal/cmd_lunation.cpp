// rvcal lunation DATE [COUNT]: the four phases of the lunation whose new moon lies nearest to
// DATE, as the phase code and the instant (universal time, to the second); with COUNT, that
// many lunations from that one on.

#include <cmath>
#include <cstdio>
#include <string>

#include "calendar/moon_phases.h"
#include "commands.h"

namespace rvcal {

namespace {

// Mean length of a lunation in days, and the longest run asked for at once (the calendar's
// 9999 years).
constexpr double kSynodicMonth = 29.530588861;
constexpr int kMaxLunations = 124000;

// YYYY-MM-DDTHH:MM:SS of an instant, rounded to the second. An instant is a plain count of
// days, so its day is the floor and the time of day the rest, also before 1899-12-30.
std::string IsoInstant(rv::TDateTime instant)
{
    double day = std::floor(instant);
    int seconds = static_cast<int>(std::lround((instant - day) * 86400.0));
    if (seconds == 86400) {
        day += 1;
        seconds = 0;
    }
    char time[32];
    std::snprintf(time, sizeof time, "T%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return IsoDate(day) + time;
}

}  // namespace

int CmdLunation(const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        throw UsageError("expected DATE [COUNT]");
    rv::TDateTime date = ParseIsoDate(args[0]);
    const int count = args.size() == 2 ? ParseInt(args[1], 1, kMaxLunations, "COUNT") : 1;
    for (int i = 0; i < count; ++i) {
        const rv::MoonPhaseTimes p = rv::MoonPhasesNear(date);
        const struct {
            rv::MoonPhase code;
            rv::TDateTime instant;
        } phases[] = {{rv::kNewMoon, p.newMoon},
                      {rv::kFirstQuarter, p.firstQuarter},
                      {rv::kFullMoon, p.fullMoon},
                      {rv::kLastQuarter, p.lastQuarter}};
        for (const auto& phase : phases)
            std::printf("%d %s\n", phase.code, IsoInstant(phase.instant).c_str());
        // The next new moon is the one nearest a mean month after this one.
        date = p.newMoon + kSynodicMonth;
    }
    return 0;
}

}  // namespace rvcal
