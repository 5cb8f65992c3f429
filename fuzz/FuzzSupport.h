// What the harnesses share: a folder of this fuzzing process for the files a
// reader needs on disk, and the text of a file of the source tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace varnelux::fuzz {

// A fresh folder for this process, made on first use (removed at exit).
const std::filesystem::path& FuzzFolder();

// The bytes of the input as text.
inline std::string AsText(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

void WriteBytes(const std::filesystem::path& file, const std::string& text);
std::string ReadBytes(const std::filesystem::path& file);

} // namespace varnelux::fuzz
