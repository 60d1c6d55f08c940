#pragma once

#include "platform/controls/List.h"
#include "tarvel/ecrans/AttenteChargement.h"
#include "tarvel/ecrans/EcranDepart.h"

#include <memory>
#include <vector>

namespace tarvel::ecrans {

/// The saved worlds, oldest first, with the picture of the selected one: resume it, or delete it.
class EcranChargementMonde : public EcranDepart {
public:
    explicit EcranChargementMonde(const commun::Services& services);

private:
    void construire();
    void lister();
    /// Null while none is selected.
    const std::string* monde_choisi() const;
    void afficher_apercu();
    void effacer();
    void jouer() override;
    void recadrer() override;

    std::vector<std::string> _tempMondes;
    std::shared_ptr<ListRow> _heros;
    std::shared_ptr<List> _liste;
    std::shared_ptr<Button> _btEffacer;
    std::shared_ptr<DisplayObject> _apercu;
    /// Asks for the picture: replacing it abandons the load.
    std::unique_ptr<Object> _chargementApercu;
    AttenteChargement _prechargement;
};

} // namespace tarvel::ecrans
