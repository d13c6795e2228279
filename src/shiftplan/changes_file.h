#pragma once

// The changes file Endringer.rvd: UTF-8 text, one change a line, which a person can read and
// mend. The first line names the format and its version ("Rondavik-endringer 1"); each change
// line is its day or range, its kind and its fields:
//
//   2027-07-05..2027-07-25 ferie
//   2027-03-15 ekstravakt vakt=na tekst="for Ola"
//   2027-03-16 byttet-til skift=C vakt=fm start=07:00 slutt=15:00
//
// Lines starting with "#" and lines starting with a letter (records this version does not
// know), and fields with unknown names, are kept and written back. A file that is not of this
// form is damaged: it is refused with its line and reason, and never written over.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shiftplan/change_set.h"

namespace rv {

// The format version this program reads and writes.
inline constexpr int kChangesFormatVersion = 1;

// A changes file that cannot be read or is damaged. what() is "<file>, linje <n>: <reason>"
// (without the line for a file that cannot be read at all); the parts are kept for a caller
// that words its own message.
class ChangesFileError : public std::runtime_error {
public:
    ChangesFileError(const std::string& file, int line, const std::string& reason);
    int Line() const noexcept { return line_; }  // 1-based; 0 when no line is to blame
    const std::string& Reason() const noexcept { return reason_; }

private:
    int line_;
    std::string reason_;
};

struct ChangesDocument {
    ChangeSet changes;
    // Comment lines and records of kinds this version does not know, in file order, as read.
    std::vector<std::string> keptLines;
    friend bool operator==(const ChangesDocument&, const ChangesDocument&) = default;
};

// The file's bytes as a document; file names the file in errors. An empty file is an empty
// document. Throws ChangesFileError.
ChangesDocument ParseChangesFile(std::string_view bytes, const std::string& file);

// The document as the file's bytes: the format line, the kept lines, then the changes in date
// order, each line ended by a line feed.
std::string SerializeChangesFile(const ChangesDocument& document);

// The file at path; a missing file is an empty document. Throws ChangesFileError when it cannot
// be read or is damaged.
ChangesDocument ReadChangesFile(const std::string& path);

// One update of the file under the lock that all our writers take: reads it, lets edit change
// its changes, and when edit returns true writes it back atomically (temporary file and rename).
// Returns what edit returned. A damaged file throws ChangesFileError before edit is called and is
// left as it was; a refused write throws WriteError, the lock DataBusyError (data_lock.h).
bool UpdateChangesFile(const std::string& path, const std::function<bool(ChangeSet&)>& edit);

}  // namespace rv
