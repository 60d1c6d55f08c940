#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class WriteQueue;

/// Whether a file is worth reading whole, from its size and its first `PEEK_SIZE` bytes (all of a shorter one).
using FileCheck = std::function<Result<>(std::uintmax_t size, ByteSpan start)>;
inline constexpr std::size_t PEEK_SIZE = 64 * 1024;

struct FileEntry {
    std::string name;
    /// From the root of its folder, ready to be read.
    std::string path;
    bool isFolder = false;
    /// A symbolic link: `isFolder` then tells of where it leads.
    bool isLink = false;
    /// The entry's own, a link's too: what a link leads to may be touched without the folder knowing.
    std::filesystem::file_time_type modified;

    /// What follows the name's last dot.
    std::string_view extension() const;
    /// The name without its extension.
    std::string_view stem() const;
};

/// A folder to read from, and the one gate for its paths: each is relative to the root, is resolved ("..", links), and
/// is refused when it leaves the root.
class Folder {
public:
    Folder(EventLoop& loop, const std::filesystem::path& root);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    virtual ~Folder() = default;

    bool exists(std::string_view path) const;
    /// Whether anything stands under that name, even a link that leads nowhere or out of the folder.
    bool holds(std::string_view path) const;
    bool is_folder(std::string_view path) const;
    /// Sorted by name; empty for a missing folder.
    std::vector<FileEntry> list(std::string_view path) const;
    /// Every file below `path`, depth first in name order. Each folder is walked once, whatever links lead to it.
    std::vector<FileEntry> walk(std::string_view path) const;

    Result<Bytes> read(std::string_view path, const FileCheck& check = {}) const;
    /// Without its byte-order mark.
    Result<std::string> read_text(std::string_view path) const;
    /// Reads on a later turn, and not at all once `asker` is gone.
    void load(std::string path, const Object& asker, std::function<void(Result<Bytes>)> done,
              FileCheck check = {}) const;

    /// Where `path` really is, for a library that opens or streams the file by itself.
    Result<std::filesystem::path> resolve(std::string_view path) const;

protected:
    /// Where the entry that `path` names lies, its folders resolved but not its own name: when that name is a link,
    /// this is the link, so that what changes the entry never reaches what the link leads to.
    Result<std::filesystem::path> resolve_entry(std::string_view path) const;

    EventLoop& loop() const { return _loop; }

private:
    /// Called before anything is looked at.
    virtual void settle() const {}

    EventLoop& _loop;
    std::filesystem::path _root;
    /// Why no path can be reached at all, when the root itself is missing or broken.
    std::string _unreachable;
};

/// The folder that may also be written. A file is replaced whole or not at all; changes happen in the order asked and
/// are finished before any read and before this object dies. Missing parent folders are made. A write, a removal or a
/// rename acts on the entry under that name: a link there is replaced, removed or renamed itself, and what it leads to
/// is never touched.
class StorageFolder : public Folder {
public:
    using Done = std::function<void(Result<>)>;
    using Producer = std::function<Result<Bytes>()>;

    StorageFolder(EventLoop& loop, const std::filesystem::path& root);
    ~StorageFolder() override;

    /// In the background. A failure is logged; `done` runs on a later turn (wrap it in `guarded`).
    void write(std::string_view path, Bytes bytes, Done done = {});
    /// What a failed write leaves: the old file, or nothing, for a file that must not outlive what it goes with.
    enum class IfFailed { KEEP_OLD, REMOVE_OLD };
    /// The same, with slow work such as compression done by `produce` in the background too.
    void write_produced(std::string_view path, Producer produce, Done done = {},
                        IfFailed ifFailed = IfFailed::KEEP_OLD);
    Result<> write_now(std::string_view path, ByteSpan bytes);
    /// Removing a file that is not there succeeds.
    Result<> remove(std::string_view path);
    Result<> rename(std::string_view from, std::string_view to);
    /// Waits for the writes under way.
    void flush() const;
    /// Removes what writes cut short by a crash or a kill left behind in `folder` (not below it): the files, and the
    /// links, named `NAME.extension` followed by `TEMPORARY_ENDING`.
    void remove_unfinished(std::string_view folder, std::string_view extension);

private:
    void settle() const override { flush(); }

    std::unique_ptr<WriteQueue> _writes;
};

/// The only two places the program touches.
struct Files {
    Files(EventLoop& loop, const std::filesystem::path& applicationRoot, const std::filesystem::path& storageRoot)
        : application(loop, applicationRoot), storage(loop, storageRoot)
    {
    }

    Folder application;
    StorageFolder storage;
};

/// Whole-file access that bypasses the gate: for the folders above, and for tools given a file on their command line.
Result<Bytes> read_file(const std::filesystem::path& path, const FileCheck& check = {});

/// Where `read_whole` takes its bytes from, in order.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    /// Appends the next `count` bytes, or says why it cannot.
    virtual Result<> append(Bytes& bytes, std::size_t count) = 0;
};
/// The `size` bytes of `source`. With a check, the first `PEEK_SIZE` are read alone and judged before anything more is
/// read, or room made for it.
Result<Bytes> read_whole(ByteSource& source, std::size_t size, const FileCheck& check = {});
/// Temporary file beside it (its name and `TEMPORARY_ENDING`), flush, rename, then the folder synced so that the
/// rename survives a power cut, as is each missing folder made on the way in its parent. A folder that cannot be synced
/// is logged: the file is written all the same.
Result<> write_file(const std::filesystem::path& path, ByteSpan bytes);
inline constexpr std::string_view TEMPORARY_ENDING = ".tmp";

} // namespace platform
