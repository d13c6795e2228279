/*
 * Shows the hours window: a table of the twelve months plus a sum row, and a bar chart of planned
 * against worked hours. The constructor builds every table item, both bar sets and the axes once.
 * Refresh recounts both ledgers, then FillTable and FillChart write texts and bar values into
 * those existing objects. Refresh runs at construction and on the host's schedule signal. It also
 * runs on a crew change in the month grid, and through SetYear when the year is stepped here or in
 * the grid.
 */
#include "hours_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QHeaderView>
#include <QMessageBox>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <exception>

#include "calendar/calendar_texts.h"
#include "main_window.h"
#include "shiftplan/ledger_text.h"
#include "shiftplan/personal_schedule.h"
#include "storage/atomic_file.h"
#include "storage/utf8_qt.h"
#include "ui_hours_window.h"
#include "views/month_grid.h"

namespace rv {

namespace {

constexpr int kMonthColumn = 0;
// Rows 0 to 11 hold the months, and row 12 holds the sum of the worked ledger.
constexpr int kSumRow = 12;

double Hours(std::int64_t minutes)
{
    return static_cast<double>(minutes) / 60.0;
}

QString ErrorText(const std::exception& failure)
{
    return QString::fromLocal8Bit(failure.what());
}

}  // namespace

TfrmTimer::TfrmTimer(TfrmHoved& host)
    : QDialog(&host, Qt::Window), ui_(std::make_unique<Ui::TfrmTimer>()), host_(host)
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("frmTimer"));

    QTableWidget* table = ui_->tblTimer;
    // One month column comes before the ledger's columns, whose headings follow Måned in the same
    // order.
    table->setColumnCount(1 + kLedgerColumnCount);
    QStringList headings = {QStringLiteral("Måned")};
    for (const std::string_view heading : kLedgerHeadings)
        headings << FromUtf8(heading);
    table->setHorizontalHeaderLabels(headings);
    table->setRowCount(13);
    // The figures share the width; the month names take what they need. Rows as high as a
    // line of text, so that the year and its sum fit without scrolling.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(kMonthColumn, QHeaderView::ResizeToContents);
    // No column gets narrower than the word Avspasering plus 10 pixels.
    table->horizontalHeader()->setMinimumSectionSize(
        fontMetrics().horizontalAdvance(QStringLiteral("Avspasering")) + 10);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Every cell is created here, so FillTable and the month names can set texts without checking
    // for missing items.
    for (int row = 0; row < 13; ++row) {
        for (int column = 0; column <= kLedgerColumnCount; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(column == kMonthColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                          : Qt::AlignRight | Qt::AlignVCenter);
            if (row == kSumRow) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table->setItem(row, column, item);
        }
        table->item(row, kMonthColumn)
            ->setText(row == kSumRow ? QStringLiteral("Sum")
                                     : FromUtf8(MonthNames[static_cast<unsigned>(row)]));
    }

    // The view's own chart: one set in its place would leave this one to nobody.
    QChart* chart = ui_->chartTimer->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Each set starts with twelve zero bars, so FillChart can replace them by month index.
    auto* series = new QBarSeries;
    plannedBars_ = new QBarSet(QStringLiteral("Planlagt"));
    workedBars_ = new QBarSet(QStringLiteral("Arbeidet"));
    plannedBars_->setColor(QColor(0x9e, 0xb6, 0xd4));
    workedBars_->setColor(QColor(0x2e, 0x5c, 0x9a));
    for (int m = 0; m < 12; ++m) {
        plannedBars_->append(0.0);
        workedBars_->append(0.0);
    }
    series->append(plannedBars_);
    series->append(workedBars_);
    chart->addSeries(series);
    auto* months = new QBarCategoryAxis;
    for (const std::string_view name : MonthNames)
        months->append(FromUtf8(name.substr(0, 3)));
    chart->addAxis(months, Qt::AlignBottom);
    series->attachAxis(months);
    auto* hours = new QValueAxis;
    hours->setTitleText(QStringLiteral("Timer"));
    hours->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(hours, Qt::AlignLeft);
    series->attachAxis(hours);
    ui_->chartTimer->setRenderHint(QPainter::Antialiasing);

    // The minimum height covers the header, thirteen fixed-height rows and both frame edges, so
    // the whole year fits. The fixed policy keeps the table at that height.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                            13 * table->verticalHeader()->defaultSectionSize() +
                            2 * table->frameWidth());
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui_->splTimer->setStretchFactor(1, 1);

    crew_ = host.Crew();
    // Both start at the host's year, so a first OnChange carrying that same year changes nothing.
    year_ = hostYear_ = host.MonthGrid().Year();
    ui_->seAar->setValue(year_);

    // When SetYear sets the spin box, the signal re-enters SetYear, which stops early because
    // year_ already holds that year.
    connect(ui_->seAar, &QSpinBox::valueChanged, this, [this](int year) { SetYear(year); });
    connect(ui_->btnEksport, &QPushButton::clicked, this, [this] { AskAndExport(); });
    connect(&host, &TfrmHoved::ScheduleChanged, this, [this] { Refresh(); });
    connect(&host.MonthGrid(), &TmurRondavik::OnChangeSkift, this, [this](TrvSkift crew) {
        if (crew != crew_) {
            crew_ = crew;
            Refresh();
        }
    });
    // OnChange comes for any change in the grid. Only a year that differs from the last one seen
    // there moves this window. A year stepped here therefore stays until the grid's own year
    // changes.
    connect(&host.MonthGrid(), &TmurRondavik::OnChange, this, [this] {
        const int year = host_.MonthGrid().Year();
        if (year != hostYear_) {
            hostYear_ = year;
            SetYear(year);
        }
    });
    Refresh();
}

TfrmTimer::~TfrmTimer() = default;

void TfrmTimer::SetYear(int year)
{
    // Out-of-range years are clamped: 0 becomes 1 and 12000 becomes 9999. An unchanged year skips
    // the recount.
    year = std::clamp(year, 1, 9999);
    if (year == year_)
        return;
    year_ = year;
    ui_->seAar->setValue(year);
    Refresh();
}

void TfrmTimer::Refresh()
{
    try {
        const WorkRules rules = ReadWorkRules();
        // Worked uses the host's current schedule with its changes. Planned uses a
        // default-constructed Schedule. Both are counted with the same rules.
        worked_ = YearLedger(*host_.CurrentSchedule(), crew_, year_, rules);
        planned_ = YearLedger(Schedule(), crew_, year_, rules);
        ui_->lblFerie->setText(QStringLiteral("Ferie: %1 av %2 dager brukt, %3 igjen")
                                   .arg(worked_.VacationUsed())
                                   .arg(worked_.vacationAllowance)
                                   .arg(worked_.VacationLeft()));
    } catch (const std::exception& failure) {
        // On failure both ledgers are emptied but keep their year and crew. The table and chart
        // then show zeros for the right year and crew.
        worked_ = planned_ = Ledger();
        worked_.year = planned_.year = year_;
        worked_.crew = planned_.crew = crew_;
        ui_->lblFerie->setText(QStringLiteral("Timene kunne ikke telles: ") + ErrorText(failure));
    }
    // Labels, title, table and chart are refreshed whether or not the count succeeded.
    ui_->lblSkift->setText(FromUtf8(CrewName(crew_)));
    setWindowTitle(
        QStringLiteral("Timer og fravær %1, %2").arg(year_).arg(FromUtf8(CrewName(crew_))));
    FillTable();
    FillChart();
}

void TfrmTimer::FillTable()
{
    QTableWidget* table = ui_->tblTimer;
    for (int row = 0; row <= kSumRow; ++row) {
        // The table shows only the worked ledger: its total for the sum row, and its month for
        // every other row.
        const LedgerCounts& counts =
            row == kSumRow ? worked_.total : worked_.months[static_cast<unsigned>(row)];
        // Numbers use a comma as the decimal separator. Value i goes to column i + 1, after the
        // month column.
        const std::vector<std::string> values = LedgerValues(counts, ',');
        for (int column = 0; column < kLedgerColumnCount; ++column)
            table->item(row, column + 1)->setText(FromUtf8(values[static_cast<unsigned>(column)]));
    }
}

void TfrmTimer::FillChart()
{
    double top = 0;
    for (int m = 0; m < 12; ++m) {
        const double planned = Hours(planned_.months[static_cast<unsigned>(m)].minutes);
        const double worked = Hours(worked_.months[static_cast<unsigned>(m)].minutes);
        plannedBars_->replace(m, planned);
        workedBars_->replace(m, worked);
        top = std::max({top, planned, worked});
    }
    QChart* chart = ui_->chartTimer->chart();
    chart->setTitle(QStringLiteral("Planlagte og arbeidede timer %1").arg(year_));
    const auto axes = chart->axes(Qt::Vertical);
    if (auto* hours = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front())) {
        // The range is at least 0 to 10 hours, otherwise 10 % above the tallest bar. A top of 160
        // hours gives 176, which is then rounded to nice steps.
        hours->setRange(0, std::max(10.0, top * 1.1));
        hours->applyNiceNumbers();
    }
}

void TfrmTimer::ExportCsv(const QString& path) const
{
    // Only the worked ledger is exported.
    WriteFileAtomically(ToUtf8(path), LedgerCsv(worked_));
}

void TfrmTimer::AskAndExport()
{
    try {
        QFileDialog dialog(this, QStringLiteral("Eksporter timer og fravær"));
        dialog.setObjectName(QStringLiteral("dlgEksportCsv"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QStringLiteral("CSV-filer (*.csv)"));
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // The proposed name is timer-<year>-<crew letter>.csv, in the documents folder.
        dialog.selectFile(
            QStringLiteral("timer-%1-%2.csv").arg(year_).arg(FromUtf8(CrewLetter(crew_))));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        ExportCsv(dialog.selectedFiles().front());
    } catch (const std::exception& failure) {
        QMessageBox::warning(this, QStringLiteral("Eksporter timer og fravær"),
                             QStringLiteral("Filen ble ikke lagret: ") + ErrorText(failure));
    }
}

}  // namespace rv
