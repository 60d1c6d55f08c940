#pragma once

#include "platform/controls/ScrollContainer.h"
#include "tarvel/ecrans/Ecran.h"

#include <vector>

namespace tarvel::ecrans {

class LigneVille;

/// Every town of a skirmish in one table, the player's first. Together they hold no more townsfolk than the settings
/// allow.
class EcranVilles : public Ecran {
public:
    explicit EcranVilles(const commun::Services& services);

private:
    void creer_titres();
    void actualiser_nb_villageois();
    void decaler_conteneur();
    void decaler_entete();
    void valider();
    void recadrer() override;

    std::shared_ptr<ScrollContainer> _entete;
    std::shared_ptr<ScrollContainer> _conteneur;
    std::vector<std::shared_ptr<LigneVille>> _lignesVilles;
    bool _repartitionEnCours = false;
};

} // namespace tarvel::ecrans
