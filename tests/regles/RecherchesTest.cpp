/*
 * Checks the searches that steer the computer's pieces: nearest enemies, targets and resources,
 * safe ground, flight, strolls and the next site to build. Foule fills a two-town village with a
 * random but repeatable crowd, and remuer changes it a little between tries, so that the grid's
 * answers can be compared with those of a plain pass over the entities. Smaller tests place a few
 * pieces by hand and pin the exact distance or number at which an answer changes.
 */
#include "Outils.h"
#include "support/RecherchesLineaires.h"
#include "tarvel/jeuModele/grille/GrilleSpatiale.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <array>

namespace tarvel::jeuModele {
namespace {

constexpr std::string_view DEUX_VILLES = "[{}, {}]";

/// A mixed crowd, on and around the map, that keeps moving, hiding, bleeding and dying.
class Foule {
public:
    Foule(int nombre, int etendue) : _etendue(etendue)
    {
        constexpr std::array GENRES{"wolf", "wolf", "troll", "guard", "woman", "golem",    "tower", "deer",
                                    "pony", "tree", "tree",  "hut",   "lair",  "barracks", "forge", "wood"};
        for (int i = 0; i < 6; ++i) {
            membres.push_back(&ouvrir_chantier(v, i % 2 ? "forge" : "barracks", 100 + 150 * i, 200, i % 2));
        }
        for (int i = 0; i < nombre; ++i) {
            const Vec2 lieu = point();
            const char* genre = GENRES[hasard.index(GENRES.size())];
            membres.push_back(&v.poser<Perso>(genre, lieu.x, lieu.y, static_cast<int>(hasard.index(2))));
        }
        // The sites stay in the village, where searches can meet them, but leave this list so that
        // remuer never moves or hurts them.
        std::erase_if(membres, [](Perso* membre) { return membre->est<Fondations>(); });
    }

    /// Mostly on a coarse lattice, which breeds ties.
    Vec2 point()
    {
        const auto tirer = [&] {
            // Runs from -100 up to _etendue - 100, so some points fall off the map.
            const double valeur = hasard.next() * _etendue - 100;
            return hasard.chance(0.7) ? std::round(valeur / 32) * 32 : valeur;
        };
        // Braces fix the order of the two calls, x before y, so the same seed gives the same
        // points.
        return {tirer(), tirer()};
    }

    Perso& quelqu_un() { return *membres[hasard.index(membres.size())]; }

    void remuer()
    {
        quelqu_un().placer(point());
        // This is a second draw, so the one hurt need not be the one just moved. Of the turns that
        // pick a living piece, about 2 in 100 kill it, 8 take one point and 9 flip its visibility.
        if (auto* vivant = quelqu_un().comme<Vivant>(); vivant && vivant->vivant()) {
            if (hasard.chance(0.1)) {
                vivant->editer_vie(hasard.chance(0.2) ? -1000 : -1);
            } else if (hasard.chance(0.1)) {
                vivant->visible = !vivant->visible;
            }
        }
    }

    Village v{{.villes = DEUX_VILLES}};
    Random hasard{7};
    std::vector<Perso*> membres;

private:
    int _etendue;
};

TEST(Recherches, TheGridAnswersExactlyAsOnePassInIdOrder)
{
    // Sparse, packed, and wider than the grid can grow.
    for (const auto& [nombre, etendue] : {std::pair{40, 3000}, {600, 700}, {600, 5000}, {200, 50000}}) {
        Foule foule(nombre, etendue);
        const IA& grille = foule.v.ia;
        const RecherchesLineaires passe(foule.v.persos);
        Joueur& heros = foule.v.heros();
        for (int essai = 0; essai < 600; ++essai) {
            SCOPED_TRACE(testing::Message() << nombre << " in " << etendue << ", try " << essai);
            foule.remuer();
            constexpr std::array RAYONS{0, 88, 128, 512, 2048, IA::SANS_LIMITE};
            const int r = RAYONS[foule.hasard.index(RAYONS.size())];
            const Perso& qui = foule.quelqu_un();
            const auto [x, y] = foule.point();
            // The results are compared as pointers, so on a tie the grid must return the very
            // entity that the pass meets first, not just one as near.
            ASSERT_EQ(grille.trouver_ennemi_proche(qui, r), passe.trouver_ennemi_proche(qui, r));
            ASSERT_EQ(grille.trouver_ennemi_procheXY(qui, x, y, r), passe.trouver_ennemi_procheXY(qui, x, y, r));
            ASSERT_EQ(grille.trouver_ennemi_attaquable(qui), passe.trouver_ennemi_attaquable(qui));
            ASSERT_EQ(grille.trouver_cible_proche(qui, r), passe.trouver_cible_proche(qui, r));
            ASSERT_EQ(grille.trouver_blesse_proche(qui, r), passe.trouver_blesse_proche(qui, r));
            ASSERT_EQ(grille.projectile_cible_proche(qui, r), passe.projectile_cible_proche(qui, r));
            ASSERT_EQ(grille.zone_sure(x, y, qui.equipe, r), passe.zone_sure(x, y, qui.equipe, r));

            heros.placer({x, y});
            for (const char* genre : {"tree", "deer", "pony", "barracks", "forge"}) {
                const bool temeraire = essai % 2 == 0;
                ASSERT_EQ(grille.trouver_ressource_proche2(heros, genre, temeraire, r),
                          passe.trouver_ressource_proche2(heros, genre, temeraire, r))
                    << genre;
            }
        }
    }
}

TEST(Recherches, TheNeighboursOfAPointComeInIdOrderAndNoneIsMissed)
{
    Foule foule(600, 1500);
    for (int essai = 0; essai < 200; ++essai) {
        foule.remuer();
        const Vec2 point = foule.point();
        const std::vector<Perso*> voisins = foule.v.monde.grille().autour(Role::OBSTACLE, point, 40);
        ASSERT_TRUE(std::ranges::is_sorted(voisins, {}, &Perso::id));
        const std::vector<Perso*> marcheurs = foule.v.monde.grille().aux_pieds(Role::MOBILE, point, 64);
        for (Perso& perso : foule.v.persos.persos) {
            if (perso.est<Mobile>() && distance(perso.position(), point) <= 64) {
                ASSERT_THAT(marcheurs, testing::Contains(&perso));
            }
        }
        for (Vivant& batiment : foule.v.persos.batiments) {
            // A building's position is the middle of its foot: it spans half its width to each
            // side and its whole height upward, towards smaller y. Extra neighbours are allowed, a
            // missing one is not.
            const bool touche = std::abs(batiment.x() - point.x) <= 40 + batiment.largeur / 2.0 &&
                                point.y + 40 >= batiment.y() - batiment.hauteur && point.y - 40 <= batiment.y();
            if (touche) {
                ASSERT_THAT(voisins, testing::Contains(&batiment));
            }
        }
    }
}

TEST(Recherches, RadiiRunBetweenEdgesAndDistancesAreCut)
{
    Village v;
    auto& garde = v.poser("guard", 500, 500, 0);
    auto& loup = v.poser("wolf", 535, 500);
    // A radius of 0 still reaches 35 between centres but not 36, because it is measured from edge
    // to edge and the bodies themselves fill the rest.
    EXPECT_EQ(v.ia.trouver_cible_proche(garde, 0), &loup);
    loup.placer({536, 500});
    EXPECT_EQ(v.ia.trouver_cible_proche(garde, 0), nullptr);

    loup.placer({600.9, 500});
    auto& troll = v.poser("troll", 399.9, 500);
    EXPECT_EQ(v.ia.trouver_cible_proche(garde), &loup) << "both are 100 away, and the wolf came first";
    // The troll is 97.9 away from this point, cut to 97, and is found; from 301.8 it is 98.1 away,
    // cut to 98, and is out of reach.
    EXPECT_EQ(v.ia.trouver_ennemi_procheXY(garde, 302, 500), &troll);
    EXPECT_EQ(v.ia.trouver_ennemi_procheXY(garde, 301.8, 500), nullptr);

    loup.placer({1000, 1000});
    // The zone is a square: 127 on both axes is unsafe, though about 180 in a straight line, while
    // 128 along one axis is safe.
    EXPECT_FALSE(v.ia.zone_sure(1127, 873, 0));
    EXPECT_TRUE(v.ia.zone_sure(1128, 1000, 0));
}

TEST(Recherches, FlightSharesItsDistanceBetweenTheAxesAndStaysOnTheMap)
{
    Village v;
    auto& garde = v.poser<Mobile>("guard", 500, 500, 0);
    EXPECT_FALSE(v.ia.fuir(garde)) << "nothing to flee";
    auto& loup = v.poser("wolf", 500, 500);
    EXPECT_FALSE(v.ia.fuir(garde)) << "no way to tell where to";
    EXPECT_TRUE(garde.enAttente());

    loup.placer({470, 490});
    EXPECT_TRUE(v.ia.fuir(garde));
    // The guard stands 30 and 10 away from the wolf, 40 in all, so a flight of 128 splits into 96
    // and 32.
    EXPECT_EQ(garde.destination(), (Vec2{596, 532}));

    garde.placer({2040, 1536});
    // The map ends at 2048 by 1536. From 2040 only 8 are left to run, which does not count as a
    // way out; from 2039 there are 9.
    EXPECT_FALSE(v.ia.fuir(garde, &loup, 480)) << "cornered";
    garde.placer({2039, 1536});
    EXPECT_TRUE(v.ia.fuir(garde, &loup, 480));
    EXPECT_EQ(garde.destination(), (Vec2{2048, 1536}));
}

TEST(Recherches, AStrollScalesWithSpeedAndKeepsTheWholeBodyOnTheMap)
{
    Village v;
    auto& cerf = v.poser<Mobile>("deer", 500, 500);
    v.boucle.random().script({0, 0.75});
    v.ia.gerer_mobile(cerf);
    v.ia.gerer_mobile(cerf);
    // With a reach of 64 each way, the draws 0 and 0.75 give -64 and +32. The second call leaves
    // this goal alone, since the deer is already walking.
    EXPECT_EQ(cerf.destination(), (Vec2{436, 532}));

    cerf.placer({0, 0});
    v.boucle.random().script({0, 0});
    v.ia.deplacement_aleatoire(cerf);
    // Both draws point to -64, off the map, so the goal is held at half a body's width from the
    // side and a full height from the top.
    EXPECT_EQ(cerf.destination(), (Vec2{16, 32}));
}

TEST(Recherches, SummoningNeedsRoomInATown)
{
    Village v;
    v.persos.villes[0]->nbSoldats = 48;
    EXPECT_TRUE(v.ia.peut_invoquer(0, 2));
    // The limit is 50 soldiers: 48 and 2 fit, 48 and 3 do not. The numbers -1 and 5 below name no
    // town.
    EXPECT_FALSE(v.ia.peut_invoquer(0, 3));
    EXPECT_FALSE(v.ia.peut_invoquer(-1));
    EXPECT_FALSE(v.ia.peut_invoquer(5));
}

TEST(Recherches, AWallBuilderGoesOnToTheNextSiteInReach)
{
    Village v;
    auto& macon = v.poser<Artisan>("woman", 500, 500, 0);
    Fondations& suite = ouvrir_chantier(v, "hut", 628, 500, 0);
    v.ia.continuer_construire_mur(macon, "site");
    // At 128 the next site is out of reach; one step closer, at 127, it is taken up.
    EXPECT_TRUE(macon.enAttente());
    macon.placer({501, 500});
    v.ia.continuer_construire_mur(macon, "site");
    EXPECT_EQ(macon.cibleTravail.get(), &suite);
}

} // namespace
} // namespace tarvel::jeuModele
