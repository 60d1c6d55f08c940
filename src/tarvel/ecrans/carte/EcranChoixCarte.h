#pragma once

#include "platform/controls/ScrollContainer.h"
#include "tarvel/ecrans/AttenteChargement.h"
#include "tarvel/ecrans/Ecran.h"

#include <vector>

namespace tarvel::ecrans {

class ApercuCarte;

/// The random map and every map made for the current number of towns. A tap stores one in the set-up record.
class EcranChoixCarte : public Ecran {
public:
    explicit EcranChoixCarte(const commun::Services& services);

private:
    void charger_cartes();
    void ajouter_carte(std::string nom);
    void finir_chargement_carte(ApercuCarte& carte);
    void choisir_carte(const ApercuCarte& carte);
    void recadrer() override;

    int _nbVilles;
    std::shared_ptr<ScrollContainer> _conteneur;
    /// Loaded or not.
    std::vector<std::shared_ptr<ApercuCarte>> _cartes;
    int _nbCartesChargement = 0;
    AttenteChargement _prechargement;
};

} // namespace tarvel::ecrans
