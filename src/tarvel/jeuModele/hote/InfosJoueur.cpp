/*
 * Sorts each change of an entity into what the viewer gets now and what waits in a record under
 * the entity's id. Creations, moves and states are tested against the widened rectangle. A waiting
 * record is released when its entity is next updated in view or when the rectangle changes. Moves
 * are written to a byte buffer, while creations and states go to the protocol.
 */
#include "tarvel/jeuModele/hote/InfosJoueur.h"

#include "platform/core/Numbers.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuModele/perso/Perso.h"
#include "tarvel/messages/Protocole.h"

namespace tarvel::jeuModele {

using namespace messages;

namespace {

// An entity is placed by its feet, so one that stands well below the screen can still reach into it.
constexpr double MARGE_COTES = 128;
constexpr double MARGE_HAUT = 32;
constexpr double MARGE_BAS = 256;

} // namespace

InfosJoueur::InfosJoueur(Protocole& protocole, const TablePersos<Perso>& persos)
    : _protocole(protocole), _persos(persos)
{
}

bool InfosJoueur::dans_vision(int x, int y) const
{
    return _vision && x >= _vision->x1 && x <= _vision->x2 && y >= _vision->y1 && y <= _vision->y2;
}

bool InfosJoueur::dans_vision(const Perso& perso) const
{
    return dans_vision(to_int(perso.x()), to_int(perso.y()));
}

void InfosJoueur::actualiser_vision(const MessageJoueurVision& ecran)
{
    // A screen of 0..800 by 0..600 becomes -128..928 by -32..856: y grows downwards, so the large
    // margin is added to y2.
    const MessageJoueurVision vision{to_int(ecran.x1 - MARGE_COTES), to_int(ecran.y1 - MARGE_HAUT),
                                     to_int(ecran.x2 + MARGE_COTES), to_int(ecran.y2 + MARGE_BAS)};
    if (vision == _vision) {
        return;
    }
    _vision = vision;

    for (const Perso& perso : _persos) {
        if (dans_vision(perso)) {
            verifier_perso(perso.id);
            continue;
        }
        // An entity that went away unseen must not be left standing where the viewer now looks.
        const auto attente = _attentes.find(perso.id);
        if (attente == _attentes.end()) {
            continue;
        }
        auto& deplacement = attente->second.deplacement;
        // The entity stands outside, but its move still matters if it ends in view or if the
        // viewer last saw it there. Shown at (100, 100) and gone unseen, it is sent away once the
        // view covers (100, 100) again. Its held states stay held.
        if (deplacement && (dans_vision(deplacement->x, deplacement->y) || affiche_dans_vision(perso.id))) {
            envoyer(*deplacement);
            deplacement.reset();
        }
    }
}

void InfosJoueur::creer(const Perso& perso, const MessagePersoCreer& creation)
{
    if (dans_vision(perso)) {
        envoyer(creation);
    } else {
        _attentes[perso.id].creation = creation;
    }
}

void InfosJoueur::deplacer(const Perso& perso, const MessagePersoDeplacer& deplacement)
{
    if (dans_vision(perso)) {
        // What was held goes first, since an older move written after this one would put the
        // entity back.
        verifier_perso(perso.id);
        envoyer(deplacement);
        return;
    }

    Attente& attente = _attentes[perso.id];
    // Created at (10, 10) and moved unseen to (90, 40), an entity is announced once, at (90, 40).
    if (attente.creation) {
        attente.creation->x = deplacement.x;
        attente.creation->y = deplacement.y;
    } else if (affiche_dans_vision(perso.id)) {
        envoyer(deplacement); // The viewer sees it walk out.
    } else {
        attente.deplacement = deplacement;
    }
}

void InfosJoueur::detruire_perso(int id)
{
    _persosPositions.erase(id);
    _attentes.erase(id);
}

void InfosJoueur::verifier_perso(int id)
{
    // Taking the record out of the map means that it is sent once, and `noeud` keeps it alive
    // until the return.
    const auto noeud = _attentes.extract(id);
    if (!noeud) {
        return;
    }
    const Attente& attente = noeud.mapped();
    if (attente.creation) {
        envoyer(*attente.creation);
    }
    if (attente.deplacement) {
        envoyer(*attente.deplacement);
    }
    envoyer(attente.etats);
}

bool InfosJoueur::affiche_dans_vision(int id) const
{
    const auto position = _persosPositions.find(id);
    return position != _persosPositions.end() && dans_vision(position->second.x, position->second.y);
}

void InfosJoueur::envoyer(const MessagePersoCreer& creation)
{
    _protocole.creations.ecrire(creation);
    _persosPositions[creation.id] = {creation.x, creation.y};
}

void InfosJoueur::envoyer(const MessagePersoDeplacer& deplacement)
{
    formats::POSITION.ecrire(_positions, deplacement);
    _persosPositions[deplacement.id] = {deplacement.x, deplacement.y};
}

void InfosJoueur::envoyer(const Etats& etats)
{
    pour_chaque_etat([&]<EtatPerso etat>() {
        if (const auto& message = std::get<rang(etat)>(etats)) {
            _protocole.envoyer<etat>(*message);
        }
    });
}

} // namespace tarvel::jeuModele
