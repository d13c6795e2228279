// The notes store on a file of 10 000 notes: counting a range, listing one month, and deleting
// half of the notes (read, walk, save with fsync and rename).
//
// Every call builds the whole document (about 8 MB of nodes) and frees it again; glibc usually
// hands that memory back to the system, so each call also pays the page faults of a first use,
// as a dialog that runs one operation does. To see the parse-and-walk cost alone, run with
// MALLOC_TOP_PAD_=67108864 MALLOC_TRIM_THRESHOLD_=134217728.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_store.h"

namespace {

constexpr int kNotes = 10000;

// An element holding encoded text, as the host writes it.
void AppendElement(std::string& xml, const std::string& name, const std::string& text)
{
    xml.append("<").append(name).append(">").append(text).append("</").append(name).append(">");
}

// One note a day from 2000-01-01 on, with a subject, a place and an end, as the host writes them.
std::string NotesFileText()
{
    const auto enc = [](const std::string& s) { return rv::EncodeNoteText(s); };
    const rv::TDateTime first = rv::EncodeDate(2000, 1, 1);
    std::string xml = "<?xml version=\"1.0\"?>\r\n<rondavik ";
    xml.append(enc("lastid")).append("=\"").append(enc(std::to_string(kNotes))).append("\" ");
    xml.append(enc("modified")).append("=\"");
    xml.append(enc(std::to_string(rv::PackFileTime(first)))).append("\">");
    for (int i = 0; i < kNotes; ++i) {
        const rv::TDateTime start = first + i + 0.375;
        xml.append("\r\n  <note ").append(enc("id")).append("=\"");
        xml.append(enc(std::to_string(i + 1))).append("\">");
        AppendElement(xml, enc("dato"), enc(std::to_string(rv::PackFileTime(start))));
        AppendElement(xml, enc("slutt"), enc(std::to_string(rv::PackFileTime(start + 0.0625))));
        AppendElement(xml, enc("emne"), enc("Avtale nummer " + std::to_string(i)));
        AppendElement(xml, enc("sted"), enc("Kontoret"));
        AppendElement(xml, enc("alarm"), "False");
        xml.append("</note>");
    }
    return xml.append("\r\n</rondavik>\r\n");
}

class NotesFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rvwiz-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder_ = pattern;
        path_ = (folder_ / "Rondavik.rvn").string();
        text_ = NotesFileText();
        WriteOriginal();
    }
    void TearDown(const benchmark::State&) override { std::filesystem::remove_all(folder_); }

protected:
    void WriteOriginal() const { std::ofstream(path_, std::ios::binary) << text_; }

    std::filesystem::path folder_;
    std::string path_;
    std::string text_;
    const rv::TDateTime first_ = rv::EncodeDate(2000, 1, 1);
    const rv::TDateTime middle_ = first_ + kNotes / 2 - 1;  // the first half, 5000 notes
};

BENCHMARK_F(NotesFixture, CountHalf)(benchmark::State& state)
{
    rv::NotesDocument doc(path_);
    for (auto _ : state) {
        if (doc.CountNotesBetween(first_, middle_ + 1) != kNotes / 2)
            state.SkipWithError("wrong count");
    }
    state.counters["file_bytes"] = static_cast<double>(text_.size());
}

BENCHMARK_F(NotesFixture, NotesOfMonth)(benchmark::State& state)
{
    rv::NotesDocument doc(path_);
    for (auto _ : state) {
        const rv::NoteDayList list = doc.NotesOfMonth(6, 2010);
        benchmark::DoNotOptimize(list.data());
    }
}

BENCHMARK_F(NotesFixture, DeleteHalf)(benchmark::State& state)
{
    rv::NotesDocument doc(path_);
    for (auto _ : state) {
        state.PauseTiming();
        WriteOriginal();
        state.ResumeTiming();
        if (doc.DeleteNotesBetween(first_, middle_ + 1) != kNotes / 2)
            state.SkipWithError("wrong count");
    }
}

}  // namespace

BENCHMARK_MAIN();
