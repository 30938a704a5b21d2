/*
 * Reads and writes whole files for the game, with text and a compact byte-list format on top of
 * base::ReadFile and base::WriteFile. The writers assemble their content in memory and pass it on
 * inside Attempt, which turns an exception into a console line. CountByte and DecodeByteList are
 * the two halves of the byte-list layout, so they have to change together.
 */
#include "core/filelib.h"

#include "base/Files.h"
#include "base/Log.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

namespace game::filelib {
namespace {

namespace fs = std::filesystem;

// The action stops at its throw and control returns normally, so the printed line is the only sign
// of failure. Results have to leave through captured variables.
void Attempt(std::string_view operation, auto action) {
    try {
        action();
    } catch (const std::exception& error) {
        std::cout << "filelib (" << operation << ") == " << error.what() << '\n';
    }
}

char CountByte(std::size_t count) {
    // 255 passes and 256 throws. Without the check the cast would store 256 as 0, and a reader
    // would take every later byte for the wrong thing.
    if (count > std::numeric_limits<std::uint8_t>::max())
        throw std::length_error("a count does not fit in one byte");
    return static_cast<char>(count);
}

std::vector<Bytes> DecodeByteList(const std::string& content) {
    std::size_t position = 0;
    // The bounds check of at() makes truncated content throw instead of reading past its end. The
    // unsigned cast keeps a byte such as 200 from turning into a negative count.
    const auto next = [&] { return static_cast<std::uint8_t>(content.at(position++)); };
    // The bytes 2, 1, 7, 0 decode as two arrays: one of length 1 holding 7, then an empty one.
    std::vector<Bytes> arrays(next());
    for (Bytes& array : arrays)
        std::generate_n(std::back_inserter(array), next(), next);
    return arrays;
}

} // namespace

void Write(const fs::path& fileName, const std::string& line) {
    Attempt("Write (string _fileName, string _fileInfo)",
            [&] { base::WriteFile(fs::absolute(fileName), line + '\n'); });
}

void Write(const fs::path& fileName, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines)
        content += line + '\n';
    Attempt("Write(string _fileName, List<string> _fileInfo)",
            [&] { base::WriteFile(fs::absolute(fileName), content); });
}

std::string Read(const fs::path& path) {
    return base::ReadFile(path).value_or("");
}

std::vector<std::string> ReadArray(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream text(Read(path));
    // A final newline adds no empty last line, but blank lines in between are kept. The ends_with
    // result counts as 1 or 0, so "a\r" loses its last character and "a" stays whole.
    for (std::string line; std::getline(text, line);)
        lines.push_back(line.substr(0, line.size() - line.ends_with('\r')));
    return lines;
}

void Write(const fs::path& fileName, const std::vector<Bytes>& arrays) {
    Attempt("Write(string _fileName, List<byte[]> _fileInfo)", [&] {
        std::string content(1, CountByte(arrays.size()));
        for (const Bytes& array : arrays) {
            content += CountByte(array.size());
            content.append(array.begin(), array.end());
        }
        base::WriteFile(fs::absolute(fileName), content);
    });
}

std::vector<Bytes> ReadByteList(const fs::path& fileName) {
    std::vector<Bytes> arrays;
    // The list is assigned only once decoding has finished, so broken content gives an empty list
    // and not a partial one.
    if (const auto content = base::ReadFile(fileName))
        Attempt("ReadByteList(string _fileName)", [&] { arrays = DecodeByteList(*content); });
    return arrays;
}

std::unique_ptr<std::istream> StreamFileLoad(const fs::path& path) {
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (*stream)
        return stream;
    base::Log::Error("Stream StreamFileLoad ERROR : " + std::generic_category().message(errno));
    return nullptr;
}

void DirectoryCheck(const fs::path& folder) {
    Attempt("DirectoryCheck(string _forder)", [&] { fs::create_directories(folder); });
}

base::DateTime GetLastWriteTime(const fs::path& path) {
    std::error_code error;
    const auto written = fs::last_write_time(path, error);
    if (error)
        return base::DateTime::MinValue();
    // The epoch of file_clock is not fixed by the standard, so the time is converted to the system
    // clock before it is counted from the Unix epoch.
    const std::chrono::duration<double> sinceEpoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
    return base::DateTime::UnixEpoch().AddSeconds(sinceEpoch.count());
}

} // namespace game::filelib
