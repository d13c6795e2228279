// The note form shows a note's times as clock readings and gives them back unchanged, on the
// days the clocks change too (Europe/Oslo: 29 March and 25 October 2026).

#include <gtest/gtest.h>

#include <QDateTimeEdit>

#include <ctime>
#include <optional>

#include "calendar/tdatetime.h"
#include "note_dialog.h"
#include "support/temp_dir.h"

namespace rv {
namespace {

// The form in Norway's time zone, and the process's own zone again afterwards.
class NoteDialog : public ::testing::Test {
protected:
    NoteDialog() { tzset(); }
    ~NoteDialog() override
    {
        zone_.reset();
        tzset();
    }

private:
    std::optional<rvtest::ScopedEnv> zone_{std::in_place, "TZ", "Europe/Oslo"};
};

TEST_F(NoteDialog, TimesStayOnTheDaysTheClocksChange)
{
    struct Case {
        int month, day, hour, minute;
    };
    for (const Case c : {Case{3, 29, 10, 0}, Case{10, 25, 10, 0}, Case{10, 25, 23, 45},
                         Case{3, 29, 0, 30}, Case{6, 1, 12, 15}}) {
        SCOPED_TRACE(testing::Message()
                     << c.month << "-" << c.day << " " << c.hour << ":" << c.minute);
        TMURMeetingPost note;
        note.id = 3;
        note.emne = "Tannlege";
        note.dato = EncodeDate(2026, c.month, c.day) + (c.hour * 60 + c.minute) / 1440.0;
        note.slutt = note.dato + 30 / 1440.0;
        const TfrmSkrivMerknad form(note, true);
        const auto* start = form.findChild<QDateTimeEdit*>(QStringLiteral("dtpStart"));
        EXPECT_EQ(start->time(), QTime(c.hour, c.minute));
        EXPECT_EQ(start->date(), QDate(2026, c.month, c.day));
        const TMURMeetingPost back = form.Result();
        EXPECT_NEAR(back.dato, note.dato, 1e-9);
        EXPECT_NEAR(back.slutt, note.slutt, 1e-9);
    }
}

}  // namespace
}  // namespace rv
