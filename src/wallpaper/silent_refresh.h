#pragma once

// The silent wallpaper refresh: composes the month's calendar over the stored picture with the
// stored choices, saves it, installs it and records the day, at most once per new month when
// the logon command runs it. It never shows anything.

#include <functional>

#include <QSize>

#include "calendar/tdatetime.h"
#include "wallpaper/stored_wallpaper.h"

namespace rv {

class TCalDesktopWallpaper;

// Gives the composer the stored choices for a month and year, and from Data.rvd the day and
// holiday fonts ("SkriftType", at 12 points), the shift colours ("Col") and the legend
// background ("Diverse"). The wizard and the refresh draw alike, in the look the user saw in
// the wizard: the header font Times New Roman 8 points bold in the stored header colour (the
// window-text colour until the wizard stored one), marks at the stored alpha (until stored,
// "Diverse"/"AlphaBlend", default 255), blended only below 255. The calendar's rectangle
// follows the placement rules in the stored work area when it lies on the composer's screen,
// else in the composer's own.
void ConfigureComposer(TCalDesktopWallpaper& composer, const StoredWallpaper& stored, int month,
                       int year);
// For the month of `date`.
void ConfigureComposer(TCalDesktopWallpaper& composer, const StoredWallpaper& stored,
                       TDateTime date);

// The choices with the look a configured composer draws in (its mark alpha, header colour and
// work area), as the wizard stores them for the refresh.
StoredWallpaper WithLookOf(const TCalDesktopWallpaper& composer, StoredWallpaper choices);

enum class RefreshOutcome {
    MonthAlreadyDone,  // "OnBoot" set and "BootLast" in today's month number: nothing done
    PictureMissing,    // no picture file: nothing done, the next run tries again
    PathRefused,       // the picture or the target breaks a rule (wallpaper_paths.h): nothing
    Busy,              // another program holds the data folder's lock: the next run tries again
    SaveFailed,        // the picture could not be written: not installed, nothing recorded
    Applied,           // composed, saved, installed when asked, "BootLast" written or deleted
};

// Called once the run is sure to compose, before the composer exists: makes the window system
// ready (the refresh process has no Qt application until then) and returns the primary
// screen's size.
using PrepareScreen = std::function<QSize()>;

// The refresh for `today`, from reading Wallpaper.rvd to recording the day under the data
// folder's lock. Everything up to the decision to compose reads settings only. A picture that
// cannot be read (PictureReadError) ends the run before anything is saved, installed or
// written; a "BootLast" that is not a date counts as a month not yet done.
RefreshOutcome ApplyStoredWallpaper(bool install, TDateTime today,
                                    const PrepareScreen& prepareScreen);

}  // namespace rv
