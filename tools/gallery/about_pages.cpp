// The gallery page of the about box, with fixed system facts and uptimes so that the picture
// is the same on every machine, and the credits scrolled into view.

#include "about/about_box_qt.h"
#include "about/system_info.h"
#include "controls/mur_scroll_text.h"
#include "gallery.h"

namespace gallery {

namespace {

std::vector<Sample> AboutBox()
{
    return {
        {QStringLiteral("TMURAboutBox"),
         [] {
             static const rv::SystemInfoTexts system{
                 "Debian GNU/Linux 12 (bookworm)  Version 6.1.0-18-amd64",
                 "AMD Ryzen 7 5800X 8-Core Processor", "16 314 236 KB", "43 %"};
             // Up 1 day, 2 hours; the host for 3 minutes and 4 seconds.
             auto box = std::make_unique<rv::TMURAboutBox>(
                 nullptr, [] { return std::uint32_t{93784000}; }, &system);
             box->SetHostStartTick(93784000u - 184000u);
             box->FillProductTexts();
             box->adjustSize();
             return std::unique_ptr<QWidget>(std::move(box));
         },
         [](QWidget& widget) {
             auto* scroller =
                 widget.findChild<rv::TmurScrollText*>(QStringLiteral("murScrollText1"));
             scroller->Pause();
             for (int i = 0; i < scroller->height() - 8; ++i)
                 scroller->Step();
         }},
    };
}

}  // namespace

void AddAboutPages(Registry& registry)
{
    registry.Add({QStringLiteral("dialogs"), QStringLiteral("about"), QStringLiteral("About box"),
                  AboutBox});
}

}  // namespace gallery
