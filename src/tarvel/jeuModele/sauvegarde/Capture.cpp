/*
 * Turns the registry's entities into plain records for a world file. For each entity,
 * `rang_du_releve` picks the record kind by class, `corps_de` copies an empty record of that kind,
 * and the copy is filled either by a `relever` written for it or, when it holds only shared
 * groups, by `Capteur`. `Releveur` first lists the ids of the entities to be kept, so that
 * references between entities can be written as positions in the file. The registry must not
 * change between that listing and the end of the save.
 */
#include "tarvel/jeuModele/sauvegarde/Capture.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/BatimentMobile.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Guerisseur.h"
#include "tarvel/jeuModele/perso/Intermediaire.h"
#include "tarvel/jeuModele/perso/Maison.h"
#include "tarvel/jeuModele/perso/Mobile.h"
#include "tarvel/jeuModele/perso/Producteur.h"
#include "tarvel/jeuModele/perso/ProjectileAutoguide.h"
#include "tarvel/jeuModele/perso/Serviteur.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/Vivant.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/ObjetTemporaire.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace tarvel::jeuModele {

namespace {

releves::Vie vie_de(const Vivant& perso)
{
    return {perso.equipe, perso.ville, perso.vie->score()};
}

releves::Marche marche_de(const Mobile& perso)
{
    return {perso.orientation, perso.ia};
}

releves::Stock stock_de(const Producteur& perso)
{
    return {perso.quantite(), perso.quantiteMax};
}

releves::Poste poste_de(const Serviteur& perso)
{
    return {{perso.ordre}, perso.origineX, perso.origineY, perso.origineOrientation, perso.revenirPositionOrigine};
}

// Timed items are tested first: they are saved with their seconds left instead of a quantity, and
// an item that passed both casts would otherwise lose them. A simple item leaves both flags false,
// and the file does not hold them.
releves::Possession possession_de(const Objet& objet)
{
    if (const auto* temporaire = dynamic_cast<const ObjetTemporaire*>(&objet)) {
        return {releves::Possession::TEMPORAIRE, objet.id, temporaire->tempsRestant(), temporaire->equipe,
                temporaire->gauche};
    }
    if (const auto* equipement = dynamic_cast<const ObjetEquipe*>(&objet)) {
        return {releves::Possession::EQUIPEMENT, objet.id, objet.quantite(), equipement->equipe, equipement->gauche};
    }
    return {releves::Possession::SIMPLE, objet.id, objet.quantite()};
}

/// False for any field: what `Capteur` asserts of one that no shared group holds, so that the build names the fix.
template <class Champ>
constexpr bool champ_sans_relever = false;

/// Fills a record made only of the groups that several kinds share, from the entity, which it reads through the bases
/// that hold them. A record with a field of its own has a `relever` of its own instead.
struct Capteur {
    const Perso& perso;
    // There because `Vie::champs` compares its town with it; `exiger` ignores the outcome here, so
    // 0 does no harm.
    const int nbVilles = 0;

    void operator()(auto&... groupes) const { (remplir(groupes), ...); }
    void exiger(bool /*condition*/) const {}

    // These dereferences rest on the record's `Classe` deriving from the base that each group is
    // read through: a record listing `Marche` for a class that is not a `Mobile` would fail here.
    void remplir(releves::Vie& vie) const { vie = vie_de(*perso.comme<Vivant>()); }
    void remplir(releves::Marche& marche) const { marche = marche_de(*perso.comme<Mobile>()); }
    void remplir(releves::Stock& stock) const { stock = stock_de(*perso.producteur()); }
    void remplir(releves::Poste& poste) const { poste = poste_de(*perso.comme<Serviteur>()); }

    /// Reached only by a record that has no `relever` of its own although it has a field that no group holds.
    template <class Champ>
    void remplir(Champ& /*champ*/) const
    {
        static_assert(champ_sans_relever<Champ>,
                      "this record has a field of its own: write its relever in jeuModele/sauvegarde/Capture.cpp");
    }
};

/// Of the records whose class the entity is or derives from, the one of the class that comes last in the list of
/// classes, which names each class after its bases: the nearest.
template <class... Releves>
int rang_du_releve(const Perso& perso, std::variant<Releves...>* /*corps*/)
{
    // The result is a position in `Corps`, not in the class list; -1 means that no record fits.
    int choisi = -1;
    std::size_t rangClasse = 0;
    int rang = 0;
    const auto essayer = [&]<class R>() {
        constexpr std::size_t rangDeR = classes::rang<typename R::Classe>(ClassesEntites{});
        // A guided missile matches both `MissileGuide` (18) and `Missile` (19). The first is
        // chosen at 18, and the second does not replace it because `Projectile` ranks below
        // `ProjectileAutoguide`. Testing `choisi < 0` lets a class of rank 0 be taken at all.
        if (perso.est<typename R::Classe>() && (choisi < 0 || rangDeR > rangClasse)) {
            choisi = rang;
            rangClasse = rangDeR;
        }
        ++rang;
    };
    (essayer.template operator()<Releves>(), ...);
    return choisi;
}

/// One empty record of each code, in the order of `Corps`.
template <class... Releves>
std::array<releves::Corps, sizeof...(Releves)> vides(std::variant<Releves...>* /*corps*/)
{
    return {releves::Corps(std::in_place_type<Releves>)...};
}

// Indexed by what `rang_du_releve` returns, which turns a number known only at run time into a
// record of the right type. The null pointer only lets the kinds be deduced and is never read.
const auto CORPS_VIDES = vides(static_cast<releves::Corps*>(nullptr));

/// For each class that keeps state of its own, what its record takes from it.
class Releveur {
public:
    explicit Releveur(const Persos& persos)
    {
        // Must keep the same entities, in the same order, as `sauvegarder_persos`. With ids 0, 4
        // and 9 where 4 has no record, the list is 0, 9, so a reference to 9 is saved as 1.
        for (const Perso& perso : persos.persos) {
            if (rang_du_releve(perso, static_cast<releves::Corps*>(nullptr)) >= 0) {
                _ids.push_back(perso.id);
            }
        }
    }

    /// Null for an entity of a class that no record keeps, which the file leaves out.
    std::optional<releves::Corps> corps_de(const Perso& perso) const
    {
        const int rang = rang_du_releve(perso, static_cast<releves::Corps*>(nullptr));
        if (rang < 0) {
            return std::nullopt;
        }
        releves::Corps corps = CORPS_VIDES[static_cast<std::size_t>(rang)];
        std::visit([&](auto& releve) { remplir(releve, perso); }, corps);
        return corps;
    }

private:
    template <class R>
    void remplir(R& releve, const Perso& perso) const
    {
        using C = typename R::Classe;
        // Settled at compile time for each record: `Donjon` has a `relever` and uses it, while
        // `Tour` holds only a `Vie` and goes through `Capteur`.
        if constexpr (requires(const C& entite) { relever(releve, entite); }) {
            relever(releve, *perso.comme<C>());
        } else {
            Capteur capteur{perso};
            releve.champs(capteur);
        }
    }

    // Position in the file of the entity with that id, or `PERSONNE` when it is gone or has no
    // record. The binary search needs `_ids` ascending, which rests on the registry being walked
    // in id order.
    int rang_de(int id) const
    {
        const auto place = std::ranges::lower_bound(_ids, id);
        return place != _ids.end() && *place == id ? static_cast<int>(place - _ids.begin()) : releves::PERSONNE;
    }

    static void relever(releves::Villageois& releve, const Artisan& perso)
    {
        releve = {vie_de(perso), marche_de(perso), perso.apparenceBase};
        for (const CaracteristiquePrimaire& jauge : perso.caracteristiquesPrimaires) {
            // Full gauges are left out, and `rendre_bagages` fills any that is missing. The share
            // is kept and not the score, so a gauge still fits if its maximum differs on loading.
            if (jauge.score() < jauge.scoreMax()) {
                releve.jauges.push_back({jauge.id, jauge.coef()});
            }
        }
        for (const Ressource& ressource : perso.ressources) {
            if (ressource.quantite() > 0) {
                releve.reserves.push_back({ressource.id, ressource.quantite()});
            }
        }
        for (const auto& objet : perso.objets) {
            releve.objets.push_back(possession_de(*objet));
        }
    }

    void relever(releves::Chantier& releve, const Fondations& perso) const
    {
        // The duration is turned into seconds here. A site without a creator, or whose creator has
        // no record, gets `PERSONNE`.
        releve = {.vie = vie_de(perso),
                  .creation = perso.creation->id,
                  .duree = perso.travailDuree / Minuteur::SECONDE,
                  .bonus = perso.bonusCreation,
                  .anim = perso.anim,
                  .createur = perso.createur ? rang_de(perso.createur->id) : releves::PERSONNE,
                  .avancement = perso.tempsConstruction};
    }

    static void relever(releves::Baraquement& releve, const BatimentCaserne& perso)
    {
        releve = {vie_de(perso), stock_de(perso)};
        for (const Fiche* recrue : perso.garnison) {
            releve.garnison.push_back(recrue->id);
        }
    }

    static void relever(releves::Missile& releve, const Projectile& perso)
    {
        releve = {.equipe = perso.equipe,
                  .rotation = perso.rotation,
                  .pas = {perso.dx, perso.dy},
                  .distanceVisee = perso.l,
                  .pasRestants = perso.pas_restants(),
                  .attaque = perso.attaque,
                  .transperce = perso.transperce,
                  .animFin = perso.animFin ? perso.animFin->id : std::string()};
    }

    static void relever(releves::MissileGuide& releve, const ProjectileAutoguide& perso)
    {
        // The inner record selects the overload for `Projectile`, so both missile kinds save their
        // common fields alike.
        relever(releve.missile, perso);
        releve.vitesseRotation = perso.vitesseRotationBase;
    }

    static void relever(releves::Transition& releve, const Intermediaire& perso)
    {
        releve = {perso.creation->id, perso.secondes_restantes(), perso.bonusCreation, perso.equipe, perso.anim};
    }

    static void relever(releves::Golem& releve, const BatimentMobile& perso)
    {
        releve = {vie_de(perso), marche_de(perso), {perso.ordre}, perso.revenirPositionOrigine};
    }

    static void relever(releves::Soigneur& releve, const Guerisseur& perso)
    {
        releve = {vie_de(perso), marche_de(perso), poste_de(perso), perso.scoreGuerison};
    }

    static void relever(releves::Bete& releve, const Animal& perso)
    {
        releve = {vie_de(perso), marche_de(perso), perso.bonusCreation};
    }

    static void relever(releves::Donjon& releve, const BatimentDonjon& perso)
    {
        releve = {vie_de(perso), perso.nbMonstresParVagues};
    }

    static void relever(releves::Sanctuaire& releve, const BatimentResurrection& perso)
    {
        releve = {vie_de(perso), perso.resurrection};
    }

    void relever(releves::Logis& releve, const Maison& perso) const
    {
        // `proprietaire` is an id, which changes on loading, hence the position; needing `_ids`,
        // this one is not static.
        releve = {vie_de(perso), rang_de(perso.proprietaire)};
    }

    static void relever(releves::Butin& releve, const Tresor& perso) { releve = {perso.quantite}; }

    std::vector<int> _ids; ///< In file order.
};

} // namespace

releves::Population sauvegarder_persos(const Persos& persos)
{
    releves::Population population;
    // Built before the first record, since an entity may refer to one that comes later.
    const Releveur releveur(persos);
    // The hero has the id 0, and so comes first.
    for (const Perso& perso : persos.persos) {
        if (auto corps = releveur.corps_de(perso)) {
            population.entites.push_back({perso.race(), perso.visible, perso.position(), std::move(*corps)});
        }
    }
    for (const auto& ville : persos.villes) {
        // The ticks are set only for a town with a countdown. The file has no mark for this: the
        // reader works it out from the towns of the configuration, so both must agree.
        population.villes.push_back({ville->x, ville->y, ville->epoqueActuelle(),
                                     ville->possede_decompte() ? std::optional(ville->ticks_ecoules()) : std::nullopt});
    }
    const auto& enAttente = persos.effectifs().monstresEnAttente();
    population.monstresEnAttente.assign(enAttente.begin(), enAttente.end());
    return population;
}

std::string_view code_de(const Perso& perso)
{
    const int rang = rang_du_releve(perso, static_cast<releves::Corps*>(nullptr));
    if (rang < 0) {
        return {};
    }
    // The code is read from an empty record of that kind; it views a string literal, so it
    // outlives the call.
    return std::visit([](const auto& releve) { return releve.CODE; }, CORPS_VIDES[static_cast<std::size_t>(rang)]);
}

} // namespace tarvel::jeuModele
