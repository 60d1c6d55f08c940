#pragma once

#include "platform/graphics/Bitmap.h"
#include "tarvel/ecrans/Ecran.h"

#include <functional>
#include <vector>

namespace platform {
class Image;
class PushButton;
} // namespace platform

namespace tarvel::ecrans {

/// The home screen: the title over a picture, the four kinds of game, and small buttons around the edges. The addresses
/// behind its web buttons are in "web.js"; one that is left empty has no button.
class EcranAccueil : public Ecran {
public:
    explicit EcranAccueil(const commun::Services& services);

private:
    struct ImageACharger {
        std::string fichier;
        std::function<void(Texture)> placer;
    };

    /// One after another, and then the buttons.
    void charger_images(std::vector<ImageACharger> images);
    void creer_boutons();
    std::shared_ptr<Button> creer_bouton(std::string_view cle, const Destination& destination);
    void creer_reseau(Texture image, std::string_view cle);
    std::shared_ptr<PushButton> creer_lien(Texture image, std::string adresse);
    /// Empty unless it is a web address.
    std::string adresse(std::string_view cle) const;

    void recadrer() override;
    void placer_parties();
    void placer_liens(double echelleBoutons);

    Json _adresses;
    std::shared_ptr<Image> _fond;
    std::shared_ptr<Image> _titre;
    /// Campaign, custom game, skirmish, saved world.
    std::vector<std::shared_ptr<Button>> _btParties;
    std::shared_ptr<Button> _btOptions;
    std::shared_ptr<Button> _btCredits;
    std::shared_ptr<Button> _btSiteWeb;
    std::shared_ptr<Button> _btQuitter;
    std::vector<std::shared_ptr<PushButton>> _btReseaux;
    std::shared_ptr<PushButton> _btDivers;
    std::shared_ptr<Label> _texteVersion;
};

} // namespace tarvel::ecrans
