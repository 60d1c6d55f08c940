#pragma once

#include "platform/controls/List.h"
#include "platform/controls/Picker.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/TextPanel.h"
#include "tarvel/ecrans/Ecran.h"
#include "tarvel/ecrans/perso/CataloguePerso.h"

namespace tarvel::ecrans {

/// Makes a new hero from a name, a race, a sex, a job and an expertise, then hands over to the choice of its looks.
class CreationPerso : public Ecran {
public:
    explicit CreationPerso(const commun::Services& services);

private:
    std::shared_ptr<Picker> ajouter_choix(std::string_view cle);
    std::shared_ptr<TextPanel> ajouter_panneau();
    /// Fills the three lists for that sex. Each keeps its selected position.
    void remplir(bool masculin);
    /// Null when the content offers none.
    const fiches::Fiche* race() const;
    void choisir_race();
    void choisir_sexe();
    void valider();
    void recadrer() override;

    CataloguePerso _catalogue;
    std::vector<fiches::FichePtr> _races;
    std::vector<CataloguePerso::Titre> _metiers;
    std::vector<CataloguePerso::Titre> _expertises;

    std::shared_ptr<TextInput> _nom;
    std::shared_ptr<List> _liste;
    std::shared_ptr<Picker> _choixRace;
    std::shared_ptr<Picker> _choixSexe;
    std::shared_ptr<Picker> _choixMetier;
    std::shared_ptr<Picker> _choixExpertise;
    std::shared_ptr<TextPanel> _description;
    std::shared_ptr<TextPanel> _statistiques;
    std::shared_ptr<Label> _note;
};

} // namespace tarvel::ecrans
