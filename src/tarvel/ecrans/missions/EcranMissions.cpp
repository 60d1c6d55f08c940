/*
 * Builds the campaign screen once its preloading calls back, then keeps the list, the story, the
 * map and the difficulty in step. The list holds the selection: a tap on a flag selects a row, and
 * the list's change event updates the other controls. Progress is worked out once, from the hero's
 * record, and row, flag and mission share the same index. Playing copies the selection into the
 * game mode before launching the mission's configuration.
 */
#include "tarvel/ecrans/missions/EcranMissions.h"

#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/files/Files.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/ecrans/Epilogue.h"
#include "tarvel/ecrans/missions/ChoixDifficulte.h"
#include "tarvel/ecrans/missions/IconesCampagne.h"
#include "tarvel/ecrans/missions/Monde.h"
#include "tarvel/ecrans/partie/Configurations.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <utility>

namespace tarvel::ecrans {

namespace {

constexpr double TAILLE_DESCRIPTION = 24;
constexpr double BORD_DESCRIPTION = 18;
constexpr double ECHELLE_ICONES = 0.75;
constexpr Rect TEXTE_COMPTEUR{58, 0, 104, 54};
constexpr double LARGEUR_DIFFICULTE = 340;

} // namespace

EcranMissions::EcranMissions(const commun::Services& services)
    : EcranDepart(services, "campaign"), _prechargement(services, [this] { construire(); })
{
}

// Without a current hero, construction stops at the hero row, and the controls of the campaign
// stay null. The wait is ended in both cases.
void EcranMissions::construire()
{
    _missions = ChargementMissions::lister(services().files.application);
    creer_cadre();
    _heros = add<ListRow>(theme(), element_heros());
    relier_heros(*_heros);
    if (!nom().empty()) {
        const Result<Json> heros = sauvegardes().persos.charger(nom());
        // A record that cannot be loaded is replaced by an empty value, so the screen is still
        // built.
        afficher_campagne(heros ? *heros : Json());
    }
    _prechargement.finir();
}

void EcranMissions::afficher_campagne(const Json& heros)
{
    // First, since finishing the campaign opens every mission.
    if (std::exchange(sauvegardes().mode.afficherEpilogue, false))
        afficher_epilogue(heros);
    // Must come before lister, creer_compteur and init, which all read it.
    _progression.emplace(_missions, json::get(heros, "missions"), sauvegardes().succes.campagneTerminee());

    const TextureAtlas icones = charger_icones_campagne(services().files.application);
    lister(icones);
    _description = add<TextPanel>(theme(), TAILLE_DESCRIPTION);
    _description->set_panel(BORD_DESCRIPTION);
    _monde = add<Monde>(services());
    _monde->on(DrapeauEvent::SELECTIONNER_MISSION, *this, &EcranMissions::choisir_drapeau);
    _difficulte = add<ChoixDifficulte>(services(), icones);
    _compteurs = add<Container>();
    creer_compteur(icones.texture("star"), _progression->nbEtoiles);
    creer_compteur(icones.texture("gold"), _progression->nbOr);

    // The list and the map must have their sizes before they scroll.
    validate_now();
    // A change raised here runs choisir_mission, which uses the description, the difficulty and
    // the map, so all three are made beforehand. The map's picture is not there yet: Monde keeps
    // the position and applies it once the picture has loaded.
    _liste->select(_progression->prochaine);
    _liste->scroll_to_row(_progression->prochaine);
    _monde->init(icones, _missions, *_progression);
}

void EcranMissions::afficher_epilogue(const Json& heros)
{
    // Set before the progress is computed, which reads this flag to open all the missions.
    sauvegardes().succes.definir_campagneTerminee(true);
    // The race may not be found; the epilogue is then given false, as for a race whose sex is not
    // "M".
    const fiches::Fiche* race = services().chargement.trouver(json::text(heros, "race"));
    services().stage.add<Epilogue>(services(), nom(), race && race->sex == "M");
}

void EcranMissions::lister(const TextureAtlas& icones)
{
    _liste = add<List>(theme());
    // Rows are added from mission 0 without gaps, so a row's index is also its index in _missions
    // and in the scores.
    for (int i = 0; i < _progression->nbOuvertes; ++i) {
        ListItem ligne{std::to_string(i + 1) + ". " + json::text(_missions[i].name, services().langues.courante)};
        // A mission not yet won has no icon, as the atlas starts at "1".
        if (const int score = _progression->scores[i]; score > 0) {
            ligne.accessory = std::make_shared<Image>(icones.texture(std::to_string(score)));
            ligne.accessory->set_scale(ECHELLE_ICONES);
            ligne.accessory->set_touchable(false);
        }
        _liste->add_choice(std::move(ligne));
    }
    _liste->on(ControlEvent::CHANGE, *this, &EcranMissions::choisir_mission);
}

void EcranMissions::creer_compteur(Texture icone, int total)
{
    // Read before the new counter is added: the first stands at 0 and the second at 58 + 104 =
    // 162.
    const double x = _compteurs->child_count() * TEXTE_COMPTEUR.right();
    const auto compteur = _compteurs->add<Container>();
    compteur->set_x(x);
    compteur->add<Image>(std::move(icone))->set_scale(ECHELLE_ICONES);
    // One maximum serves both counters, since the top score of 6 splits into 3 stars and 3 gold:
    // ten missions allow 30 of each.
    const std::size_t maximum = AvanceeCampagne::ETOILES_PAR_MISSION * _missions.size();
    compteur->add<Label>(theme(), std::to_string(total) + "/" + std::to_string(maximum), 32)->place(TEXTE_COMPTEUR);
}

void EcranMissions::choisir_mission()
{
    const int position = _liste->selected_index();
    _description->set_text(json::text(_missions[position].description, services().langues.courante));
    // Difficulties count from 0 and scores from 1: this is the one above the best won.
    _difficulte->select(_progression->scores[position]);
    _monde->choisir_mission(position);
}

void EcranMissions::choisir_drapeau(const DrapeauEvent& drapeau)
{
    // Goes through the list rather than straight to choisir_mission, so that the list stays the
    // one holder of the selection. Flags can be tapped up to the next mission, which always has a
    // row.
    _liste->select(drapeau.noMission);
    _liste->scroll_to_row(drapeau.noMission, 1);
}

void EcranMissions::jouer()
{
    // The list is null without a current hero, so it is read after heros_pret().
    if (!heros_pret() || _liste->selected_index() == List::NONE)
        return;
    const Mission& mission = _missions[_liste->selected_index()];
    // A negative index, when no difficulty is selected, becomes the first one.
    const int difficulte = std::max(_difficulte->selected_index(), 0);
    sauvegardes::ChargementPartie& mode = sauvegardes().mode;
    mode.idMission = mission.id;
    // Comparing addresses works because mission is a reference into _missions; a copy would never
    // match.
    mode.derniereMission = &mission == &_missions.back();
    // The mode keeps the difficulty on the scale of scores, from 1, while configurer_mission takes
    // the index from 0: the third choice is stored as 3 and passed as 2.
    mode.difficulte = difficulte + 1;
    lancer(configurer_mission(mission.config, mission.chemin, difficulte, nom()));
}

void EcranMissions::recadrer()
{
    // A layout may come before construire has made anything, or after it with no hero. The second
    // test is enough for the other controls, as the counters are the last of them to be created.
    if (!_heros)
        return;
    placer_colonne(*_heros, _liste.get());
    if (!_compteurs)
        return;

    const double s = echelle();
    const Rect zone = colonne(PART_LISTE, 1);
    // The story reaches down to 40% of the list's height: with a row of 100 and a list of 500, it
    // ends 300 below the top, and the map takes the rest.
    const double limite = zone.y + _heros->height() + 0.4 * _liste->height();
    _description->place(Rect::from_edges(zone.x, zone.y, zone.right(), limite), s);
    _monde->place(Rect::from_edges(zone.x, limite + marge(), zone.right(), zone.bottom()), s);

    const Rect bande = pied();
    _compteurs->set_scale(s);
    _compteurs->set_position(bande.x, bande.center().y - TEXTE_COMPTEUR.height * s / 2);

    // The picker stops shrinking once the screen's scale falls below 0.5, where 1.3 * 0.5 = 0.65.
    // Its list is given the screen's own scale further down.
    const double k = std::max(1.3 * s, 0.65);
    const double x = bouton_principal()->bounds().right() + 64 * s;
    const double hauteur = Theme::CONTROL_HEIGHT * k;
    // The width gives way when the space left beside the main button is too small, so that the
    // picker ends within the column.
    _difficulte->place({x, bande.center().y - hauteur / 2, std::min(LARGEUR_DIFFICULTE * k, zone.right() - x), hauteur},
                       k);
    _difficulte->set_list_scale(s);
}

} // namespace tarvel::ecrans
