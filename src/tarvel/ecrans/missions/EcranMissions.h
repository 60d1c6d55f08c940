#pragma once

#include "platform/controls/List.h"
#include "platform/controls/TextPanel.h"
#include "platform/graphics/TextureAtlas.h"
#include "tarvel/ecrans/AttenteChargement.h"
#include "tarvel/ecrans/EcranDepart.h"
#include "tarvel/ecrans/missions/AvanceeCampagne.h"

#include <optional>
#include <vector>

namespace tarvel::ecrans {

class ChoixDifficulte;
struct DrapeauEvent;
class Monde;

/// The campaign: the missions that the hero has opened with their scores, the selected one's story and place on the
/// world map, and the difficulty to play it at.
class EcranMissions : public EcranDepart {
public:
    explicit EcranMissions(const commun::Services& services);

private:
    void construire();
    void afficher_campagne(const Json& heros);
    void afficher_epilogue(const Json& heros);
    void lister(const TextureAtlas& icones);
    void creer_compteur(Texture icone, int total);
    void choisir_mission();
    void choisir_drapeau(const DrapeauEvent& drapeau);
    void jouer() override;
    void recadrer() override;

    std::vector<Mission> _missions;
    std::shared_ptr<ListRow> _heros;
    // What follows exists only for a current hero.
    std::optional<AvanceeCampagne> _progression;
    std::shared_ptr<List> _liste;
    std::shared_ptr<TextPanel> _description;
    std::shared_ptr<Monde> _monde;
    std::shared_ptr<Container> _compteurs;
    std::shared_ptr<ChoixDifficulte> _difficulte;
    AttenteChargement _prechargement;
};

} // namespace tarvel::ecrans
