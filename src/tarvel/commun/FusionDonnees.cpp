/*
 * Collects the versions of each record, then settles which one stands. `ajouter` drops at once
 * what is wrong in itself and ranks the rest in order of arrival. `terminer` checks the rules
 * between records, which need all files to be in, and sets aside one version per pass until
 * nothing is at fault. The last version in each list is the one in force, and no list stays empty,
 * so `back()` can be used throughout. Only then do epoch ids become numbers.
 */
#include "tarvel/commun/FusionDonnees.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/files/Files.h"
#include "tarvel/fiches/LireFiche.h"

#include <algorithm>

namespace tarvel::commun {

using fiches::Fiche;
using fiches::Type;

namespace {

/// The ground grid holds a ground's number in a signed byte.
constexpr std::size_t NB_NUMEROS_MAX = 128;

void signaler(std::string_view fichier, std::string_view id, std::string_view faute)
{
    log::warn("{}: record \"{}\" skipped: {}", fichier, id, faute);
}

/// Takes the epoch's id out of a record or an entry: it can be turned into a number only once all files are in.
std::string extraire_epoque(Json& objet)
{
    const Json& age = json::get(objet, "age");
    // A number is kept as its text, so 3 becomes the id "3"; a falsy value gives the empty id,
    // which `dater` turns into epoch 0. The id is copied before the erase below, since `age` may
    // refer into the object.
    std::string id = !json::truthy(age) ? "" : age.is_string() ? age.get<std::string>() : json::dump(age);
    if (objet.is_object())
        objet.erase("age");
    return id;
}

// Entries without an epoch still add an empty id, because `dater` hands the ids back purely by
// position: the record, then `produce`, then `upgrade`.
std::vector<std::string> extraire_epoques(Json& donnee)
{
    std::vector<std::string> epoques{extraire_epoque(donnee)};
    for (const char* cle : {"produce", "upgrade"})
        if (json::get(donnee, cle).is_array())
            for (Json& entree : donnee[cle])
                epoques.push_back(extraire_epoque(entree));
    return epoques;
}

bool est_classee_par_numero(const Fiche& fiche)
{
    switch (fiche.type) {
    case Type::age:
    case Type::playable:
    case Type::primaryCharacteristic:
    case Type::secondaryCharacteristic:
    case Type::ressource:
    case Type::landRessource:
    case Type::animal:
    case Type::ground:
    case Type::faction:
        return true;
    default:
        // Among buildings, only those that can be built need a number.
        return fiches::est_batiment(fiche.type) && fiche.constructible();
    }
}

/// The rules that a record keeps or breaks by itself.
std::string verifier_seule(const Fiche& fiche, const Json& donnee)
{
    if (est_classee_par_numero(fiche) && !json::get(donnee, "no").is_number())
        return "no: is missing";
    const bool nommee = !fiche.name.en("EN").empty() && !fiche.name.en("FR").empty();
    if ((fiche.type == Type::item || fiche.type == Type::skill) && !nommee)
        return "name: is needed in each language";
    if (fiches::est_batiment(fiche.type) && !fiche.build)
        return "build: is missing";
    return {};
}

} // namespace

void FusionDonnees::ajouter(const std::string& fichier, Json contenu)
{
    // Keeps the final slash: "mods/a/items.js" gives "mods/a/". Without a slash, `rfind` gives
    // `npos`, the sum wraps to 0 and the path is empty.
    const std::string chemin = fichier.substr(0, fichier.rfind('/') + 1);
    for (auto& [id, donnee] : contenu.get_ref<Json::object_t&>()) {
        if (!donnee.is_object()) {
            signaler(fichier, id, "it is not an object");
            continue;
        }
        // The id, the path and the removal of the epochs must all come before `lire_fiche`, which
        // reads the record from this same object.
        donnee["id"] = id;
        donnee["chemin"] = chemin;
        std::vector<std::string> epoques = extraire_epoques(donnee);

        Result<Fiche> fiche = fiches::lire_fiche(donnee);
        const std::string faute = fiche ? verifier_seule(*fiche, donnee) : fiche.error().message;
        if (faute.empty())
            _versions[id].push_back({std::move(*fiche), fichier, _prochainRang++, std::move(epoques)});
        else
            signaler(fichier, id, faute);
    }
}

// Each turn of the loop removes one version, so it ends. Links are examined only once epochs and
// grounds are both in line, and any removal starts the checks again. The map's order gives the id
// order that the binary search in `lier_donnees` relies on.
std::vector<Fiche> FusionDonnees::terminer()
{
    // Setting one record aside may break those that lean on it, or bring back an older one of another kind.
    while (ecarter_hors_rang(Type::age) || ecarter_hors_rang(Type::ground) || ecarter_liens_rompus()) {
    }
    std::vector<Fiche> retenues;
    retenues.reserve(_versions.size());
    // `dater` looks up epochs in `_versions`, so the map is cleared only after every record is
    // done.
    for (const auto& [id, versions] : _versions)
        retenues.push_back(dater(versions.back()));
    _versions.clear();
    return retenues;
}

const Fiche* FusionDonnees::trouver(std::string_view id) const
{
    const auto versions = _versions.find(id);
    return versions == _versions.end() ? nullptr : &versions->second.back().fiche;
}

// The id must be present. It may be a view into the very version removed here, so it is not read
// after `pop_back`.
void FusionDonnees::ecarter(std::string_view id, std::string_view faute)
{
    const auto entree = _versions.find(id);
    std::vector<Version>& versions = entree->second;
    signaler(versions.back().fichier, id, faute);
    versions.pop_back();
    if (versions.empty())
        _versions.erase(entree);
}

// Finds how far the numbers run from 0 with exactly one holder each, then removes one record if
// any lies outside that run. With 0, 1, 1, 2 the run stops at length 1; the later of the two
// records numbered 1 is set aside, not the 2, and the next pass finds 0, 1, 2 in order.
bool FusionDonnees::ecarter_hors_rang(Type type)
{
    std::vector<const Version*> serie;
    for (const auto& [id, versions] : _versions)
        if (versions.back().fiche.type == type)
            serie.push_back(&versions.back());

    const auto numero = [](const Version* version) { return version->fiche.no; };
    std::size_t suite = 0;
    while (suite < NB_NUMEROS_MAX && std::ranges::count(serie, static_cast<double>(suite), numero) == 1)
        ++suite;
    // Fractions, negative numbers and everything from `suite` on remain as faulty; a fraction such
    // as 1.5 fails the comparison with its whole part.
    std::erase_if(serie, [suite](const Version* version) {
        const double no = version->fiche.no;
        return no >= 0 && no < static_cast<double>(suite) && no == to_int(no);
    });
    if (serie.empty())
        return false;

    // The cause goes first, since the others may be back in line without it.
    const Version* cause = dernier_a_prendre(type, static_cast<double>(suite));
    // When no record ever held the missing number, or the run is already full, the latest of the
    // remaining records goes instead.
    if (!cause || suite == NB_NUMEROS_MAX)
        cause = std::ranges::max(serie, {}, &Version::rang);
    ecarter(cause->fiche.id, "no: epochs and grounds must run from 0 without a gap or a repeat");
    return true;
}

const FusionDonnees::Version* FusionDonnees::dernier_a_prendre(Type type, double no) const
{
    const auto porte = [&](const Version& version) { return version.fiche.type == type && version.fiche.no == no; };
    const Version* dernier = nullptr;
    // Older versions are searched as well: a mod that changes number 2 to 7 leaves a gap at 2, and
    // its record is found through the version it covers. Ranks are compared on the versions in
    // force, since those are what `ecarter` removes.
    for (const auto& [id, versions] : _versions)
        if (std::ranges::any_of(versions, porte) && (!dernier || dernier->rang < versions.back().rang))
            dernier = &versions.back();
    return dernier;
}

// Picks the faulty record of highest rank, so that later files give way before earlier ones. Only
// one goes per pass, because its removal can mend or break the links of others.
bool FusionDonnees::ecarter_liens_rompus()
{
    const Version* fautive = nullptr;
    std::string faute;
    for (const auto& [id, versions] : _versions) {
        const Version& version = versions.back();
        if (fautive && fautive->rang > version.rang)
            continue;
        for (std::string trouvee :
             {verifier_epoques(version), verifier_production(version.fiche), verifier_apparence(version.fiche)}) {
            if (!trouvee.empty()) {
                fautive = &version;
                faute = std::move(trouvee);
            }
        }
    }
    if (!fautive)
        return false;

    ecarter(coupable(*fautive), faute);
    return true;
}

// Blame moves to a support only if it is later than the faulty record, has an older version to
// fall back on and is now of the wrong kind. If "bronze" is an epoch at rank 3, an item leans on
// it at rank 5 and a skill takes that id at rank 9, the skill goes and the epoch returns.
// `gainItem` links are left out, as they need only an existing id, which a replacement keeps.
std::string FusionDonnees::coupable(const Version& fautive) const
{
    std::vector<std::string> appuis = fautive.epoques;
    for (const fiches::Production& entree : fautive.fiche.produce)
        appuis.push_back(entree.workshop);
    for (std::size_t i = 0; i < appuis.size(); ++i) {
        const auto versions = _versions.find(appuis[i]);
        if (versions == _versions.end() || versions->second.size() < 2 || versions->second.back().rang < fautive.rang)
            continue;
        const Fiche& appui = versions->second.back().fiche;
        // Epochs fill the front of `appuis` and workshops follow, so the index tells which test
        // applies.
        if (i < fautive.epoques.size() ? appui.type != Type::age : !appui.hasProduce)
            return appui.id;
    }
    return fautive.fiche.id;
}

std::string FusionDonnees::verifier_epoques(const Version& version) const
{
    for (const std::string& id : version.epoques) {
        const Fiche* epoque = trouver(id);
        if (!id.empty() && (!epoque || epoque->type != Type::age))
            return fmt::format("age: \"{}\" is not an epoch", id);
    }
    return {};
}

// `lier_donnees` dereferences the workshops and gained items it looks up without a test, and
// relies on these checks.
std::string FusionDonnees::verifier_production(const Fiche& fiche) const
{
    const bool rejointUnAtelier = fiche.type == Type::item || fiche.type == Type::monster;
    if (!rejointUnAtelier && fiche.type != Type::workshop)
        return {};
    for (const fiches::Production& entree : fiche.produce) {
        const Fiche* atelier = trouver(entree.workshop);
        if (rejointUnAtelier && (!atelier || !atelier->hasProduce))
            return fmt::format("produce.workshop: \"{}\" has no list to join", entree.workshop);
        for (const auto& [id, quantite] : entree.gainItem)
            if (!trouver(id))
                return fmt::format("produce.gainItem: \"{}\" does not exist", id);
    }
    return {};
}

std::string FusionDonnees::verifier_apparence(const Fiche& fiche) const
{
    for (const fiches::Layer& calque : fiche.pictures) {
        const bool lisible = calque.folder.ends_with('/') && _application.is_folder(fiche.chemin + calque.folder);
        if (!calque.folder.empty() && !lisible)
            return fmt::format("pictures.{}.folder: must be a folder and end with a slash", calque.id);
    }
    for (const auto& [calque, image] : fiche.appearance) {
        // Pictures for both sexes suit any race. With one missing, each playable race in force
        // must find one for its own sex, so adding a race can put an existing record at fault.
        if (!image.fichier("M").empty() && !image.fichier("F").empty())
            continue;
        for (const auto& [id, versions] : _versions) {
            const Fiche& race = versions.back().fiche;
            if (race.type == Type::playable && image.fichier(race.sex).empty())
                return fmt::format("appearance.{}: has no picture for \"{}\"", calque, id);
        }
    }
    return {};
}

// Gives the epochs back in the order `extraire_epoques` took them. With "iron" as number 2 and
// "bronze" as 1, the ids "iron", "", "bronze" date the record 2, its first entry 0 and its second
// 1. The lookup is not tested for null, as `verifier_epoques` has passed by now.
Fiche FusionDonnees::dater(const Version& version) const
{
    Fiche fiche = version.fiche;
    auto epoque = version.epoques.begin();
    const auto numero_suivant = [&] {
        if (epoque == version.epoques.end())
            return 0;
        const std::string& id = *epoque++;
        return id.empty() ? 0 : to_int(trouver(id)->no);
    };
    fiche.age = numero_suivant();
    for (auto* entrees : {&fiche.produce, &fiche.upgrade})
        for (fiches::Production& entree : *entrees)
            entree.age = numero_suivant();
    return fiche;
}

} // namespace tarvel::commun
