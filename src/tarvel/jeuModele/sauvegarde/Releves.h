#pragma once

#include "platform/core/Geometry.h"
#include "tarvel/fiches/Type.h"
#include "tarvel/jeuModele/perso/Classe.h"
#include "tarvel/jeuModele/vagues/VaguesCreerPerso.h"
#include "tarvel/messages/Apparence.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What the world file keeps of each entity, as plain data (docs/world-file.md). Each `champs` lists its fields in file
/// order, for the writer and the reader alike, so the two cannot drift apart; `exiger` is what the reader insists on.
/// Each record of `Corps` has its `CODE`, the `Classe` of entity that it keeps and, for a class that the registry makes
/// from a game record alone, that record's `TYPE`: an entity is kept by the record of its class or, failing one, of its
/// nearest base that has one. A record made only of the shared groups (`Vie`, `Marche`, `Stock`, `Poste`) is taken and
/// put back by them alone; one with a field of its own has its `relever` in Capture.cpp and its restorer in
/// Restaurateur.cpp.
///
/// The list is also the format's history. A field added in version N is listed as `flux.depuis(N, champ, avant)`:
/// written always, read from files of version N on, and given `avant` from older ones. The newest version is
/// `messages::EnTeteMonde::VERSION`; every field below has been there since version 1.
namespace tarvel::jeuModele::releves {

/// Entities name one another by the position of their record in the file, since a load hands out new ids.
constexpr int PERSONNE = -1;

struct Vie {
    int equipe = 0;
    int ville = 0;
    int score = 0;

    void champs(auto& flux)
    {
        flux(equipe, ville, score);
        flux.exiger(ville >= 0 && ville < flux.nbVilles);
    }
};

struct Marche {
    static constexpr int NB_ORIENTATIONS = 4;

    int orientation = 0;
    bool ia = false;

    void champs(auto& flux)
    {
        flux(orientation, ia);
        flux.exiger(orientation >= 0 && orientation < NB_ORIENTATIONS);
    }
};

struct Stock {
    int quantite = 0;
    int quantiteMax = 0;

    void champs(auto& flux) { flux(quantite, quantiteMax); }
};

struct Ordre {
    static constexpr int NB_ORDRES = 4;

    int valeur = 0;

    void champs(auto& flux)
    {
        flux(valeur);
        flux.exiger(valeur >= 0 && valeur < NB_ORDRES);
    }
};

struct Poste {
    Ordre ordre;
    int x = 0;
    int y = 0;
    int orientation = 0;
    bool revenir = false;

    void champs(auto& flux)
    {
        flux(ordre, x, y, orientation, revenir);
        flux.exiger(orientation >= 0 && orientation < Marche::NB_ORIENTATIONS);
    }
};

struct PartJauge {
    std::string id;
    double coef = 0;

    void champs(auto& flux) { flux(id, coef); }
};

struct Reserve {
    std::string id;
    int quantite = 0;

    void champs(auto& flux) { flux(id, quantite); }
};

struct Possession {
    static constexpr int SIMPLE = 0;
    static constexpr int EQUIPEMENT = 1;
    static constexpr int TEMPORAIRE = 2;

    int sorte = SIMPLE;
    std::string id;
    int quantite = 0; ///< For a timed item, its seconds left.
    bool equipe = false;
    bool gauche = false;

    void champs(auto& flux)
    {
        flux(sorte, id, quantite);
        flux.exiger(sorte >= SIMPLE && sorte <= TEMPORAIRE);
        if (sorte != SIMPLE) {
            flux(equipe, gauche);
        }
    }
};

struct Villageois {
    static constexpr std::string_view CODE = "folk";
    using Classe = Artisan;
    static constexpr fiches::Type TYPE = fiches::Type::playable;

    Vie vie;
    Marche marche;
    messages::Apparence apparence;
    std::vector<PartJauge> jauges; ///< Only those that are not full.
    std::vector<Reserve> reserves;
    std::vector<Possession> objets;

    void champs(auto& flux) { flux(vie, marche, apparence, jauges, reserves, objets); }
};

struct Gisement {
    static constexpr std::string_view CODE = "ress";
    using Classe = RessourceTerrain;
    static constexpr fiches::Type TYPE = fiches::Type::landRessource;

    Stock stock;

    void champs(auto& flux) { flux(stock); }
};

struct Troupeau {
    static constexpr std::string_view CODE = "resm";
    using Classe = RessourceMobile;
    static constexpr fiches::Type TYPE = fiches::Type::animal;

    Vie vie;
    Marche marche;
    Stock stock;

    void champs(auto& flux) { flux(vie, marche, stock); }
};

struct Bete {
    static constexpr std::string_view CODE = "anim";
    using Classe = Animal;
    static constexpr fiches::Type TYPE = fiches::Type::animal;

    Vie vie;
    Marche marche;
    double bonus = 1;

    void champs(auto& flux) { flux(vie, marche, bonus); }
};

struct Chantier {
    static constexpr std::string_view CODE = "fond";
    using Classe = Fondations;

    Vie vie;
    std::string creation;
    double duree = 0; ///< Seconds.
    double bonus = 1;
    std::string anim;
    int createur = PERSONNE;
    int avancement = 0;

    void champs(auto& flux)
    {
        flux(vie, creation, duree, bonus, anim, createur, avancement);
        flux.exiger(avancement >= 0);
    }
};

struct Baraquement {
    static constexpr std::string_view CODE = "barr";
    using Classe = BatimentCaserne;
    static constexpr fiches::Type TYPE = fiches::Type::barrack;

    Vie vie;
    Stock stock;
    std::vector<std::string> garnison;

    void champs(auto& flux) { flux(vie, stock, garnison); }
};

struct Manufacture {
    static constexpr std::string_view CODE = "work";
    using Classe = Atelier;
    static constexpr fiches::Type TYPE = fiches::Type::workshop;

    Vie vie;
    Stock stock;

    void champs(auto& flux) { flux(vie, stock); }
};

struct Donjon {
    static constexpr std::string_view CODE = "dung";
    using Classe = BatimentDonjon;
    static constexpr fiches::Type TYPE = fiches::Type::dungeon;
    static constexpr int GROUPE_MAX = 1'000'000;

    Vie vie;
    int tailleGroupe = 0;

    void champs(auto& flux)
    {
        flux(vie, tailleGroupe);
        flux.exiger(tailleGroupe <= GROUPE_MAX);
    }
};

struct Tour {
    static constexpr std::string_view CODE = "towe";
    using Classe = BatimentOffensif;
    static constexpr fiches::Type TYPE = fiches::Type::defenseTower;

    Vie vie;

    void champs(auto& flux) { flux(vie); }
};

struct Golem {
    static constexpr std::string_view CODE = "gole";
    using Classe = BatimentMobile;
    static constexpr fiches::Type TYPE = fiches::Type::buildingMonster;

    Vie vie;
    Marche marche;
    Ordre ordre;
    bool revenir = false;

    void champs(auto& flux) { flux(vie, marche, ordre, revenir); }
};

struct Sanctuaire {
    static constexpr std::string_view CODE = "resu";
    using Classe = BatimentResurrection;
    static constexpr fiches::Type TYPE = fiches::Type::resurrectTower;

    Vie vie;
    int resurrections = 0;

    void champs(auto& flux) { flux(vie, resurrections); }
};

struct Logis {
    static constexpr std::string_view CODE = "hous";
    using Classe = Maison;
    static constexpr fiches::Type TYPE = fiches::Type::house;

    Vie vie;
    int proprietaire = PERSONNE;

    void champs(auto& flux) { flux(vie, proprietaire); }
};

struct Rempart {
    static constexpr std::string_view CODE = "wall";
    using Classe = Mur;
    static constexpr fiches::Type TYPE = fiches::Type::wall;

    Vie vie;

    void champs(auto& flux) { flux(vie); }
};

struct Transition {
    static constexpr std::string_view CODE = "inte";
    using Classe = Intermediaire;

    std::string creation;
    int secondes = 0;
    double bonus = 1;
    int equipe = 0;
    std::string anim;

    void champs(auto& flux) { flux(creation, secondes, bonus, equipe, anim); }
};

struct Soigneur {
    static constexpr std::string_view CODE = "heal";
    using Classe = Guerisseur;
    static constexpr fiches::Type TYPE = fiches::Type::monster;

    Vie vie;
    Marche marche;
    Poste poste;
    int soins = 0;

    void champs(auto& flux) { flux(vie, marche, poste, soins); }
};

struct Sentinelle {
    static constexpr std::string_view CODE = "sold";
    using Classe = Soldat;
    static constexpr fiches::Type TYPE = fiches::Type::monster;

    Vie vie;
    Marche marche;
    Poste poste;

    void champs(auto& flux) { flux(vie, marche, poste); }
};

struct Monstre {
    static constexpr std::string_view CODE = "mons";
    using Classe = Combattant;
    static constexpr fiches::Type TYPE = fiches::Type::monster;

    Vie vie;
    Marche marche;

    void champs(auto& flux) { flux(vie, marche); }
};

struct Butin {
    static constexpr std::string_view CODE = "loot";
    using Classe = Tresor;

    int quantite = 0;

    void champs(auto& flux) { flux(quantite); }
};

struct Missile {
    static constexpr std::string_view CODE = "miss";
    using Classe = Projectile;

    int equipe = 0;
    double rotation = 0;
    platform::Vec2 pas;
    double distanceVisee = 0;
    int pasRestants = 0;
    int attaque = 0;
    bool transperce = false;
    std::string animFin;

    void champs(auto& flux)
    {
        flux(equipe, rotation, pas.x, pas.y, distanceVisee, pasRestants, attaque, transperce, animFin);
    }
};

struct MissileGuide {
    static constexpr std::string_view CODE = "misa";
    using Classe = ProjectileAutoguide;

    Missile missile;
    double vitesseRotation = 0;

    void champs(auto& flux) { flux(missile, vitesseRotation); }
};

using Corps =
    std::variant<Villageois, Gisement, Troupeau, Bete, Chantier, Baraquement, Manufacture, Donjon, Tour, Golem,
                 Sanctuaire, Logis, Rempart, Transition, Soigneur, Sentinelle, Monstre, Butin, MissileGuide, Missile>;

struct Entite {
    std::string race;
    bool visible = true; ///< Written, but not restored: nobody is loaded inside a building.
    platform::Vec2 position;
    Corps corps;
};

struct Bourg {
    int x = 0;
    int y = 0;
    int epoque = 0;
    std::optional<int> ticksEcoules; ///< Only for a town that has an epoch countdown.
};

/// The "char" section of a world file.
struct Population {
    std::vector<Entite> entites; ///< The player's hero comes first.
    std::vector<Bourg> villes;
    std::vector<VaguesCreerPerso> monstresEnAttente;
};

} // namespace tarvel::jeuModele::releves
