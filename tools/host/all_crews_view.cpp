/*
 * Builds the "Alle skift" month grid. AllCrewsCell turns one crew's effective day into a
 * CrewDayCell with its shift labels, colour kind, change badge, swap sign and tooltip.
 * TfrmAlleSkift places one such cell for each crew on each day of the month. Show stores the year,
 * month, schedule, colours and times, then calls Fill; the previous and next buttons go through
 * Step, which moves the month and calls Fill again. Fill rebuilds headers, rows and every item
 * from that stored state, so a month stepped to later still uses the schedule last given to Show.
 */
#include "all_crews_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calendar/calendar_texts.h"
#include "calendar/date_arithmetic.h"
#include "calendar/tdatetime.h"
#include "calendar/weekday.h"
#include "storage/color_value_qt.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

// The sign appears in swap cells and in the legend under the table, so both show the same
// character.
constexpr QChar kSwapSign(0x21C4);  // ⇄

// Joins the labels of the worked shifts with '+', so two shifts give something like "Em+Na"; with
// no worked shift, an absence shows its change kind's name and any other day shows "Fri".
QString WorkedText(const EffectiveDay& day, const WorkingTimes& times)
{
    QStringList labels;
    for (const WorkedShift& shift : ShiftsOf(day, times))
        labels << FromUtf8(ShiftCodeLabel(shift.code));
    if (!labels.isEmpty())
        return labels.join(QLatin1Char('+'));
    return day.IsAbsence() ? FromUtf8(ChangeKindName(day.change->kind)) : QStringLiteral("Fri");
}

}  // namespace

CrewDayCell AllCrewsCell(const Schedule& schedule, TrvSkift crew, std::int32_t day,
                         const WorkingTimes& times)
{
    // The crew's own day, with any change applied, drives the text, colour and badge.
    const EffectiveDay effective = schedule.DayOf(crew, day);
    CrewDayCell cell;
    cell.text = WorkedText(effective, times);
    cell.kind = effective.MarkedKind();
    // A change appends its badge letter in brackets, for example "Fm [E]"; the tooltip names the
    // change kind, followed by ": " and the change's text when that is not empty.
    if (effective.change) {
        cell.changed = true;
        cell.text += QStringLiteral(" [%1]").arg(QLatin1Char(effective.Badge()));
        cell.tip = FromUtf8(ChangeKindName(effective.change->kind));
        if (!effective.change->text.empty())
            cell.tip += QStringLiteral(": ") + FromUtf8(effective.change->text);
    }
    // The crew the own crew swaps with that day.
    const std::optional<TrvSkift> own = schedule.OwnCrew();
    // The swap mark is read from the own crew's day rather than this crew's, and the own column
    // itself is skipped because own equals crew there.
    if (own && *own != crew) {
        const EffectiveDay mine = schedule.DayOf(*own, day);
        const Change* change = mine.change;
        // Only a swap in or a swap away whose change names this crew marks the cell; other changes
        // of the own crew leave it alone.
        if (change && change->crew == crew &&
            (change->kind == ChangeKind::SwappedIn || change->kind == ChangeKind::SwappedAway)) {
            cell.swap = true;
            // Appends the sign and the own crew's letter, for example " ⇄A"; the tooltip is
            // replaced rather than extended, so a change tip set above is overwritten on a swap
            // cell.
            cell.text += QStringLiteral(" %1%2").arg(kSwapSign).arg(FromUtf8(CrewLetter(*own)));
            cell.tip =
                change->kind == ChangeKind::SwappedIn
                    ? QStringLiteral("%1 tar vakten").arg(FromUtf8(CrewName(*own)))
                    : QStringLiteral("%1 gir bort sin vakt hit").arg(FromUtf8(CrewName(*own)));
        }
    }
    return cell;
}

TfrmAlleSkift::TfrmAlleSkift(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAlleSkift"));
    setWindowTitle(QStringLiteral("Alle skift"));
    auto* previous = new QPushButton(QStringLiteral("◀ &Forrige"));
    previous->setObjectName(QStringLiteral("btnForrige"));
    auto* next = new QPushButton(QStringLiteral("&Neste ▶"));
    next->setObjectName(QStringLiteral("btnNeste"));
    title_ = new QLabel;
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    // The title font is the label's default, bold and 1.3 times its point size.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title_->setFont(bold);
    auto* bar = new QHBoxLayout;
    bar->addWidget(previous);
    // The stretch factor 1 lets the title take all spare width between the two buttons.
    bar->addWidget(title_, 1);
    bar->addWidget(next);

    // Starts with no rows and one column per crew; Fill sets the row count for each month.
    table_ = new QTableWidget(0, kCrewCount);
    table_->setObjectName(QStringLiteral("tblAlleSkift"));
    // Cells are display only: no editing and no selection.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* note = new QLabel(QStringLiteral("[E], [B], [T] …: dine endringer.  %1A: skiftet du "
                                           "bytter med den dagen.")
                                .arg(kSwapSign));
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(table_, 1);
    layout->addWidget(note);
    resize(620, 760);

    connect(previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(next, &QPushButton::clicked, this, [this] { Step(+1); });
}

void TfrmAlleSkift::Show(int year, int month, std::shared_ptr<const Schedule> schedule,
                         const ShiftColors& colors, const WorkingTimes& times)
{
    year_ = year;
    month_ = month;
    // A null schedule is replaced by an empty Schedule, so Fill can dereference schedule_ without
    // a check.
    schedule_ = schedule ? std::move(schedule) : std::make_shared<const Schedule>();
    colors_ = colors;
    times_ = times;
    Fill();
}

void TfrmAlleSkift::Step(int delta)
{
    // Counts months from year 0, so year 5, month 12 and delta +1 give 5*12+11+1 = 72, which is
    // year 6, month 1.
    const int index = year_ * 12 + (month_ - 1) + delta;
    // A step that would leave years 1..9999 is ignored; from year 1, month 1, a step back gives
    // index 11 and year 0, so nothing changes.
    if (index / 12 < 1 || index / 12 > 9999)
        return;
    year_ = index / 12;
    month_ = index % 12 + 1;
    Fill();
}

void TfrmAlleSkift::Fill()
{
    title_->setText(QStringLiteral("%1 %2")
                        .arg(FromUtf8(MonthNames[static_cast<std::size_t>(month_ - 1)]))
                        .arg(year_));
    const std::optional<TrvSkift> own = schedule_->OwnCrew();
    QStringList headers;
    for (int crew = 0; crew < kCrewCount; ++crew)
        headers << FromUtf8(CrewName(crew)) + (own == crew ? QStringLiteral(" (ditt)") : QString());
    table_->setHorizontalHeaderLabels(headers);

    const int length = DaysInMonth(year_, month_);
    // setRowCount adds or drops rows to match the month, and every cell is then set anew below.
    table_->setRowCount(length);
    QStringList days;
    for (int d = 1; d <= length; ++d) {
        const TDateTime date = EncodeDate(year_, month_, d);
        days << QStringLiteral("%1 %2")
                    .arg(FromUtf8(ShortDayName(WeekdayOf(date))))
                    .arg(d, 2, 10, QLatin1Char('0'));
        for (int crew = 0; crew < kCrewCount; ++crew) {
            const CrewDayCell cell =
                AllCrewsCell(*schedule_, static_cast<TrvSkift>(crew), WholeDays(date), times_);
            auto* item = new QTableWidgetItem(cell.text);
            item->setTextAlignment(Qt::AlignCenter);
            // A kind without a colour returns kNoColor and leaves the default background;
            // otherwise the colour is drawn at alpha 90 of 255, so the text stays readable over
            // it.
            const ColorValue colour = colors_.OfKind(cell.kind, kNoColor);
            if (colour != kNoColor) {
                QColor fill = ToQColor(colour);
                fill.setAlpha(90);
                item->setBackground(fill);
            }
            // Bold marks both the own crew's changed days and the crews it swaps with.
            if (cell.changed || cell.swap) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            if (!cell.tip.isEmpty())
                item->setToolTip(cell.tip);
            // The table takes ownership of each new item.
            table_->setItem(d - 1, crew, item);
        }
    }
    table_->setVerticalHeaderLabels(days);
}

}  // namespace rv
