#pragma once

namespace platform {

/// Raised when something shown has changed since the last frame was drawn. A stage owns one, and each picture drawn for
/// it keeps a hold on it, so that a picture whose pixels change after they were drawn raises it as any change to the
/// display list does.
struct ChangeMark {
    bool raised = true;
};

} // namespace platform
