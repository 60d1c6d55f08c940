/*
 * Holds the code to its own documentation, so that a kind of entity or a record field added in one
 * place and forgotten in another fails by name. The first test makes one entity for each suitable
 * record type, asks for its save code and looks that code up in the text of the docs pages. The
 * second runs the `Versions` walker over a default record of each alternative of `releves::Corps`
 * and compares the versions it notes with the format's current one. The pages are read from the
 * source folder when the tests run.
 */
#include "support/Folders.h"
#include "support/simulation/Partie.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/Perso.h"
#include "tarvel/jeuModele/registre/Fabrique.h"
#include "tarvel/jeuModele/registre/Naissance.h"
#include "tarvel/jeuModele/sauvegarde/Capture.h"
#include "tarvel/jeuModele/sauvegarde/Releves.h"
#include "tarvel/messages/EnTeteMonde.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace tarvel::jeuModele {
namespace {

using essais::Partie;

// A page that cannot be opened gives an empty text, and the searches made in it then fail one by
// one.
std::string page(std::string_view nom)
{
    std::ifstream fichier(support::source_folder() / "docs" / nom);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// Only the pointer's type is used, to unpack the variant's alternatives; callers pass null.
template <class... Releves>
std::vector<std::string_view> codes(std::variant<Releves...>* /*corps*/)
{
    return {Releves::CODE...};
}

/// A world file's row for the record of that code, in the table of the page.
bool decrit(const std::string& texte, std::string_view code)
{
    // The bars and backticks are part of the search, so a code mentioned in a sentence, or one
    // that merely begins another, does not count. A row must keep exactly one space on each side
    // of the code.
    return texte.find("| `" + std::string(code) + "` |") != std::string::npos;
}

// Each kind of entity is written into a few places (docs/architecture.md); a forgotten one is named here.
TEST(Sortes, EveryKindOfEntityIsMadeKeptAndWrittenUp)
{
    Partie partie;
    partie.demarrer();
    const std::string fichierMonde = page("world-file.md");

// Expanded once for each entry of `TARVEL_TYPES_FICHES`; kinds other than entities and buildings
// do nothing. The checks form a chain, since each needs the one before: no entity, no code to ask
// for; no code, no row to look up. The entity is destroyed at the end of the block because the
// `Fiche` it was made from is a local that ends there.
#define ESSAYER_TYPE(nom, sorte)                                                                                       \
    if (fiches::Sorte::sorte == fiches::Sorte::entite || fiches::Sorte::sorte == fiches::Sorte::batiment) {            \
        Fiche fiche;                                                                                                   \
        fiche.id = #nom;                                                                                               \
        fiche.type = fiches::Type::nom;                                                                                \
        const std::shared_ptr<Perso> perso = fabriquer(partie.monde(), fiche, {});                                     \
        if (!perso) {                                                                                                  \
            ADD_FAILURE() << "registre/Fabrique.cpp makes no entity for a record of type \"" #nom "\"";                \
        } else if (const std::string_view code = code_de(*perso); code.empty()) {                                      \
            ADD_FAILURE() << "sauvegarde/Releves.h has no record for a " << essais::classe_faite(*perso)               \
                          << ", nor for one of its bases: give one the `Classe` " << essais::classe_faite(*perso);     \
        } else if (!decrit(fichierMonde, code)) {                                                                      \
            ADD_FAILURE() << "docs/world-file.md has no row for the record code " << code;                             \
        }                                                                                                              \
        if (perso) {                                                                                                   \
            perso->detruire();                                                                                         \
        }                                                                                                              \
    }
    TARVEL_TYPES_FICHES(ESSAYER_TYPE)
#undef ESSAYER_TYPE

    // Those that the registry makes on its own, from records of their own: missiles, building stages and the hero.
    for (const std::string_view code : codes(static_cast<releves::Corps*>(nullptr))) {
        EXPECT_TRUE(decrit(fichierMonde, code)) << "docs/world-file.md has no row for the record code " << code;
    }
    const std::string entites = page("entities.md");
    // Limits the search to what stands before that heading, so a class named only in the later
    // text still counts as left out. Without the heading the whole page would be searched.
    const std::string arbre = entites.substr(0, entites.find("## The call orders"));
    for (const std::string_view classe : essais::noms_des_classes()) {
        // The word boundaries keep a longer name from standing in for a shorter one:
        // `ProjectileEvent` would not do for `Projectile`.
        EXPECT_TRUE(std::regex_search(arbre, std::regex("\\b" + std::string(classe) + "\\b")))
            << "the class tree of docs/entities.md leaves out " << classe;
    }
}

/// Walks every field list of a record, its groups and the entries of its lists, and notes the version from which each
/// field that came after the first is read.
struct Versions {
    const int nbVilles = 0;
    std::string_view code;
    std::vector<std::pair<std::string_view, int>> depuisVersions;

    void operator()(auto&... champs) { (visiter(champs), ...); }
    // The walker sees default values, not a file's, so conditions on them are let through.
    void exiger(bool /*condition*/) const {}

    template <class T>
    void depuis(int version, T& champ, const T& /*avant*/)
    {
        // Noted under the record being walked, even when the field sits in a nested group; the
        // field is then entered, as it may hold versioned fields of its own.
        depuisVersions.emplace_back(code, version);
        visiter(champ);
    }

    template <class T>
    void visiter(T& champ)
    {
        // Groups are entered through their own field list. A list is empty in a default record, so
        // one entry is added to have something to walk. Numbers and strings match neither branch
        // and end the descent.
        if constexpr (requires { champ.champs(*this); }) {
            champ.champs(*this);
        } else if constexpr (requires {
                                 typename T::value_type;
                                 champ.emplace_back();
                             }) {
            visiter(champ.emplace_back());
        }
    }
};

template <class... Releves>
Versions versions(std::variant<Releves...>* /*corps*/)
{
    Versions walker;
    const auto visiter = [&]<class R>() {
        R releve;
        // Must be set before the walk, since `depuis` files each version under the current code.
        walker.code = R::CODE;
        releve.champs(walker);
    };
    (visiter.template operator()<Releves>(), ...);
    return walker;
}

// A new field is read from a new version (docs/architecture.md); a forgotten place is named here.
TEST(Sortes, EveryFieldIsReadFromAVersionThatTheFormatHasAndIsWrittenUp)
{
    // With a newest version of 2, for instance, a field read from 3 would be taken as absent from
    // files written today.
    for (const auto& [code, version] : versions(static_cast<releves::Corps*>(nullptr)).depuisVersions) {
        EXPECT_LE(version, messages::EnTeteMonde::VERSION)
            << "a field of the record " << code << " in sauvegarde/Releves.h is read from version " << version
            << ", but messages/EnTeteMonde.h's VERSION is " << messages::EnTeteMonde::VERSION << ": raise it";
    }
    // The match points into `fichierMonde`, which therefore has to be a named string that outlives
    // it. The assertion below is fatal because `stoi` would throw on an empty capture.
    std::smatch aujourdhui;
    const std::string fichierMonde = page("world-file.md");
    ASSERT_TRUE(std::regex_search(fichierMonde, aujourdhui, std::regex(R"(\(today (\d+)\))")))
        << "docs/world-file.md no longer says which version is the newest";
    EXPECT_EQ(std::stoi(aujourdhui[1]), messages::EnTeteMonde::VERSION)
        << "docs/world-file.md gives the newest version as " << aujourdhui[1] << ", messages/EnTeteMonde.h as "
        << messages::EnTeteMonde::VERSION;
}

} // namespace
} // namespace tarvel::jeuModele
