#pragma once

// rvwiz-gallery: renders the library's controls and dialogs in their states into PNG files,
// one picture a page, and one contact sheet a group of pages.
//
// A page is a list of samples. A sample makes one widget and, once the widget is shown on its
// own in a window of the dialogs' colour, puts it into the state to show (hot, pressed,
// focused, ...). Each group of pages adds itself with one function, called from main().

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace gallery {

struct Sample {
    QString label;
    std::function<std::unique_ptr<QWidget>()> make;
    // Runs after the widget is shown and its window active; may be empty.
    std::function<void(QWidget&)> prepare;
};

struct Page {
    QString group;  // the contact sheet the page goes on ("controls")
    QString name;   // the file name without extension
    QString title;
    std::function<std::vector<Sample>()> samples;
};

class Registry {
public:
    void Add(Page page) { pages_.push_back(std::move(page)); }
    const std::vector<Page>& Pages() const { return pages_; }

private:
    std::vector<Page> pages_;
};

// The pages of src/controls.
void AddControlPages(Registry& registry);
// The dialog templates and the message boxes.
void AddDialogPages(Registry& registry);
// The print wizard's pages.
void AddPrintPages(Registry& registry);
// The export and import wizard.
void AddTransferPages(Registry& registry);
// The about box.
void AddAboutPages(Registry& registry);
// The notes maintenance dialog.
void AddNotesPages(Registry& registry);
// The wallpaper wizard's pages.
void AddWallpaperPages(Registry& registry);

// The program's icon, for the header band of the dialogs shown; empty when it cannot be loaded.
QImage ProgramIcon();

// Puts a widget into the states a sample may ask for.
void MakeHot(QWidget& widget);
void MakeFocused(QWidget& widget);

// The page drawn as one picture at the screen's device pixel ratio.
QImage RenderPage(const Page& page);
// The pictures of several pages, each under its title, one below the other.
QImage ContactSheet(const std::vector<std::pair<QString, QImage>>& pages);

}  // namespace gallery
