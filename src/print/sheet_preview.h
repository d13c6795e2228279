#pragma once

// SheetPreview: the print wizard's live picture of the sheet, a QPrintPreviewWidget drawn by
// the print renderer itself, so the preview is the sheet that will print. Drawing a sheet costs
// as much as printing it, so the preview draws only while it is visible and only when what the
// sheet shows has changed (the printer and the number of copies change nothing on it).

#include <QWidget>

#include <memory>

#include "print/cal_settings.h"

class QPrinter;
class QPrintPreviewWidget;

namespace rv {

// Whether two records give the same sheet.
bool SameSheet(const TMURCalSettings& a, const TMURCalSettings& b);

class SheetPreview : public QWidget {
    Q_OBJECT
public:
    explicit SheetPreview(QWidget* parent = nullptr);
    ~SheetPreview() override;

    // The sheet to show; drawn now when it differs from the one shown and the preview is
    // visible, else when the preview is next shown.
    void SetSheet(const TMURCalSettings& settings);

    // How many times the sheet was drawn, and why the last drawing failed (empty: it did not).
    int Drawings() const { return drawings_; }
    const QString& Error() const { return error_; }
    QPrintPreviewWidget& View() { return *view_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Draw(QPrinter* printer);
    void Refresh();

    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    TMURCalSettings settings_;
    bool hasSheet_ = false;
    bool stale_ = false;
    int drawings_ = 0;
    QString error_;
};

}  // namespace rv
