/*
 * Three reads run strictly one after another: the interface picture, then the region list, then
 * the character sheet. Each step starts the next from its own callback and passes on a copy of the
 * chain, so the final callback travels with it and is called once, either with both textures or
 * with the first failure. The atlas is registered along the way, as a side effect of the second
 * step.
 */
#include "tarvel/jeuVue/iu/ChargementIU.h"

#include "platform/files/Files.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Chargement.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr const char* FICHIER_IMAGE = "interface/interface.svg";
constexpr const char* FICHIER_IMAGE_ONDRAK = "interface/interfaceOndrak.svg";
constexpr const char* FICHIER_XML = "interface/interface.xml";
constexpr const char* FICHIER_FEUILLE_DE_PERSONNAGE = "interface/characterSheet.png";
constexpr Rect ZONE_BOUTON_DEFAUT{128, 640, 128, 192};

/// The load, handed on from one step to the next.
struct Chaine {
    const commun::Services& services;
    const Object& demandeur;
    std::function<void(Result<ImagesIU>)> suite;

    /// Decodes a file and goes on with the result, or ends the chain with the failure.
    template <class Decodage, class Etape>
    void lire(const char* fichier, Decodage decoder, Etape etape) const
    {
        // The callback takes its own copy of the chain because the original is a local of
        // `charger_interface`, gone by the time the bytes arrive.
        services.files.application.load(fichier, demandeur,
                                        [=, chaine = *this, etape = std::move(etape)](Result<Bytes> contenu) {
                                            // A failed read and a failed decode end up in the same
                                            // `valeur`, so one branch below reports both, with the
                                            // file's path put before the message.
                                            auto valeur = contenu ? decoder(*contenu) : contenu.error();
                                            if (valeur)
                                                etape(chaine, *std::move(valeur));
                                            else
                                                chaine.suite(Error{fichier + (": " + valeur.error().message)});
                                        });
    }
};

Result<AtlasLayout> lire_regions(const Bytes& contenu)
{
    return TextureAtlas::parse_layout(std::string(contenu.begin(), contenu.end()));
}

void charger_feuille(const Chaine& chaine, const Texture& planche)
{
    chaine.lire(FICHIER_FEUILLE_DE_PERSONNAGE, &Bitmap::decode, [planche](const Chaine& fin, Bitmap feuille) {
        fin.suite(ImagesIU{planche.region(ZONE_BOUTON_DEFAUT), Texture(std::move(feuille))});
    });
}

void charger_regions(const Chaine& chaine, Bitmap image)
{
    chaine.lire(FICHIER_XML, &lire_regions,
                [planche = Texture(std::move(image))](const Chaine& reste, AtlasLayout regions) {
                    // Registered before the character sheet is asked for: if that last read fails,
                    // the caller gets an error although the atlas is already in place.
                    reste.services.chargement.assets.enregistrer_textureAtlas(commun::Assets::ATLAS_IU,
                                                                              {planche, std::move(regions)});
                    charger_feuille(reste, planche);
                });
}

} // namespace

void charger_interface(const Contexte& contexte, const Object& demandeur, std::function<void(Result<ImagesIU>)> suite)
{
    const Chaine chaine{contexte.services(), demandeur, std::move(suite)};
    // Only the picture depends on `ondrak`. The region list and `ZONE_BOUTON_DEFAUT` serve both
    // pictures, so the two must keep the same layout.
    chaine.lire(contexte.chargement().ondrak ? FICHIER_IMAGE_ONDRAK : FICHIER_IMAGE, &Bitmap::decode, &charger_regions);
}

} // namespace tarvel::jeuVue::iu
