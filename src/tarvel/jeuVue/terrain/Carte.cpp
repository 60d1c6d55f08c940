/*
 * Builds a land's plan from either side: a picture is read into ground numbers and town sites, or
 * a saved grid is painted back into a picture. Both ways check the size first and then use the
 * private constructor, which fills the colour table but leaves the grid for the caller to set.
 * Failures come back as an Error in the Result. The ground table must be sorted by number, since a
 * position in it serves as the ground's number.
 */
#include "tarvel/jeuVue/terrain/Carte.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace tarvel::jeuVue {

namespace {

constexpr std::string_view DOSSIER_CARTES = "maps/";
constexpr std::string_view CARTE_ALEATOIRE = "random.png";

bool taille_valide(int largeur, int hauteur)
{
    constexpr int COTE_MAX = messages::GrilleTerrain::COTE_MAX;
    return largeur > 0 && hauteur > 0 && largeur <= COTE_MAX && hauteur <= COTE_MAX;
}

Error mauvaise_taille(int largeur, int hauteur)
{
    return {fmt::format("a land cannot measure {} x {} tiles", largeur, hauteur)};
}

/// `couleur` with `ecart` added to each channel whose bit is set in `canaux`.
Rgb decaler(Rgb couleur, int canaux, int ecart)
{
    Rgb resultat = 0;
    for (int canal = 0; canal < 3; ++canal) {
        // For 0x00FF80 with canaux 0b011 and ecart +1, the low byte becomes 0x81, the middle one
        // stays at 0xFF and the high one is untouched, giving 0x00FF81. The clamp keeps a channel
        // from spilling into the next.
        const int valeur = static_cast<int>(couleur >> (8 * canal) & 0xFF) + ((canaux >> canal & 1) != 0 ? ecart : 0);
        resultat |= static_cast<Rgb>(bounded(valeur, 0, 0xFF)) << (8 * canal);
    }
    return resultat;
}

} // namespace

Carte::Carte(Bitmap image, Terrains terrains) : _image(std::move(image))
{
    init_cases(terrains);
}

Result<Carte> Carte::depuis_image(Bitmap image, Terrains terrains, Random& alea)
{
    if (!taille_valide(image.width(), image.height()))
        return mauvaise_taille(image.width(), image.height());

    Carte carte(std::move(image), terrains);
    carte._donnees = {carte.nbCasesLargeur(), carte.nbCasesHauteur()};
    std::vector<Vec2> sites;
    for (int ligne = 0; ligne < carte.nbCasesHauteur(); ++ligne) {
        for (int colonne = 0; colonne < carte.nbCasesLargeur(); ++colonne) {
            std::optional<int> no = carte.no_case(carte.couleur(colonne, ligne));
            if (!no) {
                sites.push_back({static_cast<double>(colonne), static_cast<double>(ligne)});
                // A site has no ground of its own and borrows that of the tile to its left. If
                // that colour names no ground either, as with two sites side by side, the tile
                // gets ground 0.
                no = carte.no_case(carte.couleur(colonne - 1, ligne));
            }
            // Tiles are stored row by row, and a ground number has to fit in a signed byte, so 127
            // is the highest.
            carte._donnees.cases.push_back(static_cast<std::int8_t>(no.value_or(0)));
        }
    }
    carte.melanger_emplacements(std::move(sites), alea);
    return carte;
}

Result<Carte> Carte::depuis_fichier(const Folder& dossier, const std::string& fichier, Terrains terrains, Random& alea)
{
    const Result<Bytes> contenu = dossier.read(fichier);
    if (!contenu)
        return contenu.error();
    Result<Bitmap> image = Bitmap::decode(*contenu);
    // The file name is added here because the decoder sees only bytes.
    if (!image)
        return Error{fmt::format("{}: {}", fichier, image.error().message)};
    return depuis_image(*std::move(image), terrains, alea);
}

Result<Carte> Carte::depuis_donnees(messages::GrilleTerrain donnees, Terrains terrains)
{
    const int largeur = donnees.largeur;
    const int hauteur = donnees.hauteur;
    if (!taille_valide(largeur, hauteur) || !donnees.coherente())
        return mauvaise_taille(largeur, hauteur);

    Bitmap image(largeur, hauteur);
    for (int ligne = 0; ligne < hauteur; ++ligne) {
        for (int colonne = 0; colonne < largeur; ++colonne) {
            const int no = donnees.sol(colonne, ligne);
            // Checked before the lookup below, as a saved number may lie outside the table;
            // cmp_greater_equal compares the signed number with the unsigned size without
            // converting it.
            if (no < 0 || std::cmp_greater_equal(no, terrains.size()))
                return Error{fmt::format("the land names ground {}, which does not exist", no)};
            image.set_pixel(colonne, ligne, opaque(static_cast<Rgb>(terrains[static_cast<std::size_t>(no)]->color)));
        }
    }
    Carte carte(std::move(image), terrains);
    // Moved only now, since the loop above still reads the grid.
    carte._donnees = std::move(donnees);
    return carte;
}

Result<std::string> Carte::choisir_carte(const Folder& dossier, const std::string& nom, std::size_t nbVilles,
                                         Random& alea)
{
    // A named map gives its path without a check that the file exists; a missing one shows up when
    // it is read.
    if (!nom.empty() && nom != CARTE_ALEATOIRE)
        return fmt::format("{}{}", DOSSIER_CARTES, nom);

    // Random maps are grouped by number of towns: for 3 towns the draw is among the PNG files
    // directly in "maps/3".
    const std::string chemin = fmt::format("{}{}", DOSSIER_CARTES, nbVilles);
    std::vector<FileEntry> cartes = dossier.list(chemin);
    std::erase_if(cartes, [](const FileEntry& entree) { return entree.isFolder || entree.extension() != "png"; });
    if (cartes.empty())
        return Error{fmt::format("{} holds no map", chemin)};
    return cartes[alea.index(cartes.size())].path;
}

void Carte::placer_villes(Json& villes) const
{
    if (!villes.is_array())
        return;
    // Stops at the shorter list, so extra towns keep the coordinates they had. An entry that is
    // not an object is skipped but still uses up its site.
    for (std::size_t i = 0; i < std::min(villes.size(), _emplacementVilles.size()); ++i) {
        if (villes[i].is_object()) {
            villes[i]["x"] = _emplacementVilles[i].x;
            villes[i]["y"] = _emplacementVilles[i].y;
        }
    }
}

std::optional<int> Carte::no_case(Rgb couleur) const
{
    const auto trouve = _noCases.find(couleur);
    return trouve == _noCases.end() ? std::nullopt : std::optional(trouve->second);
}

void Carte::init_cases(Terrains terrains)
{
    // Paint programs round colours: any set of channels may be off by one, provided that all err the same way.
    constexpr int TOUS_LES_CANAUX = 0b111;
    for (std::size_t no = 0; no < terrains.size(); ++no) {
        const Rgb couleur = static_cast<Rgb>(terrains[no]->color) & WHITE;
        // Mask 0 enters the exact colour. Where the ranges of two grounds overlap, the one with
        // the higher number wins, because it is written later.
        for (int canaux = 0; canaux <= TOUS_LES_CANAUX; ++canaux) {
            _noCases[decaler(couleur, canaux, -1)] = static_cast<int>(no);
            _noCases[decaler(couleur, canaux, +1)] = static_cast<int>(no);
        }
    }
}

void Carte::melanger_emplacements(std::vector<Vec2> sites, Random& alea)
{
    // A map without sites still offers one place, its centre: 100 by 60 tiles gives (50, 30).
    if (sites.empty())
        _emplacementVilles.push_back({nbCasesLargeur() * 0.5, nbCasesHauteur() * 0.5});
    while (!sites.empty()) {
        // Each draw removes the site from the list, so every site comes out exactly once.
        const auto tire = sites.begin() + static_cast<std::ptrdiff_t>(alea.index(sites.size()));
        _emplacementVilles.push_back(*tire);
        sites.erase(tire);
    }
}

} // namespace tarvel::jeuVue
