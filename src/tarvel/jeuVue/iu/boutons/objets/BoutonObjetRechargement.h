#pragma once

#include "tarvel/jeuVue/iu/boutons/objets/BoutonObjet.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

/// A stack whose use starts a cooldown, through which it is greyed and counts down.
class BoutonObjetRechargement : public BoutonObjet {
public:
    BoutonObjetRechargement(const Contexte& contexte, int slot, const fiches::Fiche& fiche, int quantite, int duree,
                            std::string idRechargement);

    /// `temps` is the whole seconds left, 0 once the cooldown has ended.
    void actualiser_rechargement(int temps);

    const std::string idRechargement;

private:
    std::shared_ptr<TextField> _txtRechargement;
};

} // namespace tarvel::jeuVue::iu
