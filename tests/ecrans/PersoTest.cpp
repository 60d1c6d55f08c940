#include "ecrans/Menus.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Log.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/ecrans/Images.h"
#include "tarvel/ecrans/perso/CataloguePerso.h"
#include "tarvel/ecrans/perso/personnaliser/LignePersonnalisation.h"
#include "tarvel/jeuVue/apparences/BoutonApparence.h"
#include "tarvel/sauvegardes/Fichiers.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tarvel::ecrans {
namespace {

TEST(Perso, AFirstHeroIsCreatedDressedAndTakenToItsGame)
{
    Menus m;
    m.demarrer();
    m.toucher("Custom game");
    // With no hero stored, the game leads straight to creation, where typing reaches the name
    // without a tap on the field.
    m.type("Zoé II");
    m.choisir(m.controle<Picker>("Sex"), "Female");
    Picker& metier = m.controle<Picker>("Trade");
    // The first entry stands for no trade, so the first real one is at 1.
    m.choisir(metier, metier.items().at(1).label);
    m.toucher("Create");
    EXPECT_EQ(m.ecran(), "personnaliserPerso");
    m.toucher("Confirm");
    m.toucher("Play");
    EXPECT_EQ(m.config.value()["persos"][0]["name"], "Zoé II");

    const Json heros = m.fichier("saves/characters/Zoé II.cha");
    const commun::Chargement& contenu = m.services().chargement;
    // The race is stored as an id and looked up again in the loaded content to check that it fits
    // the chosen sex.
    EXPECT_EQ(contenu.trouver(heros["race"].get<std::string>())->sex, "F");
    ASSERT_EQ(heros["skills"].size(), 1U);
    // Each skill is an object keyed by its id, hence the key of its first member.
    EXPECT_EQ(contenu.trouver(heros["skills"][0].begin().key())->category, "craft");
    EXPECT_FALSE(heros["face"].empty());
    EXPECT_EQ(m.fichier(m.sauvegardes().partie.fichier())["characters"], "Zoé II");
}

TEST(Perso, UnusableAndTakenNamesAreRefused)
{
    Menus m;
    m.ajouter_heros("Aude");
    m.demarrer();
    m.toucher("Campaign");
    m.toucher("New hero");
    TextInput& nom = *m.find_all<TextInput>().at(0);
    // Apart from Aude, which is taken, these make poor file names: empty, blank, ending in a dot,
    // leading out of the folder, holding a character that Windows forbids, or longer than the 255
    // bytes that common file systems allow.
    for (const std::string& refuse :
         std::vector<std::string>{"", " ", "Jr.", "../a", "a?", std::string(300, 'a'), "Aude"}) {
        nom.set_text(refuse);
        m.toucher("Create");
        EXPECT_EQ(m.message(),
                  m.texte(refuse == "Aude" ? "screens.createCharacter.errAlready" : "screens.createCharacter.errName"));
    }
    EXPECT_EQ(m.sauvegardes().persos.lister().size(), 1U);
}

TEST(Perso, AHeroThatCannotBeWrittenIsToldOfInTheWordsOfEveryFailedSaveOfAHero)
{
    Menus m;
    // With a plain file in the folder's place, no hero file can be created below it, so the write
    // itself has to fail.
    m.storage.put("saves/characters", "a file where the folder should be");
    m.demarrer();
    m.toucher("Campaign");
    m.find_all<TextInput>().at(0)->set_text("Aude");
    m.toucher("Create");
    EXPECT_EQ(m.message(), m.texte("game.errors.saveCharacter"));
    EXPECT_EQ(m.ecran(), "creationPerso");
}

TEST(Perso, NoHeroIsCreatedWithoutARace)
{
    Menus m;
    m.demarrer();
    // The races are emptied after the start, which loads the content, and before the creation
    // screen is opened.
    m.services().chargement.donneesRacesJouables.clear();
    m.toucher("Campaign");
    m.find_all<TextInput>().at(0)->set_text("Aude");
    m.toucher("Create");
    EXPECT_EQ(m.message(), m.texte("screens.createCharacter.errRace"));
    EXPECT_TRUE(m.sauvegardes().persos.lister().empty());
}

TEST(Perso, TheCatalogueAgreesTitlesWithTheSexAndListsARacesScores)
{
    // Makes a record whose English name is its id. The name has to be set first, since the id is
    // then moved from. The filler is optional, and an empty one is skipped.
    const auto fiche = [](std::string id, const std::function<void(fiches::Fiche&)>& remplir = {}) {
        auto nouvelle = std::make_shared<fiches::Fiche>();
        nouvelle->name.langues = {{"EN", id}};
        nouvelle->id = std::move(id);
        if (remplir)
            remplir(*nouvelle);
        return nouvelle;
    };
    // Only the "craft" category makes a skill a trade. The second title, if given, is the
    // masculine one.
    const auto metier = [&](const std::string& titre, const std::string& masculin = {}) {
        return fiche(titre, [&](fiches::Fiche& f) {
            f.category = "craft";
            f.job.langues = {{"EN", titre}};
            if (!masculin.empty())
                f.jobM.langues = {{"EN", masculin}};
        });
    };
    // deuxSexes says that the race has a counterpart of the other sex; a race without one is
    // offered to both.
    const auto race = [&](const char* id, const char* sexe, bool deuxSexes) {
        return fiche(id, [=](fiches::Fiche& f) {
            f.sex = sexe;
            f.otherSex = deuxSexes;
            f.speed = 2.5;
            f.scores = {{"life", 12}, {"fisher", -5}};
        });
    };
    commun::TablesDonnees donnees;
    // "swords" has no category, so it must not appear among the trades.
    donnees.donneesCompetences = {metier("fisher", "angler"), metier("éleveur"), metier("digger"), fiche("swords")};
    donnees.donneesRacesJouables = {race("man", "M", true), race("woman", "F", true), race("dryad", "F", false)};
    donnees.donneesCaracteristiquesPrimaires = {fiche("life"), fiche("mana")};
    donnees.donneesCaracteristiquesSecondaires = {fiche("defense")};
    commun::Langues langues;
    langues.data = R"({"game": {"character": {"speed": "speed"}}, "screens": {"createCharacter":
                       {"noJob": "-", "startingCharacteristics": "C", "startingSkills": "S"}}})"_j;
    const CataloguePerso catalogue(donnees, langues);

    const auto offre = [&](bool masculin) {
        std::string texte;
        for (const fiches::FichePtr& offerte : catalogue.races(masculin))
            texte += offerte->id + " ";
        for (const CataloguePerso::Titre& titre : catalogue.metiers(masculin))
            texte += titre.label + " ";
        return texte;
    };
    // The dryad appears in both lists. The masculine form turns Fisher into Angler, which changes
    // its place in the order, and Éleveur sorts as if it began with a plain E, after Digger and
    // before Fisher.
    EXPECT_EQ(offre(true), "man dryad - Angler Digger Éleveur ");
    EXPECT_EQ(offre(false), "woman dryad - Digger Éleveur Fisher ");
    // Speed 2.5 is shown as 50, twenty times as much, and the skill score of -5 as 95, counted
    // from 100. Mana and defense are left out because the race gives them no score.
    EXPECT_EQ(catalogue.statistiques(*donnees.donneesRacesJouables[0]), "C\nLife : 12\nSpeed : 50\n\nS\nFisher : 95");
}

TEST(Perso, DeletingAnyHeroMakesTheFirstCurrentAndTheLastLeadsToCreation)
{
    Menus m;
    for (const char* nom : {"Aude", "Bea", "Cyd"})
        m.ajouter_heros(nom);
    m.demarrer();
    m.toucher("Custom game");
    m.toucher("Cyd");
    m.toucher("Confirm");
    EXPECT_EQ(m.sauvegardes().persos.persoCourant(), "Cyd");
    m.toucher("Hero");
    EXPECT_TRUE(m.bouton("Cyd")->selected());

    // Bea is deleted while Cyd is current, and even then the first hero, Aude, becomes current.
    // Deleting Aude last leaves no current hero.
    for (const std::string nom : {"Bea", "Cyd", "Aude"}) {
        m.toucher("Delete a hero");
        m.toucher(nom);
        m.toucher("Delete '" + nom + "' ?");
        EXPECT_EQ(m.sauvegardes().persos.persoCourant(), nom == "Aude" ? "" : "Aude");
    }
    EXPECT_EQ(m.ecran(), "creationPerso");
    // With no hero left there is nothing to go back to.
    EXPECT_FALSE(m.bouton("Back"));
}

TEST(Perso, PortraitsFromTheFolderAreShownWithinABoundAndScaledDown)
{
    std::vector<std::string> journal;
    const log::Redirect redirection([&journal](std::string_view ligne) { journal.emplace_back(ligne); });
    Menus m;
    const auto png = [](int largeur, int hauteur) {
        return std::string(as_text(*Bitmap(largeur, hauteur).encode_png()));
    };
    // Fine and Wide must be shown. Huge is too wide, Padded is a good small picture followed by 1
    // MiB of zeros, and Text cannot be decoded.
    const std::pair<const char*, std::string> portraits[] = {
        {"Fine", png(30, 30)},
        // What earlier builds wrote from a wide screen.
        {"Wide", png(3000, 20)},
        {"Huge", png(5000, 10)},
        {"Padded", png(10, 10) + std::string(1 << 20, '\0')},
        {"Text", "not a picture"},
    };
    std::vector<std::string> noms;
    for (const auto& [nom, contenu] : portraits) {
        m.ajouter_heros(nom);
        m.storage.put(sauvegardes::SauvegardePerso::image(nom), contenu);
        noms.emplace_back(nom);
    }
    // Links that lead out of the folder, to a picture or to bytes without end.
    const support::TempFolder ailleurs;
    ailleurs.put("real.png", png(30, 30));
    for (const auto& [nom, cible] :
         {std::pair{"Zero", std::filesystem::path("/dev/zero")}, std::pair{"Outside", ailleurs.path() / "real.png"}}) {
        // Reading /dev/zero to its end would never finish, so the link has to be refused without
        // that. Outside leads to a good picture and is refused only for where it lies.
        m.ajouter_heros(nom);
        std::filesystem::create_symlink(cible, m.storage.path() / sauvegardes::SauvegardePerso::image(nom));
        noms.emplace_back(nom);
    }
    m.ajouter_heros("Bare");
    m.preparer_heros();
    m.demarrer();
    m.toucher("Custom game");
    m.toucher("Hero");
    const std::string niveau = m.texte("screens.selectCharacter.level");
    for (const std::string& nom : noms) {
        const Button* ligne = m.bouton(nom);
        ASSERT_TRUE(ligne) << nom;
        const auto fields = m.find_all<TextField>();
        // The level line appears in a row only along with a readable portrait, so it serves as the
        // sign of one. Searching inside the row keeps another hero's level from counting.
        const bool portrait = std::ranges::any_of(fields, [&](const TextField* champ) {
            return ligne->contains(champ) && champ->text().starts_with(niveau);
        });
        const bool lisible = nom == "Fine" || nom == "Wide";
        EXPECT_EQ(portrait, lisible) << nom;
        // Each refused portrait leaves one line with its file and the reason; a readable one leaves none.
        const std::string refus = fmt::format("Picture {} refused: ", sauvegardes::SauvegardePerso::image(nom));
        EXPECT_EQ(std::ranges::count_if(journal, [&](const std::string& ligne) { return ligne.starts_with(refus); }),
                  lisible ? 0 : 1)
            << nom;
    }
    // A hero who was never given a portrait is no fault.
    EXPECT_THAT(journal, testing::Each(testing::Not(testing::HasSubstr("Bare"))));

    // The requester and the bitmap have to live until attendre returns, because the callback
    // writes to the bitmap during that wait.
    Object demandeur;
    Bitmap lu;
    charger_image_du_joueur(m.services().files.storage, sauvegardes::SauvegardePerso::image("Wide"), demandeur,
                            [&lu](Bitmap image) { lu = std::move(image); });
    m.attendre();
    // The picture is 3000 pixels wide, and what comes back is scaled to the bound exactly.
    EXPECT_EQ(lu.width(), sauvegardes::COTE_IMAGE_MAX);
}

TEST(Perso, AHeroWhoseFileCannotBeReadIsToldOfWhateverStandsInItsPlace)
{
    namespace fs = std::filesystem;
    struct Cas {
        const char* quoi;
        // Puts something else at the hero's path, which must be free by then: a directory or a
        // link cannot be created over an existing file.
        std::function<void(const fs::path&)> poser;
        bool liste; ///< Still among the heroes, so only a game's start finds it out.
    };
    const Cas cas[] = {
        {"damaged", [](const fs::path& fichier) { std::ofstream(fichier) << R"({"race":)"; }, true},
        {"folder", [](const fs::path& fichier) { fs::create_directory(fichier); }, false},
        {"link to a folder",
         [](const fs::path& fichier) { fs::create_directory_symlink(fichier.parent_path(), fichier); }, false},
    };
    for (const auto& [quoi, poser, liste] : cas) {
        Menus m;
        m.preparer_heros();
        const fs::path fichier = m.storage.path() / sauvegardes::SauvegardePerso::fichier("Aude");
        fs::remove(fichier);
        poser(fichier);
        m.demarrer();
        m.toucher("Custom game");
        // The damaged file is still listed, so its fault shows only when Play reads it. The other
        // two give no hero at all, and the message comes on the way to creation.
        if (liste)
            m.toucher("Play");
        EXPECT_EQ(m.message(), m.texte("screens.selectCharacter.errFile")) << quoi;
        EXPECT_EQ(m.ecran(), liste ? "partie" : "creationPerso") << quoi;
        // symlink_status looks at the link itself rather than its target, which shows that
        // whatever stood there was neither removed nor replaced by a new hero.
        EXPECT_TRUE(fs::exists(fs::symlink_status(fichier))) << quoi;
        EXPECT_FALSE(m.config) << quoi;
    }
}

TEST(Perso, NoGameStartsWithoutAHeroWhoseRaceExists)
{
    Menus m;
    m.preparer_heros({{"race", "gone"}});
    m.demarrer();
    m.toucher("Custom game");
    m.toucher("Play");
    EXPECT_EQ(m.message(), m.texte("screens.selectCharacter.errRace"));
    m.toucher("Hero");
    m.toucher("Change appearance");
    EXPECT_EQ(m.message(), m.texte("screens.selectCharacter.errRace"));
    // Refusing to change the appearance must leave the file as it was, unknown race included.
    EXPECT_EQ(m.fichier("saves/characters/Aude.cha")["race"], "gone");

    // The hero is erased behind the screens, then the game screen is opened anew in each mode, so
    // Play meets no hero at all.
    m.sauvegardes().persos.effacer("Aude");
    for (const bool campagne : {false, true}) {
        m.sauvegardes().mode.campagne = campagne;
        m.ouvrir();
        m.toucher("Play");
        EXPECT_EQ(m.message(), "Choose a hero first.");
    }
    EXPECT_FALSE(m.config);
}

/// A race whose shown layer "a" (three pictures) leads the hidden "b" (two), which leads the hidden "c" (three). Its
/// groups hold two layers each.
class Personnalisation : public testing::Test {
protected:
    static constexpr int ROUGE = 0xFF0000;

    void ouvrir(Json visage)
    {
        // The second colour, 16711680, is ROUGE written in decimal. "bare" has a colour but no
        // folder, and gets no row.
        m.contenu().put("data/doll/doll.js", R"({"doll": {"type": "playable", "no": 99, "sex": "F", "pictures": [
            {"c": {"folder": "c/", "visible": false}, "b": {"folder": "b/", "visible": false, "linkShape": "c"}},
            {"bare": {"colors": [1]}, "a": {"folder": "a/", "colors": [0, 16711680], "linkShape": "b", "linkColor": "b"}}]}})");
        // The sheets are all white, so the colour found later in the portrait comes from the
        // chosen tint alone.
        const Bytes planche = *Bitmap(96, 192, opaque(WHITE)).encode_png();
        for (const std::string image : {"a/0", "a/1", "a/2", "b/0", "b/1", "c/0", "c/1", "c/2"})
            m.contenu().put("data/doll/" + image + ".png", as_text(planche));
        m.preparer_heros({{"race", "doll"}, {"level", 7}, {"face", std::move(visage)}});
        m.demarrer();
        m.toucher("Custom game");
        m.toucher("Hero");
        m.toucher("Change appearance");
    }

    /// The row's three pictures, then its two colours.
    void choisir(int no) { m.tap(*m.find_all<jeuVue::BoutonApparence>().at(no)); }

    // Returns the face as written to Aude's file, so the tests compare what was saved and not what
    // the rows hold.
    Json valider()
    {
        m.toucher("Confirm");
        return m.fichier("saves/characters/Aude.cha")["face"];
    }

    Menus m;
    const Json visageRetenu = R"({"a": {"file": "data/doll/a/0.png", "color": 0}, "b": {"file": "data/doll/b/0.png"},
                                  "c": {"file": "data/doll/c/2.png"}, "old": {}})"_j;
};

TEST_F(Personnalisation, ChoicesFollowTheirLinksOneStepAndMakeThePortrait)
{
    ouvrir(visageRetenu);
    EXPECT_EQ(m.find_all<LignePersonnalisation>().size(), 1U);
    // The visible row opens on the stored choice, not on a drawn one.
    EXPECT_EQ(m.find_all<LignePersonnalisation>()[0]->donnees(), visageRetenu["a"]);
    choisir(1);
    choisir(4);
    // Picture 1 and red, chosen on "a", pass to "b". "c" ends at 0: it keeps neither its stored 2
    // nor follows "b" to 1, but matches the 0 that "b" opened with. The "old" entry, which no
    // layer of the race bears, is dropped.
    attendre_egaux(valider(), {{"a", {{"file", "data/doll/a/1.png"}, {"color", ROUGE}}},
                               {"b", {{"file", "data/doll/b/1.png"}, {"color", ROUGE}}},
                               {"c", {{"file", "data/doll/c/0.png"}}}});

    const Bitmap portrait = *Bitmap::decode(*m.services().files.storage.read("saves/characters/Aude.png"));
    EXPECT_EQ(portrait.height(), 96);
    // The red comes out as FE, one step below the FF that was chosen, and the test expects exactly
    // that.
    EXPECT_EQ(portrait.rgb(32, 48), 0xFE0000U);
    m.toucher("Hero");
    EXPECT_TRUE(m.affiche("Level 7"));
}

TEST_F(Personnalisation, ALinkPastTheLastPictureLeavesNoFile)
{
    ouvrir(visageRetenu);
    choisir(2);
    // "b" has pictures 0 and 1 only, so position 2 gives it no file, while the linked colour is
    // still written.
    EXPECT_EQ(valider()["b"], R"({"color": 0})"_j);
}

TEST_F(Personnalisation, ARowDrawsLotsForAPositionThatNamesNoPictureOnceItHasLoaded)
{
    ouvrir({});
    // Counted across both groups, layer 1 is "b", with two pictures and no colours, which is why
    // the result has no colour.
    LignePersonnalisation ligne(m.services(), m.services().chargement.trouver("doll")->pictures.at(1));
    ligne.definir_noObjet(2);
    // Position 2 names no picture, so one is drawn after loading: 0.9 * 2 = 1.8, which falls on
    // picture 1. The draw is scripted before attendre, where the loading takes place.
    m.loop.random().script({0.9});
    m.attendre();
    EXPECT_EQ(ligne.donnees(), R"({"file": "data/doll/b/1.png"})"_j);
}

} // namespace
} // namespace tarvel::ecrans
