#pragma once

// Several changes of one settings file, written at once: a dialog's "Fullfør" or a program's
// first start records its changes here and commits them in one read-modify-write under the data
// folder's lock (ini_file.h), so the file is renamed into place once, holds either all of the
// changes or none, and keeps every other key as the file had it at that moment. The bytes
// written are those that the same changes made one by one would leave.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/data_folder.h"

namespace rv {

class SettingsEdit {
public:
    explicit SettingsEdit(std::string path);
    // The file of a DataFileKind; NoDataFolderError when there is no data folder.
    static SettingsEdit OfKind(DataFileKind kind);

    // The value encodings of SettingsFile. A name or value that cannot be stored so that it
    // reads back the same is refused at once with WriteError.
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteInt(std::string_view section, std::string_view key, std::int32_t value);
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void Delete(std::string_view section, std::string_view key);
    // Adds one to the counter the file holds when the edit is committed (missing or not a
    // number: 0), stopping at the largest 32-bit value.
    void Count(std::string_view section, std::string_view key);

    bool Empty() const noexcept { return changes_.empty(); }
    const std::string& Path() const noexcept { return path_; }

    // Applies every change to the file as it is now and writes it once; writes nothing when
    // nothing changes. The errors of WriteIniValue (WriteError, DataBusyError), with the file
    // left as it was. The edit is empty afterwards.
    void Commit();

private:
    enum class Kind { Set, Delete, Count };
    struct Change {
        Kind kind;
        std::string section;
        std::string key;
        std::string value;
    };
    void Set(std::string_view section, std::string_view key, std::string value);

    std::string path_;
    std::vector<Change> changes_;
};

}  // namespace rv
