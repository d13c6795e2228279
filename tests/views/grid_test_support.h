#pragma once

// Shared pieces of the month grid tests: a fixture that keeps the grid away from the user's
// data folder, renders into an image, and writes a notes file.

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_codec.h"
#include "shiftplan/notes_library.h"
#include "storage/data_folder.h"
#include "support/temp_dir.h"
#include "views/month_grid.h"

namespace rvtest {

// The data folder (and with it the notes file) lies in a fresh temporary folder.
class GridTest : public ::testing::Test {
protected:
    GridTest() : dataHome_("XDG_DATA_HOME", dir_.Path().string())
    {
        rv::DropDataFolderCache();
        rv::ReleaseNotes();
    }
    ~GridTest() override
    {
        rv::ReleaseNotes();
        rv::DropDataFolderCache();
    }

    // A notes file with one note starting on each of the dates, made the library's notes file.
    void WriteNotes(const std::vector<rv::TDateTime>& starts)
    {
        using rv::EncodeNoteText;
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rondavik " +
                          EncodeNoteText("lastid") + "=\"" + EncodeNoteText("9") + "\">\n";
        int id = 0;
        for (const rv::TDateTime start : starts) {
            const std::string dato = EncodeNoteText("dato");
            xml += "<note " + EncodeNoteText("id") + "=\"" + EncodeNoteText(std::to_string(++id)) +
                   "\"><" + dato + ">" +
                   EncodeNoteText(std::to_string(rv::PackFileTime(start + 0.5))) + "</" + dato +
                   "></note>\n";
        }
        xml += "</rondavik>\n";
        const std::string path = dir_.File("Rondavik.rvn");
        WriteFile(path, xml);
        rv::FixNotesFilePath(path);
    }

    TempDir dir_;
    ScopedEnv dataHome_;
};

// The grid painted into an image of its own size.
inline QImage Render(rv::TmurRondavik& grid)
{
    const QSize size = grid.size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    grid.Paint(painter, size);
    return image;
}

// The cell's rectangle at the grid's size, as a QRect.
inline QRect CellQRect(rv::TmurRondavik& grid, int col, int row)
{
    const rv::PixelRect r = grid.Layout().CellRect(col, row);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace rvtest
