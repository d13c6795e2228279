/*
 * Maps stored member names and command-line words to data members, and decides whether a member
 * name would leave its folder; each lookup is a linear scan of kDataMembers.
 */
#include "transfer/archive_format.h"

#include "storage/text_encoding.h"

namespace rv {

std::string_view MemberName(DataMember m) noexcept
{
    return DataFileName(static_cast<int>(InfoOf(m).kind));
}

std::string_view BaseName(std::string_view name) noexcept
{
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

std::optional<DataMember> DataMemberNamed(std::string_view name) noexcept
{
    const std::string_view base = BaseName(name);
    for (const DataMemberInfo& info : kDataMembers)
        if (EqualsIgnoringCase(base, MemberName(info.member)))
            return info.member;
    return std::nullopt;
}

std::optional<DataMember> DataMemberOfWord(std::string_view word) noexcept
{
    for (const DataMemberInfo& info : kDataMembers)
        if (word == info.word)
            return info.member;
    return std::nullopt;
}

bool IsEscapingName(std::string_view name) noexcept
{
    if (name.empty())
        return false;
    if (name.front() == '/' || name.front() == '\\')
        return true;
    if (name.size() >= 2 && name[1] == ':')
        return true;
    std::size_t start = 0;
    // The loop runs while start <= size(), so an empty last part is still examined; start = end +
    // 1 past the final part ends it. For "a\..\b" the parts are "a", "..", "b", and the result is
    // true at the second; "a..b" is one part and passes.
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace rv
