/*
 * Cutting and scaling of the ground pictures happens once, in the constructor: it turns each
 * ground into a block, loads the decors, then settles ground, brightness and decor for each tile
 * in `_cases`. Painting afterwards only reads these tables and draws no random number. The tiles
 * hold pointers into `_decors` and use ground numbers as positions in `_blocs`, so both must be
 * filled before the tiles are settled. `poser` does the blending for blocks and decors alike, on
 * premultiplied pixels.
 */
#include "tarvel/jeuVue/terrain/DessinCarte.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/graphics/Color.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

namespace tarvel::jeuVue {

namespace {

// Masks and decors are sought here; a ground's own picture comes from the ground's `chemin`.
constexpr const char* CHEMIN = "data/grounds/";
constexpr int CASES_PAR_BLOC = 3;
constexpr double FORCE_DU_MASQUE = 0.45;
constexpr double VARIATION_ALEATOIRE = 0.15;
/// Brightness in fixed point, as the stamps multiply by it.
constexpr int BITS_DE_FRACTION = 16;
constexpr std::uint32_t UN = 1U << BITS_DE_FRACTION;

/// `image` at the given height, laid over `fond`.
Bitmap a_la_hauteur(const Bitmap& image, int hauteur, Argb fond)
{
    // There is no height to divide by. The result stays empty, so that callers can tell a lost
    // picture and put something else in its place.
    if (image.empty())
        return {};
    // The height decides and the width follows: a picture of 200 x 100 at height 50 gets scale 0.5
    // and becomes 100 x 50.
    const double echelle = static_cast<double>(hauteur) / image.height();
    Bitmap resultat(round_int(image.width() * echelle), hauteur, fond);
    resultat.draw(image, {.scale = echelle});
    return resultat;
}

// Uses up one random number when there is no mask and none when there is one, so a mask also
// changes the decors drawn afterwards from the same generator.
std::uint32_t luminosite(const Bitmap& masqueCarte, int colonne, int ligne, Random& alea)
{
    // With a mask, blue 128 leaves the tile as it is, blue 0 gives 1.225 and blue 255 about 0.777:
    // the bluer, the darker. Without one, a draw of 0 gives 0.925 and a draw of 0.5 gives 1.
    const double facteur = masqueCarte.empty()
                               ? 1 + (alea.next() - 0.5) * VARIATION_ALEATOIRE
                               : 1 - (blue_of(masqueCarte.rgb(colonne, ligne)) - 128) / 256.0 * FORCE_DU_MASQUE;
    return static_cast<std::uint32_t>(round_int(facteur * UN));
}

} // namespace

DessinCarte::Empreinte::Empreinte(Bitmap image) : image(std::move(image))
{
    // `this->image` is the member; the parameter of the same name has already been moved from.
    const std::span<const std::uint32_t> pixels = this->image.premultiplied();
    const auto largeur = static_cast<std::size_t>(this->image.width());
    for (std::size_t y = 0; std::cmp_less(y, this->image.height()); ++y) {
        const std::span<const std::uint32_t> ligne = pixels.subspan(y * largeur, largeur);
        // A fully transparent premultiplied pixel has its colours at zero too, so comparing the
        // whole value is enough.
        const auto visible = [](std::uint32_t pixel) { return pixel != 0; };
        const auto premier = std::ranges::find_if(ligne, visible);
        // `base()` turns the backward search into the position just past the last visible pixel:
        // in a row whose pixels 2 and 4 alone show, the range is 2 to 5. In a blank row `premier`
        // is the end and `dernier` the beginning; the `max` below makes that an empty range
        // instead of a reversed one.
        const auto dernier = std::find_if(ligne.rbegin(), ligne.rend(), visible).base();
        lignes.emplace_back(premier - ligne.begin(), std::max(premier, dernier) - ligne.begin());
    }
}

namespace {

/// `empreinte` laid over the rows `haut` to `bas` of `image`, its top-left corner at (x, y), each of its colours
/// multiplied by `facteur` and kept within full intensity.
template <class Empreinte>
void poser(Bitmap& image, const Empreinte& empreinte, int x, int y, std::uint32_t facteur, int haut, int bas)
{
    const Bitmap& bloc = empreinte.image;
    // Rows are cut to the stamp's height only. The caller must already have kept `haut` and `bas`
    // inside the picture, whereas columns are cut to it below.
    haut = std::max(y, haut);
    bas = std::min(y + bloc.height(), bas);
    const std::span<const std::uint32_t> source = bloc.premultiplied();
    const std::span<std::uint32_t> cible = image.premultiplied();
    for (int ligne = haut; ligne < bas; ++ligne) {
        const auto [debut, fin] = empreinte.lignes[static_cast<std::size_t>(ligne - y)];
        const int gauche = std::max(x + debut, 0);
        const int droite = std::min(x + fin, image.width());
        const std::uint32_t* depuis = &source[static_cast<std::size_t>(ligne - y) * bloc.width()];
        std::uint32_t* vers = &cible[static_cast<std::size_t>(ligne) * image.width()];
        for (int colonne = gauche; colonne < droite; ++colonne) {
            const std::uint32_t pixel = depuis[colonne - x];
            // `lignes` trims just the two ends of a row, so holes can remain between them.
            if (pixel == 0)
                continue;
            const std::uint32_t alpha = pixel >> 24;
            const auto canal = [&](int decalage) {
                // A premultiplied colour may not exceed its alpha. With alpha 128, a channel of
                // 120 brightened by 1.225 would reach 147 and is held at 128.
                return std::min((pixel >> decalage & 0xFF) * facteur >> BITS_DE_FRACTION, alpha) << decalage;
            };
            const std::uint32_t eclaire = alpha << 24 | canal(16) | canal(8) | canal(0);
            std::uint32_t& dessous = vers[colonne];
            // The stamp's colour is already weighted by its alpha, so it is added as it stands;
            // the pixel beneath is faded by what alpha leaves, 55 for an alpha of 200.
            dessous = alpha == 0xFF ? eclaire : eclaire + platform::faded(dessous, 0xFF - alpha);
        }
    }
}

} // namespace

DessinCarte::DessinCarte(const Carte& carte, Carte::Terrains terrains, double qualite, const Source& source,
                         const Bitmap& masqueCarte, Random& alea)
    : _carte(carte), _cote(cote_des_cases(qualite))
{
    for (const fiches::FichePtr& terrain : terrains) {
        // A block's position here is its ground's number, the one that `Case::no` refers to.
        _blocs.emplace_back(creer_bloc(*terrain, source));
        charger_decors(*terrain, source);
    }
    init_cases(terrains, masqueCarte, alea);
}

int DessinCarte::cote_des_cases(double qualite)
{
    // Never below 1, since painting divides by the side, and so does the scale of `Terrain`.
    return std::max(1, to_int(Carte::LARGEUR_CASE * qualite));
}

Bitmap DessinCarte::creer_bloc(const fiches::Fiche& terrain, const Source& source) const
{
    Bitmap tuile = a_la_hauteur(source(terrain.chemin + terrain.picture.file), _cote, opaque(WHITE));
    // The ground's colour on the map stands in for a lost picture: water must still read as water.
    if (tuile.empty())
        tuile = Bitmap(_cote, _cote, opaque(static_cast<Rgb>(terrain.color)));

    // The tile keeps its picture's proportions, so the block is three tile widths across, which
    // need not equal three times `_cote`.
    Bitmap bloc(CASES_PAR_BLOC * tuile.width(), CASES_PAR_BLOC * _cote);
    // White behind the mask makes its transparent parts count as white, which hides the ground
    // there. A ground with no mask name and one whose mask cannot be had both end up with an empty
    // mask.
    const Bitmap masque =
        terrain.mask.empty() ? Bitmap() : a_la_hauteur(source(CHEMIN + terrain.mask), bloc.height(), opaque(WHITE));
    if (masque.empty()) {
        // Without a mask the tile fills the middle cell alone, so this ground has no fringe over
        // its neighbours.
        bloc.draw(tuile, {.x = static_cast<double>(tuile.width()), .y = static_cast<double>(_cote)});
        return bloc;
    }
    for (int y = 0; y < bloc.height(); ++y) {
        // The modulo repeats the tile over the nine cells. The mask's red is reversed into alpha:
        // 0 shows the ground fully, 255 hides it, 55 gives alpha 200.
        for (int x = 0; x < bloc.width(); ++x)
            bloc.set_pixel(x, y, with_alpha(tuile.rgb(x % tuile.width(), y % _cote), 0xFF - red_of(masque.rgb(x, y))));
    }
    return bloc;
}

void DessinCarte::charger_decors(const fiches::Fiche& terrain, const Source& source)
{
    const Rect carre{0, 0, static_cast<double>(_cote), static_cast<double>(_cote)};
    for (const fiches::Decor& decor : terrain.random) {
        // Grounds that name the same file share one stamp. The test comes first because the
        // arguments of `emplace` would otherwise read and scale the picture again. The backdrop is
        // transparent here, unlike a ground's, so the tile shows around the decor.
        if (!_decors.contains(decor.file))
            _decors.emplace(decor.file, Empreinte(a_la_hauteur(source(CHEMIN + decor.file), _cote, 0).copy(carre)));
    }
}

const DessinCarte::Empreinte* DessinCarte::tirer_decor(const fiches::Fiche& terrain, Random& alea) const
{
    // The first decor whose draw succeeds wins, so the list's order matters: of two decors with
    // one chance in two each, the second lands on a quarter of the tiles.
    for (const fiches::Decor& decor : terrain.random) {
        if (alea.chance(decor.rate))
            return &_decors.at(decor.file);
    }
    return nullptr;
}

void DessinCarte::init_cases(Carte::Terrains terrains, const Bitmap& masqueCarte, Random& alea)
{
    const int hauteur = _carte.nbCasesHauteur();
    int dernierNo = 0;
    // Columns outside, rows inside: `case_carte` computes its index from this order, and the
    // random draws follow it too.
    for (int colonne = 0; colonne < _carte.nbCasesLargeur(); ++colonne) {
        for (int ligne = 0; ligne < hauteur; ++ligne) {
            if (const std::optional<int> no = _carte.no_case(_carte.couleur(colonne, ligne))) {
                dernierNo = *no;
                // Taken before the decor, as both may draw from `alea`; swapping them would change
                // the land that a given generator produces.
                const std::uint32_t facteur = luminosite(masqueCarte, colonne, ligne, alea);
                _cases.push_back({*no, facteur, tirer_decor(*terrains[static_cast<std::size_t>(*no)], alea)});
                continue;
            }
            // A town site looks like the tile on its left, with its brightness, and stays bare. Beside another site
            // it takes the ground found last.
            dernierNo = _carte.no_case(_carte.couleur(colonne - 1, ligne)).value_or(dernierNo);
            // Random brightness cannot be worked out a second time, so it is copied from the
            // stored tile. With a mask, reading the column to the left is enough.
            const bool aGauche = colonne > 0 && masqueCarte.empty();
            // The tile about to be added has index `size()`, and its left neighbour sits one
            // column earlier: with 10 rows, tile (2, 3) is number 23 and copies from number 13.
            const std::uint32_t facteur = aGauche ? _cases[_cases.size() - hauteur].luminosite
                                                  : luminosite(masqueCarte, colonne - 1, ligne, alea);
            _cases.push_back({dernierNo, facteur, nullptr});
        }
    }
}

const DessinCarte::Case& DessinCarte::case_carte(int colonne, int ligne) const
{
    // No bounds are checked here; `dessiner_lignes` limits the columns and rows it asks for.
    return _cases[static_cast<std::size_t>(colonne) * _carte.nbCasesHauteur() + ligne];
}

Bitmap DessinCarte::dessiner(int x, int y, int largeur, int hauteur) const
{
    Bitmap image(largeur, hauteur, opaque(WHITE));
    dessiner_lignes(image, x, y, 0, hauteur);
    return image;
}

void DessinCarte::dessiner_lignes(Bitmap& image, int x, int y, int premiere, int nbLignes) const
{
    const int haut = std::max(premiere, 0);
    const int bas = std::min(premiere + nbLignes, image.height());
    if (haut >= bas || image.width() == 0)
        return;
    // One more tile on each side, whose block spills into the rows.
    const int premiereColonne = std::max(0, x / _cote - 1);
    // With tiles of 32, a picture 64 wide at x = 100 covers tiles 3 to 5, and tiles 2 to 6 are
    // visited.
    const int derniereColonne = std::min(_carte.nbCasesLargeur() - 1, (x + image.width() - 1) / _cote + 1);
    const int premiereLigne = std::max(0, (y + haut) / _cote - 1);
    const int derniereLigne = std::min(_carte.nbCasesHauteur() - 1, (y + bas - 1) / _cote + 1);

    // Each pixel is the fold of the stamps that cover it, in painting order, so any band of rows can be painted
    // alone.
    for (std::size_t no = 0; no < _blocs.size(); ++no) {
        for (int colonne = premiereColonne; colonne <= derniereColonne; ++colonne) {
            for (int ligne = premiereLigne; ligne <= derniereLigne; ++ligne) {
                const Case& tuile = case_carte(colonne, ligne);
                if (tuile.no != static_cast<int>(no))
                    continue;
                const int gauche = colonne * _cote - x;
                const int dessus = ligne * _cote - y;
                // The block starts one tile up and to the left, so that its middle cell falls on
                // the tile itself.
                poser(image, _blocs[no], gauche - _cote, dessus - _cote, tuile.luminosite, haut, bas);
                if (tuile.decor)
                    poser(image, *tuile.decor, gauche, dessus, UN, haut, bas);
            }
        }
    }
}

} // namespace tarvel::jeuVue
