/*
 * Exercises the buttons, the sliding bars and the wall tracing tool of the overlay through taps
 * and drags. Each test starts the overlay with demarrer(), acts on it, lets time pass, and then
 * checks what is shown and which orders came out. Reading the orders also empties their list, so
 * each check covers what happened since the one before. Time is advanced by hand, which lets a
 * test look at a bar in the middle of its slide.
 */
#include "Banc.h"
#include "tarvel/jeuVue/iu/barres/BarreEpoques.h"
#include "tarvel/jeuVue/iu/barres/BarrePerso.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ApercuEmplacement.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ChoixEmplacement.h"

namespace tarvel::jeuVue::iu {
namespace {

using BarresTest = Banc;

TEST_F(BarresTest, AButtonClicksUnlessThePressStraysOrLingers)
{
    demarrer();
    const auto bouton = ecran.stage.add<Bouton>(ecran.services(), Texture(Bitmap(100, 100)));
    Textes appuis;
    bouton->cliquesLongs = true;
    bouton->on(BoutonEvent::CLIQUE, *bouton, [&] { appuis.emplace_back("click"); });
    bouton->on(BoutonEvent::CLIQUE_LONG, *bouton, [&] { appuis.emplace_back("long"); });
    // The press drifts 16 on both axes here and 17 on one axis in the next drag. Exactly one of
    // the two may click, which pins down the limit.
    ecran.drag({50, 50}, {66, 66});
    ecran.drag({50, 50}, {67, 50});
    // This press hardly moves but lasts 70 steps, so it has to give a long click in place of a
    // click. The tap after it finds the button inactive and adds nothing.
    ecran.drag({50, 50}, {51, 50}, 70);
    bouton->definir_actif(false);
    ecran.tap({50, 50});
    EXPECT_EQ(appuis, (Textes{"click", "long"}));
}

TEST_F(BarresTest, ABuildBarOffersWhatTheGameAllowsEvenWithoutAPicture)
{
    // The ban has to be in place before the overlay is made. It removes tent, and palace is past
    // the ending age, which leaves hut and villa of the four houses.
    config["forbidden"] = {"tent"};
    demarrer();
    iu->actualiser_ressource_quantite("wood", 1);
    toucher(*ronds().boutonPerso);
    // A second toggle during the load must not cancel the first: the bar is expected to be open in
    // the end.
    barres().basculer(Barres::MAISONS);
    barres().basculer(Barres::MAISONS); // While it loads.
    iu->recadrer();                     // which cuts every slide short
    EXPECT_FALSE(barres().barrePerso->affichee()) << "the open bar left before the new one had its pictures";
    ecran.advance(600);
    BarreConstruction& barre = *barres().constructions[Barres::MAISONS];
    ASSERT_TRUE(barre.affichee());
    ASSERT_EQ(barre.boutons.size(), 2U);
    EXPECT_EQ(textes_dans(ecran, *barre.boutons[0]), (Textes{"9", "3"}));
    // One wood of the 9 needed is enough for the plain colour in this bar, while stone, with none
    // in stock, is marked as lacking. The production bar is stricter and marks 19 of 20 as
    // lacking.
    EXPECT_EQ(champ_de(ecran, "9")->format().color, WHITE);
    EXPECT_EQ(champ_de(ecran, "3")->format().color, COULEUR_MANQUE);

    toucher(*barre.boutons[0]);
    // Villa belongs to age 2 and the game is still in its first, so this tap must raise no order.
    toucher(*barre.boutons[1]);
    EXPECT_EQ(demandes(), Textes{"build hut"});
    iu->actualiser_epoque(2);
    toucher(*barre.epoques);
    // The label is padded with a space on both sides, and the search wants the exact text. Picking
    // the age takes hut off the stage, but its button keeps its index in the list.
    toucher_texte(ecran, " III ");
    EXPECT_FALSE(barre.boutons[0]->stage());
    toucher(*barre.boutons[1]);
    EXPECT_EQ(demandes(), Textes{"build villa"});

    toucher(*ronds().boutonAteliers);
    EXPECT_FALSE(barre.affichee());
    EXPECT_TRUE(barres().constructions[Barres::ATELIERS]->affichee()) << "an empty bar opens too";
}

TEST_F(BarresTest, TheProductionBarReportsItsTargetAndTheOptionsOwnNumber)
{
    demarrer();
    BarreFabricationObjet& barre = *barres().barreFabricationObjet;
    iu->actualiser_ressource_quantite("wood", 19);
    // The second round finds the bar already open for the same record, so the order must follow
    // the new target and not the one the bar was first opened for.
    for (const int atelier : {4, 7}) {
        iu->choisir_fabricationObjet(atelier, fiche("oven"));
        ecran.advance(600);
        // Three of the six options remain, numbers 0, 3 and 4: wood and the unknown id are not
        // items, and the last option needs age 9. Orders carry the number from the record, so the
        // button at index 1 reports 3.
        ASSERT_EQ(barre.boutons.size(), 3U);
        toucher(*barre.boutons[1]);
    }
    EXPECT_EQ(demandes(), (Textes{"make 3 at 4", "make 3 at 7"}));
    EXPECT_TRUE(barre.prete()) << "an option that only costs completes too";
    EXPECT_EQ(textes_dans(ecran, *barre.boutons[2]), Textes{"2"});
    toucher(*barre.boutons[2]);
    EXPECT_EQ(demandes(), Textes{"make 4 at 7"});
    EXPECT_EQ(champ_de(ecran, "20")->format().color, COULEUR_MANQUE);
    iu->actualiser_ressource_quantite("wood", 20);
    EXPECT_EQ(champ_de(ecran, "20")->format().color, WHITE);

    // Choosing the target that is already open puts the bar away. Three steps let the slide begin,
    // and recadrer() then ends it at once.
    iu->choisir_fabricationObjet(7, fiche("oven"));
    ecran.step(3);
    iu->recadrer();
    EXPECT_FALSE(barre.affichee());
}

TEST_F(BarresTest, AHideCutsAnySlideShortWithAPlainEaseInAndTheBarLeavesHalfASecondAfterIt)
{
    demarrer();
    BarrePerso& barre = *barres().barrePerso;
    struct Cas {
        const char* quand;
        std::vector<double> avant; ///< milliseconds after showing, then after each hide but the last
        bool recule;               ///< it first draws back, up the screen
    };
    const Cas cas[] = {
        {"at rest", {600}, true},
        {"sliding in", {200}, false},
        {"sliding out", {600, 200}, false},
    };
    // The same bar serves all the cases, so each one has to end with the bar hidden before the
    // next can show it.
    for (const auto& [quand, avant, recule] : cas) {
        barre.afficher();
        for (std::size_t i = 0; i < avant.size(); ++i) {
            // The first wait follows the showing, and each later wait follows one more hide.
            // "Sliding out" thus shows, waits 600, hides and waits 200 before the hide that is
            // measured.
            if (i > 0)
                barre.effacer();
            ecran.advance(avant[i]);
        }
        ASSERT_TRUE(barre.affichee()) << quand;
        const double depart = barre.y();
        barre.effacer();
        ecran.advance(100);
        // A smaller y is higher up. A bar at rest draws back before it leaves, whereas a bar
        // already in motion must go straight on.
        EXPECT_EQ(barre.y() < depart, recule) << quand;
        ecran.advance(300);
        // The clock restarts with the last hide: the bar is still there after 400 ms and gone
        // after 550, even when it was already leaving.
        EXPECT_TRUE(barre.affichee()) << quand;
        ecran.advance(150);
        EXPECT_FALSE(barre.affichee()) << quand;
    }
}

TEST_F(BarresTest, ArrowsShowOnlyTowardsHiddenButtons)
{
    demarrer();
    BarrePerso& barre = *barres().barrePerso;
    toucher(*ronds().boutonPerso);
    EXPECT_FALSE(barre.btGauche->visible() || barre.btDroite->visible());
    // Each button is named after the current state and asks for the opposite one. The tap on the
    // "on" button works because the first tap has brought it up.
    toucher(*barre.boutonModeAutoOff);
    toucher(*barre.boutonModeAutoOn);
    EXPECT_EQ(demandes(), (Textes{"modeAutoOn", "modeAutoOff"}));

    // At a width of 300 the buttons no longer fit, and recadrer() makes the overlay lay itself out
    // for the new size. One press on the right arrow reaches the end, so the arrows swap.
    ecran.resize(300, 400);
    iu->recadrer();
    EXPECT_TRUE(!barre.btGauche->visible() && barre.btDroite->visible());
    toucher(*barre.btDroite);
    EXPECT_TRUE(barre.btGauche->visible() && !barre.btDroite->visible());
}

TEST_F(BarresTest, AWallIsTracedAsAnLAtAnyZoomAndStep)
{
    demarrer();
    const auto carte = ecran.stage.add<Container>();
    carte->set_scale(2);
    ChoixEmplacement& outil = *iu->fixes().choixEmplacement;
    ChoixEmplacementEvent valide;
    outil.on(ChoixEmplacementEvent::VALIDER_EMPLACEMENT, *carte,
             [&](const ChoixEmplacementEvent& ordre) { valide = ordre; });
    const auto tracer = [&](const char* mur, Vec2 course) {
        outil.afficher(*carte, {100, 100}, fiche(mur));
        toucher(*outil.btSuivant);
        const Vec2 prise = ecran.center_of(*outil.apercu[0]);
        // The course is in map units and the map is drawn at twice its size, so the pointer has to
        // travel double the distance.
        ecran.drag(prise, prise + course * 2);
    };

    // With a step of 32, 90 across rounds to 3 steps and 30 down to 1, which makes 5 pieces with
    // the starting one. The longer run goes first, so the corner is at x 208, which is 112 + 3 ×
    // 32.
    tracer("fence", {90, 30});
    // Two answers for five pieces belong to another layout and must be ignored, so no piece turns
    // green. The next list has one answer per piece and is applied.
    outil.actualiser({true, true});
    EXPECT_FALSE(outil.apercu[0]->vert());
    outil.actualiser({true, false, true, true, true});
    EXPECT_TRUE(outil.apercu[0]->vert() && !outil.apercu[1]->vert());
    toucher(*outil.btValider);
    EXPECT_EQ(outil.creations(), (Textes{"fence", "fenceWE", "fenceWE", "fence", "fence"}));
    EXPECT_EQ(valide.x, (std::vector{208, 176, 144, 112, 208}));
    EXPECT_EQ(valide.y, (std::vector{95, 95, 95, 95, 127}));
    EXPECT_FALSE(outil.stage());

    // Here 35 and 30 both round to 2 steps of 15, again 5 pieces. There is no hedgeWE record, so
    // the pieces between two neighbours stay plain hedge.
    tracer("hedge", {-35, 30});
    EXPECT_EQ(outil.creations(), Textes(5, "hedge"));
    EXPECT_EQ(outil.apercu[2]->position(), (Vec2{30, -15})) << "equal runs go down first";
}

} // namespace
} // namespace tarvel::jeuVue::iu
