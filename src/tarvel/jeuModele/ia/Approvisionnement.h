#pragma once

#include "tarvel/fiches/Table.h"
#include "tarvel/jeuModele/ia/Catalogues.h"

#include <string>
#include <vector>

namespace tarvel::jeuModele {

class Artisan;
class IA;
class Monde;
class Perso;
class Vivant;

/// Works a townsperson's wish back to the first thing that can be done about it now: an item needs a workshop, the
/// workshop needs planks, planks need wood, wood needs a tree. It lasts for one decision, and gives at most one order.
class Approvisionnement {
public:
    Approvisionnement(Monde& monde, Artisan& artisan);

    void fabriquer_objet(const fiches::Fiche& objet);
    void recruter_soldat(const fiches::Fiche& soldat);

    /// Sets out for the first resource that a start on that kind lacks; false when none is lacking.
    bool rassembler_materiaux(const fiches::Fiche& genre);

    /// Asks for a building of that kind nearby, and steps aside when that gives nothing to do.
    void fonder(const fiches::Fiche& genre);

    /// Goes to repair the building or to build the site, or to fetch what that takes.
    void reparer_batiment2(Vivant& batiment);

    /// Works at the nearest producer of a kind, or sees to it that there is one.
    void trouver_ressourceTerrain_proche(const Source& source, bool ignorerDanger = true);

    /// The search met something that nothing within reach can make, or that only makes itself.
    bool impasse() const { return _impasse; }

private:
    const std::string* besoin_ressource_construction(const fiches::Quantites& cout, bool uneUnite) const;
    const std::string* materiau_manquant(const fiches::Fiche& genre) const;
    int stock(std::string_view ressource) const;

    void trouver_creation(const std::vector<Source>& sources);
    void trouver_ressource(const std::string& ressource, const fiches::Fiche* aEviter = nullptr);
    const std::string& remonter_matieres(const std::string& ressource) const;
    void exploiter(Perso& lieu, int no);
    bool accessible(const fiches::Fiche& genre) const;
    void creer_producteur(const fiches::Fiche& genre);
    void creer_atelier(const fiches::Fiche& genre);
    bool entreprendre(const fiches::Fiche& genre);

    Monde& _monde;
    const IA& _ia;
    Artisan& _artisan;
    std::vector<const fiches::Fiche*> _entrepris; ///< The kinds that this search is already trying to build.
    bool _impasse = false;
};

/// What a building is, or what a building site will be.
const fiches::Fiche& genre_de(const Vivant& batiment);

} // namespace tarvel::jeuModele
