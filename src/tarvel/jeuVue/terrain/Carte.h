#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/messages/GrilleTerrain.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
class Folder;
class Random;
} // namespace platform

namespace tarvel::jeuVue {

/// The plan of a land: one pixel for each tile, the ground grid that the simulation is sent, and the places where
/// towns may stand. It is built from a map picture or from a saved world's grid, and needs no window.
class Carte {
public:
    /// The ground records, sorted by `no`.
    using Terrains = std::span<const fiches::FichePtr>;

    static constexpr int LARGEUR_CASE = messages::GrilleTerrain::TAILLE_CASE;
    static constexpr int HAUTEUR_CASE = messages::GrilleTerrain::TAILLE_CASE;

    /// A pixel whose colour names no ground is a town site. The sites come out shuffled.
    static Result<Carte> depuis_image(Bitmap image, Terrains terrains, Random& alea);
    /// Reads the picture at `fichier` first.
    static Result<Carte> depuis_fichier(const Folder& dossier, const std::string& fichier, Terrains terrains,
                                        Random& alea);
    /// From a saved grid, which has no sites: the world keeps its towns' places.
    static Result<Carte> depuis_donnees(messages::GrilleTerrain donnees, Terrains terrains);

    /// The path of the map that the set-up calls `nom`; one drawn at random for "" and "random.png".
    static Result<std::string> choisir_carte(const Folder& dossier, const std::string& nom, std::size_t nbVilles,
                                             Random& alea);

    int nbCasesLargeur() const { return _image.width(); }
    int nbCasesHauteur() const { return _image.height(); }
    /// In world pixels.
    int largeur() const { return nbCasesLargeur() * LARGEUR_CASE; }
    Vec2 taille() const { return {static_cast<double>(largeur()), static_cast<double>(hauteur())}; }
    int hauteur() const { return nbCasesHauteur() * HAUTEUR_CASE; }

    const messages::GrilleTerrain& donnees() const { return _donnees; }
    /// In tiles.
    const std::vector<Vec2>& emplacementVilles() const { return _emplacementVilles; }
    /// Gives the first entries of a configuration's `towns` one site each.
    void placer_villes(Json& villes) const;

    /// Black outside the map.
    Rgb couleur(int colonne, int ligne) const { return _image.rgb(colonne, ligne); }
    /// The `no` of the ground that a colour stands for.
    std::optional<int> no_case(Rgb couleur) const;

private:
    Carte(Bitmap image, Terrains terrains);

    void init_cases(Terrains terrains);
    void melanger_emplacements(std::vector<Vec2> sites, Random& alea);

    Bitmap _image;
    std::unordered_map<Rgb, int> _noCases;
    messages::GrilleTerrain _donnees;
    std::vector<Vec2> _emplacementVilles;
};

} // namespace tarvel::jeuVue
