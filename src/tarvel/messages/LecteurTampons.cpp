/*
 * Drains the shared buffers when their wake-ups arrive. `vider` takes the bytes under the mutex,
 * releases it, then passes them to the reading that `brancher` stored under the buffer's address.
 * A buffer without a reading loses its records when drained, so readings must be attached before
 * wake-ups are handled.
 */
#include "tarvel/messages/LecteurTampons.h"

#include "tarvel/Plateforme.h"
#include "tarvel/messages/Protocole.h"

namespace tarvel::messages {

namespace {

constexpr double DELAI_NOUVEL_ESSAI = 1;

} // namespace

LecteurTampons::LecteurTampons(EventLoop& boucle, Protocole& protocole)
    : _protocole(protocole), _nouvelEssai(boucle, *this, DELAI_NOUVEL_ESSAI)
{
    for (TamponBrut* tampon : protocole.tampons()) {
        tampon->reveil.receive(*this, [this, tampon] { vider(*tampon); });
    }
    _nouvelEssai.on_tick([this] {
        // Stopped first, so the timer fires once for each start; `vider` may start it again if the
        // mutex is still busy. All buffers are drained, since nothing records which one was
        // missed.
        _nouvelEssai.stop();
        for (TamponBrut* tampon : _protocole.tampons()) {
            vider(*tampon);
        }
    });
}

void LecteurTampons::brancher(const TamponBrut& tampon, Lecture lecture)
{
    _lectures[&tampon] = std::move(lecture);
}

void LecteurTampons::vider(TamponBrut& tampon)
{
    std::unique_lock verrou(_protocole.mutex, std::try_to_lock);
    if (!verrou) {
        _nouvelEssai.start();
        return;
    }
    // The simulation has gone on writing since it sent this wake-up, so the records may speak of entities made since.
    const auto creations = _protocole.creations.octets.take(verrou);
    const auto lot = tampon.octets.take(verrou);
    verrou.unlock();

    // Creations go first, whichever buffer woke the reader, so that the other records find their
    // entities.
    appliquer_lot(_protocole.creations, creations);
    appliquer_lot(tampon, lot);
}

void LecteurTampons::appliquer_lot(const TamponBrut& tampon, const SharedBytes::Batch& lot)
{
    const auto lecture = _lectures.find(&tampon);
    if (lecture == _lectures.end()) {
        return;
    }
    ByteReader octets(lot.bytes);
    // The batch's count drives the loop, so each reading must consume exactly one record.
    for (int i = 0; i < lot.count; ++i) {
        lecture->second(octets);
    }
}

} // namespace tarvel::messages
