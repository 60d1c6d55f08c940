#pragma once

#include "platform/controls/Slider.h"
#include "tarvel/ecrans/options/Onglet.h"

namespace tarvel::ecrans {

/// The two volumes. The music follows its slider at once, so that the player hears the choice.
class OngletAudio : public Onglet {
public:
    explicit OngletAudio(const commun::Services& services);

    void enregistrer() override;

private:
    std::shared_ptr<Slider> ajouter_volume(std::string_view cle);
    void ecouter();
    /// Puts the music back to its stored volume, however the settings were closed.
    void finir_ecoute();

    std::shared_ptr<Slider> _bruitages;
    std::shared_ptr<Slider> _musiques;
};

} // namespace tarvel::ecrans
