// rvcal import FILE [--only LIST] [--portable]: checks an export archive by the wizard's rules
// and restores the chosen data files it holds (all it holds by default) into the data folder,
// all or none, without the wizard's pause per file, printing the wizard's status lines. Exit 1,
// with the reason on standard error, when the archive may not be imported, lacks a chosen file
// or the files could not be restored; nothing is restored then.
// rvcal import --undo [--portable]: puts back the files the last import replaced.

#include <cstdio>
#include <stdexcept>

#include "commands.h"
#include "transfer/import_archive.h"
#include "transfer/restore.h"
#include "transfer_cli.h"

namespace rvcal {

namespace {

int Report(const rv::RestoreResult& result)
{
    for (const std::string& failure : result.failures)
        std::fprintf(stderr, "rvcal import: %s\n", failure.c_str());
    return result.failures.empty() ? 0 : 1;
}

}  // namespace

int CmdImport(const Args& args)
{
    const TransferArgs parsed = ParseTransferArgs(args, TransferCommand::Import);
    if (parsed.undo)
        return Report(rv::UndoLastImport(TransferDataFolder(), PrintingEvents()));
    rv::ImportArchive archive(parsed.archive);
    const rv::ArchiveCheck& check = archive.Check();
    if (!check.Valid())
        throw std::runtime_error(check.reason);
    if (parsed.only) {
        const rv::MemberSet absent = parsed.members & ~check.members;
        for (const rv::DataMemberInfo& info : rv::kDataMembers)
            if (absent.test(rv::IndexOf(info.member)))
                throw std::runtime_error("arkivet inneholder ikke " +
                                         std::string(rv::MemberName(info.member)) + " (" +
                                         std::string(info.word) + ")");
    }
    return Report(
        rv::RestoreMembers(archive, parsed.members, TransferDataFolder(), PrintingEvents()));
}

}  // namespace rvcal
