#pragma once

#include "platform/core/Bytes.h"
#include "tarvel/jeuModele/TablePersos.h"
#include "tarvel/messages/Etats.h"
#include "tarvel/messages/MessagesJoueur.h"
#include "tarvel/messages/MessagesPerso.h"

#include <optional>
#include <unordered_map>

namespace tarvel::messages {
struct Protocole;
}

namespace tarvel::jeuModele {

class Perso;

/// One viewer's filter. A change of an entity in view goes out at once; for the others only the latest state of each
/// kind is kept, until they come into view. So the view's work follows the size of the screen, not that of the world.
/// A viewer sees nothing before its first rectangle.
class InfosJoueur {
public:
    /// The states that can be held back for one entity: one of each kind of messages/Etats.h.
    using Etats = messages::EtatsEnAttente;

    InfosJoueur(messages::Protocole& protocole, const TablePersos<Perso>& persos);

    bool dans_vision(int x, int y) const;
    bool dans_vision(const Perso& perso) const;

    /// Takes the rectangle that the screen shows, widens it, and sends what was held back for the entities inside.
    void actualiser_vision(const messages::MessageJoueurVision& ecran);

    void creer(const Perso& perso, const messages::MessagePersoCreer& creation);
    void deplacer(const Perso& perso, const messages::MessagePersoDeplacer& deplacement);

    /// Sends or holds back one state, as in `actualiser<EtatPerso::vie>(perso, {perso.id, 0.5})`.
    template <messages::EtatPerso etat>
    void actualiser(const Perso& perso, messages::MessageEtat<etat> message)
    {
        const int id = message.id;
        std::get<messages::rang(etat)>(_attentes[id].etats) = std::move(message);
        if (dans_vision(perso)) {
            verifier_perso(id);
        }
    }

    /// Forgets all about an entity that has left the world.
    void detruire_perso(int id);

    /// The moves since the last call.
    platform::Bytes prendre_positions() { return _positions.take(); }

private:
    struct Point {
        int x;
        int y;
    };

    /// Moves go into a creation that is still held back, so there is never both.
    struct Attente {
        std::optional<messages::MessagePersoCreer> creation;
        std::optional<messages::MessagePersoDeplacer> deplacement;
        Etats etats;
    };

    void verifier_perso(int id);
    bool affiche_dans_vision(int id) const;
    void envoyer(const messages::MessagePersoCreer& creation);
    void envoyer(const messages::MessagePersoDeplacer& deplacement);
    void envoyer(const Etats& etats);

    messages::Protocole& _protocole;
    const TablePersos<Perso>& _persos;
    std::optional<messages::MessageJoueurVision> _vision;
    platform::ByteWriter _positions;
    std::unordered_map<int, Point> _persosPositions; ///< Where the viewer believes each entity to be.
    std::unordered_map<int, Attente> _attentes;
};

} // namespace tarvel::jeuModele
