/*
 * Plays whole games through a displayed window and checks what remains once they end: the save on
 * disk, the refusal in the log, the textures and the threads. A game runs between demarrer() and
 * quitter(), and the same PartieAffichee is then started again, so the tests compare state that
 * crosses from one game to the next. The config it holds decides which saved world the next start
 * resumes.
 */
#include "platform/core/Log.h"
#include "support/PartieAffichee.h"
#include "support/TestStage.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/persos/Mobile.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace tarvel::jeuVue {
namespace {

TEST(Partie, TheHeroWalksToATapAndAResumedWorldFindsItThere)
{
    support::TestStage ecran;
    support::PartieAffichee partie(ecran.window);
    ASSERT_TRUE(partie.demarrer());
    ecran.step();

    const Vec2 depart = partie.scene().persos->joueur()->position();
    // The goal lies 64 below the start in the game zone's own coordinates, hence the conversion
    // before the tap. The hero need not reach it, only end less than 64 away.
    const Vec2 but = depart + Vec2{0, 64};
    ecran.tap(partie.scene().zoneJeu->local_to_global(but));
    ecran.advance(4'000);
    const Vec2 arrivee = partie.scene().persos->joueur()->position();
    EXPECT_LT(distance(arrivee, but), distance(depart, but));

    partie.jeu().sauvegarder();
    ecran.step();
    // Held by value, so the ground can still be compared after the first game has ended.
    const messages::GrilleTerrain sol = partie.scene().terrain->carte().donnees();
    ASSERT_TRUE(partie.quitter());
    sauvegardes::Sauvegardes& fichiers = partie.services().sauvegardes;
    EXPECT_TRUE(fichiers.persos.existe("Ada"));

    const std::string monde = fichiers.mondes.lister().at(0);
    // The config loaded from the save replaces the whole one, so this entry is set aside first and
    // put back after; "world" then names the save to resume.
    const Json persos = partie.config["persos"];
    partie.config = *fichiers.mondes.charger_config(monde);
    partie.config["persos"] = persos;
    partie.config["world"] = monde;
    ASSERT_TRUE(partie.demarrer());
    EXPECT_EQ(partie.scene().terrain->carte().donnees(), sol);
    EXPECT_LE(distance(partie.scene().persos->joueur()->position(), arrivee), 1.5);
}

TEST(Partie, AWorldDamagedPastItsGroundIsRefusedAtTheStartWithItsFileAndTheReasonInTheLog)
{
    std::vector<std::string> journal;
    // The journal is declared before the redirection and so outlives it, as the callback writes
    // into it by reference.
    const log::Redirect redirection([&journal](std::string_view ligne) { journal.emplace_back(ligne); });
    support::TestStage ecran;
    support::PartieAffichee partie(ecran.window);
    ASSERT_TRUE(partie.demarrer());
    partie.jeu().sauvegarder();
    ecran.step();
    ASSERT_TRUE(partie.quitter());

    // What the load-world screen reads is whole: only the simulation finds the damage.
    sauvegardes::Sauvegardes& fichiers = partie.services().sauvegardes;
    const std::string monde = fichiers.mondes.lister().at(0);
    const std::string fichier = sauvegardes::SauvegardeMonde::fichier(monde);
    std::filesystem::resize_file(*partie.services().files.storage.resolve(fichier),
                                 fichiers.mondes.charger_sauvegarde(monde)->size() - 1);
    const Json persos = partie.config["persos"];
    partie.config = *fichiers.mondes.charger_config(monde);
    partie.config["persos"] = persos;
    partie.config["world"] = monde;
    EXPECT_FALSE(partie.demarrer());
    EXPECT_THAT(journal, testing::Contains(testing::HasSubstr(fmt::format("world {} refused: the world", fichier))));
}

TEST(Partie, GamesInARowLeaveNoTextureBehind)
{
    support::TestStage ecran;
    support::PartieAffichee partie(ecran.window);
    const auto jouer = [&] {
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda that
        // returns a size cannot do.
        EXPECT_TRUE(partie.demarrer());
        ecran.step_drawing(2);
        EXPECT_TRUE(partie.quitter());
        ecran.step_drawing(2);
        return ecran.window.render_stats().textureBytes;
    };
    // The first game sets the level, so textures kept after it are allowed; games 2 to 10 must not
    // exceed it.
    const std::size_t apresLaPremiere = jouer();
    for (int numero = 2; numero <= 10; ++numero)
        EXPECT_LE(jouer(), apresLaPremiere) << numero;
}

TEST(PartieThreads, TenGamesInARowLeaveNoThreadBehind)
{
    // Linux lists one entry per thread of the process here; the {} is the end iterator.
    const auto nb_threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    EventLoop boucle;
    OffscreenWindow fenetre(boucle, {1280, 720});
    support::PartieAffichee partie(fenetre);
    partie.services().graphismes.qualiteTerrain = 0.25;

    // The first game also starts the thread that writes files, which stays.
    ASSERT_TRUE(partie.demarrer() && partie.quitter());
    const auto auRepos = nb_threads();
    for (int i = 1; i < 10; ++i)
        ASSERT_TRUE(partie.demarrer() && partie.quitter());
    // A thread that is ending may still be listed for a while on a busy machine: only one that stays fails.
    EXPECT_TRUE(boucle.run_until([&] { return nb_threads() <= auRepos; }, 20'000));
}

} // namespace
} // namespace tarvel::jeuVue
