#pragma once

#include "platform/controls/ScrollContainer.h"
#include "platform/core/Json.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Services.h"
#include "tarvel/fiches/Images.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Label;
}
namespace tarvel::jeuVue {
class ChargementApparence;
}

namespace tarvel::ecrans {

/// The pictures and the colours on offer for one layer of a hero's looks. It raises `BoutonEvent::CLIQUE` after each of
/// the player's choices, and once when its pictures have all loaded and it has drawn lots for what was not chosen.
class LignePersonnalisation : public Control {
public:
    static constexpr double HAUTEUR = 112;
    static constexpr int AUCUN = -1;

    LignePersonnalisation(const commun::Services& services, const fiches::Layer& calque);
    ~LignePersonnalisation() override;

    const fiches::Layer& calque() const { return _calque; }

    /// The layer's entry in a hero's `face`.
    Json donnees() const;
    void definir_donnees(const Json& donnees);

    int noObjet() const { return _noObjet; }
    /// A position that names no picture is remembered, and leaves the picture shown as it is.
    void definir_noObjet(int no);
    int couleur() const { return _couleur; }
    void definir_couleur(int couleur) { _couleur = couleur; }

    /// Draws the chosen picture in the chosen colour; nothing while no picture is chosen.
    void dessiner(Bitmap& portrait) const;

private:
    void validate() override;
    void finir_chargement_image();
    void finir_chargement();
    void ajouter_bouton(ScrollContainer& bande, const std::shared_ptr<DisplayObject>& bouton,
                        std::function<void()> choisir);

    const commun::Services& _services;
    const fiches::Layer& _calque;
    int _noObjet = AUCUN;
    int _couleur = AUCUN;
    std::vector<std::unique_ptr<jeuVue::ChargementApparence>> _chargements;
    int _nbImagesAttendues;
    /// Empty until they have all loaded.
    std::vector<Bitmap> _images;
    const Bitmap* _imageChoisie = nullptr;

    std::shared_ptr<SkinShape> _fond;
    std::shared_ptr<Label> _nom;
    std::shared_ptr<ScrollContainer> _bandeImages;
    std::shared_ptr<ScrollContainer> _bandeCouleurs;
};

} // namespace tarvel::ecrans
