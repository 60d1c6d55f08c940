#pragma once

#include "platform/core/EventLoop.h"
#include "platform/core/Timer.h"
#include "tarvel/Plateforme.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Folder;
class Mixer;
} // namespace platform

namespace tarvel::audio {

/// The background music of the whole application. Tracks are grouped in categories, one folder each; asking for a
/// category fades the track that plays, then plays one of that category at random.
class Musiques : public Object {
public:
    static constexpr std::string_view INTRO = "intro";
    static constexpr std::string_view MENU = "menu";
    static constexpr std::string_view JEU = "game";
    static constexpr std::string_view VAGUE = "wave";
    static constexpr std::string_view COMBAT = "battle";
    static constexpr std::string_view MORT = "death";
    static constexpr std::string_view GAGNE = "win";
    static constexpr std::string_view PERDU = "defeat";

    Musiques(EventLoop& loop, const Folder& application, Mixer& lecteur);

    /// Monsters are about: the end of a battle leads to the wave music rather than the game's.
    bool nuit = false;

    /// Unless forced, asking for the current category changes nothing.
    void jouer(std::string_view categorie, bool force = false);
    /// The hero has stopped attacking: the battle music gives way in a while, unless it is asked for again.
    void arreter_combat();
    void pause();
    void reprendre();

    double volumeDefaut() const { return _volumeDefaut; }
    /// A volume of 0 turns the player off, and the next one above 0 turns it on again.
    void definir_volumeDefaut(double volume);

    const std::string& categorieEnCours() const { return _categorieEnCours; }
    /// Empty while there is none.
    const std::string& musiqueEnCours() const { return _musiqueEnCours; }

private:
    struct Fondu {
        double volumeDeDepart = 0;
        double ecoule = 0;
    };

    bool actif() const { return _volumeDefaut > 0; }
    void definir_volumeActuel(double volume);
    void jouer2(bool immediat);
    void commencer_fondu();
    void avancer_fondu(const FrameEvent& image);
    void jouer_prochaine_musique();
    void lancer(double position);
    void rejouer();
    void finir_combat();

    EventLoop& _loop;
    const Folder& _application;
    Mixer& _lecteur;
    std::map<std::string_view, std::vector<std::string>> _musiques;
    std::string _categorieEnCours;
    std::string _prochaineMusique;
    std::string _musiqueEnCours;
    double _volumeDefaut = 1;
    double _volumeActuel = 1;
    /// Where the track stood, while paused.
    std::optional<double> _resumeTime;
    std::optional<Fondu> _fondu;
    Timer _arretCombat;
};

} // namespace tarvel::audio
