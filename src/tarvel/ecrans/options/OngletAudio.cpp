/*
 * Shows two volume sliders in whole percents, while the record holds fractions from which they are
 * filled. Moving the music slider changes the music at once without touching the record; leaving
 * the stage sets the music from the record again, which undoes the trial unless it was stored
 * first.
 */
#include "tarvel/ecrans/options/OngletAudio.h"

#include "platform/controls/Label.h"
#include "platform/core/Numbers.h"
#include "tarvel/audio/Musiques.h"
#include "tarvel/commun/Audio.h"

namespace tarvel::ecrans {

namespace {

constexpr int CENT = 100;
constexpr double LARGEUR_CURSEUR = 540;
constexpr double LARGEUR_VALEUR = 110;

// A slider at 45 gives 0.45.
double volume(const Slider& curseur)
{
    return static_cast<double>(curseur.value()) / CENT;
}

} // namespace

OngletAudio::OngletAudio(const commun::Services& services)
    : Onglet(services), _bruitages(ajouter_volume("soundEffects")), _musiques(ajouter_volume("musics"))
{
    _musiques->on(ControlEvent::CHANGE, *this, &OngletAudio::ecouter);
    on(StageEvent::REMOVED_FROM_STAGE, *this, &OngletAudio::finir_ecoute);
    ecouter();
}

void OngletAudio::enregistrer()
{
    Json& audio = json::group(options(), "audio");
    audio["soundEffects"] = volume(*_bruitages);
    audio["musics"] = volume(*_musiques);
    // Sound effects have no preview, so their new volume is applied here; the music already plays
    // at its own.
    services().audio.volumeBruitages = volume(*_bruitages);
}

void OngletAudio::finir_ecoute()
{
    services().musiques.definir_volumeDefaut(json::number(json::get(options(), "audio"), "musics"));
}

std::shared_ptr<Slider> OngletAudio::ajouter_volume(std::string_view cle)
{
    const auto groupe = ajouter_ligne<Control>(cle, Vec2{LARGEUR_CURSEUR + LARGEUR_VALEUR, Theme::CONTROL_HEIGHT});
    auto curseur = groupe->add<Slider>(theme(), CENT);
    curseur->set_width(LARGEUR_CURSEUR);
    // Rounded, not cut: 0.29 * 100 falls just under 29 in floating point and would show as 28.
    curseur->set_value(round_int(json::number(json::get(options(), "audio"), cle) * CENT));

    const auto valeur = groupe->add<Label>(theme(), "", Theme::TEXT_SIZE, HAlign::RIGHT);
    valeur->place({LARGEUR_CURSEUR, 0, LARGEUR_VALEUR, Theme::CONTROL_HEIGHT});
    // Holds plain references: a shared pointer to the slider inside its own listener would keep it
    // alive for ever.
    const auto ecrire = [&source = *curseur, &texte = *valeur] {
        texte.set_text(std::to_string(source.value()) + " %");
    };
    curseur->on(ControlEvent::CHANGE, *valeur, ecrire);
    ecrire();
    return curseur;
}

void OngletAudio::ecouter()
{
    services().musiques.definir_volumeDefaut(volume(*_musiques));
}

} // namespace tarvel::ecrans
