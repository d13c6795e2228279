#pragma once

// TfrmWizImportExport: the export and import wizard. Page 0 asks which of the two; the export
// goes through pages 1 (which data files) and 2 (the archive's name and a description), the
// import through pages 3 (which archive) and 4 (which of its files); both end on the status
// page, where the run writes its lines and moves the progress bar, and Avbryt becomes "Lukk"
// with modal result 1. The wizard never goes back. ImportDone turns 1 once an import has run.
//
// The work itself is ExportArchive and ImportArchive's; the wizard only drives them.

#include <QImage>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dialogs/wizard_template.h"
#include "transfer/archive_format.h"

class QCheckBox;

namespace Ui {
class TfrmWizImportExport;
}

namespace rv {

class ImportArchive;
struct TransferEvents;
class TMURButton;

class TfrmWizImportExport : public TfrmWizardMal {
    Q_OBJECT
public:
    enum Page { kChoice, kExportFiles, kExportTarget, kImportArchive, kImportFiles, kStatus };
    static constexpr int kCloseResult = 1;
    static constexpr int kRestorePauseMs = 1000;

    explicit TfrmWizImportExport(QWidget* parent = nullptr);
    ~TfrmWizImportExport() override;

    Ui::TfrmWizImportExport& Parts() { return *ui_; }

    // 1 once an import run has ended, else 0; never set back.
    unsigned char ImportDone() const noexcept { return importDone_; }

    // What the import does after each "Gjenoppretter" line: by default it waits a second while
    // the events are handled, so that each restored file shows for a moment.
    void SetRestorePause(std::function<void()> pause) { restorePause_ = std::move(pause); }

    // The Next button, by the page shown.
    void btnNextClick();
    // What follows the open dialog's confirmation of an archive: shows the path, checks the
    // archive and offers what it holds.
    void ChooseArchive(const QString& path);

public Q_SLOTS:
    // Escape and the window's close button: the cancel button's result (2, or 1 once a run
    // has ended); ignored while a run is going, which cannot be stopped half-way.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPage(Page page, const QString& hint);
    void LoadPictures();
    void PlaceButtons();
    void actDoItExecute();
    // Runs `work` on a thread of its own while the wizard handles its events (the status page
    // paints, the bar moves); what `work` reports reaches the wizard on the wizard's thread.
    // What `work` throws is thrown on here.
    void RunAside(const std::function<void(const TransferEvents&)>& work);
    void RunExport();
    void RunImport();
    void FinishRun();
    void btnBrowseClick();
    void btnBrowse2Click();
    void cbExpInnstillingerClick();
    void cbImportInnstillingerClick();
    void eExpFilnavnChange();
    // Keeps the description within what the import reads and shows how much is left.
    void mExpBeskrivelseChange();
    // Ticks and enables the export boxes of the data files that exist, and only those.
    void OfferExistingFiles();
    // Asks before an existing file of a typed name is replaced.
    bool MayReplaceTarget();
    // Which files the chosen members replace, for page 4.
    std::string ReplacedText(MemberSet chosen) const;
    void AppendStatus(std::string_view line);
    void SetProgress(std::uint64_t done, std::uint64_t total);
    void WaitAMoment();
    MemberSet Ticked(const std::array<QCheckBox*, kDataMemberCount>& boxes) const;

    std::unique_ptr<Ui::TfrmWizImportExport> ui_;
    // In the order of kDataMembers.
    std::array<QCheckBox*, kDataMemberCount> exportBoxes_{};
    std::array<QCheckBox*, kDataMemberCount> importBoxes_{};
    QImage wizardPicture_;
    TMURButton* cancel_ = nullptr;            // the template's btnAvbryt
    std::unique_ptr<ImportArchive> archive_;  // the chosen archive, while it may be imported
    std::function<void()> restorePause_;
    QString confirmedTarget_;  // the name the save dialog gave, which it asked about
    unsigned char importDone_ = 0;
    bool running_ = false;
};

}  // namespace rv
