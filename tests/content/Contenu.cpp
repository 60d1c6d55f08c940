/*
 * Loads a content folder and serves it to the tests in two forms: the records as the loader keeps
 * them, and the files as they are written. The constructor completes the loading, so the lookups
 * that follow only read. Comparing the two forms shows which written records the loader dropped.
 */
#include "content/Contenu.h"

#include "support/Folders.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarvel::content {

Contenu::Contenu(const std::filesystem::path& racine) : _dossier(_boucle, racine), _chargement(_boucle, _dossier)
{
    _chargement.charger("EN");
    _horloge.settle();
}

const Contenu& Contenu::livre()
{
    // Built at the first call and then shared by the tests of the process, which can only read it.
    static const Contenu CONTENU(support::source_folder() / "content");
    return CONTENU;
}

std::vector<const Fiche*> Contenu::toutes() const
{
    std::vector<const Fiche*> fiches;
    for (const auto& [id, fiche] : _chargement.donnees) {
        fiches.push_back(fiche.get());
    }
    return fiches;
}

std::vector<const Fiche*> Contenu::de_type(Type type) const
{
    std::vector<const Fiche*> fiches = toutes();
    std::erase_if(fiches, [type](const Fiche* fiche) { return fiche->type != type; });
    return fiches;
}

Json Contenu::json(const std::string& fichier) const
{
    const Result<std::string> texte = _dossier.read_text(fichier);
    // A read error is passed on as the parse result, so the one expectation below reports either
    // failure. Its message is evaluated only on failure, when there is an error to read.
    const Result<Json> valeur = texte ? json::parse(*texte) : texte.error();
    EXPECT_TRUE(valeur) << fichier << ": " << valeur.error().message;
    return valeur ? *valeur : Json::object();
}

Bitmap Contenu::image(const std::string& fichier) const
{
    const Result<Bytes> octets = _dossier.read(fichier);
    Result<Bitmap> image = octets ? Bitmap::decode(*octets) : octets.error();
    EXPECT_TRUE(image) << fichier << ": " << image.error().message;
    return image ? std::move(*image) : Bitmap();
}

Json Contenu::fiches_ecrites() const
{
    Json fiches = Json::object();
    for (const char* edition : {"data", "ondrak", "mods"}) {
        for (const FileEntry& fichier : _dossier.walk(edition)) {
            if (fichier.extension() != "js") {
                continue;
            }
            const Json contenu = json(fichier.path);
            for (const auto& fiche : contenu.items()) {
                EXPECT_FALSE(fiches.contains(fiche.key())) << fiche.key() << " is written twice";
                // After a duplicate is reported, the later record replaces the earlier one.
                fiches[fiche.key()] = fiche.value();
            }
        }
    }
    return fiches;
}

std::vector<std::string> Contenu::missions() const
{
    std::vector<std::string> dossiers;
    for (const FileEntry& entree : _dossier.list("missions/campaign1")) {
        if (entree.isFolder) {
            // Folders are counted and their names rebuilt, which puts mission10 after mission9
            // whatever the listing order. The folders must therefore be numbered from 1 without a
            // gap.
            dossiers.push_back(fmt::format("missions/campaign1/mission{}/", dossiers.size() + 1));
        }
    }
    return dossiers;
}

} // namespace tarvel::content
