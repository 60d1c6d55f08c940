/*
 * Holds the pairs of functions that turn each record into bytes and back. A record carries no tag,
 * length or field names: the buffer it came from decides which layout reads it, and the reader
 * must take exactly the bytes that the writer put down. One field read with another width would
 * shift every later record of the same batch. `lire_positions` applies the POSITION layout
 * repeatedly to a whole block.
 */
#include "tarvel/messages/Formats.h"

#include "platform/core/Amf3.h"
#include "platform/core/Numbers.h"
#include "tarvel/Plateforme.h"

// The readers lean on a braced list being evaluated from left to right.

namespace tarvel::messages {

namespace {

// A value that AMF3 cannot decode becomes a default Json, which leaves the choice of a fallback to
// the layouts that call this.
Json lire_amf(ByteReader& octets)
{
    auto valeur = amf3::read(octets);
    return valeur ? std::move(*valeur) : Json();
}

} // namespace

namespace formats {

// The five truths follow one another in the same order on both sides; swapping two of them in one
// function would still read without an error, but would give the entity the wrong flags.
const Format<MessagePersoCreer> CREATION{
    [](ByteWriter& octets, const MessagePersoCreer& message) {
        octets.write_i32(message.id);
        octets.write_string(message.race);
        octets.write_bool(message.cliquable);
        octets.write_bool(message.ennemi);
        octets.write_bool(message.cliquableMort);
        octets.write_bool(message.cliquableBlesse);
        octets.write_bool(message.serviteur);
        octets.write_i32(message.x);
        octets.write_i32(message.y);
        octets.write_i32(message.largeur);
        octets.write_i32(message.hauteur);
        octets.write_string(message.anim);
        octets.write_i32(message.decalageY);
    },
    [](ByteReader& octets) {
        // Designated initializers must follow the order in which the struct declares its fields,
        // and they are also evaluated in that order, so moving a field in `MessagePersoCreer`
        // means moving it in the writer too.
        return MessagePersoCreer{.id = octets.read_i32(),
                                 .race = octets.read_string(),
                                 .cliquable = octets.read_bool(),
                                 .ennemi = octets.read_bool(),
                                 .cliquableMort = octets.read_bool(),
                                 .cliquableBlesse = octets.read_bool(),
                                 .serviteur = octets.read_bool(),
                                 .x = octets.read_i32(),
                                 .y = octets.read_i32(),
                                 .largeur = octets.read_i32(),
                                 .hauteur = octets.read_i32(),
                                 .anim = octets.read_string(),
                                 .decalageY = octets.read_i32()};
    },
};

// Thirteen bytes for each move: three four-byte numbers, then `pas` in a single byte, which
// therefore has to stay within what one byte holds.
const Format<MessagePersoDeplacer> POSITION{
    [](ByteWriter& octets, const MessagePersoDeplacer& message) {
        octets.write_i32(message.id);
        octets.write_i32(message.x);
        octets.write_i32(message.y);
        octets.write_i8(message.pas);
    },
    [](ByteReader& octets) {
        return MessagePersoDeplacer{octets.read_i32(), octets.read_i32(), octets.read_i32(), octets.read_i8()};
    },
};

const Format<MessagePersoOrienter> ORIENTATION{
    [](ByteWriter& octets, const MessagePersoOrienter& message) {
        octets.write_i32(message.id);
        octets.write_i8(message.orientation);
    },
    [](ByteReader& octets) {
        return MessagePersoOrienter{octets.read_i32(), octets.read_i8()};
    },
};

// The angle is a double in the record but crosses as a 32-bit float, so the view gets the nearest
// float: 0.5 arrives unchanged, 0.1 as about 0.100000001. Do not compare the two sides for
// equality.
const Format<MessagePersoRotation> ROTATION{
    [](ByteWriter& octets, const MessagePersoRotation& message) {
        octets.write_i32(message.id);
        octets.write_f32(message.rotation);
    },
    [](ByteReader& octets) {
        return MessagePersoRotation{octets.read_i32(), octets.read_f32()};
    },
};

// The same bytes as ROTATION for another record type; 0 and 1, the ends of the range, cross
// exactly.
const Format<MessagePersoActualiserVie> FRACTION{
    [](ByteWriter& octets, const MessagePersoActualiserVie& message) {
        octets.write_i32(message.id);
        octets.write_f32(message.vie);
    },
    [](ByteReader& octets) {
        return MessagePersoActualiserVie{octets.read_i32(), octets.read_f32()};
    },
};

// The offset has one byte here, whereas CREATION carries the field of the same name in four, so a
// value that fits at creation may be too large for a later change.
const Format<MessagePersoDecalerY> OCTET{
    [](ByteWriter& octets, const MessagePersoDecalerY& message) {
        octets.write_i32(message.id);
        octets.write_i8(message.decalageY);
    },
    [](ByteReader& octets) {
        return MessagePersoDecalerY{octets.read_i32(), octets.read_i8()};
    },
};

const Format<MessagePersoActualiserEtape> ETAPE{
    [](ByteWriter& octets, const MessagePersoActualiserEtape& message) {
        octets.write_i32(message.id);
        octets.write_i8(message.etape);
    },
    [](ByteReader& octets) {
        return MessagePersoActualiserEtape{octets.read_i32(), octets.read_i8()};
    },
};

// The colour crosses as an AMF3 value, whose length varies with the number, so these records have
// no fixed size and cannot be skipped by counting bytes.
const Format<MessagePersoCouleur> COULEUR{
    [](ByteWriter& octets, const MessagePersoCouleur& message) {
        octets.write_i32(message.id);
        amf3::write(octets, Json(message.couleur));
    },
    [](ByteReader& octets) {
        // The id is read before the AMF3 value. Anything other than a number gives -1 as the
        // colour, and the record is still returned.
        return MessagePersoCouleur{octets.read_i32(), to_int(json::as_number(lire_amf(octets)).value_or(-1))};
    },
};

// Shared by two buffers, the one for bubbles and the one for animations; a change here alters
// both.
const Format<MessagePersoActualiserTexte> TEXTE{
    [](ByteWriter& octets, const MessagePersoActualiserTexte& message) {
        octets.write_i32(message.id);
        octets.write_string(message.texte);
    },
    [](ByteReader& octets) {
        return MessagePersoActualiserTexte{octets.read_i32(), octets.read_string()};
    },
};

const Format<MessagePersoApparence> APPARENCE{
    [](ByteWriter& octets, const MessagePersoApparence& message) {
        octets.write_i32(message.id);
        amf3::write(octets, apparence_en_json(message.apparence));
    },
    [](ByteReader& octets) {
        // A look that cannot be decoded falls back to a default `Apparence` instead of dropping
        // the record.
        return MessagePersoApparence{octets.read_i32(), apparence_de_json(lire_amf(octets)).value_or(Apparence{})};
    },
};

const Format<MessagePersoActualiser> IDENTIFIANT{
    [](ByteWriter& octets, const MessagePersoActualiser& message) { octets.write_i32(message.id); },
    [](ByteReader& octets) { return MessagePersoActualiser{octets.read_i32()}; },
};

// The one layout here that starts with a place and not with an id. `score` is a whole number
// between floats of the same width, so reading it out of turn would raise no error and only yield
// nonsense values.
const Format<MessageEffet> EFFET{
    [](ByteWriter& octets, const MessageEffet& message) {
        octets.write_i32(message.x);
        octets.write_i32(message.y);
        octets.write_string(message.effet);
        octets.write_f32(message.volume);
        octets.write_f32(message.rotation);
        octets.write_i32(message.score);
        octets.write_f32(message.echelleX);
        octets.write_f32(message.echelleY);
    },
    [](ByteReader& octets) {
        return MessageEffet{.x = octets.read_i32(),
                            .y = octets.read_i32(),
                            .effet = octets.read_string(),
                            .volume = octets.read_f32(),
                            .rotation = octets.read_f32(),
                            .score = octets.read_i32(),
                            .echelleX = octets.read_f32(),
                            .echelleY = octets.read_f32()};
    },
};

} // namespace formats

// The block holds no count; its end is what stops the loop. For example, 26 bytes give two moves.
std::vector<MessagePersoDeplacer> lire_positions(ByteSpan bloc)
{
    std::vector<MessagePersoDeplacer> positions;
    for (ByteReader octets(bloc); !octets.at_end();) {
        const MessagePersoDeplacer position = formats::POSITION.lire(octets);
        // The reader is checked after the whole record, so one cut short is dropped while the
        // moves before it are kept: 30 bytes still give two moves.
        if (!octets.ok()) {
            break;
        }
        positions.push_back(position);
    }
    return positions;
}

} // namespace tarvel::messages
