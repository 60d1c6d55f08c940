/*
 * Lets other programs add heroes to the running game, walk them and take them out over TCP. A
 * connection gets an entry in _clients when it opens and loses it when it closes; in between, the
 * first byte of a message picks the handler. That entry lists the heroes the connection has added,
 * and heros_de() checks it before a hero is moved or removed. Joining and quitting are answered on
 * the same connection and announced to the game.
 */
#include "tarvel/jeuModele/multijoueur/Multijoueur.h"

#include "platform/core/Amf3.h"
#include "platform/core/Log.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/hote/Diffusion.h"
#include "tarvel/jeuModele/hote/Informations.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/multijoueur/PersonnageInvite.h"
#include "tarvel/jeuModele/perso/Joueur.h"

#include <algorithm>

namespace tarvel::jeuModele {

Multijoueur::Multijoueur(Monde& monde, Diffusion& diffusion, Informations& informations, std::uint16_t port)
    : _monde(monde), _diffusion(diffusion), _informations(informations), _serverSocket(monde.boucle())
{
    _serverSocket.on(TcpEvent::CONNECTED, *this, &Multijoueur::onConnect);
    _serverSocket.on(TcpEvent::DATA, *this, &Multijoueur::onClientSocketData);
    _serverSocket.on(TcpEvent::CLOSED, *this, &Multijoueur::onClose);
    // On failure _port stays empty, which is how port() tells that nobody can join.
    if (const auto ouvert = _serverSocket.listen(port)) {
        _port = *ouvert;
    } else {
        log::warn("No guest can join this game: {}", ouvert.error().message);
    }
}

void Multijoueur::onConnect(const TcpEvent& event)
{
    // Creates the entry that onClientSocketData() looks up; data from a number without one is
    // dropped.
    _clients[event.connection].numero = event.connection;
}

void Multijoueur::onClientSocketData(const TcpEvent& event)
{
    const auto client = _clients.find(event.connection);
    if (client == _clients.end() || !_monde.persos().joueur) {
        return;
    }
    ByteReader message(event.data);
    switch (message.read_i8()) {
    case MESSAGE_NOUVEAU_JOUEUR:
        rejoindre(client->second, message);
        break;
    case MESSAGE_QUITTER_JOUEUR:
        quitter(client->second, message);
        break;
    case MESSAGE_JOUEUR_DEPLACER:
        deplacer(client->second, message);
        break;
    default:
        break;
    }
}

// Its heroes stay in the world, where nobody can command them any more.
void Multijoueur::onClose(const TcpEvent& event)
{
    // The entry leaves the map first, and the extracted node keeps the list of heroes alive for
    // the loop.
    if (const auto client = _clients.extract(event.connection)) {
        for (const int id : client.mapped().noPersos) {
            _diffusion.supprimer_joueur(id);
        }
    }
}

void Multijoueur::rejoindre(Client& client, ByteReader& message)
{
    Persos& persos = _monde.persos();
    const int noVille = message.read_i8();
    const auto personnage = amf3::read(message);
    // The town number is checked before it is used as an index: with 3 towns, 0 to 2 pass while -1
    // and 3 are refused.
    if (!personnage || noVille < 0 || noVille >= std::ssize(persos.villes) ||
        !personnage_acceptable(*personnage, _monde.donnees())) {
        return;
    }

    const Joueur& heros = persos.ajouter_nouveau_joueur(noVille, *personnage);
    // Without this record heros_de() would refuse the client's later orders for its own hero.
    client.noPersos.push_back(heros.id);
    _diffusion.ajouter_joueur(heros.id);
    _informations.message_important(heros.nom + " joins the game");

    ByteWriter reponse;
    reponse.write_i8(MESSAGE_NUMERO_JOUEUR);
    reponse.write_i32(heros.id);
    _serverSocket.send(client.numero, reponse.take());
}

void Multijoueur::quitter(Client& client, ByteReader& message)
{
    Joueur* heros = heros_de(client, message.read_i32());
    if (!message.ok() || !heros) {
        return;
    }

    ByteWriter reponse;
    reponse.write_i8(MESSAGE_ENREGISTRER_JOUEUR);
    // The save is taken while the hero still exists. Its removal from the world comes last,
    // because the lines before it still read its id and name.
    amf3::write(reponse, heros->sauvegarder());
    _serverSocket.send(client.numero, reponse.take());

    std::erase(client.noPersos, heros->id);
    _diffusion.supprimer_joueur(heros->id);
    _informations.message_important(heros->nom + " quits the game");
    _monde.persos().supprimer_joueur(*heros);
}

void Multijoueur::deplacer(const Client& client, ByteReader& message)
{
    Joueur* heros = heros_de(client, message.read_i32());
    // Separate statements fix the order in which the fields are read; one ok() then covers all
    // three.
    const int x = message.read_i32();
    const int y = message.read_i32();
    if (message.ok() && heros) {
        heros->aller(_monde.ia().verifier_destinationX(x), _monde.ia().verifier_destinationY(y));
    }
}

Joueur* Multijoueur::heros_de(const Client& client, int id) const
{
    // Ownership is tested before the lookup, so the id of another client's hero gives null just as
    // an unknown one does.
    const bool sien = std::ranges::find(client.noPersos, id) != client.noPersos.end();
    Perso* perso = sien ? _monde.persos().persos.trouver(id) : nullptr;
    return perso ? perso->comme<Joueur>() : nullptr;
}

} // namespace tarvel::jeuModele
