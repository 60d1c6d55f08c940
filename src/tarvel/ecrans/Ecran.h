#pragma once

#include "platform/controls/Screen.h"
#include "tarvel/commun/EcranEvent.h"
#include "tarvel/commun/Services.h"

#include <string>
#include <string_view>

namespace tarvel::ecrans {

using commun::EcranEvent;
using Destination = EventType<EcranEvent>;

/// Base of the menu screens. A screen says where the player wants to go by raising an `EcranEvent` on itself, and is
/// laid out for a width of 1280, then scaled to the window's.
class Ecran : public Screen {
public:
    /// `textes` is the screen's own group under "screens" in the translation table.
    Ecran(const commun::Services& services, std::string_view textes);

protected:
    /// Places the screen's content; called whenever its size changes, and after `invalidate`.
    virtual void recadrer() = 0;

    const commun::Services& services() const { return _services; }
    sauvegardes::Sauvegardes& sauvegardes() const { return _services.sauvegardes; }
    /// The game set-up record.
    Json& reglages() const;
    int limite_villageois() const;

    std::string texte(std::string_view cle) const;
    void afficher_erreur(std::string_view cle) const;
    /// False, with a message, for a hero whose file cannot be read or whose race the content no longer has.
    bool verifier_heros(const std::string& nom) const;

    /// Makes a button raise `destination` on this screen.
    void relier(Button& bouton, const Destination& destination);
    /// The "title" and the "backButton" of the screen's texts.
    Button& creer_entete();
    /// Where the main button stands: a play button higher than a confirm button, clear of the window's foot.
    enum class Pied { VALIDER, JOUER };

    /// The wide button at the bottom: play, or confirm.
    Button& creer_bouton_principal(std::string libelle, Skin style = Skin::MAIN_BUTTON, Pied pied = Pied::VALIDER);
    Button* bouton_principal() const { return _boutonPrincipal.get(); }
    /// Where that button stands across the screen, from 0 (left) to 1 (right).
    void aligner_bouton_principal(double alignement) { _alignement = alignement; }

    double echelle() const;
    double marge() const;
    /// The room between the header and the main button's band, margins taken off.
    Rect contenu() const;
    /// The part of `contenu` between two fractions of the screen's width.
    Rect colonne(double gauche, double droite) const;
    /// The band of the main button, across the screen.
    Rect pied() const;

private:
    void validate() final;
    double echelle_bouton_principal() const;

    const commun::Services& _services;
    std::string _textes;
    std::shared_ptr<Button> _boutonPrincipal;
    double _alignement = 0.5;
    Pied _pied = Pied::VALIDER;
};

} // namespace tarvel::ecrans
