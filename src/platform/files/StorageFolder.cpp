/*
 * Changes files of a storage folder, later through a queue or at once. Queued writes pass through
 * `write_produced`, which resolves the path on the calling thread, leaves the making and writing
 * of the bytes to the queue, and sends the outcome back through the loop's poster. The immediate
 * operations empty the queue first, so they find the files as the earlier writes left them.
 */
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/files/WriteQueue.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

Result<> outcome(std::string_view action, std::string_view path, std::error_code error)
{
    if (error)
        return Error{fmt::format("Cannot {} {}: {}", action, path, error.message())};
    return {};
}

Result<> produce_and_write(const Result<fs::path>& place, const StorageFolder::Producer& produce)
{
    if (!place)
        return place.error();
    const Result<Bytes> bytes = produce();
    return bytes ? write_file(*place, *bytes) : bytes.error();
}

} // namespace

StorageFolder::StorageFolder(EventLoop& loop, const fs::path& root)
    : Folder(loop, root), _writes(std::make_unique<WriteQueue>())
{
}

// Destroying `_writes` runs the jobs still queued, so this can block on the disk.
StorageFolder::~StorageFolder() = default;

void StorageFolder::write(std::string_view path, Bytes bytes, Done done)
{
    write_produced(
        path, [bytes = std::move(bytes)]() mutable { return std::move(bytes); }, std::move(done));
}

void StorageFolder::write_produced(std::string_view path, Producer produce, Done done, IfFailed ifFailed)
{
    // Can run on the queue's thread, so `done` is posted and not called here. A failure is logged
    // even when there is no `done`.
    auto answer = [done = std::move(done), poster = loop().poster()](const Result<>& written) {
        if (!written)
            log::error("{}", written.error().message);
        if (done)
            poster.post([done, written] { done(written); });
    };
    Result<fs::path> place = resolve_entry(path);
    // Taken before `place` is moved into the job. A path that did not resolve still makes a job,
    // whose outcome is that error.
    std::string file = place ? place->string() : std::string(path);
    auto work = [place = std::move(place), produce = std::move(produce), ifFailed] {
        Result<> written = produce_and_write(place, produce);
        if (!written && place && ifFailed == IfFailed::REMOVE_OLD) {
            std::error_code ignored;
            fs::remove(*place, ignored);
        }
        return written;
    };
    // A second thread would make a virtual run depend on the disk's speed.
    if (loop().virtual_clock())
        answer(work());
    else
        _writes->push(std::move(file), std::move(work), std::move(answer));
}

Result<> StorageFolder::write_now(std::string_view path, ByteSpan bytes)
{
    flush();
    const Result<fs::path> place = resolve_entry(path);
    return place ? write_file(*place, bytes) : place.error();
}

Result<> StorageFolder::remove(std::string_view path)
{
    // A write still queued for this file would bring it back after the removal.
    flush();
    const Result<fs::path> place = resolve_entry(path);
    if (!place)
        return place.error();
    std::error_code error;
    fs::remove(*place, error);
    return outcome("remove", path, error);
}

Result<> StorageFolder::rename(std::string_view from, std::string_view to)
{
    flush();
    const Result<fs::path> source = resolve_entry(from);
    const Result<fs::path> target = resolve_entry(to);
    if (!source || !target)
        return source ? target.error() : source.error();
    std::error_code error;
    fs::rename(*source, *target, error);
    return outcome("rename", from, error);
}

void StorageFolder::remove_unfinished(std::string_view folder, std::string_view extension)
{
    const std::string ending = fmt::format(".{}{}", extension, TEMPORARY_ENDING);
    for (const FileEntry& file : list(folder)) {
        // Real folders are passed over, and so is a name that is nothing but the ending. A link to
        // a folder is judged by its name, like a file.
        if ((file.isFolder && !file.isLink) || !file.name.ends_with(ending) || file.name.size() == ending.size())
            continue;
        if (const Result<> removed = remove(file.path); removed)
            log::warn("Removed {}, left by a write that was cut short", file.path);
        else
            log::warn("{}", removed.error().message);
    }
}

void StorageFolder::flush() const
{
    // The answers have run when this returns, but they only post: a `done` may still be waiting in
    // the loop.
    _writes->wait();
}

} // namespace platform
