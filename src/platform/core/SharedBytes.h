#pragma once

#include "platform/core/Bytes.h"

#include <cstdint>
#include <mutex>
#include <utility>

namespace platform {

/// A buffer of records and their count, written by one thread and emptied by another. Several may stand under one
/// mutex: each access takes the held lock as its proof.
class SharedBytes {
public:
    using Lock = std::unique_lock<std::mutex>;

    struct Batch {
        Bytes bytes;
        std::int32_t count = 0;
    };

    /// Counts one more record and gives the writer to put it through.
    ByteWriter& append(const Lock& /*held*/)
    {
        ++_count;
        return _records;
    }

    std::int32_t count(const Lock& /*held*/) const { return _count; }
    /// Moves the unread records out, to be applied once the lock is released.
    Batch take(const Lock& /*held*/) { return {_records.take(), std::exchange(_count, 0)}; }

private:
    ByteWriter _records;
    std::int32_t _count = 0;
};

} // namespace platform
