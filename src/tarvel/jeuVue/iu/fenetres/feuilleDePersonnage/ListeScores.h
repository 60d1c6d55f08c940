#pragma once

#include "platform/display/Container.h"
#include "tarvel/commun/TablesDonnees.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/Progression.h"

#include <map>
#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

class BoutonCompetence;

/// A column of the character sheet, with one row for each record. A click raises `InfosEvent`; an id without a row is
/// ignored. It keeps every field that it is told, and shows those of `Progression::affiche`.
class ListeScores : public Container {
public:
    ListeScores(const Contexte& contexte, const commun::TablesDonnees::Liste& fiches);

    /// One field of the row of `id`.
    void actualiser(messages::ChampScore champ, std::string_view id, int valeur);

    const Progressions& progressions() const { return _progressions; }

    std::map<std::string, std::shared_ptr<BoutonCompetence>, std::less<>> boutons;

private:
    Progressions _progressions;
};

using ListeCaracteristiques = ListeScores;
using ListeCompetences = ListeScores;

} // namespace tarvel::jeuVue::iu
