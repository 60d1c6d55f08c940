#pragma once

#include "platform/graphics/Texture.h"
#include "tarvel/jeuVue/persos/Perso.h"
#include "tarvel/messages/Apparence.h"

#include <array>
#include <memory>

namespace platform {
class Image;
class Shape;
} // namespace platform

namespace tarvel::jeuVue {

class Apparence;

/// A walking figure, cut from a sheet of four directions: a file, or a look composed from its race's layers. It never
/// moves by itself: the direction and the step come from the simulation, and wait when the figure is not built yet.
class Mobile : public Perso {
public:
    static constexpr int NB_DIRECTIONS = 4;

    explicit Mobile(const commun::Services& services);
    ~Mobile() override;

    /// It may be picked with the selection rectangle.
    bool serviteur = false;

    /// Stretches the figure by the `scale`, `scaleX` and `scaleY` of a record. To be called before loading.
    void init_dimensions(std::string_view idRace);

    /// Composes a new look; the old one shows until it is ready.
    void definir_apparence(const messages::Apparence& apparence);
    /// Negative for no tint.
    void definir_couleur(int couleur);
    virtual void definir_pas(int pas);
    virtual void orienter(int orientation);
    /// Sinks the figure into the ground by that many world pixels.
    virtual void decalerY(int decalage);
    bool cercle() const;
    void definir_cercle(bool cercle);
    void detruire() override;

    int orientation() const { return _orientation; }
    int decalageY() const { return _decalageY; }
    /// As drawn, in world pixels; 0 before the figure is built.
    double hauteur_figure() const;

protected:
    int nb_lignes() const override { return NB_DIRECTIONS; }
    void finir_chargement2(const Texture& texture) override;

    Container& figure() const { return *_figure; }
    /// Lowers and cuts the figure alone, without remembering the offset as the ground's.
    void enfoncer(int decalage);
    void se_tenir_debout();

private:
    /// The size of one cell of the sheet, in the sprite's own units.
    Vec2 cellule() const;
    void afficher_image();

    Vec2 _proportions{1, 1};
    Texture _planche;
    int _orientation = 0;
    /// Each direction keeps the step that it last showed.
    std::array<int, NB_DIRECTIONS> _pas{};
    int _decalageY = 0;
    std::shared_ptr<Container> _figure;
    std::shared_ptr<Image> _image;
    std::shared_ptr<Shape> _cercle;
    std::unique_ptr<Apparence> _composition;
};

} // namespace tarvel::jeuVue
