#pragma once

// Shared pieces of the fuzz targets: a private folder for inputs that the code reads from a
// file, and a Qt application for the targets that decode pictures or map fonts.

#include <cstdint>
#include <string>
#include <string_view>

namespace rvfuzz {

// A folder of its own under the temporary folder, made once per process.
const std::string& Folder();

// Writes the bytes to Folder()/name and returns the path.
std::string WriteInput(const std::string& name, std::string_view bytes);

// A QGuiApplication on the offscreen platform, made once.
void EnsureGuiApplication();

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace rvfuzz
