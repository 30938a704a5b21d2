#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a reader never sees half of it. Makes missing folders; throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Where the baked assets are: beside an installed program, or in the build tree.
const std::filesystem::path& AssetDirectory();

/// A new empty folder, removed with its contents when this object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path Path;
};

} // namespace base
