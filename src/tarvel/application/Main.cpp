/*
 * Ties the application to its window: it builds the services, puts `_racine` on the stage and
 * `_prechargement` on the overlay, and turns messages from the bus into calls on the window.
 * `_socle` then starts and reports back with PRET, which starts `_racine`, or ECHEC, which keeps
 * the reason and ends the application. `terminer` needs the services and so must run before the
 * destructor.
 */
#include "tarvel/application/Main.h"

#include "platform/window/Window.h"
#include "tarvel/application/Main2.h"
#include "tarvel/application/Prechargement.h"
#include "tarvel/commun/MainEvent.h"

namespace tarvel::application {

using commun::MainEvent;
using socle::SocleEvent;

namespace {

/// How long a closed window waits for the simulation to send the hero's last save.
constexpr double DELAI_DERNIERE_SAUVEGARDE = 3000;

} // namespace

Main::Main(Window& window, Mixer& mixer, const socle::Dossiers& dossiers, std::optional<std::uint16_t> port)
    : _window(window), _theme(window.stage().fonts()), _socle(window, mixer, _theme, dossiers),
      _prechargement(std::make_shared<Prechargement>(services().files.application)),
      _racine(window.stage().add<Main2>(services(), port))
{
    afficher_prechargement();
    ecouter_bus();
    // Away from a desktop computer, an application that loses the focus stops drawing and raising
    // frames until it is active again.
    if (!services().versionOrdinateur) {
        window.on(WindowEvent::DEACTIVATE, *this, [this] { _window.set_suspended(true); });
        window.on(WindowEvent::ACTIVATE, *this, [this] { _window.set_suspended(false); });
    }

    _socle.on(SocleEvent::PRET, *_racine, &Main2::demarrer);
    _socle.on(SocleEvent::ECHEC, *this, [this](const SocleEvent& echec) {
        _echec = echec.raison;
        _window.exit();
    });
    // This comes last, so that a result raised during the start already finds its listeners.
    _socle.demarrer();
}

Main::~Main()
{
    // Whatever is on show borrows the services: it must be gone before they are.
    _window.stage().remove_children();
    // It hangs from the overlay, so it is taken off separately from the stage's children.
    _prechargement->remove_from_parent();
    _racine.reset();
    // Work still waiting in the loop runs now, while the services it may use exist.
    services().loop.run_pending();
}

void Main::terminer()
{
    _racine->fermer();
    // The wait ends as soon as `jeu()` is empty, or after 3000 milliseconds at most. Storage is
    // flushed only then, so that a save arriving during the wait is included.
    services().loop.run_until([this] { return !_racine->jeu(); }, DELAI_DERNIERE_SAUVEGARDE);
    services().files.storage.flush();
}

bool Main::prechargement_affiche() const
{
    // It belongs to a stage only while it is on show, so no separate flag is needed.
    return _prechargement->stage() != nullptr;
}

void Main::ecouter_bus()
{
    EventDispatcher& bus = services().bus;
    bus.on(MainEvent::MODE_PLEIN_ECRAN, *this, [this] { _window.set_full_screen(true); });
    bus.on(MainEvent::MODE_FENETRE, *this, [this] { _window.set_full_screen(false); });
    bus.on(MainEvent::QUITTER, _window, &Window::exit);
    bus.on(MainEvent::AFFICHER_PRECHARGEMENT, *this, &Main::afficher_prechargement);
    bus.on(MainEvent::EFFACER_PRECHARGEMENT, *this, [this] { _prechargement->remove_from_parent(); });
    bus.on(MainEvent::REDIMENSIONNER, *this, [this] { _prechargement->redimensionner(_window.stage().size()); });
    bus.on(commun::PrechargementEvent::EDITER, *this, [this](const commun::PrechargementEvent& titre) {
        _prechargement->editer(_window.stage().fonts(), titre.texte);
    });
}

void Main::afficher_prechargement()
{
    // The stage may have another size than at the last showing, so this is set each time.
    _prechargement->redimensionner(_window.stage().size());
    _window.stage().overlay().add_child(_prechargement);
}

} // namespace tarvel::application
