#pragma once

#include "platform/core/Object.h"
#include "platform/core/Timer.h"
#include "tarvel/messages/Tampon.h"

#include <functional>
#include <map>

namespace tarvel::messages {

struct Protocole;

/// The interface thread's end of the shared buffers. It answers the wake-ups and hands over each record once, in the
/// order written, with the mutex released. It never waits for the mutex: when that is busy it tries again shortly,
/// because a paused simulation sends no further wake-up.
class LecteurTampons : public platform::Object {
public:
    LecteurTampons(platform::EventLoop& boucle, Protocole& protocole);

    /// `appliquer` takes a `const Message&`. It must not destroy this reader.
    template <class Message, class Appliquer>
    void lire(const Tampon<Message>& tampon, Appliquer appliquer)
    {
        brancher(tampon, [&format = tampon.format(), appliquer](platform::ByteReader& octets) mutable {
            const Message message = format.lire(octets);
            if (octets.ok()) {
                appliquer(message);
            }
        });
    }

private:
    using Lecture = std::function<void(platform::ByteReader&)>;

    void brancher(const TamponBrut& tampon, Lecture lecture);
    void vider(TamponBrut& tampon);
    void appliquer_lot(const TamponBrut& tampon, const platform::SharedBytes::Batch& lot);

    Protocole& _protocole;
    std::map<const TamponBrut*, Lecture> _lectures;
    platform::Timer _nouvelEssai;
};

} // namespace tarvel::messages
