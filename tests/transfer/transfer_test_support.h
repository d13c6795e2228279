#pragma once

// A data folder with all the data files, an event recorder, and a look into a ZIP file
// through libzip, for the export and import tests.

#include <zip.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "transfer/archive_format.h"
#include "transfer/transfer_events.h"

namespace rvtest {

inline std::string Contents(rv::DataMember m)
{
    // Each file different, non-ASCII in places, large enough for deflate to matter. The changes
    // file is one the import accepts: the format line, a change and comment lines (UTF-8).
    if (m == rv::DataMember::Changes) {
        std::string text = "Rondavik-endringer 1\n2027-07-05..2027-07-25 ferie\n";
        for (int i = 0; i < 200; ++i)
            text += "# linje" + std::to_string(i) + " v\u00E6rdi " + std::to_string(i * 7) + "\n";
        return text;
    }
    std::string text = "[" + std::string(rv::MemberName(m)) + "]\r\n";
    for (int i = 0; i < 200; ++i)
        text += "key" + std::to_string(i) + "=v\xE6rdi " + std::to_string(i * 7) + "\r\n";
    return text;
}

// Writes the data files into folder (which must exist); returns the folder with "/".
inline std::string FillDataFolder(const std::filesystem::path& folder)
{
    for (const rv::DataMemberInfo& info : rv::kDataMembers)
        WriteFile(folder / std::string(rv::MemberName(info.member)), Contents(info.member));
    return folder.string() + "/";
}

inline rv::MemberSet Only(std::initializer_list<rv::DataMember> members)
{
    rv::MemberSet set;
    for (rv::DataMember m : members)
        set.set(rv::IndexOf(m));
    return set;
}

struct Recorder {
    std::vector<std::string> lines;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;

    rv::TransferEvents Events()
    {
        rv::TransferEvents events;
        events.status = [this](std::string_view line) { lines.emplace_back(line); };
        events.progress = [this](std::uint64_t done, std::uint64_t total) {
            progress.emplace_back(done, total);
        };
        return events;
    }
};

struct ZipMember {
    std::string name;
    std::uint16_t method = 0;
    std::string bytes;
};

struct ZipLook {
    bool opened = false;
    std::string comment;
    std::vector<ZipMember> members;
};

inline ZipLook LookInto(const std::string& path)
{
    ZipLook look;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        return look;
    look.opened = true;
    int length = 0;
    if (const char* c = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW))
        look.comment.assign(c, static_cast<std::size_t>(length));
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        ZipMember m{st.name, st.comp_method, {}};
        if (zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0)) {
            char buffer[4096];
            for (zip_int64_t n; (n = zip_fread(f, buffer, sizeof buffer)) > 0;)
                m.bytes.append(buffer, static_cast<std::size_t>(n));
            zip_fclose(f);
        }
        look.members.push_back(std::move(m));
    }
    zip_discard(archive);
    return look;
}

}  // namespace rvtest
