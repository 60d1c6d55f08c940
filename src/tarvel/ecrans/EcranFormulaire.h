#pragma once

#include "platform/controls/List.h"
#include "platform/controls/Stepper.h"
#include "tarvel/ecrans/Ecran.h"

namespace tarvel::ecrans {

/// Base of the set-up screens that are a list of labelled controls. Confirming stores them in the set-up record and
/// saves it; going back drops them. Both return to the new-game screen.
class EcranFormulaire : public Ecran {
public:
    EcranFormulaire(const commun::Services& services, std::string_view textes);

protected:
    virtual void enregistrer() = 0;
    void recadrer() override;

    List& liste() { return *_liste; }

    /// A row with the text `cle` and a new control.
    template <class Controle, class... Arguments>
    std::shared_ptr<Controle> ajouter_ligne(std::string_view cle, Arguments&&... arguments)
    {
        auto controle = std::make_shared<Controle>(theme(), std::forward<Arguments>(arguments)...);
        controle->set_width(LARGEUR_CONTROLE);
        _liste->add_field(texte(cle), controle);
        return controle;
    }

private:
    static constexpr double LARGEUR_CONTROLE = 340;

    void valider();

    std::shared_ptr<List> _liste;
};

} // namespace tarvel::ecrans
