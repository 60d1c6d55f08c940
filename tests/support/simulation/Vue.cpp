/*
 * Plays the interface's side of the protocol for a simulation under test. The constructor
 * subscribes to what the simulation says and files it by entity id in `figures`, with effects in a
 * list of their own. In the other direction, `nourrir` sends the data that a game is built from.
 * Further channels are logged on demand by `recus`, whose debug messages `textes` filters.
 */
#include "support/simulation/Vue.h"

#include "platform/core/Log.h"
#include "support/simulation/FichesDEssai.h"
#include "tarvel/fiches/LireFiche.h"

#include <cstdlib>

namespace tarvel::essais {

using namespace messages;

// The type of the field decides how it is kept. A vector of the message's value type gets each
// value appended, so lives of 10, 7 and 3 all remain, while any other field holds just the latest.
// An id not met before gets a new `Figure`, even if no creation message has come for it.
template <class Message, class Champ, class Valeur>
void Vue::noter(const Tampon<Message>& tampon, Champ Figure::*champ, Valeur Message::*valeur)
{
    _lecteur.lire(tampon, [this, champ, valeur](const Message& message) {
        if constexpr (std::is_same_v<Champ, std::vector<Valeur>>) {
            (figures[message.id].*champ).push_back(message.*valeur);
        } else {
            figures[message.id].*champ = message.*valeur;
        }
    });
}

Vue::Vue(EventLoop& boucle, Protocole& protocole) : _protocole(protocole), _lecteur(boucle, protocole)
{
    noter(protocole.orientation, &Figure::orientation, &MessagePersoOrienter::orientation);
    noter(protocole.rotation, &Figure::rotation, &MessagePersoRotation::rotation);
    noter(protocole.actualiserVie, &Figure::vies, &MessagePersoActualiserVie::vie);
    noter(protocole.actualiserEtape, &Figure::etape, &MessagePersoActualiserEtape::etape);
    noter(protocole.decalageY, &Figure::decalageY, &MessagePersoDecalerY::decalageY);
    noter(protocole.couleur, &Figure::couleur, &MessagePersoCouleur::couleur);
    noter(protocole.actualiserBulle, &Figure::bulles, &MessagePersoActualiserTexte::texte);
    noter(protocole.animer, &Figure::animations, &MessagePersoActualiserTexte::texte);
    noter(protocole.monture, &Figure::monture, &MessagePersoMonture::monture);
    noter(protocole.actualiserFantome, &Figure::fantome, &MessagePersoFantome::fantome);
    noter(protocole.actualiserVisible, &Figure::visible, &MessagePersoVisible::visible);
    noter(protocole.apparence, &Figure::apparence, &MessagePersoApparence::apparence);
    _lecteur.lire(protocole.creations, [this](const auto& creation) { figures[creation.id].creation = creation; });
    _lecteur.lire(protocole.detruire, [this](const auto& message) { figures[message.id].detruite = true; });
    _lecteur.lire(protocole.effets, [this](const MessageEffet& effet) { effets.push_back(effet); });
    // Moves come as a packed block that can hold several steps for different entities, so each is
    // filed under its own id.
    protocole.messagePersoDeplacer.receive(*this, [this](const Bytes& bloc) {
        for (const MessagePersoDeplacer& pas : lire_positions(bloc)) {
            figures[pas.id].pas.push_back(pas);
        }
    });
    protocole.messagePersoActualiserCaserne.receive(*this, [this](const MessagePersoActualiserCaserne& message) {
        figures[message.id].garnison = message.soldats;
    });
    protocole.versInterface.open(boucle);
}

void Vue::nourrir(const Json& fiches, const GrilleTerrain& terrain)
{
    for (const auto& [id, source] : fiches.items()) {
        Json complete = source;
        // In the test's JSON the id is the key, outside the record. The parser is given one record
        // by itself, so the id is written into a copy.
        complete["id"] = id;
        auto fiche = fiches::lire_fiche(complete);
        if (!fiche) {
            log::error("Test record \"{}\": {}", id, fiche.error().message);
            std::abort();
        }
        _protocole.messageDonnee.send({std::make_shared<const fiches::Fiche>(std::move(*fiche))});
    }
    _protocole.messageDonneeLangue.send({"EN"});
    _protocole.messageDonneeTraduction.send({textes_d_essai()});
    _protocole.messageDonneeTerrain.send({terrain});
}

// The result is a copy and does not grow with later messages, unlike the list it is drawn from.
std::vector<std::string> Vue::textes(int type)
{
    std::vector<std::string> textes;
    for (const MessageDebug& message : recus(_protocole.messageDebug)) {
        if (message.type == type) {
            textes.push_back(message.texte);
        }
    }
    return textes;
}

} // namespace tarvel::essais
