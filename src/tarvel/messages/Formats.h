#pragma once

#include "platform/core/Bytes.h"
#include "tarvel/messages/MessagesPerso.h"

#include <vector>

namespace tarvel::messages {

/// The byte layout of one kind of record, written by the simulation and read by the view.
template <class Message>
struct Format {
    void (*ecrire)(platform::ByteWriter&, const Message&);
    Message (*lire)(platform::ByteReader&);
};

/// The layouts, which docs/thread-protocol.md lists.
namespace formats {

extern const Format<MessagePersoCreer> CREATION;
extern const Format<MessagePersoDeplacer> POSITION;
extern const Format<MessagePersoOrienter> ORIENTATION;
extern const Format<MessagePersoRotation> ROTATION;
extern const Format<MessagePersoActualiserVie> FRACTION;
extern const Format<MessagePersoDecalerY> OCTET;
extern const Format<MessagePersoActualiserEtape> ETAPE;
extern const Format<MessagePersoCouleur> COULEUR;
extern const Format<MessagePersoActualiserTexte> TEXTE;
extern const Format<MessagePersoMonture> MONTURE;
extern const Format<MessagePersoFantome> FANTOME;
extern const Format<MessagePersoVisible> VISIBLE;
extern const Format<MessagePersoApparence> APPARENCE;
extern const Format<MessagePersoActualiser> IDENTIFIANT;
extern const Format<MessageEffet> EFFET;

} // namespace formats

/// The moves of one positions block, in the order of the steps.
std::vector<MessagePersoDeplacer> lire_positions(platform::ByteSpan bloc);

} // namespace tarvel::messages
