#pragma once

#include <memory>
#include <vector>

namespace tarvel::jeuModele {

class Aventurier;
class ObjetEquipe;

/// One change of what an adventurer wears. A worn item fills its category, except that one-handed ones go two at a
/// time. Taking an item off can spend it or gain others, so entries are followed by identity and never by number.
class Habillage {
public:
    Habillage(Aventurier& aventurier, ObjetEquipe& objet);

    /// Takes the item off, or puts it on in the first free hand. With `placeLibre`, nothing worn makes way.
    void basculer(bool placeLibre);
    /// Takes the item off, or puts it on in that hand.
    void basculer_en_main(bool gauche);

private:
    bool partage_les_mains(const ObjetEquipe& autre) const;
    bool faire_place(bool placeLibre);
    void changer(ObjetEquipe& objet, bool porte);
    void conclure();

    Aventurier& _aventurier;
    std::shared_ptr<ObjetEquipe> _objet;
    std::vector<std::shared_ptr<ObjetEquipe>> _rivaux; ///< The other worn items of its category.
    bool _apparenceChangee = false;
};

} // namespace tarvel::jeuModele
