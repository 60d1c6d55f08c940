// Any bytes as one message to the multiplayer endpoint, over a real socket, from a guest that already has a hero.

#include "Fuzzer.h"
#include "platform/core/Amf3.h"
#include "support/simulation/Partie.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <thread>

namespace tarvel::fuzz {

namespace {

/// Lets the game deal with its messages until the server answers or hangs up. False when it has hung up.
bool attendre_reponse(essais::Partie& partie, int prise)
{
    std::array<char, 4096> reponse{};
    for (;; std::this_thread::sleep_for(std::chrono::microseconds(100))) {
        partie.avancer();
        const ssize_t taille = recv(prise, reponse.data(), reponse.size(), MSG_DONTWAIT);
        if (taille >= 0 || errno != EAGAIN) {
            return taille > 0;
        }
    }
}

Bytes arrivee()
{
    ByteWriter octets;
    octets.write_i8(0);
    octets.write_i8(0);
    amf3::write(octets, Json{{"name", "Cy"}, {"race", "human"}});
    return octets.take();
}

} // namespace

void essayer(ByteSpan entree)
{
    essais::Partie partie;
    partie.terrain = essais::prairie(32);
    partie.port = 0;
    partie.demarrer();

    const int prise = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in adresse{AF_INET, htons(partie.hote().port().value()), {htonl(INADDR_LOOPBACK)}};
    if (connect(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0) {
        std::abort();
    }
    const Bytes premier = arrivee();
    send(prise, premier.data(), premier.size(), MSG_NOSIGNAL);
    attendre_reponse(partie, prise);

    send(prise, entree.data(), entree.size(), MSG_NOSIGNAL);
    shutdown(prise, SHUT_WR);
    while (attendre_reponse(partie, prise)) {
    }
    close(prise);

    partie.avancer(1000);
    for (jeuModele::Joueur* heros : partie.tous<jeuModele::Joueur>()) {
        ByteWriter depart;
        amf3::write(depart, heros->sauvegarder());
    }
    partie.sauvegarder();
}

} // namespace tarvel::fuzz
