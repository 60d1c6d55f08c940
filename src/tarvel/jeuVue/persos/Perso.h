#pragma once

#include "platform/display/Container.h"
#include "platform/display/Tween.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuVue/persos/PersoEvent.h"
#include "tarvel/messages/Etats.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Animator;
class Texture;
} // namespace platform

namespace tarvel::commun {
struct Services;
}

namespace tarvel::jeuVue {

/// The sprite of one entity, whose origin is the entity's place: the bottom centre of its footprint. Its picture is
/// made `qualite` times its world size and shown that much smaller. It takes no touches: taps go by its geometry.
class Perso : public Container {
public:
    /// The opacity of a ghost.
    static constexpr double ALPHA_FANTOME = 0.25;

    explicit Perso(const commun::Services& services);

    int id = 0;
    std::string race;
    /// In world pixels. These and `qualite` are set before the picture is asked for.
    double largeur = 0;
    double hauteur = 0;
    double qualite;

    bool cliquable = false;
    bool ennemi = false;
    bool cliquableMort = false;
    bool cliquableBlesse = false;
    /// How far above its y lies the row that it is drawn in.
    int decalagePlanY = 0;
    Tween tweenMobile;

    /// `FINIR_CHARGEMENT` follows, inside the call when the picture is already loaded, and never when it cannot be.
    void charger(const std::string& fichier);
    bool animable() const { return _animable; }
    bool fantome() const { return alpha() == ALPHA_FANTOME; }

    /// "shake", "pop", "loot", or else the sprite's own animation. Ignored until the picture is in place.
    void animer(std::string_view nom);
    /// Stops every tween and undoes what a "pop" left of the scale.
    void immobiliser();
    virtual void definir_rotation(double rotation) { set_rotation(rotation); }
    /// Gives the figure the tint of one of its states, or with none lifts it. Each state's tint lies over those of the
    /// states before it in messages/Etats.h, so that one state's change never wipes another's: the figure's own colour
    /// filter is theirs, and nothing else may set it.
    void teinter(messages::EtatPerso etat, const std::optional<ColorMatrix>& teinte);
    virtual void detruire();

protected:
    const commun::Services& services() const { return _services; }
    Animator& animateur() const;
    const std::string& fichier() const { return _fichier; }

    /// How many figures high the picture file is.
    virtual int nb_lignes() const { return 1; }
    /// Builds the display from the picture, and ends with `finir_chargement4`.
    virtual void finir_chargement2(const Texture& texture) = 0;
    /// `proportions` stretches the finished figure.
    void finir_chargement4(Vec2 proportions = {1, 1});
    virtual void jouer() {}

private:
    void secouer();
    void surgir();
    void tomber();

    const commun::Services& _services;
    std::string _fichier;
    Vec2 _echelle{1, 1}; ///< The resting scale.
    std::map<messages::EtatPerso, ColorMatrix> _teintes;
    bool _animable = false;
    bool _detruit = false;
};

} // namespace tarvel::jeuVue
