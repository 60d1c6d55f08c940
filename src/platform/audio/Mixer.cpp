/*
 * Turns a failure to open the sound card into a log line, so that the caller gets a usable mixer
 * either way.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/DeviceMixer.h"
#include "platform/audio/SilentMixer.h"
#include "platform/core/Log.h"

namespace platform {

std::unique_ptr<Mixer> Mixer::open(EventLoop& loop)
{
    auto device = DeviceMixer::open(loop);
    if (device)
        return std::move(*device);
    log::warn("Running without sound: {}", device.error().message);
    return std::make_unique<SilentMixer>();
}

} // namespace platform
