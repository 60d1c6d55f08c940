#pragma once

#include "platform/controls/List.h"
#include "platform/controls/Picker.h"
#include "tarvel/ecrans/EcranDepart.h"

namespace tarvel::ecrans {

class ApercuCarte;

/// The new-game screen, for a custom game or a skirmish: the way to each set-up screen, the map, and play.
class EcranPartie : public EcranDepart {
public:
    explicit EcranPartie(const commun::Services& services);

private:
    void ajouter_lien(std::string libelle, const Destination& destination);
    void ajouter_nb_villes();
    /// 1 in a custom game.
    int nb_villes() const;
    void changer_nb_villes();
    void finir_chargement_carte();
    void jouer() override;
    void recadrer() override;

    std::shared_ptr<List> _liste;
    /// Only in a skirmish.
    std::shared_ptr<Picker> _nbVilles;
    std::shared_ptr<SkinShape> _panneau;
    std::shared_ptr<Label> _titreCarte;
    std::shared_ptr<ApercuCarte> _apercu;
    /// Play was pressed before the preview had told the map's size.
    bool _departEnAttente = false;
};

} // namespace tarvel::ecrans
