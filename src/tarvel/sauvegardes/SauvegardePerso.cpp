/*
 * Keeps each hero as a record file and a portrait, and tracks which hero is current. That name
 * lives twice, in `_persoCourant` and under `characters` in the set-up record;
 * `definir_persoCourant` sets both, while `creer` and `persoCourant` touch only the first. A new
 * hero is written at once, whereas later saves go to the background.
 */
#include "tarvel/sauvegardes/SauvegardePerso.h"

#include "platform/core/Log.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/sauvegardes/Fichiers.h"
#include "tarvel/sauvegardes/SauvegardePartie.h"

#include <algorithm>

namespace tarvel::sauvegardes {

namespace {

/// What a new hero has already earned in its job and its expertise.
constexpr int XP_DE_DEPART = 2950;

} // namespace

bool SauvegardePerso::creer(const std::string& nom, const std::string& race, const std::string& metier,
                            const std::string& expertise)
{
    // Asking the file system, rather than the list, follows its own rule on letter case.
    if (!nom_valide(nom) || _stockage.exists(fichier(nom)))
        return false;

    Json perso = {{"race", race}, {"level", 1}};
    // Builds a list of objects with one key each: a job "a" and an expertise "b" give
    // [{"a":{"xp":2950}},{"b":{"xp":2950}}]. With both empty, the record has no `skills` key.
    for (const std::string& competence : {metier, expertise})
        if (!competence.empty())
            perso["skills"].emplace_back()[competence]["xp"] = XP_DE_DEPART;

    // Written before returning, so that a failure can be answered with false and the current hero
    // stays as it was.
    if (const Result<> ecrit = _stockage.write_now(fichier(nom), octets_json(perso)); !ecrit) {
        log::error("{}", ecrit.error().message);
        return false;
    }
    _persoCourant = nom;
    return true;
}

Result<Json> SauvegardePerso::charger(std::string_view nom) const
{
    if (!nom_valide(nom))
        return Error{"Not a character's name"};
    // A failed read passes through the parser as an error, so one test below covers both a missing
    // file and a damaged one.
    Result<Json> perso = json::parse_object(_stockage.read(fichier(nom)));
    if (!perso)
        log::error("{}: {}", fichier(nom), perso.error().message);
    else if (perso->contains("missions"))
        json::group(*perso, "missions");
    return perso;
}

void SauvegardePerso::sauver(std::string_view nom, const Json& perso, StorageFolder::Done fin)
{
    if (nom_valide(nom))
        _stockage.write(fichier(nom), octets_json(perso), std::move(fin));
    else if (fin)
        fin(Error{"Not a character's name"});
}

void SauvegardePerso::sauver_apercu(std::string_view nom, Bitmap apercu, StorageFolder::Done fin)
{
    // A failed write keeps the old portrait, unlike a world's picture, which is removed.
    if (nom_valide(nom))
        ecrire_image(_stockage, image(nom), std::move(apercu), std::move(fin));
    else if (fin)
        fin(Error{"Not a character's name"});
}

void SauvegardePerso::effacer(std::string_view nom)
{
    if (!nom_valide(nom))
        return;
    if (existe(nom))
        if (const Result<> efface = _stockage.remove(fichier(nom)); !efface)
            log::error("{}", efface.error().message);
    // Listed after the removal, so the deleted hero can be chosen again only if its file could not
    // be removed. With none left, the current name becomes empty in the set-up record too.
    const std::vector<std::string> noms = lister();
    definir_persoCourant(noms.empty() ? "" : noms.front());
}

bool SauvegardePerso::existe(std::string_view nom) const
{
    const std::vector<std::string> noms = lister();
    return std::ranges::find(noms, nom) != noms.end();
}

std::vector<std::string> SauvegardePerso::lister() const
{
    std::vector<std::string> noms;
    for (const FileEntry& entree : lister_fichiers(_stockage, DOSSIER, EXTENSION))
        noms.emplace_back(entree.stem());
    return noms;
}

const std::string& SauvegardePerso::persoCourant()
{
    // Clears only the copy in memory: the set-up record keeps the name, which `courant_illisible`
    // reads.
    if (!existe(_persoCourant))
        _persoCourant.clear();
    return _persoCourant;
}

bool SauvegardePerso::courant_illisible() const
{
    const std::string nom = json::text(_partie.data, "characters");
    // A hero whose file has simply gone gives false: something must still stand under that path
    // without being listed.
    if (!nom_valide(nom) || existe(nom) || !_stockage.holds(fichier(nom)))
        return false;
    log::error("{}: not a file, so the hero {} cannot be read", fichier(nom), nom);
    return true;
}

void SauvegardePerso::definir_persoCourant(std::string nom)
{
    _persoCourant = std::move(nom);
    _partie.data["characters"] = _persoCourant;
}

std::string SauvegardePerso::fichier(std::string_view nom)
{
    return fmt::format("{}/{}.{}", DOSSIER, nom, EXTENSION);
}

std::string SauvegardePerso::image(std::string_view nom)
{
    return fmt::format("{}/{}.{}", DOSSIER, nom, EXTENSION_IMAGE);
}

} // namespace tarvel::sauvegardes
