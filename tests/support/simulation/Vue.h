#pragma once

#include "tarvel/Plateforme.h"
#include "tarvel/messages/LecteurTampons.h"
#include "tarvel/messages/Protocole.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::essais {

/// Stands in for the interface thread: it feeds a simulation and keeps all that comes back.
class Vue : public Object {
public:
    /// All that has been said of one entity.
    struct Figure {
        std::optional<messages::MessagePersoCreer> creation;
        std::vector<messages::MessagePersoDeplacer> pas;
        std::vector<double> vies;
        std::vector<std::string> bulles;
        std::vector<std::string> animations;
        std::optional<int> orientation, decalageY, etape, couleur, garnison;
        std::optional<double> rotation;
        std::optional<bool> fantome, visible;
        messages::Apparence apparence;
        std::string monture;
        bool detruite = false;
    };

    Vue(EventLoop& boucle, messages::Protocole& protocole);

    /// Sends the records, the language, the texts and the ground. A record that cannot be parsed ends the test program.
    void nourrir(const Json& fiches, const messages::GrilleTerrain& terrain);

    /// Every message that has come on the channel since the game began. The list keeps growing.
    template <class T>
    const std::vector<T>& recus(const Channel<T>& canal)
    {
        std::shared_ptr<void>& journal = _journaux[canal.name()];
        if (!journal) {
            const auto liste = std::make_shared<std::vector<T>>();
            journal = liste;
            canal.receive(*this, [liste](const T& message) { liste->push_back(message); });
        }
        return *static_cast<const std::vector<T>*>(journal.get());
    }

    /// The texts of the message area that are of that `MessageDebug` type.
    std::vector<std::string> textes(int type);

    std::map<int, Figure> figures; ///< By entity id.
    std::vector<messages::MessageEffet> effets;

private:
    template <class Message, class Champ, class Valeur>
    void noter(const messages::Tampon<Message>& tampon, Champ Figure::*champ, Valeur Message::*valeur);

    messages::Protocole& _protocole;
    messages::LecteurTampons _lecteur;
    std::map<std::string_view, std::shared_ptr<void>> _journaux;
};

} // namespace tarvel::essais
