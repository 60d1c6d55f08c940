#pragma once

#include "platform/controls/ScrollContainer.h"
#include "tarvel/ecrans/Ecran.h"

#include <vector>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::ecrans {

class ApercuPersonnalisation;
class LignePersonnalisation;

/// Dresses the current hero, one row for each layer of its race's looks. Confirming stores the choices as the hero's
/// `face` and writes its portrait.
class PersonnaliserPerso : public Ecran {
public:
    explicit PersonnaliserPerso(const commun::Services& services);

private:
    void creer_lignes(const fiches::Fiche& race);
    void actualiser(const LignePersonnalisation& source);
    void valider();
    const Destination& suite() const;
    void recadrer() override;

    std::string _nom;
    Json _heros;
    std::shared_ptr<ScrollContainer> _conteneur;
    /// In drawing order, hidden ones included.
    std::vector<std::shared_ptr<LignePersonnalisation>> _lignes;
    /// Null for a hero whose file or race is gone.
    std::shared_ptr<ApercuPersonnalisation> _apercu;
};

} // namespace tarvel::ecrans
