#pragma once

#include "platform/core/Json.h"
#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "platform/display/Tween.h"
#include "tarvel/Plateforme.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Image;
class PushButton;
class Quad;
class TextField;
} // namespace platform

namespace tarvel::commun {
struct Services;
}

namespace tarvel::jeuVue {

class Persos;

struct DialogueEvent {
    /// The dialogue has taken itself off the display.
    static constexpr EventType<DialogueEvent> FINIR_DIALOGUE{"finirDialogue"};
};

/// The spoken lines of a mission, typed out over the whole screen with the speaker's portrait and a pointer on the map.
/// A touch on the lower band completes the line, or goes on to the next; the pass button skips them all.
class Dialogue : public Container {
public:
    /// `persos` must outlive the dialogue.
    Dialogue(const commun::Services& services, const Persos& persos);

    /// Adds the parts that come with the interface's atlas.
    void finaliser();
    /// Starts from the first of `lignes`, a list that is not empty; any speech under way is dropped.
    void afficher(const Json& lignes);
    void recadrer();

private:
    void afficher_ligne();
    void afficher_personnage(const std::string& fichier);
    void recadrer_personnage();
    void actualiser_bulle();
    void terminer_ligne();
    void pulser();
    void toucher_bandeau(const TouchEvent& toucher);
    void fermer();

    const commun::Services& _services;
    const Persos& _persos;
    std::deque<Json> _lignes;
    std::string _memoireTexte;
    std::string _fichierPersonnage;
    std::optional<int> _noBulle;
    Timer _timerTexte;
    Tween _tweenAnim;

    // From the bottom up.
    std::shared_ptr<Image> _bulle;
    std::shared_ptr<Quad> _fond;
    std::shared_ptr<Image> _personnage;
    std::shared_ptr<Quad> _bandeauHaut;
    std::shared_ptr<Quad> _bandeau;
    std::shared_ptr<TextField> _titre;
    std::shared_ptr<TextField> _texte;
    std::shared_ptr<PushButton> _btFermer;
    std::shared_ptr<Image> _continuer;
};

} // namespace tarvel::jeuVue
