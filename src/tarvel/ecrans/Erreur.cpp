/*
 * Adds the box to the stage itself, so that it stays when the screen that asked for it goes. It
 * takes its size from the stage at once and again at each resize, swallows keys and typed text,
 * and removes itself at a touch or the back key.
 */
#include "tarvel/ecrans/Erreur.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/commun/Polices.h"

namespace tarvel::ecrans {

namespace {

constexpr double OPACITE_FOND = 0.75;
constexpr double MARGE = 24;

} // namespace

void Erreur::afficher(const commun::Services& services, std::string texte, double tailleTexte)
{
    services.stage.add<Erreur>(services, std::move(texte), tailleTexte);
}

StorageFolder::Done Erreur::si_echec(const commun::Services& services, std::string cle)
{
    // The text is looked up only on failure, in the language of that moment. `services` is held by
    // reference and must outlive the write; the key is kept by value.
    return guarded(services.stage, [&services, cle = std::move(cle)](const Result<>& ecriture) {
        if (!ecriture)
            afficher(services, services.langues.texte(cle));
    });
}

// The stage comes from the services because the box has no parent yet while it is built. `_scene`
// is declared first, so it is bound before `_texte` asks it for the fonts.
Erreur::Erreur(const commun::Services& services, std::string texte, double tailleTexte)
    : _scene(services.stage), _fond(add<Quad>(0, 0, BLACK)),
      _texte(add<TextField>(_scene.fonts(), 0, 0, std::move(texte),
                            TextFormat{.font = commun::Polices::MENUS, .size = tailleTexte}))
{
    _fond->set_alpha(OPACITE_FOND);
    _texte->set_shrink_to_fit(true);
    _scene.on(StageEvent::RESIZE, *this, &Erreur::recadrer);
    on(TouchEvent::TOUCH, *this, [this](const TouchEvent& toucher) {
        if (toucher.touch(*this, TouchPhase::BEGAN))
            remove_from_parent();
    });
    // Nothing beneath hears the keyboard meanwhile.
    on(TextInputEvent::TEXT_INPUT, *this, [](const TextInputEvent& saisie) { saisie.handled = true; });
    on(KeyEvent::KEY_DOWN, *this, [this](const KeyEvent& touche) {
        touche.handled = true;
        if (touche.key == Key::BACK)
            remove_from_parent();
    });
    recadrer();
}

const std::string& Erreur::texte() const
{
    return _texte->text();
}

void Erreur::recadrer()
{
    const Vec2 taille = _scene.size();
    _fond->set_size(taille.x, taille.y);
    _texte->set_position(MARGE, MARGE);
    _texte->set_size(taille.x - 2 * MARGE, taille.y - 2 * MARGE);
}

} // namespace tarvel::ecrans
