/*
 * Holds what the screens that start a game have in common. `creer_cadre` ties the play button to
 * the derived screen's `jouer`, which can check the hero with `heros_pret` and pass its set-up to
 * `lancer`; that raises the event which carries it.
 */
#include "tarvel/ecrans/EcranDepart.h"

#include "platform/controls/TextInput.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

EcranDepart::EcranDepart(const commun::Services& services, std::string_view textes)
    : Ecran(services, textes), _nom(sauvegardes().persos.persoCourant())
{
}

void EcranDepart::creer_cadre()
{
    relier(creer_entete(), EcranEvent::ACCUEIL);
    relier(add_action_button(services().langues.texte("screens.customGame.optionButton")), EcranEvent::OPTIONS);
    creer_bouton_principal(texte("playButton"), Skin::MAIN_BUTTON, Pied::JOUER)
        .on(ControlEvent::TRIGGERED, *this, &EcranDepart::jouer);
}

ListItem EcranDepart::element_heros() const
{
    auto champ = std::make_shared<TextInput>(theme(), _nom);
    // The field only displays the name; the press is handled by the row, in `relier_heros`.
    champ->set_enabled(false);
    champ->set_touchable(false);
    return {.label = texte("selectCharacter"), .accessory = std::move(champ), .skin = Skin::LINK_ROW};
}

void EcranDepart::relier_heros(ListRow& ligne)
{
    ligne.on(ControlEvent::TRIGGERED, *this, [this] {
        // The heroes are listed at the moment of the press: with none saved, the player goes
        // straight to creating one.
        emit(sauvegardes().persos.lister().empty() ? EcranEvent::CREATION_PERSO : EcranEvent::CHOIX_PERSO);
    });
}

void EcranDepart::placer_colonne(ListRow& heros, Control* liste) const
{
    const Rect zone = colonne(0, PART_LISTE);
    heros.place({zone.x, zone.y, zone.width, Theme::ROW_HEIGHT * echelle()}, echelle());
    if (liste)
        liste->place(Rect::from_edges(zone.x, heros.bounds().bottom() + marge(), zone.right(), zone.bottom()),
                     echelle());
}

bool EcranDepart::heros_pret() const
{
    // `verifier_heros` shows its own message, so only the empty name needs one here.
    if (!_nom.empty())
        return verifier_heros(_nom);
    afficher_erreur("errCharacter");
    return false;
}

void EcranDepart::lancer(Json config)
{
    emit(commun::ConfigEvent::JEU, {std::move(config)});
}

} // namespace tarvel::ecrans
