#pragma once

// What rvcal export and rvcal import share: the list of data files a command line chooses, the
// data folder (portable or per-user), and the printing of status lines.

#include <string>
#include <string_view>

#include "cli.h"
#include "transfer/archive_format.h"
#include "transfer/transfer_events.h"

namespace rvcal {

struct TransferArgs {
    std::string archive;      // FILE
    rv::MemberSet members;    // --only, else all
    bool only = false;        // --only was given
    std::string description;  // --description (export only)
    bool undo = false;        // --undo (import only), instead of FILE
};

enum class TransferCommand { Export, Import };

// FILE [--only LIST] [--portable], and [--description TEXT] for an export; for an import
// --undo [--portable] instead. LIST is a comma-separated subset of
// settings,friends,notes,countdowns,wallpaper,changes. --portable makes the data folder rvcal's own
// folder, as "/portable" does for the host. A description longer than the import reads is
// refused with the limit. UsageError otherwise.
TransferArgs ParseTransferArgs(const Args& args, TransferCommand command);

// The data folder, ending in "/".
std::string TransferDataFolder();

// Events that print each status line on standard output as it comes.
rv::TransferEvents PrintingEvents();

}  // namespace rvcal
