/*
 * Builds the card or trade button of one offer, then fetches its picture. The constructor writes
 * the quantity and costs first, since stacked costs may shrink `_zoneImage`, to which the picture
 * is then fitted. Each loading path ends in `finir`, which places the picture and raises
 * `COMPLETE`, even when there is nothing to show. Afterwards `actualiser_epoque` locks or opens
 * the button, and `actualiser_cout` recolours the amounts kept in `_lignesCout`.
 */
#include "tarvel/jeuVue/iu/boutons/BoutonCreer2.h"

#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/MainEvent.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

namespace {

using fiches::Type;

/// Where a product's picture stands on a card and on a trade button, and how much it may be enlarged to fill that.
constexpr Rect ZONE_IMAGE{19, 20, 90, 96};
constexpr Rect ZONE_IMAGE_COMMERCE{114, 10, 48, 48};
constexpr double AGRANDISSEMENT_MAX = 2;
constexpr double TAILLE_TEXTE = 40;

/// A card's costs stack up from its foot, and are written smaller when they would climb over the picture.
constexpr double BAS_COUTS = 184;
constexpr double INTERLIGNE_COUTS = 34;
constexpr double HAUTEUR_COUTS_MAX = 81;

/// The size of the first frame of a record's picture.
Vec2 premiere_image(const fiches::Fiche& fiche, const Bitmap& image)
{
    // These types have a sheet of 3 columns by 4 rows, so a 96 by 128 picture gives a frame of 32
    // by 32; others have a single row of `frames` pictures.
    const bool marcheur =
        fiche.type == Type::animal || fiche.type == Type::buildingMonster || fiche.type == Type::monster;
    const double colonnes = marcheur ? 3 : std::max(fiche.frames, 1);
    const double lignes = marcheur ? 4 : 1;
    return {image.width() / colonnes, image.height() / lignes};
}

// The largest scale that fits both ways without distortion, up to the cap: in a place of 90 by 96,
// a picture of 180 by 96 gets 0.5, and one of 30 by 32 gets 2 rather than 3.
double ajustement(Vec2 taille, Vec2 place)
{
    return std::min({place.x / taille.x, place.y / taille.y, AGRANDISSEMENT_MAX});
}

} // namespace

BoutonCreer2::BoutonCreer2(const Contexte& contexte, const Offre& offre, Texture texture, bool commerce)
    : Bouton(contexte, std::move(texture)), no(offre.no), id(offre.produit ? offre.produit->id : ""),
      epoque(offre.epoque != 0 || !offre.produit ? offre.epoque : offre.produit->age), _commerce(commerce),
      _zoneImage(commerce ? ZONE_IMAGE_COMMERCE : ZONE_IMAGE), _icone(add<AvecLegende<Image>>())
{
    cliquesLongs = true;
    _icone->idFiche = id;
    afficher_quantite(offre.quantite);
    afficher_couts(offre);
    if (!offre.produit) {
        // Posted rather than called, so that the creator has time to listen for `COMPLETE` after
        // the constructor returns.
        contexte.loop().post(*this, [this] { finir({}, 1); });
        return;
    }

    ajouter_aide(id);
    // The lambda refers to the record itself, not to `offre`, which may be gone by then; the
    // record must outlive the wait.
    if (offre.produit->picture.file.ends_with(".atf"))
        contexte.loop().post(*this, [this, &produit = *offre.produit] { charger_texture_compressee(produit); });
    else
        charger_image(*offre.produit);
}

void BoutonCreer2::charger_image(const fiches::Fiche& produit)
{
    contexte().charger_image(id, *this, [this, &produit](const Bitmap& image) {
        if (image.empty()) {
            finir({}, 1);
            return;
        }
        const Vec2 taille = premiere_image(produit, image);
        const double echelle = ajustement(taille, _zoneImage.size());
        // The frame is cut out and resized in its pixels, hence the display scale of 1; a
        // compressed texture is scaled on display instead.
        finir(Texture(image.copy({0, 0, taille.x, taille.y}).scaled(echelle)), 1);
    });
}

void BoutonCreer2::charger_texture_compressee(const fiches::Fiche& produit)
{
    // Such a texture cannot be measured by its frames: it is taken to be twice the record's footprint.
    const Vec2 taille{2.0 * produit.width, 2.0 * produit.height};
    const double echelle = ajustement(taille, _zoneImage.size());
    const std::string fichier = produit.chemin + produit.picture.file;
    _icone->set_touchable(false);
    contexte().services().chargement.images.charger_texture(
        {fichier, fichier}, *this, [this, echelle](const Texture& texture) { finir(texture, echelle); });
}

void BoutonCreer2::finir(Texture image, double echelle)
{
    _icone->set_texture(std::move(image));
    _icone->set_scale(echelle);
    // The bounds depend on the texture and the scale, so centring has to come last.
    _icone->set_position(_zoneImage.center() - _icone->bounds().size() / 2);
    emit(commun::ChargementEvent::COMPLETE);
}

void BoutonCreer2::afficher_quantite(int quantite)
{
    if (quantite <= 1)
        return;
    // On a card the text stops 40 short of the right edge, which leaves the corner to the help
    // button.
    const auto [largeur, hauteur] = local_bounds().size();
    // Off the middle of the picture, which it would hide.
    const Rect cadre =
        _commerce ? Rect{largeur / 2, hauteur / 2, largeur / 2, hauteur / 2} : Rect{8, 2, largeur - 48, 48};
    add_child(contexte().ligne(cadre, TAILLE_TEXTE, "x" + std::to_string(quantite),
                               _commerce ? HAlign::CENTER : HAlign::LEFT));
}

void BoutonCreer2::afficher_couts(const Offre& offre)
{
    // Characteristics are read only when no resource is asked for; an offer with both shows its
    // resources alone.
    const bool caracteristique = offre.travail.costRessource.empty();
    fiches::Quantites couts = caracteristique ? offre.travail.costPrimaryCharacteristic : offre.travail.costRessource;
    // The sort works on a copy, by record number; costs without a record count as 0 and come
    // first.
    std::ranges::stable_sort(couts, {}, [this](const auto& cout) {
        const fiches::Fiche* fiche = contexte().fiche(cout.first);
        return fiche ? fiche->no : 0;
    });

    // A building is paid for as it rises: one unit is enough to begin.
    const bool batiment = offre.produit && fiches::est_batiment(offre.produit->type);
    const int nbLignes = static_cast<int>(couts.size());
    int rang = nbLignes;
    for (const auto& [idCout, montant] : couts) {
        // `rang` counts down, so the first cost gets the highest line and the last one gets rank
        // 0, at the foot.
        auto texte = _commerce ? afficher_prix(idCout, montant) : afficher_cout(idCout, montant, --rang, nbLignes);
        add_child(texte);
        // The text shows the full amount while the colour follows the reduced one: a building that
        // costs 50 turns red only when the stock is below 1.
        _lignesCout.push_back({caracteristique, batiment ? 1 : montant, idCout, std::move(texte)});
    }
}

std::shared_ptr<TextField> BoutonCreer2::afficher_cout(const std::string& idCout, int montant, int rangDepuisLeBas,
                                                       int nbLignes)
{
    // One or two lines keep the full 34; three get 81 / 3 = 27, and their text and icons shrink in
    // the same ratio.
    const double interligne = std::min(INTERLIGNE_COUTS, HAUTEUR_COUTS_MAX / nbLignes);
    const double reduction = interligne / INTERLIGNE_COUTS;
    const double y = BAS_COUTS - (rangDepuisLeBas + (nbLignes == 1 ? 1 : 0.5)) * interligne;
    // The highest line decides: with three costs it stands at y = 116.5, which leaves 116.5 - 13.5
    // - 20 = 83 of the 96 to the picture. With one or two costs nothing is lost.
    _zoneImage.height = std::min(_zoneImage.height, y - interligne / 2 - _zoneImage.y);

    const std::string texte = std::to_string(montant);
    // Amounts end at `milieu` and the icon follows, so three digits or more push both to the
    // right.
    const double milieu = local_bounds().width / 2 + (texte.size() > 2 ? 16 : 0);
    const auto icone = add<Image>(contexte().icone(idCout));
    icone->set_touchable(false);
    icone->set_scale(0.625 * reduction);
    icone->set_position(milieu + 2, y - icone->height() / 2);
    return contexte().ligne({0, y - 25, milieu, 50}, TAILLE_TEXTE * reduction, texte, HAlign::RIGHT);
}

std::shared_ptr<TextField> BoutonCreer2::afficher_prix(const std::string& idCout, int montant)
{
    const auto [largeur, hauteur] = local_bounds().size();
    const auto icone = add<Image>(contexte().icone(idCout));
    icone->set_touchable(false);
    icone->set_scale(0.75);
    icone->set_position(20, ZONE_IMAGE_COMMERCE.y);
    // A single unit is shown by its icon alone, but the empty field is still returned because
    // `LigneCout` colours it.
    return contexte().ligne({-4, hauteur / 2, largeur / 2, hauteur / 2}, TAILLE_TEXTE,
                            montant > 1 ? "x" + std::to_string(montant) : "");
}

void BoutonCreer2::actualiser_epoque(int noEpoque)
{
    const bool ouvert = epoque <= noEpoque;
    // A button starts active, so the first call greys it if its epoch is still to come; later
    // calls act only on a change.
    if (ouvert == actif())
        return;
    definir_actif(ouvert);
    fond().set_color_matrix(ouvert ? std::nullopt : std::optional(ColorMatrix::greyscale()));
}

void BoutonCreer2::actualiser_cout(std::string_view idStock, int stock, bool caracteristique)
{
    for (const LigneCout& ligne : _lignesCout)
        ligne.actualiser(idStock, stock, caracteristique);
}

} // namespace tarvel::jeuVue::iu
