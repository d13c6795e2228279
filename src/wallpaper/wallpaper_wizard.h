#pragma once

// TfrmWizardWallpaper: the wallpaper wizard. Six pages: the picture and its placement; month
// and year with the monthly refresh; crew and mark style; symbols and extras; the calendar's
// position and size; the new wallpaper's file name. "Fullfør" composes the calendar over the
// picture, saves and installs it, registers or removes the logon refresh, counts the use,
// confirms, and stores the choices in "WallWizLast" for the next run and the refresh. A
// failure there is shown and leaves the wizard open on the last page; it closes after a
// finish, Avbryt or Escape, always with modal result 2.
//
// Pages 3 to 5 show the wallpaper as it will look, composed off the GUI thread a moment after
// each change.

#include <memory>
#include <optional>

#include <QImage>
#include <QRect>
#include <QTimer>

#include "dialogs/wizard_template.h"
#include "wallpaper/stored_wallpaper.h"

class QButtonGroup;
class QLabel;

namespace Ui {
class TfrmWizardWallpaper;
}

namespace rv {

class TCalDesktopWallpaper;
class WallpaperPreview;

// The field colour of a name that names no file (0x008B83F5).
inline const QColor kInvalidNameColor(0xF5, 0x83, 0x8B);

class TfrmWizardWallpaper : public TfrmWizardMal {
    Q_OBJECT
public:
    static constexpr int kPageCount = 6;
    static constexpr int kMinYear = 1950;
    static constexpr int kMaxYear = 2100;
    static constexpr int kMaxField = 10000;

    explicit TfrmWizardWallpaper(QWidget* parent = nullptr);
    ~TfrmWizardWallpaper() override;

    Ui::TfrmWizardWallpaper& Pages() { return *pages_; }
    WallpaperPreview& LivePreview() { return *livePreview_; }

    // The choices as the controls hold them, in the stored form.
    StoredWallpaper Choices() const;
    // Puts stored choices into the controls (month and year are not among them).
    void ShowChoices(const StoredWallpaper& choices);
    // 1..12, 0 when none is selected; the year field's number.
    int SelectedMonth() const;
    int SelectedYear() const;
    bool PictureNameValid() const { return pictureValid_; }

    // The primary screen's size the wallpaper is composed for, and the part of it that panels
    // and docks leave free for the calendar (a test may set others; an empty work area is the
    // whole screen).
    QSize ScreenSize() const { return screen_; }
    QRect WorkArea() const { return workArea_; }
    void SetScreenSize(QSize screen, QRect workArea = QRect());

    // "Fullfør". False when a failure was shown and the wizard stays open.
    bool Finish();

protected:
    void ValidateAction(QAction& action, QStackedWidget& pages) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A picture or label of the template's form.
    QLabel& TemplateLabel(const char* name);
    void BuildPages();
    void LoadPictures();
    void Connect();
    void LoadChoices();
    void SizePreviewBox();
    void BrowsePicture();
    void BrowseTarget();
    void CheckPictureName();
    void CheckTargetName();
    void ShowPanels();
    void PagesChanged();
    void ChoicesChanged();
    void RequestPreview();
    std::unique_ptr<TCalDesktopWallpaper> Composer(QSize screen) const;
    int PicturePlacement() const;
    void ShowError(const QString& text);

    std::unique_ptr<Ui::TfrmWizardWallpaper> pages_;
    QButtonGroup* placementGroup_ = nullptr;   // owned by the form
    WallpaperPreview* livePreview_ = nullptr;  // owned by the page it stands on
    QTimer previewDelay_;
    // What the live preview was last asked to compose.
    struct Previewed {
        StoredWallpaper choices;
        int month = 0;
        int year = 0;
        QSize screen;
        QRect workArea;
        bool operator==(const Previewed&) const = default;
    };
    std::optional<Previewed> previewed_;
    QSize screen_;
    QRect workArea_;
    bool pictureValid_ = false;
    bool loaded_ = false;
};

}  // namespace rv
