/*
 * Turns short requests from the widgets into calls on the shared services, reached through one
 * stored pointer, so a copy costs little and sees the same live state. Record lookups all go
 * through `fiche`, and names, titles and pictures build on it. Missing data does not stop a
 * widget: it gets the id in place of a name, an empty texture or an empty bitmap.
 */
#include "tarvel/jeuVue/iu/Contexte.h"

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Fonctions.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/commun/Polices.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::jeuVue::iu {

const sauvegardes::ChargementPartie& Contexte::mode() const
{
    return _services->sauvegardes.mode;
}

Vec2 Contexte::ecran() const
{
    return _services->stage.size();
}

Animator& Contexte::animateur() const
{
    return _services->stage.animator();
}

const fiches::Fiche* Contexte::fiche(std::string_view id) const
{
    return chargement().trouver(id);
}

std::string Contexte::texte(std::string_view cle) const
{
    return _services->langues.texte(cle);
}

const std::string& Contexte::local(const fiches::Texte& texte) const
{
    return texte.en(_services->langues.courante);
}

std::string Contexte::nom(std::string_view id) const
{
    const fiches::Fiche* trouvee = fiche(id);
    // A record without a name in the current language counts as nameless. An unknown id comes back
    // unchanged, so `titre` then shows that id with a capital.
    return trouvee && !local(trouvee->name).empty() ? local(trouvee->name) : std::string(id);
}

std::string Contexte::titre(std::string_view id) const
{
    return commun::Fonctions::premiere_lettre_maj(nom(id));
}

Texture Contexte::region(std::string_view nom) const
{
    const TextureAtlas* atlas = chargement().assets.charger_textureAtlas(commun::Assets::ATLAS_IU);
    // A null atlas and an unknown region give the same empty texture and the same warning.
    Texture texture = atlas ? atlas->texture(nom) : Texture();
    if (!texture)
        log::warn("The interface atlas has no region \"{}\"", nom);
    return texture;
}

Texture Contexte::icone(std::string_view id) const
{
    return chargement().assets.textureAtlasIcones().texture(id);
}

void Contexte::charger_image(std::string_view id, const Object& demandeur, std::function<void(Bitmap)> suite) const
{
    const fiches::Fiche* trouvee = fiche(id);
    if (!trouvee) {
        // Posted rather than called directly, so that `suite` does not run inside this call and
        // the caller can finish its own setup first, as with a real load.
        loop().post(demandeur, [suite = std::move(suite)] { suite({}); });
        return;
    }
    // The folder and the file name are joined as they stand, so the separator has to be in one of
    // them already. A failed load is reduced to an empty bitmap and its message is dropped.
    chargement().images.lire(
        trouvee->chemin + trouvee->picture.file, demandeur,
        [suite = std::move(suite)](Result<Bitmap> image) { suite(image ? *std::move(image) : Bitmap()); });
}

std::shared_ptr<TextField> Contexte::ligne(const Rect& cadre, double taille, std::string texte, HAlign alignement) const
{
    // Wrapping is off so that a long text stays on one line; shrinking then makes it fit the
    // width.
    auto resultat =
        champ(cadre, {.font = commun::Polices::fontName, .size = taille, .hAlign = alignement, .wrap = false},
              std::move(texte));
    resultat->set_shrink_to_fit(true);
    return resultat;
}

std::shared_ptr<TextField> Contexte::champ(const Rect& cadre, TextFormat format, std::string texte) const
{
    auto resultat = std::make_shared<TextField>(_services->stage.fonts(), cadre.width, cadre.height, std::move(texte),
                                                std::move(format));
    resultat->set_position(cadre.position());
    resultat->set_touchable(false);
    return resultat;
}

} // namespace tarvel::jeuVue::iu
