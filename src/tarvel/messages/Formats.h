#pragma once

#include "platform/core/Bytes.h"
#include "tarvel/messages/Etats.h"

#include <string>
#include <type_traits>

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
extern const Format<MessagePersoApparence> APPARENCE;
extern const Format<MessagePersoActualiser> IDENTIFIANT;
extern const Format<MessageEffet> EFFET;

template <class>
struct ChampDeMessage;

template <class Message, class Valeur>
struct ChampDeMessage<Valeur Message::*> {
    using Enregistrement = Message;
    using Type = Valeur;
};

/// The layout of a record that holds an entity's id and one field, a truth, a whole number or a text, written in that
/// order: a state of that shape needs no layout of its own, `UN_CHAMP<&MessagePersoEnFeu::enFeu>`.
template <auto champ>
struct UnChamp {
    using Message = typename ChampDeMessage<decltype(champ)>::Enregistrement;
    using Valeur = typename ChampDeMessage<decltype(champ)>::Type;
    static_assert(std::is_same_v<Valeur, bool> || std::is_same_v<Valeur, int> || std::is_same_v<Valeur, std::string>,
                  "UN_CHAMP writes a truth, a whole number or a text: give another field its own layout");

    static void ecrire(platform::ByteWriter& octets, const Message& message)
    {
        octets.write_i32(message.id);
        if constexpr (std::is_same_v<Valeur, bool>) {
            octets.write_bool(message.*champ);
        } else if constexpr (std::is_same_v<Valeur, int>) {
            octets.write_i32(message.*champ);
        } else {
            octets.write_string(message.*champ);
        }
    }

    static Message lire(platform::ByteReader& octets)
    {
        Message message{};
        message.id = octets.read_i32();
        if constexpr (std::is_same_v<Valeur, bool>) {
            message.*champ = octets.read_bool();
        } else if constexpr (std::is_same_v<Valeur, int>) {
            message.*champ = octets.read_i32();
        } else {
            message.*champ = octets.read_string();
        }
        return message;
    }
};

template <auto champ>
inline constexpr Format<typename UnChamp<champ>::Message> UN_CHAMP{&UnChamp<champ>::ecrire, &UnChamp<champ>::lire};

} // namespace formats

/// The moves of one positions block, in the order of the steps.
std::vector<MessagePersoDeplacer> lire_positions(platform::ByteSpan bloc);

} // namespace tarvel::messages
