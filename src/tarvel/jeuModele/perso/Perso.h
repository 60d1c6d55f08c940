#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuModele/grille/Place.h"
#include "tarvel/jeuModele/perso/Classe.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"

#include <string>
#include <string_view>

namespace tarvel::fiches {
struct Fiche;
struct ScaledEffect;
} // namespace tarvel::fiches

namespace tarvel::jeuModele {

using fiches::Fiche;

class Minuteur;
class Monde;
class Producteur;
class Reparable;
struct CreationPersoEvent;
struct EffetEvent;

/// Anything that stands on the map. There is no central update: an entity runs its own timers and raises an event on
/// itself for each change and for all that it wants made. It is always held by a shared pointer, and stays readable
/// after its destruction.
class Perso : public EventDispatcher {
public:
    explicit Perso(Monde& sonMonde);

    /// Takes the kind's figures. The side and the place are set first.
    virtual void init(const Fiche& donnee);

    /// Whether it is of one of these classes, or derives from one.
    bool est(Classe classes) const
    {
        return (static_cast<std::uint32_t>(_classes) & static_cast<std::uint32_t>(classes)) != 0;
    }

    template <class T>
    bool est() const
    {
        return est(classe_de<T>());
    }

    /// Itself as a `T`, or null.
    template <class T>
    T* comme()
    {
        return est<T>() ? static_cast<T*>(this) : nullptr;
    }

    template <class T>
    const T* comme() const
    {
        return est<T>() ? static_cast<const T*>(this) : nullptr;
    }

    /// What townsfolk can make here; null for most entities.
    virtual Producteur* producteur() { return nullptr; }
    const Producteur* producteur() const { return const_cast<Perso*>(this)->producteur(); }
    /// How townsfolk can mend it; null for all but buildings and golems.
    virtual Reparable* reparation() { return nullptr; }

    /// The id of its kind.
    const std::string& race() const;

    /// The bottom centre of the footprint.
    Vec2 position() const { return _position; }
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    /// Half its height above its feet.
    Vec2 milieu() const { return {_position.x, _position.y - hauteur * 0.5}; }
    double distance(const Perso& autre) const { return (autre._position - _position).length(); }
    /// The only way to move, so that the spatial grid follows. It raises nothing.
    void placer(Vec2 position);

    /// Leaves the map and is destroyed, without what a violent death leaves behind.
    virtual void mourir();

    /// Each of these three does nothing the second time.
    void pause();
    void reprendre();
    void detruire();
    bool en_pause() const { return _enPause; }
    bool detruit() const { return _detruit; }

    /// Raises a change of state that names this entity.
    void signaler(const EventType<PersosEvent>& type) { emit(type, PersosEvent{this}); }
    void animer(std::string animation);

    // These ask for nothing when the record is missing: a mod or a mission may have taken it away.
    void montrer_effet(Vec2 point, const Fiche* effet, double rotation = 0, int score = 0, Vec2 echelle = {1, 1});
    void montrer_effet(Vec2 point, const fiches::ScaledEffect& effet);
    void demander_creation(CreationPersoEvent demande);

    /// The record of that id, or null.
    const Fiche* trouver_fiche(std::string_view idFiche) const;

    Monde& monde;
    const int id;
    const Fiche* fiche = nullptr; ///< Its kind, from `init` on.
    bool visible = false;         ///< It can be seen, targeted and hit.
    int largeur = 0;
    int hauteur = 0;
    int rayon = 0;  ///< Of every reach and proximity test.
    int equipe = 0; ///< Means nothing for a land resource or loot.

protected:
    // Every `Minuteur` is already dealt with: these are for the timers of components and for references to others.
    virtual void apres_pause() {}
    virtual void apres_reprise() {}
    virtual void apres_destruction() {}

private:
    friend class GrilleSpatiale;
    friend class Monde;
    friend class Minuteur;

    Vec2 _position;
    Place _place;
    Classe _classes = Classe::Perso; ///< Given their due by `Monde::creer`.
    bool _enPause = false;
    bool _detruit = false;
    Minuteur* _minuteurs = nullptr;
};

} // namespace tarvel::jeuModele
