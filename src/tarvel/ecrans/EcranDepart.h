#pragma once

#include "platform/controls/ListRow.h"
#include "tarvel/ecrans/Ecran.h"

namespace tarvel::ecrans {

/// Base of the three screens from which a game starts. They share their header, the row that names the hero, and the
/// play button.
class EcranDepart : public Ecran {
public:
    EcranDepart(const commun::Services& services, std::string_view textes);

protected:
    /// The share of the width that the left column takes.
    static constexpr double PART_LISTE = 0.65;

    virtual void jouer() = 0;

    /// The header and the play button.
    void creer_cadre();
    ListItem element_heros() const;
    /// Makes a row built from `element_heros` lead to the choice of a hero.
    void relier_heros(ListRow& ligne);
    /// Puts the hero's row at the top of the left column, and `liste` under it.
    void placer_colonne(ListRow& heros, Control* liste) const;

    /// The hero who was current when the screen was made; empty when there was none.
    const std::string& nom() const { return _nom; }
    /// False, with a message, when no game can start with that hero.
    bool heros_pret() const;
    void lancer(Json config);

private:
    std::string _nom;
};

} // namespace tarvel::ecrans
