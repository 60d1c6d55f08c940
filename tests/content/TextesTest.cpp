// Every text exists in both languages, and so do the texts and atlas regions that the sources name.

#include "content/Contenu.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace tarvel::content {
namespace {

/// A quoted word that is not the start of a longer one, and what stands before it on its line.
struct Citation {
    // All of the line up to the opening quote, earlier quoted words included, so that a caller can
    // tell from its ending what the word is given to.
    std::string avant;
    std::string mot;
};

// Quotes pair up from left to right within one line: name="coin" gives name= as avant and coin as
// mot. A quote left open ends the search of its line, and a file that cannot be opened gives an
// empty list rather than an error.
std::vector<Citation> citations(const std::filesystem::path& fichier)
{
    std::vector<Citation> resultat;
    std::ifstream flux(fichier);
    for (std::string ligne; std::getline(flux, ligne);) {
        for (std::size_t debut = ligne.find('"'); debut != std::string::npos;) {
            const std::size_t fin = ligne.find('"', debut + 1);
            if (fin == std::string::npos) {
                break;
            }
            // The closing quote may be the line's last character: compare accepts a position equal
            // to the length and finds no match there.
            const bool prolongee = ligne.compare(fin + 1, 2, " +") == 0;
            if (!prolongee) {
                resultat.push_back({ligne.substr(0, debut), ligne.substr(debut + 1, fin - debut - 1)});
            }
            // The search resumes past the closing quote, which would otherwise open a false pair.
            debut = ligne.find('"', fin + 1);
        }
    }
    return resultat;
}

// Takes in every regular file below the folder whatever its extension, so include paths and words
// quoted in comments come along; the tests must sort them out by the word or by what precedes it.
std::vector<Citation> citations_des_sources()
{
    std::vector<Citation> resultat;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(support::source_folder() / "src/tarvel")) {
        if (entree.is_regular_file()) {
            std::ranges::move(citations(entree.path()), std::back_inserter(resultat));
        }
    }
    return resultat;
}

/// The dotted path of every text and group of a language.
std::set<std::string> chemins(const Json& groupe, const std::string& prefixe = "")
{
    // For a text saveWorld in the group errors of game, this holds game, game.errors and
    // game.errors.saveWorld.
    std::set<std::string> resultat;
    for (const auto& membre : groupe.items()) {
        const std::string chemin = prefixe + membre.key();
        resultat.insert(chemin);
        EXPECT_TRUE(json::truthy(membre.value())) << chemin;
        // Arrays are walked too, with their indices as keys, so lists of unequal length give
        // different paths.
        if (membre.value().is_structured()) {
            resultat.merge(chemins(membre.value(), chemin + "."));
        }
    }
    return resultat;
}

TEST(Textes, RecordsAndMissionsSpeakBothLanguages)
{
    const Contenu& contenu = Contenu::livre();
    const auto verifier = [](const std::string& cle, const Json& valeur) {
        const Json& anglais = json::get(valeur, "EN");
        const Json& francais = json::get(valeur, "FR");
        // Only a difference fails: a value with neither language passes, one with a single
        // language does not.
        EXPECT_EQ(json::truthy(anglais), json::truthy(francais)) << cle << ": " << valeur;
        for (const Json* repliques : {&anglais, &francais}) {
            // A text given as an object needs D, or else M and F together; M alone fails. Plain
            // strings skip this check.
            if (repliques->is_object()) {
                EXPECT_TRUE(repliques->contains("D") || (repliques->contains("M") && repliques->contains("F")))
                    << valeur;
            }
        }
    };
    parcourir(contenu.fiches_ecrites(), verifier);
    for (const std::string& dossier : contenu.missions()) {
        parcourir(contenu.json(dossier + "mission.js"), verifier);
    }
    // A std::string and not a pointer, since the path below is joined with + and two character
    // pointers cannot be added.
    for (const std::string langue : {"EN", "FR"}) {
        const Json fin = contenu.json("missions/campaign1/epilogue" + langue + ".js");
        EXPECT_TRUE(json::truthy(fin, "textD") || (json::truthy(fin, "textM") && json::truthy(fin, "textF"))) << langue;
    }
}

TEST(Textes, TheSheetsLabelsTakeTheirValueAfterABlankAndNoColon)
{
    for (const char* langue : {"EN", "FR"}) {
        const Json table = Contenu::livre().json("languages/" + std::string(langue) + ".js");
        const Json& fiche = json::get(json::get(table, "game"), "character");
        for (const char* cle : {"level", "race", "gender", "attack", "defense", "speed"}) {
            const std::string texte = json::text(fiche, cle);
            EXPECT_FALSE(texte.empty() || texte.ends_with(':') || texte.ends_with(' ')) << langue << ' ' << cle;
        }
    }
}

TEST(Textes, TheKeysThatTheSourcesNameExistInBothLanguages)
{
    const std::set<std::string> cles = chemins(Contenu::livre().json("languages/EN.js"));
    // The lookups below use the English set alone; this equality is what makes them hold for
    // French.
    EXPECT_EQ(cles, chemins(Contenu::livre().json("languages/FR.js")));

    int verifiees = 0;
    for (const Citation& citation : citations_des_sources()) {
        const std::string& mot = citation.mot;
        // Patterns still to be filled in are no keys, nor are file names, though one such as
        // game.sav has the prefix of a key.
        if (mot.ends_with('}') || mot.ends_with(".sav")) {
            continue;
        }
        // A word with one of these roots is looked up whole, wherever it is quoted. Any other
        // counts only when passed directly to one of the two calls below, and then matches by its
        // ending: saveWorld is found through game.errors.saveWorld, while the added dot keeps it
        // from matching a key that merely ends in the same letters.
        if (mot.starts_with("game.") || mot.starts_with("screens.") || mot.starts_with("options.")) {
            EXPECT_TRUE(cles.contains(mot)) << mot;
            ++verifiees;
        } else if (citation.avant.ends_with("texte(") || citation.avant.ends_with("afficher_erreur(")) {
            // The group of such a key is only known at run time.
            EXPECT_TRUE(std::ranges::any_of(cles, [&](const std::string& cle) { return cle.ends_with("." + mot); }))
                << mot;
            ++verifiees;
        }
    }
    // Had the scan found no key at all, the loop would have passed without checking anything.
    EXPECT_GT(verifiees, 0);
}

TEST(Textes, EveryFailedSaveAndRefusedWorldIsToldInTheWordsThatThePageOnThePlayersFilesPromises)
{
    std::ifstream flux(support::source_folder() / "docs/player-files.md");
    std::string page{std::istreambuf_iterator<char>(flux), {}};
    // Its lines are wrapped.
    std::ranges::replace(page, '\n', ' ');
    const Json table = Contenu::livre().json("languages/EN.js");
    const Json& erreurs = json::get(json::get(table, "game"), "errors");
    // With the two that refuse a damaged world.
    std::vector<std::string> textes{json::text(json::get(json::get(table, "screens"), "loadGame"), "errVersion")};
    for (const char* cle : {"saveWorld", "saveCharacter", "saveSettings", "saveSetUp", "savedWorld"})
        textes.push_back(json::text(erreurs, cle));
    // The quotes around the text make it match as a whole quotation, not as part of a longer one.
    // An empty text is refused first, since it would otherwise be looked for as two quotes side by
    // side.
    for (const std::string& texte : textes)
        EXPECT_TRUE(!texte.empty() && page.find('"' + texte + '"') != std::string::npos) << texte;
}

TEST(Textes, TheAtlasHasExactlyTheRegionsThatTheSourcesName)
{
    std::set<std::string> regions;
    for (const Citation& citation : citations(support::source_folder() / "content/interface/interface.xml")) {
        if (citation.avant.ends_with("name=")) {
            regions.insert(citation.mot);
        }
    }
    // With no region read, the comparison at the end would hold for nothing.
    ASSERT_FALSE(regions.empty());

    std::set<std::string> inutiles = regions;
    for (const Citation& citation : citations_des_sources()) {
        // Any quoted mention counts as a use, even far from the atlas calls, because a name may
        // pass through a table or a variable first. The converse check below needs the name
        // written in the call itself.
        inutiles.erase(citation.mot);
        if (citation.avant.ends_with("region(") || citation.avant.ends_with("atlas->texture(")) {
            EXPECT_TRUE(regions.contains(citation.mot)) << citation.mot;
        }
    }
    // Compared with an empty set, not tested with empty(), so that a failure prints the regions
    // left over.
    EXPECT_EQ(inutiles, std::set<std::string>{});
}

} // namespace
} // namespace tarvel::content
