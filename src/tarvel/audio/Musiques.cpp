/*
 * Chooses the tracks and drives the player. `jouer` records the category and draws the next track,
 * then `jouer2` either starts it at once or fades the current one out frame by frame; both ways
 * meet in `jouer_prochaine_musique`. When a track completes, `rejouer` goes on with the same
 * category or the one it leads to. The choice is recorded even while the volume is 0 or the music
 * is paused, so the latest request is what plays afterwards.
 */
#include "tarvel/audio/Musiques.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace tarvel::audio {

namespace {

constexpr double DUREE_TRANSITION = 2000;
constexpr double DELAI_ARRET_COMBAT = 32'000;

/// Three categories are played once and lead to another; the rest go on.
std::string_view categorie_suivante(std::string_view categorie)
{
    if (categorie == Musiques::INTRO)
        return Musiques::MENU;
    if (categorie == Musiques::GAGNE)
        return Musiques::JEU;
    return categorie == Musiques::PERDU ? Musiques::MORT : categorie;
}

} // namespace

Musiques::Musiques(EventLoop& loop, const Folder& application, Mixer& lecteur)
    : _loop(loop), _application(application), _lecteur(lecteur),
      _arretCombat(loop, *this, DELAI_ARRET_COMBAT, 1, [this] { finir_combat(); })
{
    // An entry is made only when a track is found, so a listed category has at least one. The keys
    // are views of the class constants, which outlive the map.
    for (const std::string_view categorie : {INTRO, MENU, JEU, VAGUE, COMBAT, MORT, GAGNE, PERDU})
        for (const FileEntry& piste : application.list(fmt::format("musics/{}", categorie)))
            if (!piste.isFolder && piste.extension() == "mp3")
                _musiques[categorie].push_back(fmt::format("{}/{}", categorie, piste.name));
    lecteur.on(MusicEvent::COMPLETE, *this, &Musiques::rejouer);
}

void Musiques::jouer(std::string_view categorie, bool force)
{
    if (categorie == COMBAT)
        _arretCombat.stop();
    // Wave music is refused during a battle even when forced; `finir_combat` is the way out.
    if ((!force && categorie == _categorieEnCours) || (_categorieEnCours == COMBAT && categorie == VAGUE))
        return;

    const auto pistes = _musiques.find(categorie);
    // A category without tracks gives an empty name, which `lancer` turns into silence.
    _prochaineMusique = pistes == _musiques.end() ? "" : pistes->second[_loop.random().index(pistes->second.size())];
    _categorieEnCours = std::string(categorie);
    if (actif())
        jouer2(_categorieEnCours == COMBAT);
}

void Musiques::jouer2(bool immediat)
{
    // With nothing playing there is nothing to fade, so the next track starts directly.
    if (immediat || _musiqueEnCours.empty())
        jouer_prochaine_musique();
    else
        commencer_fondu();
}

void Musiques::commencer_fondu()
{
    // Starts from the volume of the moment, so a request made in the middle of a fade causes no
    // jump back up.
    _fondu = Fondu{.volumeDeDepart = _volumeActuel};
    // Only while it fades: a loop with no frame listener may rest.
    _loop.on(FrameEvent::FRAME, *this, &Musiques::avancer_fondu);
}

void Musiques::avancer_fondu(const FrameEvent& image)
{
    // The listener is taken off here, on the first frame after the fade has ended or been
    // cancelled.
    if (!_fondu) {
        _loop.off(FrameEvent::FRAME, *this);
        return;
    }
    _fondu->ecoule += image.elapsed;
    // From a volume of 0.8, an elapsed time of 500 out of 2000 gives 0.8 × (1 - 0.25) = 0.6.
    if (_fondu->ecoule < DUREE_TRANSITION)
        definir_volumeActuel(_fondu->volumeDeDepart * (1 - _fondu->ecoule / DUREE_TRANSITION));
    else
        jouer_prochaine_musique();
}

void Musiques::jouer_prochaine_musique()
{
    _fondu.reset();
    _musiqueEnCours = _prochaineMusique;
    // While paused, the new track is not started: its position is set to 0 and `reprendre`
    // launches it from there.
    if (_resumeTime)
        _resumeTime = 0;
    else
        lancer(0);
}

void Musiques::lancer(double position)
{
    _lecteur.stop_music();
    if (_musiqueEnCours.empty())
        return;
    // A fade has left the volume low, so the new track must be given the full one again.
    definir_volumeActuel(_volumeDefaut);
    const auto fichier = _application.resolve("musics/" + _musiqueEnCours);
    if (const Result<> lancee = fichier ? _lecteur.play_music(*fichier, position) : fichier.error(); !lancee) {
        log::warn("musics/{}: {}", _musiqueEnCours, lancee.error().message);
        // With the name cleared, the next request starts without a fade.
        _musiqueEnCours.clear();
    }
}

void Musiques::rejouer()
{
    jouer(std::string(categorie_suivante(_categorieEnCours)), true);
}

void Musiques::arreter_combat()
{
    // Repeated calls do not push back a delay that is already running.
    if (!_arretCombat.running())
        _arretCombat.restart();
}

void Musiques::finir_combat()
{
    if (_categorieEnCours != COMBAT)
        return;
    // Set first: the wave music would not be let in over a battle.
    _categorieEnCours = nuit ? VAGUE : JEU;
    rejouer();
}

void Musiques::definir_volumeDefaut(double volume)
{
    // Noted before the change, since only the passage from off to on starts a track; from one
    // audible volume to another the track goes on.
    const bool etaitActif = actif();
    _volumeDefaut = volume;
    definir_volumeActuel(volume);
    if (!actif()) {
        _lecteur.stop_music();
        _musiqueEnCours.clear();
        _fondu.reset();
    } else if (!etaitActif) {
        jouer_prochaine_musique();
    }
}

void Musiques::definir_volumeActuel(double volume)
{
    _volumeActuel = volume;
    _lecteur.set_music_volume(volume);
}

void Musiques::pause()
{
    // A second pause must not replace the stored position by that of a stopped player.
    if (_resumeTime)
        return;
    _resumeTime = _lecteur.music_position();
    _lecteur.stop_music();
}

void Musiques::reprendre()
{
    if (const auto position = std::exchange(_resumeTime, std::nullopt))
        lancer(*position);
}

} // namespace tarvel::audio
