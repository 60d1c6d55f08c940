#pragma once

#include "platform/controls/List.h"
#include "tarvel/ecrans/Ecran.h"

#include <vector>

namespace tarvel::ecrans {

/// The player's heroes with their portraits and levels: pick the one to play, or go on to create, dress or delete one.
class ChoixPerso : public Ecran {
public:
    explicit ChoixPerso(const commun::Services& services);

private:
    /// Loads one portrait at a time, and shows the list after the last.
    void charger_portrait();
    std::string niveau(const std::string& nom) const;
    void afficher();
    /// Null until the list shows.
    const std::string* selection() const;
    void retenir(const std::string& nom);
    void valider();
    void personnaliser();
    void revenir();
    void recadrer() override;

    std::vector<std::string> _noms;
    /// Those whose portrait has been tried, until the list takes them all.
    std::vector<ListItem> _lignes;
    std::shared_ptr<List> _liste;
    std::shared_ptr<Button> _btCreer;
    std::shared_ptr<Button> _btPersonnaliser;
    std::shared_ptr<Button> _btEffacer;
};

} // namespace tarvel::ecrans
