#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Object.h"
#include "platform/net/TcpServer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tarvel::jeuModele {

class Diffusion;
class Informations;
class Joueur;
class Monde;

/// A server on the loopback interface through which other programs add heroes to the game, walk them and take them out
/// again (docs/multiplayer.md). Nothing that comes in is trusted, and a message that is refused gets no answer.
class Multijoueur : public platform::Object {
public:
    static constexpr int MESSAGE_NOUVEAU_JOUEUR = 0;
    static constexpr int MESSAGE_NUMERO_JOUEUR = 1;
    static constexpr int MESSAGE_ENREGISTRER_JOUEUR = 2;
    static constexpr int MESSAGE_QUITTER_JOUEUR = 3;
    static constexpr int MESSAGE_JOUEUR_DEPLACER = 4;
    static constexpr int MESSAGE_JOUEUR_VISION = 20; ///< Reserved, and ignored.

    /// When the port cannot be had, that is logged and the game goes on without guests.
    Multijoueur(Monde& monde, Diffusion& diffusion, Informations& informations, std::uint16_t port);

    std::optional<std::uint16_t> port() const { return _port; }

private:
    struct Client {
        int numero = 0;            ///< 1 for the first connection, and never used again.
        std::vector<int> noPersos; ///< The heroes that it has added, the only ones that it may act on.
    };

    void onConnect(const platform::TcpEvent& event);
    void onClientSocketData(const platform::TcpEvent& event);
    void onClose(const platform::TcpEvent& event);

    void rejoindre(Client& client, platform::ByteReader& message);
    void quitter(Client& client, platform::ByteReader& message);
    void deplacer(const Client& client, platform::ByteReader& message);
    Joueur* heros_de(const Client& client, int id) const;

    Monde& _monde;
    Diffusion& _diffusion;
    Informations& _informations;
    std::map<int, Client> _clients; ///< The open connections, by number.
    platform::TcpServer _serverSocket;
    std::optional<std::uint16_t> _port;
};

} // namespace tarvel::jeuModele
