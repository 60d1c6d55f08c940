#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/composants/Capacite.h"

#include <string>

namespace tarvel::jeuModele {

/// One entry of an inventory: a single item, or a stack when the record has `maxQuantity`.
class Objet : public EventDispatcher {
public:
    explicit Objet(const fiches::Fiche& fiche) : id(fiche.id), donnees(&fiche) {}

    const std::string& id;
    const fiches::Fiche* const donnees; ///< Never null.

    int quantite() const { return _quantite; }
    void definir_quantite(int quantite);

    int quantiteMax() const { return _quantiteMax; }
    void definir_quantiteMax(int quantiteMax);

    bool plein() const { return _quantite == _quantiteMax; }

    /// Fits a stack to its owner's skills. A single item is left alone.
    template <typename Competences>
    void actualiser_quantite_max(const Competences& competences)
    {
        if (donnees->maxQuantity) {
            definir_quantiteMax(capacite(*donnees->maxQuantity, competences));
        }
    }

    virtual void detruire() {}

private:
    int _quantite = 1;
    int _quantiteMax = 0;
};

} // namespace tarvel::jeuModele
