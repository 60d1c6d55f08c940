#pragma once

#include "tarvel/jeuVue/iu/fenetres/Fenetre.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/Progression.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

/// The window that describes any record.
class FenetreInfos : public Fenetre {
public:
    /// The two tables are the character sheet's, which outlives the window.
    FenetreInfos(const Contexte& contexte, Container& conteneur, const Progressions& caracteristiques,
                 const Progressions& competences);

    /// Opens on that record, or closes when it is the one shown.
    void afficher_infos(const InfosEvent& demande);

private:
    const Progressions& _caracteristiques;
    const Progressions& _competences;
    std::string _id;
    std::shared_ptr<ScrollContainer> _groupe;
    std::shared_ptr<TextField> _description;
};

} // namespace tarvel::jeuVue::iu
