/*
 * Turns the command lines of export and import into TransferArgs, names the data folder and builds
 * events that print status lines. ParseTransferArgs walks the arguments once. Its --portable sets
 * the marker and drops the cached folder on the spot, so a later TransferDataFolder call reports
 * the portable folder.
 */
#include "transfer_cli.h"

#include <cstdio>
#include <optional>

#include "storage/data_folder.h"
#include "transfer/transfer_texts.h"
#include "transfer/version_info.h"

namespace rvcal {

namespace {

// Splits on commas and sets one bit per word: "notes,friends" sets two bits, and a repeated word
// sets the same bit again. An empty list or a trailing comma yields an empty word, which must
// still pass DataMemberOfWord.
rv::MemberSet ParseMemberList(std::string_view list)
{
    rv::MemberSet members;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos)
            end = list.size();
        const std::string_view word = list.substr(start, end - start);
        const std::optional<rv::DataMember> member = rv::DataMemberOfWord(word);
        if (!member)
            throw UsageError(
                "not a data file (settings, friends, notes, countdowns, wallpaper, changes): " +
                std::string(word));
        members.set(rv::IndexOf(*member));
        // After the last word, end equals the size, so start becomes size + 1 and the loop ends.
        start = end + 1;
    }
    return members;
}

}  // namespace

TransferArgs ParseTransferArgs(const Args& args, TransferCommand command)
{
    const bool withDescription = command == TransferCommand::Export;
    TransferArgs parsed;
    // All members by default. A later --only replaces the set rather than adding to it, so with a
    // repeated --only the last one wins.
    parsed.members.set();
    bool haveArchive = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--only") {
            parsed.members = ParseMemberList(OptionValue(args, i));
            parsed.only = true;
        } else if (a == "--description" && withDescription) {
            parsed.description = OptionValue(args, i);
            if (const std::size_t size = rv::DescriptionSize(parsed.description);
                size > rv::kMaxDescriptionSize)
                throw UsageError(rv::DescriptionTooLongText(size));
        } else if (a == "--undo" && command == TransferCommand::Import) {
            parsed.undo = true;
        } else if (a == "--portable") {
            rv::SetPortableMarker(true);
            rv::DropDataFolderCache();
        } else if (a.starts_with("-") && a.size() > 1) {
            throw UsageError("unknown argument: " + a);
        } else if (haveArchive) {
            throw UsageError("one archive only: " + a);
        } else {
            parsed.archive = a;
            haveArchive = true;
        }
    }
    if (parsed.undo && (haveArchive || parsed.only))
        throw UsageError("--undo takes no archive and no --only");
    // An empty archive argument counts as missing.
    if (!parsed.undo && (!haveArchive || parsed.archive.empty()))
        throw UsageError("the archive FILE is required");
    return parsed;
}

std::string TransferDataFolder()
{
    return rv::DataFilePath(rv::DataFileKind::Folder);
}

rv::TransferEvents PrintingEvents()
{
    rv::TransferEvents events;
    // Flushed after each line, so status shows as it comes even when standard output is a pipe.
    events.status = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    return events;
}

}  // namespace rvcal
