#include "platform/files/Files.h"

#include "platform/core/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ranges>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Far above any picture, tune or saved world.
constexpr std::uintmax_t LARGEST_FILE = std::uintmax_t{256} << 20;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

Error failure(std::string_view action, const fs::path& path, std::error_code reason = {errno, std::generic_category()})
{
    return {fmt::format("Cannot {} {}: {}", action, path.string(), reason.message())};
}

Result<> write_to_disk(const fs::path& path, ByteSpan bytes)
{
    // Never through a link that was left under this name.
    std::error_code ignored;
    fs::remove(path, ignored);
    const File file(std::fopen(path.c_str(), "wbx"));
    if (!file || (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
        return failure("write", path);
    return {};
}

/// Makes a rename in `folder` last through a power cut. Some file systems cannot sync a folder, and say so.
Result<> sync_folder(const fs::path& folder)
{
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return failure("open", folder);
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    const Error reason = failure("sync", folder);
    close(descriptor);
    return synced ? Result<>() : reason;
}

void lasting(const fs::path& folder)
{
    if (const Result<> synced = sync_folder(folder); !synced)
        log::warn("{}", synced.error().message);
}

class OpenFile : public ByteSource {
public:
    explicit OpenFile(std::FILE* file) : _file(file) {}

    Result<> append(Bytes& bytes, std::size_t count) override
    {
        const std::size_t start = bytes.size();
        bytes.resize(start + count);
        if (count == 0 || std::fread(bytes.data() + start, count, 1, _file) == 1)
            return {};
        const bool cut = std::feof(_file) != 0;
        return Error{cut ? std::string("it ended early") : std::generic_category().message(errno)};
    }

private:
    std::FILE* _file;
};

} // namespace

Result<Bytes> read_file(const fs::path& path, const FileCheck& check)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return failure("read", path, error);
    if (size > LARGEST_FILE)
        return failure("read", path, std::make_error_code(std::errc::file_too_large));

    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return failure("read", path);
    OpenFile source(file.get());
    Result<Bytes> bytes = read_whole(source, static_cast<std::size_t>(size), check);
    if (!bytes)
        return Error{fmt::format("Cannot read {}: {}", path.string(), bytes.error().message)};
    return bytes;
}

Result<Bytes> read_whole(ByteSource& source, std::size_t size, const FileCheck& check)
{
    Bytes bytes;
    if (check) {
        // Only what is judged, so that a file that is refused never gets a buffer of its size.
        const std::size_t start = std::min(size, PEEK_SIZE);
        bytes.reserve(start);
        if (Result<> read = source.append(bytes, start); !read)
            return read.error();
        if (Result<> worth = check(size, bytes); !worth)
            return worth.error();
    }
    if (bytes.size() == size)
        return bytes;
    bytes.reserve(size);
    if (Result<> read = source.append(bytes, size - bytes.size()); !read)
        return read.error();
    return bytes;
}

Result<> write_file(const fs::path& path, ByteSpan bytes)
{
    std::error_code error;
    // Refused here, or the temporary file would be made beside the folder, which may be outside the storage. A link
    // under this name is replaced by the rename, whatever it leads to.
    if (fs::is_directory(fs::symlink_status(path, error)))
        return failure("replace", path, std::make_error_code(std::errc::is_a_directory));
    error.clear();
    // Each folder made here must last in its own parent too.
    std::vector<fs::path> made;
    for (fs::path folder = path.parent_path(); !folder.empty() && !fs::exists(folder, error);
         folder = folder.parent_path())
        made.push_back(folder);
    error.clear();
    if (!made.empty())
        fs::create_directories(path.parent_path(), error);
    if (error)
        return failure("write", path, error);
    for (const fs::path& folder : std::views::reverse(made))
        lasting(folder.parent_path());

    const fs::path temporary = path.string() + std::string(TEMPORARY_ENDING);
    Result<> outcome = write_to_disk(temporary, bytes);
    if (outcome)
        fs::rename(temporary, path, error);
    if (error)
        outcome = failure("replace", path, error);
    if (!outcome) {
        fs::remove(temporary, error);
        return outcome;
    }
    // The file is whole under its name: a folder that cannot be synced puts only its survival of a power cut at risk.
    lasting(path.parent_path());
    return {};
}

} // namespace platform
