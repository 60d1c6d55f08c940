/*
 * Gives read access to what lies under one root folder. Public calls first `settle`, which lets a
 * derived folder finish its writes, then turn the path into a real place through `resolve` or
 * `resolve_entry`, and only then look at the disk. Queries and listings answer a failure with
 * false or an empty list, while reads return the error. `walk` is built on `list`, and `read_text`
 * and `load` on `read`, so they pass the same gate.
 */
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <set>

#include <sys/stat.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

void collect(const Folder& folder, std::string_view path, std::set<fs::path>& walked, std::vector<FileEntry>& files)
{
    const Result<fs::path> place = folder.resolve(path);
    // Places are remembered resolved, and before their contents are listed, so a link back to a
    // folder above ends there instead of recursing forever.
    if (!place || !walked.insert(*place).second)
        return;
    for (FileEntry& entry : folder.list(path)) {
        // Files in a linked folder are listed under the link's path. A link that leads nowhere is
        // no folder, so it is listed as a file.
        if (entry.isFolder)
            collect(folder, entry.path, walked, files);
        else
            files.push_back(std::move(entry));
    }
}

fs::path real_place(const fs::path& path, std::error_code& error)
{
    // For `missing/../link`, the first pass gives `link` unresolved, and the second follows it.
    fs::path place = fs::weakly_canonical(path, error);
    // The part after a missing folder is only tidied, and a ".." there may have uncovered a link.
    if (!error)
        place = fs::weakly_canonical(place, error);
    // A trailing slash would leave an empty last component, which would spoil the comparison by
    // components in `resolve`. On an error the result is empty, so callers must look at `error`
    // first.
    return place.has_filename() ? place : place.parent_path();
}

/// The entry's own time: a link's, not that of what it leads to, which may lie outside the folder and be touched there.
fs::file_time_type own_time(const fs::path& path)
{
    struct stat status {};
    // `lstat` does not follow a link, unlike `fs::last_write_time`. If it fails, the time is the
    // default one, and the entry is still listed.
    if (::lstat(path.c_str(), &status) != 0)
        return {};
    using namespace std::chrono;
    const sys_time<nanoseconds> time{seconds(status.st_mtim.tv_sec) + nanoseconds(status.st_mtim.tv_nsec)};
    return time_point_cast<fs::file_time_type::duration>(file_clock::from_sys(time));
}

} // namespace

// `map.tar.gz` has the extension `gz` and the stem `map.tar`; `.profile` has the extension
// `profile` and an empty stem. Both results are views into `name` and last no longer than it does.
std::string_view FileEntry::extension() const
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string_view() : std::string_view(name).substr(dot + 1);
}

std::string_view FileEntry::stem() const
{
    return std::string_view(name).substr(0, name.rfind('.'));
}

Folder::Folder(EventLoop& loop, const fs::path& root) : _loop(loop)
{
    // The platform hands over an empty root when it could not make the folder.
    if (root.empty()) {
        _unreachable = "there is no folder for it";
        return;
    }
    std::error_code error;
    _root = real_place(fs::absolute(root, error), error);
    // An empty root has to be caught here: it is a prefix of every path, so the test in `resolve`
    // would let everything through.
    if (error || _root.empty())
        _unreachable = fmt::format("its folder {} cannot be reached: {}", root.string(),
                                   error ? error.message() : "it has no name");
}

Result<fs::path> Folder::resolve(std::string_view path) const
{
    if (!_unreachable.empty())
        return Error{fmt::format("Cannot reach the path {}: {}", path, _unreachable)};
    // System calls stop at a null character, so the file opened would not be the one that was
    // checked.
    if (path.find('\0') != std::string_view::npos)
        return Error{fmt::format("Refused the path {}: it holds a null character", path)};
    std::error_code error;
    // An absolute `path` replaces the root in this join, and is then judged by the test below like
    // any other.
    fs::path place = real_place(_root / path, error);
    if (error)
        return Error{fmt::format("Refused the path {}: {}", path, error.message())};
    // Compares whole components, not letters: with the root `/data/app`, `/data/app2/x` is
    // refused. The root itself passes.
    if (std::ranges::mismatch(_root, place).in1 != _root.end())
        return Error{fmt::format("Refused the path {}: it leaves its folder", path)};
    return place;
}

Result<fs::path> Folder::resolve_entry(std::string_view path) const
{
    const fs::path relative(path);
    const fs::path name = relative.filename();
    // These name a folder by the way to it, which is resolved whole; so is a path that the gate refuses anyway.
    if (name.empty() || name == "." || name == ".." || path.find('\0') != std::string_view::npos)
        return resolve(path);
    // Checking the parent is enough, as the name is a single component and not `..`. For a bare
    // name the parent is empty, which resolves to the root.
    const Result<fs::path> folder = resolve(relative.parent_path().string());
    if (!folder)
        return folder.error();
    return *folder / name;
}

bool Folder::exists(std::string_view path) const
{
    // Must come before `resolve`, since a pending change can alter which folders and links the
    // path goes through.
    settle();
    std::error_code error;
    const Result<fs::path> place = resolve(path);
    return place && fs::exists(*place, error);
}

bool Folder::holds(std::string_view path) const
{
    settle();
    std::error_code error;
    const Result<fs::path> place = resolve_entry(path);
    return place && fs::exists(fs::symlink_status(*place, error));
}

bool Folder::is_folder(std::string_view path) const
{
    settle();
    std::error_code error;
    const Result<fs::path> place = resolve(path);
    return place && fs::is_directory(*place, error);
}

std::vector<FileEntry> Folder::list(std::string_view path) const
{
    settle();
    const Result<fs::path> place = resolve(path);
    if (!place)
        return {};

    // Both `maps` and `maps/` give entries such as `maps/a.png`, and the empty path gives plain
    // `a.png`, so that each can be passed back to this folder.
    const std::string prefix = std::string(path) + (path.empty() || path.ends_with('/') ? "" : "/");
    std::vector<FileEntry> entries;
    std::error_code error;
    // A missing folder gives no entries; an error on the way ends the loop and keeps what was
    // found so far.
    for (fs::directory_iterator entry(*place, error), end; !error && entry != end; entry.increment(error)) {
        // Separate from `error`, so that one entry that cannot be examined does not end the
        // listing.
        std::error_code ignored;
        const std::string name = entry->path().filename().string();
        entries.push_back(
            {name, prefix + name, entry->is_directory(ignored), entry->is_symlink(ignored), own_time(entry->path())});
    }
    // The system returns entries in no particular order. Names compare by bytes, so `B` comes
    // before `a`.
    std::ranges::sort(entries, {}, &FileEntry::name);
    return entries;
}

std::vector<FileEntry> Folder::walk(std::string_view path) const
{
    std::set<fs::path> walked;
    std::vector<FileEntry> files;
    collect(*this, path, walked, files);
    return files;
}

Result<Bytes> Folder::read(std::string_view path, const FileCheck& check) const
{
    settle();
    const Result<fs::path> place = resolve(path);
    return place ? read_file(*place, check) : place.error();
}

Result<std::string> Folder::read_text(std::string_view path) const
{
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const Result<Bytes> bytes = read(path);
    if (!bytes)
        return bytes.error();
    const std::string_view text = as_text(*bytes);
    return std::string(text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0));
}

void Folder::load(std::string path, const Object& asker, std::function<void(Result<Bytes>)> done, FileCheck check) const
{
    // `asker` guards only itself: the folder is captured as a bare `this` and must still exist on
    // that turn. Reading happens then, so it sees writes asked for in between.
    _loop.post(asker, [this, path = std::move(path), done = std::move(done), check = std::move(check)] {
        done(read(path, check));
    });
}

} // namespace platform
