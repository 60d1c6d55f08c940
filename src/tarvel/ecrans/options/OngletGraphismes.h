#pragma once

#include "platform/controls/ChoiceBar.h"
#include "platform/controls/Toggle.h"
#include "tarvel/ecrans/options/Onglet.h"

namespace tarvel::ecrans {

/// The qualities of the pictures, the night and, on the desktop, full screen.
class OngletGraphismes : public Onglet {
public:
    explicit OngletGraphismes(const commun::Services& services);

    void enregistrer() override;

private:
    std::shared_ptr<ChoiceBar> ajouter_qualite(std::string_view cle, double qualite);
    std::shared_ptr<Toggle> ajouter_interrupteur(std::string_view cle, bool actif);
    void changer_qualite();
    void definir_par_defaut();

    std::shared_ptr<ChoiceBar> _qualiteGraphique;
    std::shared_ptr<ChoiceBar> _qualiteTerrain;
    std::shared_ptr<Toggle> _affichageNuit;
    /// Only on the desktop.
    std::shared_ptr<Toggle> _modePleinEcran;
    /// The warning is still to be shown.
    bool _afficheGraphismesLimites = false;
};

} // namespace tarvel::ecrans
