/*
 * Builds a translucent picture of the thing to place, a coloured footprint and an invisible
 * rectangle that receives touches. The kind of picture follows from the record. The footprint's
 * colour doubles as the stored answer on whether the place is free: `actualiser` writes it and
 * `vert` reads it back.
 */
#include "tarvel/jeuVue/iu/choixEmplacement/ApercuEmplacement.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuVue/persos/Animation.h"
#include "tarvel/jeuVue/persos/Decor.h"
#include "tarvel/jeuVue/persos/Mobile.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr Rgb ROUGE = 0x990000;
constexpr Rgb VERT = 0x006600;
constexpr double OPACITE = 0.5;

std::shared_ptr<Perso> creer_image(const commun::Services& services, const fiches::Fiche& fiche)
{
    // The type is tested before the frame count, so an animal becomes a `Mobile` even if its
    // record has frames.
    if (fiche.type == fiches::Type::buildingMonster || fiche.type == fiches::Type::animal) {
        auto mobile = std::make_shared<Mobile>(services);
        mobile->init_dimensions(fiche.id);
        return mobile;
    }
    if (fiche.frames > 0)
        return std::make_shared<Animation>(services, fiche.frames, true);
    return std::make_shared<Decor>(services);
}

std::shared_ptr<Quad> poser_rectangle(Container& parent, double largeur, double hauteur, double opacite)
{
    auto rectangle = parent.add<Quad>(largeur, hauteur, ROUGE);
    // Puts the bottom centre on the parent's origin: a rectangle of 64 by 32 goes to (-32, -32).
    rectangle->set_position(-largeur / 2, -hauteur);
    rectangle->set_alpha(opacite);
    return rectangle;
}

} // namespace

ApercuEmplacement::ApercuEmplacement(const Contexte& contexte, const fiches::Fiche& fiche)
    : creation(fiche.id), _image(creer_image(contexte.services(), fiche))
{
    _image->largeur = fiche.largeur_visuelle();
    _image->hauteur = fiche.hauteur_visuelle();
    _image->set_alpha(OPACITE);
    _image->charger(fiche.chemin + fiche.picture.file);
    add_child(_image);
    // Starts red, so the place counts as taken until the first answer arrives.
    _emprise = poser_rectangle(*this, fiche.width, fiche.height, OPACITE);
    // What the finger grabs, since the picture takes no touches.
    poser_rectangle(*this, _image->largeur, _image->hauteur, 0);
}

ApercuEmplacement::~ApercuEmplacement() = default;

void ApercuEmplacement::actualiser(bool libre)
{
    _emprise->set_color(libre ? VERT : ROUGE);
}

bool ApercuEmplacement::vert() const
{
    // Relies on nothing but `actualiser` recolouring the footprint.
    return _emprise->color() == VERT;
}

} // namespace tarvel::jeuVue::iu
