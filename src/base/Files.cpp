/*
 * Reads and replaces whole files, finds the assets from the place of the running program, and
 * keeps temporary folders. A missing file is an empty result, while a failed write throws.
 */
#include "base/Files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace base {
namespace fs = std::filesystem;
namespace {

fs::path MakeUniqueDirectory() {
    std::string path = fs::temp_directory_path() / "tessara-XXXXXX";
    // The call writes the chosen name over the X's, so it needs the string's own buffer.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make " + path);
    return path;
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened as a stream, so opening alone does not prove a file.
    if (!file || !fs::is_regular_file(path, error))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // The draft lies beside its target because a rename cannot cross file systems; the thread's
    // number keeps simultaneous writers apart.
    const fs::path draft = path.string() + ".new" + std::to_string(gettid());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename.
    file.close();

    std::error_code error;
    if (file)
        fs::rename(draft, path, error);
    if (!file || error) {
        fs::remove(draft, error);
        throw std::runtime_error("cannot write " + path.string());
    }
}

const fs::path& AssetDirectory() {
    static const fs::path directory = [] {
        const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
        const fs::path installed = prefix / "share/tessara";
        return fs::exists(installed) ? installed : prefix.parent_path() / "assets";
    }();
    return directory;
}

TemporaryDirectory::TemporaryDirectory() : Path(MakeUniqueDirectory()) {}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The form with an error code is used because a destructor must not throw.
    fs::remove_all(Path, ignored);
}

} // namespace base
