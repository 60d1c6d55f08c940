#pragma once

#include "platform/core/Arena.h"
#include "tarvel/jeuModele/perso/Classe.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace platform {
class EventLoop;
}

namespace tarvel::jeuModele {

class Donnees;
class GrilleSpatiale;
class IA;
class Persos;
class Terrain;

/// Everything that the entities and the rules of one game share. Each of them is given the world by reference, so
/// nothing in the simulation is global and a second game starts clean.
class Monde {
public:
    explicit Monde(platform::EventLoop& boucle);
    ~Monde();
    Monde(const Monde&) = delete;
    Monde& operator=(const Monde&) = delete;

    platform::EventLoop& boucle() const { return _boucle; }
    Donnees& donnees() const { return *_donnees; }
    Terrain& terrain() const { return *_terrain; }
    GrilleSpatiale& grille() const { return *_grille; }
    Persos& persos() const { return *_persos; }
    IA& ia() const { return *_ia; }

    /// Where the entities live.
    const std::shared_ptr<platform::Arena>& memoire() const { return _memoire; }
    /// Makes an entity, or a part of one that its timers and blows reach, in the memory kept for them. An entity gets
    /// the bits of its class and of its bases here, where its type is known, so that no class can forget its own; a
    /// class missing from the list of `perso/Classe.h` would have none of its own, and is not made.
    template <FaiteParLeMonde T, class... Arguments>
    std::shared_ptr<T> creer(Arguments&&... arguments) const
    {
        auto objet =
            std::allocate_shared<T>(platform::ArenaAllocator<T>(_memoire), std::forward<Arguments>(arguments)...);
        if constexpr (std::is_base_of_v<Perso, T>) {
            objet->_classes = classes_de<T>();
        }
        return objet;
    }

    /// A uniform draw in [0, 1).
    double alea() const;

    /// Hands out the id of a new entity: 0, 1, 2 ..., never the same twice.
    int prochain_id() { return _prochaineId++; }

    /// Lengthens every step when the simulation's frames come late. Only the host sets it.
    double multiplicateur_vitesse() const { return _multiplicateurVitesse; }
    void definir_multiplicateur_vitesse(double multiplicateur) { _multiplicateurVitesse = multiplicateur; }

private:
    platform::EventLoop& _boucle;
    std::shared_ptr<platform::Arena> _memoire = std::make_shared<platform::Arena>();
    int _prochaineId = 0;
    double _multiplicateurVitesse = 1;
    std::unique_ptr<Donnees> _donnees;
    std::unique_ptr<Terrain> _terrain;
    std::unique_ptr<GrilleSpatiale> _grille;
    std::unique_ptr<Persos> _persos;
    std::unique_ptr<IA> _ia;
};

} // namespace tarvel::jeuModele
