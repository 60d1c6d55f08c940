#pragma once

#include "tarvel/messages/Apparence.h"
#include "tarvel/messages/MessagesPerso.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace tarvel::messages {

// Each state below has a record whose field bears the name that the state has where the simulation keeps it and where
// the view shows it. A new state's record goes here too.

struct MessagePersoOrienter {
    static constexpr int DEFAUT = 0;
    static constexpr int BAS = 0;
    static constexpr int HAUT = 1;
    static constexpr int GAUCHE = 2;
    static constexpr int DROITE = 3;

    int id = 0;
    int orientation = DEFAUT;
};

/// Of a turret or a missile, in radians.
struct MessagePersoRotation {
    int id = 0;
    double rotation = 0;
};

/// What remains of the life, from 0 to 1.
struct MessagePersoActualiserVie {
    int id = 0;
    double vie = 0;
};

/// A building site's stage.
struct MessagePersoActualiserEtape {
    int id = 0;
    int etape = 0;
};

/// How far above its place the figure is drawn, in pixels.
struct MessagePersoDecalerY {
    int id = 0;
    int decalageY = 0;
};

struct MessagePersoCouleur {
    int id = 0;
    int couleur = 0;
};

/// How many soldiers a barracks holds.
struct MessagePersoActualiserCaserne {
    int id = 0;
    int soldats = 0;
};

struct MessagePersoFantome {
    int id = 0;
    bool fantome = false;
};

struct MessagePersoVisible {
    int id = 0;
    bool visible = false;
};

/// The layers of a townsperson's look.
struct MessagePersoApparence {
    int id = 0;
    Apparence apparence{};
};

/// The id of the mount's record, empty for none.
struct MessagePersoMonture {
    int id = 0;
    std::string monture{};
};

} // namespace tarvel::messages

/// Every shared buffer and every state of an entity, written once, in the order in which the simulation wakes the view
/// for the buffers at the end of each frame, which is the order in which the view applies them (the positions block
/// goes right after the creations). A `TAMPON` row is a buffer that holds no state: its member of `Protocole`, its
/// record, its wake-up and its layout in `formats`. An `ETAT` row is a state that crosses in a buffer: the state's
/// name, then the same four. A `CANAL` row is a state that crosses on a channel of its own instead: its name, its
/// member, its record and the channel's name. The protocol, the viewer's filter and the view walk this list;
/// docs/architecture.md says what else a new state needs.
#define TARVEL_TAMPONS(TAMPON, ETAT, CANAL)                                                                            \
    TAMPON(creations, MessagePersoCreer, "messagePersoCreer", CREATION)                                                \
    ETAT(orientation, orientation, MessagePersoOrienter, "messagePersoOrienter", ORIENTATION)                          \
    ETAT(rotation, rotation, MessagePersoRotation, "messagePersoRotation", ROTATION)                                   \
    ETAT(vie, actualiserVie, MessagePersoActualiserVie, "messagePersoActualiserVie", FRACTION)                         \
    ETAT(etape, actualiserEtape, MessagePersoActualiserEtape, "messagePersoActualiserEtape", ETAPE)                    \
    ETAT(decalageY, decalageY, MessagePersoDecalerY, "messagePersoDecalerY", OCTET)                                    \
    TAMPON(actualiserBulle, MessagePersoActualiserTexte, "messagePersoActualiserBulle", TEXTE)                         \
    ETAT(fantome, actualiserFantome, MessagePersoFantome, "messagePersoFantome",                                       \
         UN_CHAMP<&MessagePersoFantome::fantome>)                                                                      \
    ETAT(visible, actualiserVisible, MessagePersoVisible, "messagePersoVisible",                                       \
         UN_CHAMP<&MessagePersoVisible::visible>)                                                                      \
    ETAT(apparence, apparence, MessagePersoApparence, "messagePersoApparence", APPARENCE)                              \
    ETAT(couleur, couleur, MessagePersoCouleur, "messagePersoCouleur", COULEUR)                                        \
    ETAT(monture, monture, MessagePersoMonture, "messagePersoMonture", UN_CHAMP<&MessagePersoMonture::monture>)        \
    /* The garrison is no buffer record: a channel of its own carries it (and may overtake the barracks' creation). */ \
    CANAL(soldats, messagePersoActualiserCaserne, MessagePersoActualiserCaserne, "messagePersoActualiserCaserne")      \
    TAMPON(animer, MessagePersoActualiserTexte, "messagePersoAnimer", TEXTE)                                           \
    TAMPON(detruire, MessagePersoActualiser, "messagePersoDetruire", IDENTIFIANT)                                      \
    TAMPON(effets, MessageEffet, "messageEffetAfficher", EFFET)

/// Expands a row of `TARVEL_TAMPONS` to nothing. It stays defined, since the list of states expands through it wherever
/// that list is used.
#define TARVEL_SANS_LIGNE(...)

/// The states alone, the `ETAT` and `CANAL` rows of `TARVEL_TAMPONS`, in its order.
#define TARVEL_ETATS_PERSOS(ETAT, CANAL) TARVEL_TAMPONS(TARVEL_SANS_LIGNE, ETAT, CANAL)

namespace tarvel::messages {

#define TARVEL_ETAT_ENUMERE(etat, ...) etat,
/// The states of an entity, in the order of the declaration.
enum class EtatPerso { TARVEL_ETATS_PERSOS(TARVEL_ETAT_ENUMERE, TARVEL_ETAT_ENUMERE) };
#undef TARVEL_ETAT_ENUMERE

/// What the declaration says of one state: `Message`, its record; `nom`, the state's name; `membre`, the name of its
/// member in `Protocole`; `canal`, the name of the channel it crosses on; `tampon`, whether that is a buffer's wake-up.
template <EtatPerso etat>
struct DeclarationEtat;

#define TARVEL_ETAT_DECLARATION(etat, champ, Record, nomCanal, enTampon)                                               \
    template <>                                                                                                        \
    struct DeclarationEtat<EtatPerso::etat> {                                                                          \
        using Message = Record;                                                                                        \
        static constexpr std::string_view nom = #etat;                                                                 \
        static constexpr std::string_view membre = #champ;                                                             \
        static constexpr std::string_view canal = nomCanal;                                                            \
        static constexpr bool tampon = enTampon;                                                                       \
    };
#define TARVEL_ETAT_TAMPON(etat, champ, Record, reveil, format)                                                        \
    TARVEL_ETAT_DECLARATION(etat, champ, Record, reveil, true)
#define TARVEL_ETAT_CANAL(etat, champ, Record, nomCanal) TARVEL_ETAT_DECLARATION(etat, champ, Record, nomCanal, false)
TARVEL_ETATS_PERSOS(TARVEL_ETAT_TAMPON, TARVEL_ETAT_CANAL)
#undef TARVEL_ETAT_TAMPON
#undef TARVEL_ETAT_CANAL
#undef TARVEL_ETAT_DECLARATION

#define TARVEL_ETAT_LISTE(etat, ...) EtatPerso::etat,
inline constexpr std::array ETATS_PERSOS{TARVEL_ETATS_PERSOS(TARVEL_ETAT_LISTE, TARVEL_ETAT_LISTE)};
#undef TARVEL_ETAT_LISTE

inline constexpr std::size_t NB_ETATS_PERSOS = ETATS_PERSOS.size();

/// The record of a state.
template <EtatPerso etat>
using MessageEtat = typename DeclarationEtat<etat>::Message;

/// False whatever the state: what a table of states asserts for a state it has no row for, so that the build names it.
template <EtatPerso>
inline constexpr bool sans_ligne = false;

constexpr std::size_t rang(EtatPerso etat)
{
    return static_cast<std::size_t>(etat);
}

/// Calls `faire.template operator()<etat>()` for every state, in the order of the declaration.
template <class Faire>
constexpr void pour_chaque_etat(Faire&& faire)
{
    [&]<std::size_t... i>(std::index_sequence<i...>)
    {
        (faire.template operator()<ETATS_PERSOS[i]>(), ...);
    }
    (std::make_index_sequence<NB_ETATS_PERSOS>());
}

namespace detail {
template <class Suite>
struct EnAttente;
template <std::size_t... i>
struct EnAttente<std::index_sequence<i...>> {
    using Type = std::tuple<std::optional<MessageEtat<ETATS_PERSOS[i]>>...>;
};
} // namespace detail

/// At most one record of each state, as a viewer's filter holds them back for one entity; `std::get<rang(etat)>`
/// reaches one.
using EtatsEnAttente = detail::EnAttente<std::make_index_sequence<NB_ETATS_PERSOS>>::Type;

} // namespace tarvel::messages
