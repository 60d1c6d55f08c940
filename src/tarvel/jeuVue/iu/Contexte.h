#pragma once

#include "platform/display/Animator.h"
#include "platform/display/TextField.h"
#include "platform/graphics/Texture.h"
#include "tarvel/Plateforme.h"
#include "tarvel/commun/Services.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tarvel::fiches {
struct Fiche;
struct Texte;
} // namespace tarvel::fiches
namespace tarvel::sauvegardes {
struct ChargementPartie;
}

namespace tarvel::jeuVue::iu {

/// The shell's services, put in the terms that the overlay's widgets need: texts, records and pictures by name. It is
/// only a reference, and every widget keeps a copy.
class Contexte {
public:
    /// Pictures and texts are made at this many times the size at which they are shown.
    static constexpr int QUALITE = 2;

    Contexte(const commun::Services& services) : _services(&services) {} // NOLINT(google-explicit-constructor)

    const commun::Services& services() const { return *_services; }
    EventLoop& loop() const { return _services->loop; }
    const commun::Chargement& chargement() const { return _services->chargement; }
    const sauvegardes::ChargementPartie& mode() const;
    /// The stage's size.
    Vec2 ecran() const;
    Animator& animateur() const;

    /// Null for an unknown id.
    const fiches::Fiche* fiche(std::string_view id) const;
    /// The translation at a dotted path.
    std::string texte(std::string_view cle) const;
    const std::string& local(const fiches::Texte& texte) const;
    /// The name of a record, or its id when it has none.
    std::string nom(std::string_view id) const;
    /// The same with a capital.
    std::string titre(std::string_view id) const;

    /// A region of the interface's atlas.
    Texture region(std::string_view nom) const;
    /// The icon of a resource or of a primary characteristic.
    Texture icone(std::string_view id) const;
    /// Answers on a later turn with the record's picture, empty when it cannot be had.
    void charger_image(std::string_view id, const Object& demandeur, std::function<void(Bitmap)> suite) const;

    /// One line in the overlay's font that lets touches through, and shrinks when it is too long for its box.
    std::shared_ptr<TextField> ligne(const Rect& cadre, double taille, std::string texte = {},
                                     HAlign alignement = HAlign::CENTER) const;
    /// A text of any format that lets touches through.
    std::shared_ptr<TextField> champ(const Rect& cadre, TextFormat format, std::string texte = {}) const;

private:
    const commun::Services* _services;
};

/// The scale of a widget made at the overlay's quality, for an interface scale.
constexpr double echelle_widget(double echelle)
{
    return echelle / Contexte::QUALITE;
}

/// The colour of a number that the player should worry about.
constexpr Rgb COULEUR_MANQUE = 0xFF3333;

/// A part over a whole, kept from 0 to 1; 0 while the whole is unknown.
constexpr double fraction(double part, double tout)
{
    return tout <= 0 || part <= 0 ? 0 : part >= tout ? 1 : part / tout;
}

} // namespace tarvel::jeuVue::iu
