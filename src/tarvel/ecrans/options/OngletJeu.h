#pragma once

#include "platform/controls/Picker.h"
#include "platform/controls/Stepper.h"
#include "platform/controls/Toggle.h"
#include "tarvel/ecrans/options/Onglet.h"

namespace tarvel::ecrans {

/// How crowded a game may get, and how often it saves itself.
class OngletJeu : public Onglet {
public:
    explicit OngletJeu(const commun::Services& services);

    void enregistrer() override;

private:
    void creer_sauvegarde(double minutes);
    void limiter_soldats();
    void changer_limites();

    std::shared_ptr<Stepper> _nbVillageois;
    std::shared_ptr<Stepper> _nbMonstres;
    std::shared_ptr<Stepper> _nbSoldats;
    std::shared_ptr<Picker> _sauvegarde;
    std::shared_ptr<Toggle> _debloquerLimites;
    /// The warning is still to be shown.
    bool _afficheMessageLimites;
    /// The player has picked an autosave period since the screen opened.
    bool _periodeChoisie = false;
};

} // namespace tarvel::ecrans
