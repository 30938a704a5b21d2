#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

struct Page {
    std::string Bytes;
    std::string MediaType;
};

/// What a browser or the game gets for a path: one of the folder's pages, its style sheet or a picture.
std::optional<Page> FindPage(const std::filesystem::path& folder, std::string_view path);

} // namespace server
