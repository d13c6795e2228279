// rvcal export FILE [--only LIST] [--description TEXT] [--portable]: the chosen data files (all
// by default) into an export archive, as the wizard writes it, printing the wizard's status
// lines. Exit 0 only when the written archive passed its read-back test; a file of that name is
// replaced only then.

#include <cstdio>

#include "commands.h"
#include "transfer/export_archive.h"
#include "transfer_cli.h"

namespace rvcal {

int CmdExport(const Args& args)
{
    const TransferArgs parsed = ParseTransferArgs(args, TransferCommand::Export);
    const std::string folder = TransferDataFolder();
    const rv::ExportResult result = rv::ExportArchive(
        {parsed.archive, folder, parsed.members, parsed.description, rv::Now()}, PrintingEvents());
    for (rv::DataMember m : result.missing)
        std::fprintf(stderr, "rvcal export: %s finnes ikke i %s og er ikke med i arkivet\n",
                     std::string(rv::MemberName(m)).c_str(), folder.c_str());
    if (!result.Verified()) {
        std::fprintf(stderr, "rvcal export: arkivet besto ikke testen; %s er ikke endret\n",
                     parsed.archive.c_str());
        return 1;
    }
    return 0;
}

}  // namespace rvcal
