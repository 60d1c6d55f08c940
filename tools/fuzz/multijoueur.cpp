// Any bytes as one message to the multiplayer endpoint, over a real socket, from a guest that already has a hero.

#include "Fuzzer.h"
#include "platform/core/Amf3.h"
#include "support/simulation/Partie.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
        if (taille >= 0 || (errno != EAGAIN && errno != EINTR)) {
            return taille > 0;
        }
    }
}

/// The fuzzer's own alarm may interrupt a call: the connection then goes on being made, and a send resumes.
void connecter(int prise, std::uint16_t port)
{
    const sockaddr_in adresse{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    while (connect(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 && errno != EISCONN) {
        if (errno != EINTR && errno != EALREADY && errno != EINPROGRESS) {
            std::fprintf(stderr, "No connection to the game: %s\n", std::strerror(errno));
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void envoyer(int prise, ByteSpan octets)
{
    while (!octets.empty()) {
        const ssize_t envoye = send(prise, octets.data(), octets.size(), MSG_NOSIGNAL);
        if (envoye < 0 && errno != EINTR) {
            return;
        }
        octets = octets.subspan(static_cast<std::size_t>(std::max<ssize_t>(envoye, 0)));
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
    connecter(prise, partie.hote().port().value());
    envoyer(prise, arrivee());
    attendre_reponse(partie, prise);

    envoyer(prise, entree);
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
