#include "tarvel/jeuVue/terrain/DessinCarte.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/graphics/Color.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace tarvel::jeuVue {

namespace {

constexpr const char* CHEMIN = "data/grounds/";
constexpr int CASES_PAR_BLOC = 3;
constexpr double FORCE_DU_MASQUE = 0.45;
constexpr double VARIATION_ALEATOIRE = 0.15;
/// Random brightness is averaged over this many tiles on each side, so that it lies in soft clouds instead of patches
/// of one tile; the averaged differences are then stretched back by `RELIEF_DES_NUAGES`.
constexpr int RAYON_DES_NUAGES = 2;
constexpr double RELIEF_DES_NUAGES = 3;
/// A corner held by three tiles of one ground is filled up to a soft line this far from it, in tiles, along both edges.
constexpr double PAN_DU_COIN = 0.75;
constexpr double FLOU_DU_COIN = 0.12;

/// `image` at the given height, laid over `fond`.
Bitmap a_la_hauteur(const Bitmap& image, int hauteur, Argb fond)
{
    if (image.empty())
        return {};
    const double echelle = static_cast<double>(hauteur) / image.height();
    Bitmap resultat(round_int(image.width() * echelle), hauteur, fond);
    resultat.draw(image, {.scale = echelle});
    return resultat;
}

double luminosite(const Bitmap& masqueCarte, int colonne, int ligne, Random& alea)
{
    if (masqueCarte.empty())
        return 1 + (alea.next() - 0.5) * VARIATION_ALEATOIRE;
    return 1 - (blue_of(masqueCarte.rgb(colonne, ligne)) - 128) / 256.0 * FORCE_DU_MASQUE;
}

/// The four weights of a Catmull-Rom curve at `t` in [0, 1) past the second of its points. It passes through every
/// tile's own value and leaves no crease at the tiles' edges, and a steady slope stays steady.
std::array<float, 4> poids_cubiques(float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {(-t3 + 2 * t2 - t) / 2, (3 * t3 - 5 * t2 + 2) / 2, (-3 * t3 + 4 * t2 + t) / 2, (t3 - t2) / 2};
}

/// Where a picture coordinate falls among the tiles' centres: the first of the four tiles and the weights.
struct Echantillon {
    int premiere = 0;
    std::array<float, 4> poids{};
};

Echantillon echantillon(int pixel, int cote)
{
    const int depuisCentre = pixel - cote / 2;
    const int tuile = depuisCentre >= 0 ? depuisCentre / cote : -((-depuisCentre + cote - 1) / cote);
    return {tuile - 1, poids_cubiques(static_cast<float>(depuisCentre - tuile * cote) / static_cast<float>(cote))};
}

/// A square of a block, in its pixels.
struct Zone {
    int gauche = 0;
    int haut = 0;
    int cote = 0;
};

/// Brightness in fixed point, as the stamps multiply by it.
constexpr int BITS_DE_FRACTION = 16;

/// The part `zone` of `bloc` laid over `image` with the block's top-left corner at (x, y), each of its colours
/// multiplied by the brightness of the picture pixel that it covers.
void poser(Bitmap& image, const Bitmap& bloc, const Zone& zone, int x, int y,
           std::span<const std::uint32_t> luminosites)
{
    const int gauche = std::max(x + zone.gauche, 0);
    const int droite = std::min(x + std::min(zone.gauche + zone.cote, bloc.width()), image.width());
    const int bas = std::min(y + std::min(zone.haut + zone.cote, bloc.height()), image.height());
    const std::span<const std::uint32_t> source = bloc.premultiplied();
    const std::span<std::uint32_t> cible = image.premultiplied();
    for (int ligne = std::max(y + zone.haut, 0); ligne < bas; ++ligne) {
        const std::uint32_t* depuis = &source[static_cast<std::size_t>(ligne - y) * bloc.width() + (gauche - x)];
        const std::size_t vers = static_cast<std::size_t>(ligne) * image.width();
        for (int colonne = gauche; colonne < droite; ++colonne) {
            const std::uint32_t pixel = depuis[colonne - gauche];
            if (pixel == 0)
                continue;
            const std::uint32_t alpha = pixel >> 24;
            const std::uint32_t facteur = luminosites[vers + colonne];
            const auto canal = [&](int decalage) {
                return std::min((pixel >> decalage & 0xFF) * facteur >> BITS_DE_FRACTION, alpha) << decalage;
            };
            const std::uint32_t eclaire = alpha << 24 | canal(16) | canal(8) | canal(0);
            std::uint32_t& dessous = cible[vers + colonne];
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
        _blocs.push_back(creer_bloc(*terrain, source));
        _milieuxOpaques.push_back(milieu_opaque(_blocs.back()));
        _coins.push_back(creer_coins(_blocs.back()));
        _bordsDoux.push_back(!terrain->mask.empty());
        charger_decors(*terrain, source);
    }
    init_cases(terrains, masqueCarte, alea);
    marquer_interieurs();
}

std::array<Bitmap, 4> DessinCarte::creer_coins(const Bitmap& bloc) const
{
    std::array<Bitmap, 4> coins;
    for (std::size_t coin = 0; coin < coins.size(); ++coin) {
        coins[coin] = Bitmap(_cote, _cote);
        for (int y = 0; y < _cote; ++y) {
            for (int x = 0; x < _cote; ++x) {
                // Along both edges from the corner, in tiles.
                const double u = (((coin & 1) != 0 ? _cote - 1 - x : x) + 0.5) / _cote;
                const double v = (((coin & 2) != 0 ? _cote - 1 - y : y) + 0.5) / _cote;
                const double t = std::clamp((u + v - PAN_DU_COIN + FLOU_DU_COIN) / (2 * FLOU_DU_COIN), 0.0, 1.0);
                const double opacite = 1 - t * t * (3 - 2 * t);
                const Argb pixel = bloc.pixel(_cote + x, _cote + y);
                coins[coin].set_pixel(x, y, with_alpha(pixel & WHITE, round_int(opacite * (pixel >> 24))));
            }
        }
    }
    return coins;
}

bool DessinCarte::milieu_opaque(const Bitmap& bloc) const
{
    for (int y = _cote; y < 2 * _cote; ++y) {
        for (int x = _cote; x < 2 * _cote; ++x) {
            if (bloc.pixel(x, y) >> 24 != 0xFF)
                return false;
        }
    }
    return true;
}

void DessinCarte::marquer_interieurs()
{
    const int largeur = _carte.nbCasesLargeur();
    const int hauteur = _carte.nbCasesHauteur();
    for (int colonne = 1; colonne + 1 < largeur; ++colonne) {
        for (int ligne = 1; ligne + 1 < hauteur; ++ligne) {
            Case& tuile = _cases[static_cast<std::size_t>(colonne) * hauteur + ligne];
            bool entouree = _milieuxOpaques[static_cast<std::size_t>(tuile.no)];
            for (int c = colonne - 1; c <= colonne + 1; ++c) {
                for (int l = ligne - 1; l <= ligne + 1; ++l)
                    entouree = entouree && case_carte(c, l).no == tuile.no;
            }
            tuile.interieure = entouree;
        }
    }
}

int DessinCarte::cote_des_cases(double qualite)
{
    return std::max(1, to_int(Carte::LARGEUR_CASE * qualite));
}

Bitmap DessinCarte::creer_bloc(const fiches::Fiche& terrain, const Source& source) const
{
    Bitmap tuile = a_la_hauteur(source(terrain.chemin + terrain.picture.file), _cote, opaque(WHITE));
    // The ground's colour on the map stands in for a lost picture: water must still read as water.
    if (tuile.empty())
        tuile = Bitmap(_cote, _cote, opaque(static_cast<Rgb>(terrain.color)));

    Bitmap bloc(CASES_PAR_BLOC * tuile.width(), CASES_PAR_BLOC * _cote);
    const Bitmap masque =
        terrain.mask.empty() ? Bitmap() : a_la_hauteur(source(CHEMIN + terrain.mask), bloc.height(), opaque(WHITE));
    if (masque.empty()) {
        bloc.draw(tuile, {.x = static_cast<double>(tuile.width()), .y = static_cast<double>(_cote)});
        return bloc;
    }
    for (int y = 0; y < bloc.height(); ++y) {
        for (int x = 0; x < bloc.width(); ++x)
            bloc.set_pixel(x, y, with_alpha(tuile.rgb(x % tuile.width(), y % _cote), 0xFF - red_of(masque.rgb(x, y))));
    }
    return bloc;
}

void DessinCarte::charger_decors(const fiches::Fiche& terrain, const Source& source)
{
    const Rect carre{0, 0, static_cast<double>(_cote), static_cast<double>(_cote)};
    for (const fiches::Decor& decor : terrain.random) {
        if (!_decors.contains(decor.file))
            _decors[decor.file] = a_la_hauteur(source(CHEMIN + decor.file), _cote, 0).copy(carre);
    }
}

const Bitmap* DessinCarte::tirer_decor(const fiches::Fiche& terrain, Random& alea) const
{
    for (const fiches::Decor& decor : terrain.random) {
        if (alea.chance(decor.rate))
            return &_decors.at(decor.file);
    }
    return nullptr;
}

void DessinCarte::init_cases(Carte::Terrains terrains, const Bitmap& masqueCarte, Random& alea)
{
    int dernierNo = 0;
    for (int colonne = 0; colonne < _carte.nbCasesLargeur(); ++colonne) {
        for (int ligne = 0; ligne < _carte.nbCasesHauteur(); ++ligne) {
            if (const std::optional<int> no = _carte.no_case(_carte.couleur(colonne, ligne))) {
                dernierNo = *no;
                const double facteur = luminosite(masqueCarte, colonne, ligne, alea);
                _cases.push_back({*no, facteur, tirer_decor(*terrains[static_cast<std::size_t>(*no)], alea)});
            } else {
                // A town site looks like the tile on its left, and stays bare.
                dernierNo = _carte.no_case(_carte.couleur(colonne - 1, ligne)).value_or(dernierNo);
                _cases.push_back({dernierNo, luminosite(masqueCarte, colonne - 1, ligne, alea), nullptr});
            }
        }
    }
    if (masqueCarte.empty())
        adoucir_luminosites();
}

void DessinCarte::adoucir_luminosites()
{
    const int largeur = _carte.nbCasesLargeur();
    const int hauteur = _carte.nbCasesHauteur();
    std::vector<double> valeurs(_cases.size());
    std::ranges::transform(_cases, valeurs.begin(), [](const Case& tuile) { return tuile.luminosite - 1; });
    // A box over columns, then over rows; the map's edge repeats its last tiles.
    for (const bool colonnes : {true, false}) {
        std::vector<double> moyennes(valeurs.size());
        for (int colonne = 0; colonne < largeur; ++colonne) {
            for (int ligne = 0; ligne < hauteur; ++ligne) {
                double somme = 0;
                for (int d = -RAYON_DES_NUAGES; d <= RAYON_DES_NUAGES; ++d) {
                    const int c = colonnes ? std::clamp(colonne + d, 0, largeur - 1) : colonne;
                    const int l = colonnes ? ligne : std::clamp(ligne + d, 0, hauteur - 1);
                    somme += valeurs[static_cast<std::size_t>(c) * hauteur + l];
                }
                moyennes[static_cast<std::size_t>(colonne) * hauteur + ligne] = somme / (2 * RAYON_DES_NUAGES + 1);
            }
        }
        valeurs = std::move(moyennes);
    }
    constexpr double ECART = VARIATION_ALEATOIRE / 2;
    for (std::size_t i = 0; i < _cases.size(); ++i)
        _cases[i].luminosite = 1 + std::clamp(valeurs[i] * RELIEF_DES_NUAGES, -ECART, ECART);
}

std::vector<std::uint32_t> DessinCarte::luminosites(int x, int y, int largeur, int hauteur) const
{
    const int nbColonnes = _carte.nbCasesLargeur();
    const int nbLignes = _carte.nbCasesHauteur();
    const auto luminosite_case = [&](int colonne, int ligne) {
        const Case& tuile = case_carte(std::clamp(colonne, 0, nbColonnes - 1), std::clamp(ligne, 0, nbLignes - 1));
        return static_cast<float>(tuile.luminosite);
    };
    std::vector<Echantillon> colonnes(static_cast<std::size_t>(largeur));
    for (int i = 0; i < largeur; ++i)
        colonnes[static_cast<std::size_t>(i)] = echantillon(x + i, _cote);

    // Each row of tiles that the picture needs, already blended across the columns.
    const int premiere = echantillon(y, _cote).premiere;
    const int nbRangees = echantillon(y + hauteur - 1, _cote).premiere + 4 - premiere;
    std::vector<float> rangees(static_cast<std::size_t>(nbRangees) * largeur);
    for (int rangee = 0; rangee < nbRangees; ++rangee) {
        for (int i = 0; i < largeur; ++i) {
            const Echantillon& e = colonnes[static_cast<std::size_t>(i)];
            float somme = 0;
            for (std::size_t k = 0; k < 4; ++k)
                somme += e.poids[k] * luminosite_case(e.premiere + static_cast<int>(k), premiere + rangee);
            rangees[static_cast<std::size_t>(rangee) * largeur + i] = somme;
        }
    }

    constexpr float UN = 1 << BITS_DE_FRACTION;
    std::vector<std::uint32_t> resultat(static_cast<std::size_t>(largeur) * hauteur);
    for (int j = 0; j < hauteur; ++j) {
        const Echantillon e = echantillon(y + j, _cote);
        const float* haut = &rangees[static_cast<std::size_t>(e.premiere - premiere) * largeur];
        std::uint32_t* ligne = &resultat[static_cast<std::size_t>(j) * largeur];
        for (int i = 0; i < largeur; ++i) {
            const float f = e.poids[0] * haut[i] + e.poids[1] * haut[i + largeur] + e.poids[2] * haut[i + 2 * largeur] +
                            e.poids[3] * haut[i + 3 * largeur];
            ligne[i] = static_cast<std::uint32_t>(std::max(f, 0.F) * UN);
        }
    }
    return resultat;
}

void DessinCarte::arrondir_coins(Bitmap& image, int no, int x, int y, std::span<const std::uint32_t> lumiere) const
{
    // The same tiles as the blocks: a corner patch never reaches outside its own tile.
    const int premiereColonne = std::max(0, x / _cote);
    const int derniereColonne = std::min(_carte.nbCasesLargeur() - 1, (x + image.width() - 1) / _cote);
    const int premiereLigne = std::max(0, y / _cote);
    const int derniereLigne = std::min(_carte.nbCasesHauteur() - 1, (y + image.height() - 1) / _cote);
    const Zone tuileEntiere{0, 0, _cote};
    const auto sol = [this](int colonne, int ligne) {
        const bool dedans =
            colonne >= 0 && ligne >= 0 && colonne < _carte.nbCasesLargeur() && ligne < _carte.nbCasesHauteur();
        return dedans ? case_carte(colonne, ligne).no : -1;
    };
    for (int colonne = premiereColonne; colonne <= derniereColonne; ++colonne) {
        for (int ligne = premiereLigne; ligne <= derniereLigne; ++ligne) {
            const int ici = case_carte(colonne, ligne).no;
            for (std::size_t coin = 0; coin < 4; ++coin) {
                const int dx = (coin & 1) != 0 ? 1 : -1;
                const int dy = (coin & 2) != 0 ? 1 : -1;
                const int autour = sol(colonne + dx, ligne);
                if (autour == ici || autour < 0 || sol(colonne, ligne + dy) != autour ||
                    sol(colonne + dx, ligne + dy) != autour)
                    continue;
                // A lower tile in the crook of a softly edged higher ground. (Where a higher tile juts out, its
                // mask already rounds the corner.)
                if (autour == no && ici < autour && _bordsDoux[static_cast<std::size_t>(autour)]) {
                    poser(image, _coins[static_cast<std::size_t>(autour)][coin], tuileEntiere, colonne * _cote - x,
                          ligne * _cote - y, lumiere);
                }
            }
        }
    }
}

const DessinCarte::Case& DessinCarte::case_carte(int colonne, int ligne) const
{
    return _cases[static_cast<std::size_t>(colonne) * _carte.nbCasesHauteur() + ligne];
}

Bitmap DessinCarte::dessiner(int x, int y, int largeur, int hauteur) const
{
    // One more tile on each side, whose block spills into the picture.
    const int premiereColonne = std::max(0, x / _cote - 1);
    const int derniereColonne = std::min(_carte.nbCasesLargeur() - 1, (x + largeur - 1) / _cote + 1);
    const int premiereLigne = std::max(0, y / _cote - 1);
    const int derniereLigne = std::min(_carte.nbCasesHauteur() - 1, (y + hauteur - 1) / _cote + 1);

    Bitmap image(largeur, hauteur, opaque(WHITE));
    // The brightness is one smooth surface over the whole land, so that no tile's edge shows in it.
    const std::vector<std::uint32_t> lumiere = luminosites(x, y, largeur, hauteur);
    const auto parcourir = [&](std::size_t no, auto&& peindre) {
        for (int colonne = premiereColonne; colonne <= derniereColonne; ++colonne) {
            for (int ligne = premiereLigne; ligne <= derniereLigne; ++ligne) {
                const Case& tuile = case_carte(colonne, ligne);
                if (tuile.no == static_cast<int>(no))
                    peindre(tuile, colonne * _cote - x, ligne * _cote - y);
            }
        }
    };
    for (std::size_t no = 0; no < _blocs.size(); ++no) {
        const Zone entier{0, 0, CASES_PAR_BLOC * _cote};
        const Zone milieu{_cote, _cote, _cote};
        parcourir(no, [&](const Case& tuile, int gauche, int haut) {
            poser(image, _blocs[no], tuile.interieure ? milieu : entier, gauche - _cote, haut - _cote, lumiere);
        });
        arrondir_coins(image, static_cast<int>(no), x, y, lumiere);
        // After the whole ground, so that the fringes of its own tiles do not wash it out; later grounds still cover
        // it.
        parcourir(no, [&](const Case& tuile, int gauche, int haut) {
            if (tuile.decor)
                image.draw(*tuile.decor, {.x = static_cast<double>(gauche), .y = static_cast<double>(haut)});
        });
    }
    return image;
}

} // namespace tarvel::jeuVue
