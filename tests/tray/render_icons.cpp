// tray-icons DIR
//
// Draws the panel icon of each shift kind in the default shift colours, at 22 and 64 pixels, to
// DIR/NAME-SIZE.png, and the Påminnelser dialog to DIR/paminnelser.png, for looking at them.

#include <QApplication>
#include <QImage>

#include <cstdio>

#include "reminder_dialog.h"
#include "shift_icon.h"
#include "storage/color_value_qt.h"
#include "views/shift_color_settings.h"

// Writes one PNG per icon and size, then one of the dialog, into the folder given as the only
// argument.
int main(int argc, char** argv)
{
    // Created before the argument check and before any drawing, since the icons, the dialog and
    // its grabbed pixmap all need a running GUI application.
    QApplication app(argc, argv);
    // Status 2 marks a wrong command line, kept apart from status 1 for a file that could not be
    // written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tray-icons DIR\n");
        return 2;
    }
    // A default-constructed ShiftColors supplies the default shift colours the icons are drawn in.
    const rv::ShiftColors colors;
    struct Icon {
        const char* name;
        QColor color;
        QString letter;
    };
    // The 12-hour shifts reuse the morning and night colours, and natt12 even the letter N of
    // natt; fri and ingen-skift share kNoShiftColor and differ only by letter.
    const Icon icons[] = {
        {"formiddag", rv::ToQColor(colors.morning), QStringLiteral("F")},
        {"ettermiddag", rv::ToQColor(colors.afternoon), QStringLiteral("E")},
        {"natt", rv::ToQColor(colors.night), QStringLiteral("N")},
        {"dag12", rv::ToQColor(colors.morning), QStringLiteral("D")},
        {"natt12", rv::ToQColor(colors.night), QStringLiteral("N")},
        {"fri", rv::kNoShiftColor, QStringLiteral("–")},
        {"ingen-skift", rv::kNoShiftColor, QStringLiteral("?")},
    };
    for (const Icon& icon : icons) {
        for (const int size : {22, 64}) {
            // For DIR /tmp/x, natt at 22 gives /tmp/x/natt-22.png; the folder is taken from argv
            // in the local 8-bit encoding.
            const QString path = QStringLiteral("%1/%2-%3.png")
                                     .arg(QString::fromLocal8Bit(argv[1]))
                                     .arg(icon.name)
                                     .arg(size);
            // The first failed save ends the run with status 1; files written before it stay in
            // the folder.
            if (!rv::DrawShiftIcon(icon.color, icon.letter, size).save(path)) {
                std::fprintf(stderr, "tray-icons: cannot write %s\n", qUtf8Printable(path));
                return 1;
            }
        }
    }
    rv::TfrmPaminnelser dialog;
    // The dialog is never shown, so adjustSize gives it its size hint before grab() renders it.
    dialog.adjustSize();
    const QString path = QStringLiteral("%1/paminnelser.png").arg(QString::fromLocal8Bit(argv[1]));
    if (!dialog.grab().save(path)) {
        std::fprintf(stderr, "tray-icons: cannot write %s\n", qUtf8Printable(path));
        return 1;
    }
    return 0;
}
