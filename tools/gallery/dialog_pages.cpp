// The gallery pages of the dialog templates (the header band, the plain form and the wizard on
// its first and last pages) and of the message box in each of its button sets.

#include <QAction>
#include <QStackedWidget>

#include "dialogs/form_template.h"
#include "dialogs/frame_head.h"
#include "dialogs/message_dialog_qt.h"
#include "dialogs/wizard_template.h"
#include "gallery.h"
#include "storage/picture_loader_qt.h"

namespace gallery {

// Loads the program icon from the PNG resource. A rv::PictureError gives a null QImage, so each
// sample that sets the icon still builds, only without a picture; other exceptions pass through.
QImage ProgramIcon()
{
    try {
        return rv::LoadPngResource("PNGPROGRAMICON");
    } catch (const rv::PictureError&) {
        return {};
    }
}

namespace {

std::vector<Sample> Templates()
{
    // The outer lambda fixes how many times NextTab1 is triggered, and the inner one is the
    // Sample's maker. wizard(0) stays on the page the wizard opens on, and wizard(3) triggers
    // three times.
    auto wizard = [](int page) {
        return [page] {
            auto w = std::make_unique<rv::TfrmWizardMal>();
            w->SetTitle(QStringLiteral("Skriv ut vaktplan"));
            w->SetHint(QStringLiteral("Velg tidsrommet som skal skrives ut"));
            w->FrameHead1().SetIcon(ProgramIcon());
            // Take reads this size before it puts the widget in its window, so it sets the
            // picture's size: 531 by 363 plus 8 pixels of padding on each side gives a 547 by 379
            // window.
            w->resize(531, 363);
            // The page changes run inside the maker, before the widget is shown, and the prepare
            // stays empty.
            for (int i = 0; i < page; ++i)
                w->NextTab1().trigger();
            return std::unique_ptr<QWidget>(std::move(w));
        };
    };
    return {
        {QStringLiteral("TFrameHead"),
         [] {
             auto head = std::make_unique<rv::TFrameHead>();
             head->SetTitle(QStringLiteral("Bakgrunnsbilde"));
             head->SetHint(QStringLiteral("Lag et skrivebordsbilde med vaktplanen"));
             head->SetIcon(ProgramIcon());
             head->resize(531, 56);
             return std::unique_ptr<QWidget>(std::move(head));
         },
         {}},
        {QStringLiteral("TfrmFormMal"),
         [] {
             auto form = std::make_unique<rv::TfrmFormMal>();
             form->FrameHead1().SetTitle(QStringLiteral("Merknader"));
             form->FrameHead1().SetHint(QStringLiteral("Slett gamle merknader"));
             form->FrameHead1().SetIcon(ProgramIcon());
             form->resize(529, 298);
             return std::unique_ptr<QWidget>(std::move(form));
         },
         {}},
        {QStringLiteral("TfrmWizardMal, first page"), wizard(0), {}},
        {QStringLiteral("TfrmWizardMal, last page"), wizard(3), {}},
    };
}

std::vector<Sample> Messages()
{
    // One message box to show. label carries the flag value and its meaning, flags is the raw
    // number handed to DecodeMessageFlags, and checkBox is passed on to CreateMessageForm.
    struct Variant {
        const char* label;
        unsigned flags;
        const char* text;
        bool checkBox;
    };
    const Variant variants[] = {
        {"0: OK", 0, "Utskriften er sendt til skriveren.", false},
        {"64: information", 64, "Bakgrunnsbildet er lagret.", false},
        {"64, check box", 64, "Bakgrunnsbildet er lagret og tatt i bruk.", true},
        {"1 + 48: OK, Cancel, warning", 1 + 48, "Filen finnes fra før. Vil du skrive over den?",
         false},
        {"2 + 16: Abort, Retry, Ignore, error", 2 + 16, "Kan ikke lese arkivet.", false},
        {"3 + 32: Yes, No, Cancel", 3 + 32, "Vil du lagre endringene?", false},
        {"36: Yes, No (AskYesNo)", 36, "Vil du slette alle merknader eldre enn ett år?", false},
        {"5: Retry, Cancel", 5, "Skriveren svarer ikke.", false},
        {"64: long text", 64,
         "Eksporten er ferdig. Arkivet inneholder innstillingene, merknadene, vennelisten og "
         "nedtellingene dine, og kan leses inn igjen på denne eller en annen maskin.",
         false},
    };
    std::vector<Sample> samples;
    for (const Variant& v : variants) {
        samples.push_back({QString::fromUtf8(v.label),
                           [v] {
                               const auto flags = rv::DecodeMessageFlags(v.flags);
                               auto form =
                                   rv::CreateMessageForm(QString::fromUtf8(v.text),
                                                         QString::fromLatin1(rv::kProgramCaption),
                                                         *flags, false, v.checkBox, nullptr);
                               return std::unique_ptr<QWidget>(std::move(form));
                           },
                           {}});
    }
    return samples;
}

}  // namespace

// Both pages go in the dialogs group, which the notes pages also use, so they share one contact
// sheet. Templates and Messages are passed uncalled, so their widgets are made only when the page
// is rendered.
void AddDialogPages(Registry& registry)
{
    const QString group = QStringLiteral("dialogs");
    registry.Add(
        {group, QStringLiteral("templates"), QStringLiteral("Dialog templates"), Templates});
    registry.Add({group, QStringLiteral("messages"), QStringLiteral("Message boxes"), Messages});
}

}  // namespace gallery
