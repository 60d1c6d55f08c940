#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace support {

/// The built application folder: the real content and the fonts.
std::filesystem::path application_folder();
/// The root of the checkout.
std::filesystem::path source_folder();

/// A new empty folder, removed with all it holds when this dies.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "tarvel-test-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        _path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

    void put(const std::filesystem::path& name, std::string_view contents) const
    {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name, std::ios::binary) << contents;
    }

private:
    std::filesystem::path _path;
};

} // namespace support
