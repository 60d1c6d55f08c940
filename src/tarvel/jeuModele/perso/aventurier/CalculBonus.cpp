/*
 * Rebuilds an adventurer's figures from scratch, each stage reading what the earlier ones wrote.
 * The constructor lists the records that give bonuses; `executer` resets the adventurer, raises
 * secondary characteristics, then skills, then the remaining figures, whose formulas read those
 * skills. Weapons gather in `_armes` along the way and become the adventurer's attacks at the end.
 * An object serves for one call of `executer`, since `_armes` only grows.
 */
#include "tarvel/jeuModele/perso/aventurier/CalculBonus.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/Aventurier.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaire.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"
#include "tarvel/jeuModele/perso/composants/Penalites.h"

#include <algorithm>
#include <cmath>

namespace tarvel::jeuModele {

namespace {

constexpr std::string_view BONUS_VITESSE = "speed";

int additionner(int a, double b)
{
    return to_int(a + b);
}

/// A flat bonus counts only when it is a whole number.
int montant_fixe(const fiches::Montant& bonus)
{
    // A bonus of 3 gives 3, while 2.5 gives 0 here and counts only where `nombre` is read
    // directly, as for speed.
    return bonus.nombre == std::trunc(bonus.nombre) ? to_int(bonus.nombre) : 0;
}

} // namespace

CalculBonus::CalculBonus(Aventurier& aventurier) : _aventurier(aventurier)
{
    for (const ObjetEquipe* objet : aventurier.objets_portes()) {
        _portes.push_back(objet->donnees);
        _sources.push_back({objet->donnees, objet->gauche});
        // Added records come right after their item and share its hand, so one that makes no
        // attack adjusts the weapon that the item has just made, not the next item's.
        for (const fiches::Equipment& ajout : objet->donnees->addItems) {
            _sources.push_back({&ajout, objet->gauche});
        }
    }
    if (const Fiche* autre = aventurier.source_bonus()) {
        _sources.push_back({autre, false});
    }
}

void CalculBonus::executer()
{
    // Read before the reset, since the gauge changes below can bring life to 0; someone already
    // dead must not be raised to 1 at the end.
    const bool vivant = _aventurier.vivant();
    reinitialiser();
    for (const Source& source : _sources) {
        ajouter_bonus_carac_secondaire(*source.donnee);
    }
    // Only the hero's skills keep that raise, through their link to the characteristic.
    reinitialiser_competences();
    for (const Source& source : _sources) {
        ajouter_bonus_competences(*source.donnee);
    }
    // All the skill bonuses are in by now, so a weapon or a defence counts a skill raise even from
    // an item listed after it.
    for (const Source& source : _sources) {
        ajouter_bonus(source);
    }
    // This settles the mount, whose saddle height the attacks need next.
    appliquer_mouvement();
    assembler_attaques();

    // A sliver of life can round to nothing on a shorter gauge.
    if (vivant && _aventurier.vie->score() < 1) {
        _aventurier.vie->definir_score(1);
    }
}

void CalculBonus::reinitialiser()
{
    _aventurier.portee = 0;
    _aventurier.defense = _aventurier.defenseBase;
    _aventurier.vitesse = _aventurier.vitesseBase;
    for (CaracteristiquePrimaireArtisan& jauge : _aventurier.caracteristiquesPrimaires) {
        // The fill is recorded before the maximum moves and put back after each change, here and
        // in `ajouter_bonus_jauge`, so that a gauge keeps its proportion.
        jauge.enregistrerCoef();
        if (jauge.scoreMax() != jauge.scoreMaxBase()) {
            jauge.definir_scoreMax(jauge.scoreMaxBase());
            jauge.chargerCoef();
        }
        jauge.definir_scoreRegeneration(1);
    }
    for (CaracteristiqueSecondaire& carac : _aventurier.caracteristiquesSecondaires) {
        if (carac.score() != carac.scoreBase()) {
            carac.definir_score(carac.scoreBase());
        }
    }
    reinitialiser_competences();
}

void CalculBonus::reinitialiser_competences()
{
    for (Competence& competence : _aventurier.competences) {
        if (competence.bonifiee()) {
            competence.init();
        }
    }
}

template <class Ajouter>
void CalculBonus::pour_chaque_montant(const fiches::Montant& bonus, Ajouter ajouter) const
{
    // The flat part and each term of the formula are separate amounts, each made whole by itself:
    // a flat 2 with half of a skill at 10 calls `ajouter` with 2, then with 5. A term for a skill
    // that the adventurer lacks gives nothing.
    if (const int fixe = montant_fixe(bonus); fixe != 0) {
        ajouter(fixe);
    }
    for (const auto& [idCompetence, facteur] : bonus.formule) {
        if (const Competence* competence = _aventurier.competences.trouver(idCompetence)) {
            ajouter(to_int(facteur * competence->score()));
        }
    }
}

void CalculBonus::ajouter_bonus_carac_secondaire(const fiches::Equipment& donnee)
{
    for (const auto& [cle, bonus] : donnee.bonus) {
        CaracteristiqueSecondaire* carac = _aventurier.caracteristiquesSecondaires.trouver(cle);
        // Attack and defence are left to `ajouter_bonus`, which turns them into a weapon or a
        // total.
        if (!carac || cle == Aventurier::CARAC_ATTAQUE || cle == Aventurier::CARAC_DEFENSE) {
            continue;
        }
        const std::vector<std::string>& liees = _aventurier.trouver_fiche(cle)->skills;
        pour_chaque_montant(bonus, [&](int montant) {
            carac->definir_score(additionner(carac->score(), montant));
            // The linked skills rise at once, so a later formula in this same pass already reads
            // the higher score.
            for (const std::string& idCompetence : liees) {
                if (Competence* competence = _aventurier.competences.trouver(idCompetence)) {
                    competence->ajouter_bonus(montant);
                }
            }
        });
    }
}

void CalculBonus::ajouter_bonus_competences(const fiches::Equipment& donnee)
{
    for (const auto& [cle, bonus] : donnee.bonus) {
        if (Competence* competence = _aventurier.competences.trouver(cle)) {
            pour_chaque_montant(bonus, [competence](int montant) { competence->ajouter_bonus(montant); });
        }
    }
}

void CalculBonus::ajouter_bonus(const Source& source)
{
    for (const auto& [cle, bonus] : source.donnee->bonus) {
        if (cle == Aventurier::CARAC_ATTAQUE) {
            creer_arme(source, bonus.formule);
        } else if (cle == Aventurier::CARAC_DEFENSE) {
            _aventurier.defense =
                _aventurier.cumuler(bonus.formule, additionner(_aventurier.defense, montant_fixe(bonus)));
        } else if (cle == BONUS_VITESSE) {
            _aventurier.vitesse += bonus.nombre;
        } else {
            ajouter_bonus_jauge(cle, bonus);
        }
    }
    for (const auto& [idJauge, points] : source.donnee->bonusRegeneration) {
        if (auto* jauge = _aventurier.caracteristiquesPrimaires.trouver(idJauge)) {
            jauge->definir_scoreRegeneration(additionner(jauge->scoreRegeneration(), points));
        }
    }
    regler_derniere_arme(*source.donnee);
}

void CalculBonus::ajouter_bonus_jauge(std::string_view idJauge, const fiches::Montant& bonus)
{
    if (auto* jauge = _aventurier.caracteristiquesPrimaires.trouver(idJauge)) {
        jauge->definir_scoreMax(
            _aventurier.cumuler(bonus.formule, additionner(jauge->scoreMax(), montant_fixe(bonus))));
        jauge->chargerCoef();
    }
}

void CalculBonus::creer_arme(const Source& source, const fiches::Formule& force)
{
    const auto connue = [this](const auto& terme) { return _aventurier.competences.trouver(terme.first) != nullptr; };
    // A force built on no skill that the adventurer has makes no weapon, so bare hands can still
    // apply. An empty formula ends here too.
    if (std::ranges::none_of(force, connue)) {
        return;
    }
    const fiches::Equipment& donnee = *source.donnee;
    const double demiLargeur = _aventurier.largeur * 0.5;

    Arme& arme = _armes.emplace_back();
    arme.score = _aventurier.cumuler(force);
    arme.attaqueDX =
        !donnee.oneHand ? donnee.attackDX : to_int(source.gauche ? donnee.attackDX - demiLargeur : demiLargeur);
    arme.attaqueDY = to_int(donnee.attackDY - _aventurier.hauteur * 0.5);
    arme.delai = donnee.attackDelay;
    arme.attaquesMultiples = !donnee.attacks.empty();
    arme.coutAttaque = donnee.attackCost || arme.attaquesMultiples ? &donnee : nullptr;
    arme.effetTueur = donnee.kill ? &*donnee.kill : nullptr;
}

// A record that makes no attack of its own, such as a quiver, changes the weapon listed before it.
void CalculBonus::regler_derniere_arme(const fiches::Equipment& donnee)
{
    // The adventurer's range is the longest of all the sources, with or without a weapon; a
    // weapon's own range is the last one given to it.
    _aventurier.portee = std::max(_aventurier.portee, donnee.range);
    if (_armes.empty()) {
        return;
    }
    Arme& arme = _armes.back();
    if (donnee.attackTime != 0) {
        arme.tempsAttaque = donnee.attackTime;
    }
    if (donnee.range != 0) {
        arme.portee = donnee.range;
    }
    if (!donnee.effect.empty()) {
        arme.effet = _aventurier.trouver_fiche(donnee.effect);
    }
    if (!donnee.effectLine.empty()) {
        arme.effetLigne = _aventurier.trouver_fiche(donnee.effectLine);
    }
    if (!donnee.missile.empty()) {
        arme.armer(_aventurier.trouver_fiche(donnee.missile));
    }
}

CalculBonus::Arme CalculBonus::mains_nues() const
{
    const auto& effetTueur = _aventurier.fiche->kill;
    Arme poings;
    poings.tempsAttaque = _aventurier.intervalAttaques;
    poings.effet = _aventurier.effetBase;
    poings.attaqueDY = -_aventurier.hauteur / 2;
    poings.effetTueur = effetTueur ? &*effetTueur : nullptr;
    return poings;
}

void CalculBonus::assembler_attaques()
{
    // Bare hands fill an empty list, which also keeps the division and the calls of `front` below
    // valid.
    if (_armes.empty()) {
        _armes.push_back(mains_nues());
    }
    // The base attack is shared out evenly and the remainder is dropped: 10 over three weapons
    // adds 3 to each, over one weapon it adds 10.
    const int part = _aventurier.attaqueBase / static_cast<int>(_armes.size());
    const int selle = _aventurier.monture ? _aventurier.monture->mount->y : 0;
    for (Arme& arme : _armes) {
        arme.score = additionner(arme.score, part);
        arme.attaqueDY += selle;
    }

    // Only the profile is copied, so the main attack keeps its number, its listeners and its
    // timer; the attack time has to be set separately.
    static_cast<ProfilAttaque&>(_aventurier.attaque) = _armes.front();
    _aventurier.attaque.definir_tempsAttaque(_armes.front().tempsAttaque);
    _aventurier.effacer_attaques_supplementaires();
    for (std::size_t rang = 1; rang < _armes.size(); ++rang) {
        _aventurier.ajouter_attaque_supplementaire(_armes[rang], _armes[rang].tempsAttaque);
    }

    // Swapping weapons must not be a way to strike sooner.
    _aventurier.pour_chaque_attaque(&Attaque::demarrer);
    // The restart above also sets a paused adventurer's timers running, so they are frozen again;
    // `reprendre` will later run each cooldown in full.
    if (_aventurier.en_pause()) {
        _aventurier.pour_chaque_attaque(&Attaque::pause);
    }
}

void CalculBonus::appliquer_mouvement()
{
    double vitesse = _aventurier.vitesse;
    double supplement = 0;
    bool volant = _aventurier.volantBase;
    const Fiche* monture = nullptr;
    for (const Fiche* porte : _portes) {
        // The last worn item with a speed of its own replaces the value, while supplements add up
        // whatever the order. Speeds of 4 then 6, with a supplement of 1 each, make 8 before the
        // penalties.
        vitesse = porte->speed != 0 ? porte->speed : vitesse;
        supplement += porte->bonusSpeed;
        volant = volant || porte->flying;
        monture = porte->mount ? porte : monture;
    }
    _aventurier.vitesse = _aventurier.penalites->appliquer_penalites_mobiles(vitesse + supplement);

    if (monture != _aventurier.monture) {
        _aventurier.monture = monture;
        _aventurier.signaler(PersosEvent::ACTUALISER_MONTURE);
    }
    // Skipped only when the new state and the present one both equal the base; flight given by an
    // item must still be undone once the item is off.
    if (volant != _aventurier.volantBase || _aventurier.volant != _aventurier.volantBase) {
        _aventurier.definir_volant(volant);
    }
    _aventurier.definir_couleur(_aventurier.penalites->couleur());
}

} // namespace tarvel::jeuModele
