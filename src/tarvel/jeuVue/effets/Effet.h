#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue {

/// A picture and a number that show for a moment by the hero, then fade and remove themselves.
class Effet : public Container {
public:
    static constexpr int ANIMATION_HAUT = 0;   ///< Rises: a gain.
    static constexpr int ANIMATION_BAS = 1;    ///< Falls: a loss.
    static constexpr int ANIMATION_GAUCHE = 2; ///< Stays on the left: the total after a loss.
    static constexpr int ANIMATION_DROITE = 3; ///< Stays on the right: the total after a gain.

    explicit Effet(const iu::Contexte& contexte);

    void init(Vec2 point, double echelle, Texture image, std::string texte, int animation);
    /// The same with the picture file of a record. The effect starts when that arrives, and goes if it never does.
    void init_id(Vec2 point, double echelle, std::string_view idFiche, std::string texte, int animation);
    /// Moves a label and changes its text; `relancer` gives it a whole life again.
    void editer_message(Vec2 point, std::string texte, bool relancer);

    int animation() const { return _animation; }

    std::string id;
    /// How far under the point a label's row lies.
    double decalageY = 0;

protected:
    /// "+3" or "-3".
    static std::string variation(int quantite);

private:
    void preparer(double echelle, std::string texte, int animation);
    void demarrer(Vec2 point, Texture image);
    void placer(Vec2 point);
    void estomper(double delai);

    iu::Contexte _contexte;
    int _animation = ANIMATION_HAUT;
    std::shared_ptr<Image> _image;
    std::shared_ptr<TextField> _texte;
    Tween _fondu;
};

} // namespace tarvel::jeuVue
