/*
 * Builds the text that describes one record, section by section, in a single string. decrire()
 * makes a Redacteur for one use, and its rediger() calls the section methods in the order of
 * display; they append to _texte and skip what the record does not define. Scores come from the
 * two Progressions tables, looked up by id, while names and labels come from the Contexte. The
 * free functions ahead of the class format numbers, gather ids and join lists.
 */
#include "tarvel/jeuVue/iu/fenetres/Description.h"

#include "platform/core/Numbers.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Fonctions.h"
#include "tarvel/fiches/Fiche.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvel::jeuVue::iu {

namespace {

using fiches::Fiche;
using fiches::Type;
using messages::ChampScore;
using Ids = std::vector<std::string>;

// A range of 50 is shown as 10.
constexpr double METRES_PAR_PIXEL = 0.2;
// A speed of 1.5 is shown as 30.
constexpr double FACTEUR_VITESSE = 20;
/// The score at which a characteristic neither helps nor hinders its skills.
constexpr int SCORE_NEUTRE = 100;

/// Cuts a product of decimals without falling below a whole value that it only misses by rounding (0.29 * 100).
int partie_entiere(double valeur)
{
    // 0.29 * 100 gives 28.999999999999996, which a plain cut would turn into 28; with the margin
    // it becomes 29. The margin takes the sign of the value, so -0.29 * 100 gives -29 in the same
    // way.
    constexpr double BRUIT = 1e-9;
    return to_int(valeur + (valeur < 0 ? -BRUIT : BRUIT));
}

// Serves the durations, where 1.5 reads "1,5"; the other numbers keep their point.
std::string avec_virgule(double valeur)
{
    std::string texte = format_number(valeur);
    std::ranges::replace(texte, '.', ',');
    return texte;
}

std::string avec_signe(double valeur)
{
    // Zero gets no sign and a negative number brings its own minus: 20 gives "+20" and -5 gives
    // "-5".
    return (valeur > 0 ? "+" : "") + format_number(valeur);
}

std::string pourcentage(double fraction)
{
    return format_number(fraction * 100) + "%";
}

// Keeps the list free of empty ids and duplicates, in the order in which the ids were first met.
// The search is linear, which suits short lists.
void noter(Ids& ids, const std::string& id)
{
    if (!id.empty() && std::ranges::find(ids, id) == ids.end())
        ids.push_back(id);
}

// Notes the ids of the table in its own order; the amounts play no part.
void noter(Ids& ids, const fiches::Quantites& quantites)
{
    for (const auto& [id, quantite] : quantites)
        noter(ids, id);
}

// The separator stays empty until one element has been written, so two elements give "a, b" and an
// empty collection gives an empty text.
template <class Elements, class Ecriture>
std::string joindre(const Elements& elements, std::string_view separateur, Ecriture ecrire)
{
    std::string texte;
    std::string_view avant;
    for (const auto& element : elements) {
        texte.append(avant).append(ecrire(element));
        avant = separateur;
    }
    return texte;
}

// The result points into the caller's map and is valid as long as that entry is. Null means that
// the hero has no score under this id.
const Progression* trouver(const Progressions& progressions, std::string_view id)
{
    const auto trouvee = progressions.find(id);
    return trouvee == progressions.end() ? nullptr : &trouvee->second;
}

/// Writes the sections of one description, in their order.
class Redacteur {
public:
    // Apart from debut, which becomes the start of _texte, the arguments are kept by reference and
    // must outlive the object.
    Redacteur(const Contexte& contexte, const Fiche& fiche, const Progressions& caracteristiques,
              const Progressions& competences, std::string debut)
        : _contexte(contexte), _tables(contexte.chargement()), _fiche(fiche), _caracteristiques(caracteristiques),
          _competences(competences), _texte(std::move(debut))
    {
    }

    std::string rediger()
    {
        epoque();
        combat();
        scores();
        // The flag lets bonus() write the attack speed and range. An item needs it because
        // combat() passes over both for that type; the added items need it because combat() reads
        // the main record alone.
        if (!_fiche.bonus.empty())
            bonus(_fiche, _fiche.type == Type::item);
        for (const fiches::Equipment& ajout : _fiche.addItems)
            bonus(ajout, true);
        resurrection();
        quantite_maximale();
        usage();
        construction();
        production();
        recolte();
        if (!_fiche.description.empty())
            separer("\n\n") += _contexte.local(_fiche.description);
        if (_fiche.type == Type::secondaryCharacteristic)
            liste("addBonusToTheseSkills", _fiche.skills, "\n - ");
        if (_fiche.type == Type::skill)
            emplois();
        // A member is not moved implicitly on return. The move gives _texte away, so an object is
        // good for one call.
        return std::move(_texte);
    }

private:
    std::string libelle(std::string_view cle) const
    {
        return _contexte.texte(fmt::format("game.informations.{}", cle));
    }
    std::string secondes(double duree) const { return avec_virgule(duree) + _contexte.texte("game.s"); }

    std::string noms(const Ids& ids, std::string_view separateur) const
    {
        return joindre(ids, separateur, [&](const std::string& id) { return _contexte.nom(id); });
    }

    // Spells out a formula for the reader: a factor of 0.5 becomes the title of its term followed
    // by " x 50%".
    std::string termes(const fiches::Formule& formule, std::string_view separateur) const
    {
        return joindre(formule, separateur, [&](const auto& terme) {
            return _contexte.titre(terme.first) + " x " + pourcentage(terme.second);
        });
    }

    // An id without a progression yields nullopt rather than 0, which leaves it to sommer() to
    // settle what such a term counts for. The scores are taken as they are, without apport().
    static int total(const fiches::Formule& formule, const Progressions& progressions)
    {
        return fiches::sommer(formule, 0, [&](std::string_view id) -> std::optional<int> {
            const Progression* progression = trouver(progressions, id);
            return progression ? std::optional(progression->score()) : std::nullopt;
        });
    }

    /// What the characteristic behind a skill adds to it.
    int apport(std::string_view idCompetence) const
    {
        const Fiche* competence = _contexte.fiche(idCompetence);
        const Progression* base = competence ? trouver(_caracteristiques, competence->defaultScoreId) : nullptr;
        // A characteristic of 120 adds 20 and one of 80 takes 20 away. An unknown skill, or one
        // whose characteristic has no score, gets 0.
        return base ? base->score() - SCORE_NEUTRE : 0;
    }

    // Returns the text itself so that the caller can append right after the separator. Nothing is
    // put in front of the first section when debut is empty.
    std::string& separer(std::string_view separateur)
    {
        if (!_texte.empty())
            _texte += separateur;
        return _texte;
    }

    void ligne(std::string_view cle, const std::string& valeur, std::string_view separateur = "\n")
    {
        separer(separateur) += libelle(cle) + " : " + valeur;
    }

    // A value of 0 counts as absent and leaves no line.
    void ligne_si(std::string_view cle, double valeur)
    {
        if (valeur != 0)
            ligne(cle, format_number(valeur));
    }

    void liste(std::string_view cle, const Ids& ids, const std::string& puce = " \n - ")
    {
        // The bullet is both the opening and the separator, so the first name gets one as well. An
        // empty list drops its heading too.
        if (!ids.empty())
            ligne(cle, puce + noms(ids, puce), "\n\n");
    }

    void epoque()
    {
        // Age 0, the first index, is not worth a line. The upper bound is tested before the table
        // is read, with a signed size to match the signed age.
        if (_fiche.age > 0 && _fiche.age < std::ssize(_tables.donneesEpoques))
            ligne("availableAt", _contexte.nom(_tables.donneesEpoques[_fiche.age]->id));
    }

    void combat()
    {
        if (_fiche.type != Type::workshop)
            ligne_si("health", _fiche.health);
        if (_fiche.attack != 0 && _fiche.type != Type::item) {
            ligne_si("attack", _fiche.attack);
            if (_fiche.attackTime != 0)
                ligne("attackSpeed", secondes(_fiche.attackTime));
            if (_fiche.range != 0)
                ligne("range", format_number(_fiche.range * METRES_PAR_PIXEL) + _contexte.texte("game.m"));
        }
        if (_fiche.type != Type::workshop)
            ligne_si("defense", _fiche.defense);
        // The base speed is written with an equals sign, the bonus below with a colon and its
        // sign, which tells the two apart under one label.
        if (_fiche.speed != 0)
            separer("\n") += libelle("speed") + " = " + format_number(_fiche.speed * FACTEUR_VITESSE);
        if (_fiche.bonusSpeed != 0)
            ligne("speed", avec_signe(_fiche.bonusSpeed * FACTEUR_VITESSE));
    }

    void scores()
    {
        const bool competence = _fiche.type == Type::skill;
        const Progression* progression = trouver(competence ? _competences : _caracteristiques, _fiche.id);
        // A skill with no characteristic behind it, or a characteristic whose default score is 0,
        // has no score section; neither has a record that is missing from its table.
        if (!progression || (competence ? _fiche.defaultScoreId.empty() : _fiche.defaultScore == 0))
            return;

        ligne("baseScore", std::to_string((*progression)[ChampScore::scoreBase]));
        if (competence) {
            // For a skill score of 45 over a characteristic of 120, the bonus reads +20 and the
            // total 65.
            const int ecart = apport(_fiche.id);
            ligne("bonusFrom", fmt::format("{} ({})", _contexte.nom(_fiche.defaultScoreId), avec_signe(ecart)));
            ligne("totalScore", std::to_string(progression->score() + ecart));
        }
        ligne("xp", fmt::format("{} / {}", (*progression)[ChampScore::xp], (*progression)[ChampScore::xpMax]));
        // The share is cut, not rounded: 0.999 reads 99%, so 100% is not announced early.
        ligne("nextLevel", fmt::format("{}%", partie_entiere(progression->niveauSuivant() * 100)));
    }

    void bonus(const fiches::Equipment& source, bool objet)
    {
        separer("\n");
        for (const auto& [id, montant] : source.bonus) {
            // The speed is tested before the whole numbers because its raw amount may be a
            // fraction: 0.5 is shown as +10. Under another id a plain amount of 0.5 gets no line.
            if (montant.est_formule())
                bonus_calcule(id, montant.formule);
            else if (id == "speed")
                ligne("speed", avec_signe(montant.nombre * FACTEUR_VITESSE), " \n");
            else if (montant.nombre == to_int(montant.nombre))
                separer(" \n") += _contexte.titre(id) + " : " + avec_signe(montant.nombre);
        }
        // The lines below begin with their own line break, so this one leaves a blank line ahead
        // of them.
        if (!source.bonusRegeneration.empty())
            separer("\n");
        for (const auto& [id, facteur] : source.bonusRegeneration)
            _texte +=
                fmt::format("\n{} : {} +{}", libelle("bonusRegeneration"), _contexte.nom(id), pourcentage(facteur));
        if (objet && source.attackTime != 0)
            ligne("attackSpeed", secondes(source.attackTime));
        if (objet && source.range != 0)
            ligne("range", std::to_string(partie_entiere(source.range * METRES_PAR_PIXEL)) + libelle("meter"));
        if (!source.bonusSkill.empty())
            ligne("skill", _contexte.nom(source.bonusSkill));
    }

    void bonus_calcule(const std::string& id, const fiches::Formule& formule)
    {
        int somme = 0;
        for (const auto& [source, facteur] : formule) {
            const Progression* caracteristique = trouver(_caracteristiques, source);
            const Progression* competence = trouver(_competences, source);
            const double score = caracteristique ? caracteristique->score() : 1;
            // A source missing from one table counts as 1 there, so the product works for a
            // characteristic as well as for a skill. With a factor of 0.5, a characteristic of 120
            // gives 60, and a skill of 50 resting on it gives (50 + 20) * 0.5 = 35. The terms are
            // cut one by one before they are added: 2.5 and 2.5 make 4.
            somme += to_int(score * (competence ? competence->score() + apport(source) : 1) * facteur);
        }
        // With nothing gained, the formula is left out along with the sum.
        if (somme == 0)
            return;

        const std::string detail = joindre(formule, " + ", [&](const auto& terme) {
            return fmt::format("{} x {}%", _contexte.titre(terme.first), partie_entiere(terme.second * 100));
        });
        separer(" \n") += fmt::format("{} {} : {}\n({})", _contexte.titre(id), libelle("bonus"), somme, detail);
    }

    void resurrection()
    {
        ligne_si("numberOfRessurections", _fiche.resurrect);
        ligne_si("ressurectionTime", _fiche.resurrectTime);
        // Stored as a fraction: 0.5 reads 50%.
        if (_fiche.healthResurrection != 0)
            ligne("ressurectionHealth", pourcentage(_fiche.healthResurrection));
    }

    void quantite_maximale()
    {
        // An unlimited record ignores its formula. Otherwise the limit is reckoned from the
        // skills, with the formula in brackets under it; without either there is no line.
        if (_fiche.infinity) {
            ligne("maxQuantity", libelle("infinity"));
        } else if (const auto& formule = _fiche.maxQuantity) {
            ligne("maxQuantity", fmt::format("{}\n({})", total(*formule, _competences), termes(*formule, "\n")));
        }
    }

    void usage()
    {
        if (!_fiche.use)
            return;

        // A cost is a fixed amount and shows the id itself with a capital. A gain is a formula
        // reckoned from the hero's characteristics and shows the name given by the Contexte.
        const auto cout = [](const auto& terme) {
            return fmt::format("{} {}", terme.second, commun::Fonctions::premiere_lettre_maj(terme.first));
        };
        const auto gain = [&](const auto& terme) {
            const auto& [id, formule] = terme;
            return fmt::format("{} {}\n({})", total(formule, _caracteristiques), _contexte.nom(id),
                               termes(formule, ", "));
        };
        if (!_fiche.use->costPrimaryCharacteristic.empty())
            ligne("cost", joindre(_fiche.use->costPrimaryCharacteristic, ", ", cout), "\n\n");
        if (!_fiche.use->gainPrimaryCharacteristic.empty())
            ligne("restore", joindre(_fiche.use->gainPrimaryCharacteristic, "\n", gain), "\n\n");
    }

    void construction()
    {
        if (!_fiche.build)
            return;

        const fiches::Build& chantier = *_fiche.build;
        if (chantier.prebuild && chantier.prebuild->time != 0) {
            // A building rises by one unit of resource at a time.
            double unites = 0;
            // At 2 seconds a unit, a building that costs 30 of one resource and 10 of another
            // takes 80 seconds. Other records use the time as it stands.
            for (const auto& [id, quantite] : chantier.costRessource)
                unites += quantite;
            ligne("buildingTime", secondes(chantier.prebuild->time * (fiches::est_batiment(_fiche.type) ? unites : 1)));
        }
        // The skills of a producer are written by production() instead.
        if (!chantier.bonusSkill.empty() && !_fiche.hasProduce)
            ligne("skill", _contexte.nom(chantier.bonusSkill));
    }

    void production()
    {
        Ids competences;
        Ids produits;
        // Gathering the ids before writing merges the options: a skill that two of them share is
        // named once, and the plural label depends on the number of distinct skills.
        for (const fiches::Production& option : _fiche.produce) {
            noter(competences, option.bonusSkill);
            noter(competences, option.bonusTimeSkill);
            noter(produits, option.gainRessource);
            noter(produits, option.gainItem);
        }
        if (_fiche.hasProduce)
            separer("\n") +=
                "\n" + libelle(competences.size() >= 2 ? "skills" : "skill") + " : " + noms(competences, ", ");
        if (_fiche.type == Type::workshop)
            separer("\n") += "\n" + libelle("manufacture") + " : " + noms(produits, ", ");
    }

    void recolte()
    {
        if (_fiche.quantity != 0 && (_fiche.type == Type::landRessource || _fiche.type == Type::animal))
            recolte_de(&_fiche);
        // What the record leaves at its death is a record too, and its yield is the one described.
        // recolte_de() accepts the null of an unknown name.
        if (_fiche.death && _fiche.death->build)
            recolte_de(_contexte.fiche(_fiche.death->build->name));
    }

    void recolte_de(const Fiche* source)
    {
        if (!source || source->produce.empty())
            return;

        Ids ressources;
        // The yield is read from the first option alone, which the test above guarantees to exist.
        noter(ressources, source->produce.front().gainRessource);
        if (!ressources.empty())
            ligne("provide", fmt::format("{} {}", source->quantity, noms(ressources, " " + libelle("and") + " ")));
    }

    /// What a skill is good for.
    void emplois()
    {
        const auto construit = [&](const Fiche& fiche) { return fiche.build && fiche.build->bonusSkill == _fiche.id; };
        const auto repare = [&](const Fiche& fiche) { return fiche.repair && fiche.repair->bonusSkill == _fiche.id; };
        const auto renforce = [&](const Fiche& objet) {
            // A bonus counts when its formula mentions the skill, whatever the factor.
            return std::ranges::any_of(
                objet.bonus, [&](const auto& gain) { return fiches::contient(gain.second.formule, _fiche.id); });
        };
        liste("increaseBuildSpeed", batiments(construit));
        liste("increaseRepairSpeed", batiments(repare));
        liste("addBonusToTheseItems", retenir(_tables.donneesObjets, renforce));
        // This label heads two lists: above, the buildings whose construction uses the skill, and
        // here the products whose making does.
        liste("increaseBuildSpeed", produits_acceleres());
        liste("increaseLandRessource", retenir(_tables.donneesRessourcesTerrainConstructibles, construit));
    }

    // Taking ids by value lets one call extend the result of another, as batiments() does. The
    // order of the table is kept and duplicates are not looked for.
    template <class Table, class Critere>
    static Ids retenir(const Table& table, Critere critere, Ids ids = {})
    {
        for (const auto& fiche : table) {
            if (critere(*fiche))
                ids.push_back(fiche->id);
        }
        return ids;
    }

    /// Houses alone make no list.
    template <class Critere>
    Ids batiments(Critere critere) const
    {
        // The inner call supplies the starting list, so workshops come before the other buildings,
        // and houses last.
        const Ids ids = retenir(_tables.donneesBatimentsConstructibles, critere,
                                retenir(_tables.donneesAteliersConstructibles, critere));
        return ids.empty() ? ids : retenir(_tables.donneesMaisonsConstructibles, critere, ids);
    }

    Ids produits_acceleres() const
    {
        Ids produits;
        // Both tables need the same type for this list of pointers to compile.
        for (const auto* table : {&_tables.donneesRessourcesTerrain, &_tables.donneesAteliersConstructibles}) {
            for (const auto& producteur : *table) {
                for (const fiches::Production& option : producteur->produce) {
                    // The skill may shorten the work or improve its result; either is enough.
                    // noter() keeps a product made in several places from being listed twice.
                    if (option.bonusTimeSkill == _fiche.id || option.bonusSkill == _fiche.id) {
                        noter(produits, option.gainItem);
                        noter(produits, option.gainRessource);
                    }
                }
            }
        }
        return produits;
    }

    const Contexte& _contexte;
    const commun::Chargement& _tables;
    const Fiche& _fiche;
    const Progressions& _caracteristiques;
    const Progressions& _competences;
    std::string _texte;
};

} // namespace

std::string decrire(const Contexte& contexte, const Fiche& fiche, const Progressions& caracteristiques,
                    const Progressions& competences, std::string debut)
{
    // The Redacteur lives until the end of this statement, so the references it holds stay valid
    // throughout.
    return Redacteur(contexte, fiche, caracteristiques, competences, std::move(debut)).rediger();
}

} // namespace tarvel::jeuVue::iu
