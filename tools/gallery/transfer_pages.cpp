// The gallery pages of the export and import wizard: each page as the user meets it, with real
// archives written into a scratch folder and the runs done against a data folder of its own.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <optional>

#include "calendar/tdatetime.h"
#include "gallery.h"
#include "storage/data_folder.h"
#include "transfer/export_archive.h"
#include "transfer/transfer_wizard_qt.h"

namespace gallery {

namespace {

using rv::TfrmWizImportExport;

// A data folder with the five files, and archives made from it, for the life of the program.
struct Scratch {
    // The folder is removed with the Scratch object, and Files keeps that object in a
    // function-local static, so it lasts until the program ends.
    QTemporaryDir dir;
    // dataHome is what ScratchDataHome puts into XDG_DATA_HOME; the data files sit two folders
    // below it.
    std::string dataHome;
    std::string full;     // all the data files, with a description
    std::string partial;  // the notes and the wallpaper settings only
    std::string refused;  // not an archive

    // Writes one file with 400 lines for each kDataMembers entry. The changes file gets a format
    // line and one change, then its lines as comments with LF endings, e.g. "# key3=111"; the
    // others get "key3=111" with CRLF. Then it makes both archives from that folder, and a refused
    // file of plain text.
    Scratch()
    {
        const std::string root = dir.path().toStdString();
        dataHome = root + "/data";
        full = root + "/Sikkerhetskopi.iez";
        partial = root + "/Merknader.iez";
        refused = root + "/Bilde.iez";
        const std::string folder = dataHome + "/Tindvik/Rondavik/";
        std::filesystem::create_directories(folder);
        for (const rv::DataMemberInfo& info : rv::kDataMembers) {
            std::ofstream file(folder + std::string(rv::MemberName(info.member)));
            // The changes file is one the import reads: its format line, a change, comments.
            const bool changes = info.member == rv::DataMember::Changes;
            if (changes)
                file << "Rondavik-endringer 1\n2027-07-05..2027-07-25 ferie\n";
            for (int i = 0; i < 400; ++i)
                file << (changes ? "# key" : "key") << i << "=" << i * 37
                     << (changes ? "\n" : "\r\n");
        }
        // Both archives get this fixed moment, with the time as a fraction of a day:
        // (14*60+36)/1440 = 876/1440 ≈ 0.6083.
        const rv::TDateTime moment = rv::EncodeDate(2026, 12, 14) + (14 * 60 + 36) / 1440.0;
        rv::MemberSet some;
        some.set(rv::IndexOf(rv::DataMember::Notes));
        some.set(rv::IndexOf(rv::DataMember::Wallpaper));
        rv::ExportArchive({full, folder, rv::MemberSet().set(),
                           "Før flyttingen til ny maskin\nandre linje", moment},
                          {});
        rv::ExportArchive({partial, folder, some, "", moment}, {});
        std::ofstream(refused) << "no archive";
    }
};

// The Scratch object is built on the first call, which comes from the first ScratchDataHome, so no
// scratch files are written until a transfer sample runs its steps.
Scratch& Files()
{
    static Scratch scratch;
    return scratch;
}

// The runs read and write the scratch data folder, not the user's.
class ScratchDataHome {
public:
    // The optional records whether XDG_DATA_HOME was set at all, not only its value, so the
    // destructor can unset it again. The data folder cache is dropped so that the next lookup sees
    // the new value.
    ScratchDataHome()
    {
        if (qEnvironmentVariableIsSet("XDG_DATA_HOME"))
            saved_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Files().dataHome));
        rv::DropDataFolderCache();
    }
    // Restores the variable and drops the cache again, so code after the sample no longer resolves
    // the scratch folder.
    ~ScratchDataHome()
    {
        if (saved_)
            qputenv("XDG_DATA_HOME", *saved_);
        else
            qunsetenv("XDG_DATA_HOME");
        rv::DropDataFolderCache();
    }
    // Copies are deleted because two objects would each restore the variable.
    ScratchDataHome(const ScratchDataHome&) = delete;
    ScratchDataHome& operator=(const ScratchDataHome&) = delete;

private:
    std::optional<QByteArray> saved_;
};

// The lookup is dereferenced directly, so the named child has to exist.
template <typename W>
W& Child(QWidget& wizard, const char* name)
{
    return *wizard.findChild<W*>(QString::fromLatin1(name));
}

// A sample of the wizard, driven by `steps` once it is shown.
Sample Wizard(const char* label, std::function<void(TfrmWizImportExport&)> steps)
{
    // The maker only builds the wizard. Every step runs in prepare, after the wizard is shown and
    // while a ScratchDataHome is alive, so the redirect covers the steps and nothing else.
    return {QString::fromUtf8(label),
            [] {
                auto wizard = std::make_unique<TfrmWizImportExport>();
                wizard->SetRestorePause({});
                wizard->resize(531, 363);
                return std::unique_ptr<QWidget>(std::move(wizard));
            },
            [steps = std::move(steps)](QWidget& widget) {
                const ScratchDataHome home;
                // The cast holds because the maker above made a TfrmWizImportExport.
                steps(static_cast<TfrmWizImportExport&>(widget));
            }};
}

// The shared start of the import samples; ImportPages adds one Next for the contents page and
// another for the run.
void Import(TfrmWizImportExport& w, const std::string& archive)
{
    Child<QRadioButton>(w, "rbImport").setChecked(true);
    w.btnNextClick();
    w.ChooseArchive(QString::fromStdString(archive));
}

std::vector<Sample> ExportPages()
{
    return {
        Wizard("0: choice", [](TfrmWizImportExport&) {}),
        Wizard("1: files", [](TfrmWizImportExport& w) { w.btnNextClick(); }),
        Wizard("1: nothing ticked, Neste off",
               [](TfrmWizImportExport& w) {
                   w.btnNextClick();
                   // findChildren returns the check boxes of every page, not only the visible one.
                   for (QCheckBox* box : w.findChildren<QCheckBox*>())
                       box->setChecked(false);
               }),
        Wizard("2: name and description",
               [](TfrmWizImportExport& w) {
                   w.btnNextClick();
                   w.btnNextClick();
                   Child<QLineEdit>(w, "eExpFilnavn")
                       .setText(QStringLiteral("/home/kari/Rondavik.iez"));
                   Child<QPlainTextEdit>(w, "mExpBeskrivelse")
                       .setPlainText(QStringLiteral("Før flyttingen til ny maskin\nandre linje"));
               }),
        Wizard("status after the export",
               [](TfrmWizImportExport& w) {
                   w.btnNextClick();
                   w.btnNextClick();
                   // A new archive each time: an existing one would be asked about first.
                   const std::string target = Files().dataHome + "/../Ny eksport.iez";
                   // remove returns false without throwing when the file is not there, as on the
                   // first run.
                   std::filesystem::remove(target);
                   Child<QLineEdit>(w, "eExpFilnavn").setText(QString::fromStdString(target));
                   w.btnNextClick();
               }),
        Wizard("status after a failed export",
               [](TfrmWizImportExport& w) {
                   w.btnNextClick();
                   w.btnNextClick();
                   // refused is a file, so no folder can exist below it, and the export has to
                   // fail.
                   Child<QLineEdit>(w, "eExpFilnavn")
                       .setText(QString::fromStdString(Files().refused + "/Ny eksport.iez"));
                   w.btnNextClick();
               }),
    };
}

std::vector<Sample> ImportPages()
{
    return {
        Wizard("3: no archive yet",
               [](TfrmWizImportExport& w) {
                   Child<QRadioButton>(w, "rbImport").setChecked(true);
                   w.btnNextClick();
               }),
        Wizard("3: a valid archive", [](TfrmWizImportExport& w) { Import(w, Files().full); }),
        Wizard("3: a refused archive", [](TfrmWizImportExport& w) { Import(w, Files().refused); }),
        Wizard("4: what the archive holds",
               [](TfrmWizImportExport& w) {
                   Import(w, Files().partial);
                   w.btnNextClick();
               }),
        Wizard("status after the import",
               [](TfrmWizImportExport& w) {
                   Import(w, Files().partial);
                   w.btnNextClick();
                   // Going by the sample's label, the import has run after these two Nexts. It
                   // works on the scratch data folder that ScratchDataHome holds.
                   w.btnNextClick();
               }),
    };
}

}  // namespace

// Both pages go in the transfer group and on its contact sheet.
void AddTransferPages(Registry& registry)
{
    const QString group = QStringLiteral("transfer");
    registry.Add({group, QStringLiteral("transfer_export"),
                  QStringLiteral("Export and import wizard: export"), ExportPages});
    registry.Add({group, QStringLiteral("transfer_import"),
                  QStringLiteral("Export and import wizard: import"), ImportPages});
}

}  // namespace gallery
