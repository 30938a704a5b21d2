#pragma once

#include "base/DateTime.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <vector>

/// File operations whose failures are reported but never reach the caller.
namespace game::filelib {

using Bytes = std::vector<std::uint8_t>;

/// These create or replace a text file, ending each line.
void Write(const std::filesystem::path& fileName, const std::string& line);
void Write(const std::filesystem::path& fileName, const std::vector<std::string>& lines);
/// Empty when the file cannot be read.
std::string Read(const std::filesystem::path& path);
std::vector<std::string> ReadArray(const std::filesystem::path& path);

/// A list of at most 255 arrays of at most 255 bytes; a larger one is refused, and the file left as it was.
void Write(const std::filesystem::path& fileName, const std::vector<Bytes>& arrays);
std::vector<Bytes> ReadByteList(const std::filesystem::path& fileName);

/// Null when the file cannot be opened.
std::unique_ptr<std::istream> StreamFileLoad(const std::filesystem::path& path);
/// Creates the folder when it is missing.
void DirectoryCheck(const std::filesystem::path& folder);
/// In universal time; the minimum date when there is no such file.
base::DateTime GetLastWriteTime(const std::filesystem::path& path);
inline void CreateDir() {}

} // namespace game::filelib
