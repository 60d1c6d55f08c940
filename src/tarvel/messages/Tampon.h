#pragma once

#include "platform/core/Channel.h"
#include "platform/core/SharedBytes.h"
#include "tarvel/messages/Formats.h"
#include "tarvel/messages/MessagesJeu.h"

#include <mutex>
#include <string_view>

namespace tarvel::messages {

/// What every shared buffer has: the unread records with their count, and the channel that says there are some.
struct TamponBrut {
    platform::Channel<Signal> reveil;
    platform::SharedBytes octets{};
};

/// A shared buffer for one kind of frequent change. The simulation appends to it; the view empties it through a
/// LecteurTampons.
template <class Message>
class Tampon : public TamponBrut {
public:
    Tampon(std::string_view nomReveil, platform::MessageQueue& file, std::mutex& mutex, const Format<Message>& format)
        : TamponBrut{{nomReveil, file}}, _mutex(mutex), _format(format)
    {
    }

    void ecrire(const Message& message)
    {
        const std::unique_lock verrou(_mutex);
        _format.ecrire(octets.append(verrou), message);
    }

    const Format<Message>& format() const { return _format; }

private:
    std::mutex& _mutex;
    const Format<Message>& _format;
};

} // namespace tarvel::messages
