/*
 * Draws a random look for a race and lays the pictures of items over it. A look runs parallel to
 * the race's `pictures`: entry n belongs to layer n, so an entry is found by the rank of its
 * layer. The draw goes through the layers in order, and a layer can pass its shape or colour on to
 * one already drawn.
 */
#include "tarvel/jeuModele/perso/aventurier/Allure.h"

#include "platform/core/Numbers.h"
#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"

#include <algorithm>
#include <string_view>

namespace tarvel::jeuModele {

namespace {

constexpr std::string_view COUCHE_VETEMENTS = "clothes";

/// The look's entry for the layer of that id, or null when the look has none yet.
messages::CoucheApparence* trouver_couche(messages::Apparence& apparence, const fiches::Fiche& race,
                                          std::string_view id)
{
    // During the draw the look is shorter than the race's list, so both lengths bound the search;
    // a layer not drawn yet gives null.
    for (std::size_t rang = 0; rang < apparence.size() && rang < race.pictures.size(); ++rang) {
        if (race.pictures[rang].id == id) {
            return &apparence[rang];
        }
    }
    return nullptr;
}

/// Whether the layer's group holds the clothes, whose layers all wear the side's colour.
bool en_livree(const fiches::Fiche& race, const fiches::Layer& couche)
{
    return std::ranges::any_of(race.pictures, [&](const fiches::Layer& autre) {
        return autre.groupe == couche.groupe && autre.id == COUCHE_VETEMENTS;
    });
}

messages::CoucheApparence tirer_couche(const Monde& monde, const fiches::Fiche& race, const fiches::Layer& couche,
                                       int couleurEquipe)
{
    messages::CoucheApparence choix;
    if (couche.nb > 0) {
        choix.f = to_int(monde.alea() * couche.nb);
    }
    if (const auto nbCouleurs = static_cast<int>(couche.colors.size()); nbCouleurs > 0) {
        const bool livree = couleurEquipe >= 0 && en_livree(race, couche);
        choix.c = livree ? nbCouleurs - couleurEquipe : to_int(monde.alea() * nbCouleurs);
    }
    return choix;
}

} // namespace

messages::Apparence tirer_apparence(const Monde& monde, const fiches::Fiche& race, int couleurEquipe)
{
    messages::Apparence apparence;
    for (const fiches::Layer& couche : race.pictures) {
        const messages::CoucheApparence choix = tirer_couche(monde, race, couche, couleurEquipe);
        apparence.push_back(choix);
        // Links only reach back: one that names a later layer finds nothing here, and that layer
        // keeps its own draw.
        if (auto* liee = trouver_couche(apparence, race, couche.linkColor)) {
            liee->c = choix.c;
        }
        if (auto* liee = trouver_couche(apparence, race, couche.linkShape)) {
            liee->f = choix.f;
        }
    }
    return apparence;
}

void habiller(messages::Apparence& apparence, const fiches::Fiche& race, const fiches::Fiche& objet)
{
    for (const auto& [idCouche, image] : objet.appearance) {
        // The whole entry is replaced: a picture colour of 0 leaves the layer without one, not
        // with the colour drawn before.
        if (auto* couche = trouver_couche(apparence, race, idCouche)) {
            *couche = {image.no, image.color != 0 ? std::optional(image.color) : std::nullopt};
        }
    }
}

} // namespace tarvel::jeuModele
