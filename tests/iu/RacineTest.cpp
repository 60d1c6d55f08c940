/*
 * Drives the overlay alone, with no game behind it: the tests call its operations as the view
 * would, then read the displayed texts, the positions or the pixels. The fixture either creates
 * the overlay, whose build ends at the next step of the stage, or starts it ready for use, so both
 * sides of the loading can be tested. Taps on buttons come out as a list of named requests, which
 * stands in for the game's answer. A parameterised fixture runs the layout of the campaign's goals
 * once for each language.
 */
#include "Banc.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "support/Pixels.h"
#include "tarvel/jeuVue/effets/EffetsQuantiteRessource.h"
#include "tarvel/jeuVue/effets/EffetsRessource.h"
#include "tarvel/jeuVue/iu/FlecheAide.h"
#include "tarvel/jeuVue/iu/InfoBulle.h"
#include "tarvel/jeuVue/iu/caracteristiques/Caracteristiques.h"
#include "tarvel/jeuVue/iu/caracteristiques/JaugeCaracteristiqueCercle.h"
#include "tarvel/jeuVue/iu/epoque/InfosMonde.h"
#include "tarvel/jeuVue/iu/finPartie/FinPartie.h"
#include "tarvel/jeuVue/iu/messages/MessagesNormaux.h"
#include "tarvel/jeuVue/iu/vagues/JaugeVagues.h"

#include <filesystem>
#include <functional>

namespace tarvel::jeuVue::iu {
namespace {

using RacineTest = Banc;
using Infos = messages::MessageJoueurDonnees;
using messages::ChampScore;
using messages::FamilleScore;

// The three stages cover an ordinary size, one small enough to shrink the overlay, and a tall one
// where the height is the larger side. In each, the rightmost button must still touch the edge of
// the stage.
TEST_F(RacineTest, TheScaleFollowsTheLargerSideUpToTheScreensDensity)
{
    demarrer();
    for (const auto& [taille, echelle] :
         {std::pair{Vec2{640, 400}, 1.0}, {{300, 200}, 0.75}, {{400, 1280}, 96 / 86.0}}) {
        ecran.resize(taille.x, taille.y);
        iu->recadrer();
        EXPECT_DOUBLE_EQ(iu->echelle(), echelle);
        EXPECT_NEAR(ronds().boutonRessourcesTerrain->bounds().right(), taille.x, 1e-6);
    }
}

TEST_F(RacineTest, WhatComesBeforeTheBuildIsAppliedAfterTheMissionsSwitches)
{
    // The mission's switches must be in the configuration before creer(), since the overlay
    // applies them when it is built.
    config["ui"] = {"disable_towers", "disable_houses"};
    creer();
    iu->afficher_evenements(Json::parse(R"({"goal": ["Live"], "ui": [["enable_towers", "arrow_towers"]]})"));
    iu->actualiser_vivant(true);
    iu->actualiser_epoque(7);
    // The events above arrive while the interface is not built yet; the step that follows builds
    // it and replays them over the mission's switches.
    EXPECT_FALSE(iu->charge());
    ecran.step();

    // Nothing enabled the houses again, so they stay hidden. The towers, disabled in the same way,
    // were enabled by the event, and their arrow shows that the event was applied last.
    EXPECT_FALSE(ronds().boutonMaisons->visible());
    EXPECT_TRUE(ronds().flecheAide->stage());
    toucher(*ronds().boutonBatiments);
    EXPECT_FALSE(ronds().flecheAide->stage());
    toucher(*ronds().boutonRevivre);
    EXPECT_EQ(demandes(), Textes{"revivre"});

    // The goal takes the line where the epoch's name stands. An empty goal gives the line back,
    // which is why Dusk appears only in the second check.
    EXPECT_TRUE(champ_de(ecran, "Goal : Live") && !champ_de(ecran, "Dusk"));
    iu->afficher_evenements(Json::parse(R"({"goal": [""]})"));
    EXPECT_TRUE(!champ_de(ecran, "Goal : Live") && champ_de(ecran, "Dusk"));
}

// Each operation may come while the pictures load: the counters there from the start keep it, the rest is left out,
// as the view asks for all of it again once the interface is whole.
TEST_F(RacineTest, EveryOperationIsSafeBeforeTheBuildAndTheCountersKeepWhatCame)
{
    creer();
    const fiches::Fiche& four = fiche("oven");
    // Kept as functions in a list so that they run in this order, one after the other, before any
    // step of the stage. An operation added to the interface belongs here too, with arguments that
    // would do something on a finished one.
    const std::vector<std::function<void()>> operations = {
        [&] { iu->recadrer(); },
        [&] { iu->afficher_ordres(); },
        [&] { iu->effacer_ordres(); },
        [&] { iu->afficher_bouton_envoyer_vague(); },
        [&] { iu->choisir_fabricationObjet(3, four); },
        [&] { iu->oublier_producteur(3); },
        [&] { iu->actualiser_score(FamilleScore::jauge, ChampScore::score, "life", 5); },
        [&] { iu->actualiser_score(FamilleScore::jauge, ChampScore::recuperation, "life", 5); },
        [&] { iu->actualiser_score(FamilleScore::jauge, ChampScore::scoreMax, "life", 9); },
        [&] { iu->actualiser_score(FamilleScore::competence, ChampScore::xp, "axe", 4); },
        [&] { iu->init_ressources(60); },
        [&] {
            iu->actualiser_ressource_quantite("wood", 4, IU::Silhouette{{10, 10}, {10, 20}});
        },
        [&] { iu->actualiser_ressource_max("wood", 90); },
        [&] { iu->afficher_rechargement("club", 50); },
        [&] { iu->actualiser_bestiaire("wolf", 2); },
        [&] { iu->actualiser_infos_joueur({.typeInfos = Infos::MAISON, .infos = "true"}); },
        [&] { iu->actualiser_objet({.deltaQuantite = 1, .donnees = messages::ObjetAjoute{"club"}}, IU::Silhouette{}); },
        [&] { iu->charger_configuration(Json::object()); },
    };
    for (const auto& operation : operations)
        operation();
    // These two stay out of the list because their values must survive the build: the total of 8
    // is looked for in the gauge's text at the end.
    iu->actualiser_nb_vagues(8);
    iu->actualiser_vague_temps(9);
    EXPECT_FALSE(iu->charge());
    // Producer 3 was chosen and then forgotten while nothing was built, and no target may remain
    // from it.
    EXPECT_EQ(iu->fabrication().cibleId, BarreFabricationObjet::AUCUNE_CIBLE);
    // Empty before the build, when there are no gauges to read the settings from; after the step
    // the same call gives a value.
    EXPECT_FALSE(iu->sauver_configuration());
    EXPECT_FALSE(iu->fixes().jaugeVagues->visible()) << "the gauge waits for its picture";

    ecran.step();
    ASSERT_TRUE(iu->charge());
    EXPECT_FALSE(barres().barreFabricationObjet->affichee());
    // The request to show this button came too early and was dropped, not kept for later.
    EXPECT_FALSE(ronds().boutonEnvoyerVague->visible());
    EXPECT_TRUE(iu->sauver_configuration().has_value());
    // Only the time is sent again. The 1/8 in the text therefore comes from the number of waves
    // given before the build.
    iu->actualiser_vague_temps(8);
    EXPECT_EQ(textes_dans(ecran, *iu->fixes().jaugeVagues), (Textes{"1/8", "8s"}));
}

/// Every goal of the campaign, in the language of the texts.
std::vector<std::string> buts_de_la_campagne(const std::string& langue)
{
    std::vector<std::string> buts;
    // A std::function, as the search calls itself and a lambda held by auto could not name itself.
    // It goes down through arrays and objects alike, so a goal is found at any depth of a mission.
    const std::function<void(const Json&)> chercher = [&](const Json& valeur) {
        if (!valeur.is_structured())
            return;
        // Only a goal given as an object, with one text for each language, is collected. The
        // search then goes on through the children in any case, so goals nested deeper are found
        // as well.
        if (valeur.is_object() && json::get(valeur, "goal").is_object())
            buts.push_back(json::text(valeur["goal"], langue));
        for (const Json& element : valeur)
            chercher(element);
    };
    // The folders come in no fixed order, which does no harm as each goal is checked on its own.
    // Folders without a mission.js are passed over.
    for (const auto& dossier :
         std::filesystem::directory_iterator(support::application_folder() / "missions/campaign1")) {
        if (const auto fichier = dossier.path() / "mission.js"; std::filesystem::exists(fichier))
            chercher(*json::parse_object(read_file(fichier)));
    }
    return buts;
}

class ButTest : public Banc, public testing::WithParamInterface<const char*> {
protected:
    // GetParam() is static in gtest and set before the fixture is constructed, so it can already
    // serve to pick the language for the base class.
    ButTest() : Banc(GetParam()) {}
};

TEST_P(ButTest, EveryGoalOfTheCampaignKeepsClearOfTheGaugesAndTheCountersInLettersNearlyAsLarge)
{
    // Of the counters' letters, in the overlay's own units: a goal's must be nearly as large.
    constexpr double TAILLE_COMPTEURS = 44;
    // A goal may shrink to fit its place, but only down to 0.9 of 44, that is 39.6. Widening the
    // gutters or lengthening a goal's text can break this limit.
    constexpr double PART_LISIBLE = 0.9;
    constexpr double GOUTTIERE_MIN = 6;
    demarrer();
    const std::string langue = ecran.services().langues.courante;
    const std::vector<std::string> buts = buts_de_la_campagne(langue);
    // Without this, a campaign folder that yields no goals would let the loops below pass without
    // checking anything.
    ASSERT_GE(buts.size(), 10U) << langue;
    for (const auto& [largeur, hauteur] : {std::pair{640, 400}, {1280, 720}}) {
        ecran.resize(largeur, hauteur);
        for (const std::string& but : buts) {
            // Adds the stage size and the goal to any failure below, as the same checks run for
            // many texts.
            SCOPED_TRACE(testing::Message() << largeur << " x " << hauteur << ": " << but);
            iu->afficher_evenements({{"goal", Json::array({but})}});
            const TextField* ligne = champ_de(ecran, ecran.services().langues.texte("game.goal") + " : " + but);
            ASSERT_NE(ligne, nullptr);
            // Measures the letters themselves, not the box of the field, which may be wider, and
            // brings them into stage units so that they compare with the two neighbours.
            const Rect texte = ligne->transform_to(ecran.stage).apply(ligne->text_bounds());
            EXPECT_GE(texte.x - iu->chargee().caracteristiques->bounds_in(ecran.stage).right(), GOUTTIERE_MIN);
            EXPECT_GE(iu->fixes().infosMonde->bounds_in(ecran.stage).x - texte.right(), GOUTTIERE_MIN);
            EXPECT_GE(ligne->shown_size(), PART_LISIBLE * TAILLE_COMPTEURS);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, ButTest, testing::Values("en", "fr"));

// The inventory is opened first so that the arrow has something to be hidden by. Being the last
// child of the overlay means being drawn over the rest.
TEST_F(RacineTest, TheHelpArrowComesOverWhatTheOverlayShowsAlreadyAndStaysByItsButton)
{
    demarrer();
    toucher(*ronds().boutonInventaire);
    iu->afficher_evenements(Json::parse(R"({"message": ["Strike"], "ui": [["arrow_attack"]]})"));
    const FlecheAide& fleche = *ronds().flecheAide;
    EXPECT_EQ(iu->children().back().get(), &fleche);
    for (const auto& [largeur, hauteur] : {std::pair{1280, 720}, {640, 400}}) {
        ecran.resize(largeur, hauteur);
        iu->recadrer();
        const Rect bouton = ronds().boutonAttaque->bounds_in(*iu);
        // The arrow touches the button's upper right corner with its lower left one: for a button
        // that ends at 100 and an arrow 40 wide, x must be 120. Both are measured again after each
        // resize, as the button moves.
        EXPECT_NEAR(fleche.x(), bouton.right() + fleche.bounds().width / 2, 1) << largeur;
        EXPECT_NEAR(fleche.y(), bouton.y - fleche.bounds().height / 2, 1) << largeur;
    }
}

// Showing the orders and entering or losing a house each rework the column of buttons, and neither
// may bring back one that the mission has disabled.
TEST_F(RacineTest, OrdersAndTheHouseNeverBringBackADisabledButton)
{
    config["ui"] = {"disable_landResources", "disable_houses"};
    demarrer();
    iu->afficher_ordres();
    iu->actualiser_infos_joueur({Infos::MAISON, "true"});
    iu->recadrer();
    // The way home stays hidden while the orders are shown. Once they are cleared the button
    // answers, and its request comes last in the list.
    EXPECT_FALSE(ronds().boutonRetourMaison->visible());
    toucher(*ronds().boutonOrdrePatrouille);
    toucher(*ronds().boutonOrdreArret);
    iu->effacer_ordres();
    toucher(*ronds().boutonRetourMaison);
    EXPECT_EQ(demandes(), (Textes{"ordrePatrouille", "ordreArret", "rentrerMaison"}));

    // Without a house the button for building one would normally return; here it is disabled, as
    // is the one for land resources. The workshops' button must then end exactly at the foot of
    // the 720 high stage, leaving no gap for the missing one.
    iu->actualiser_infos_joueur({Infos::MAISON, "false"});
    EXPECT_FALSE(ronds().boutonMaisons->visible() || ronds().boutonRessourcesTerrain->visible());
    EXPECT_NEAR(ronds().boutonAteliers->bounds().bottom(), 720, 1e-6);
}

TEST_F(RacineTest, ThePausePanelSavesThenResumesAndTheEndPanelAnswersAtEachShowing)
{
    ecran.services().sauvegardes.mode.partiePersonnalisee = true;
    demarrer();
    toucher(*ronds().boutonOptions);
    toucher_texte(ecran, "Save the world");
    // Saving from the pause panel also resumes the game, with no further tap. Reading the requests
    // empties the list, so the check at the end of the test sees only the later ones.
    EXPECT_EQ(demandes(), (Textes{"pause", "sauvegarder", "reprendre"}));

    // The panel is shown twice, won then lost, to prove that its buttons work again after a first
    // use.
    for (const bool gagne : {true, false}) {
        iu->afficher_fin(gagne);
        ecran.advance(600);
        const TextField* titre = champ_de(ecran, gagne ? "Victory!" : "Defeat");
        ASSERT_TRUE(titre);
        EXPECT_EQ(titre->format().color, WHITE);
        toucher_texte(ecran, "Play on");
        ecran.advance(600);
        EXPECT_FALSE(iu->fin_affichee());
    }
    toucher(*ronds().boutonEnvoyerVague);
    iu->afficher_fin(false);
    ecran.advance(600);
    toucher_texte(ecran, "Leave");
    // The second tap on the same button must be ignored: a single quitter is expected.
    toucher_texte(ecran, "Leave");
    EXPECT_EQ(demandes(), (Textes{"envoyerVague", "quitter"}));
}

// The end panel clears the message already at the centre, or both would be drawn on top of each
// other. It must not go on blocking that place once it has been closed.
TEST_F(RacineTest, TheEndPanelTakesAwayWhatTheCentreWasSayingButNotWhatComesAfterIt)
{
    demarrer();
    iu->afficher_message_important("You are a ghost!", true);
    ecran.advance(1000);
    ASSERT_TRUE(champ_de(ecran, "You are a ghost!"));

    iu->afficher_fin(false);
    ecran.advance(600);
    EXPECT_FALSE(champ_de(ecran, "You are a ghost!"));
    EXPECT_TRUE(champ_de(ecran, "Defeat"));

    toucher_texte(ecran, "Play on");
    ecran.advance(600);
    iu->afficher_message_important("Dawn", false);
    ecran.advance(1000);
    EXPECT_TRUE(champ_de(ecran, "Dawn"));
}

TEST_F(RacineTest, TheGameShowsThroughTheEndPanelsBandAroundItsTexts)
{
    // Each channel is even, so the half-dark band has an exact expected colour: C0, 80 and 40
    // become 60, 40 and 20.
    constexpr Rgb JEU = 0xC08040;
    // Added before the overlay starts, so it lies beneath it and plays the part of the game. It is
    // larger than the stage, so it shows on both sides of the band's edge.
    ecran.stage.add<Quad>(4000, 4000, JEU);
    demarrer();
    iu->afficher_fin(true);
    ecran.advance(600);
    const std::vector<FinPartie*> panneaux = ecran.find_all<FinPartie>();
    ASSERT_EQ(panneaux.size(), 1U);
    const std::vector<Quad*> fonds = ecran.find_all<Quad>();
    // Several quads are on the stage, the backdrop among them; the band is the one whose parent is
    // the end panel.
    const auto fond = std::ranges::find(fonds, panneaux[0], &Quad::parent);
    ASSERT_NE(fond, fonds.end());
    const Rect bande = (*fond)->bounds_in(ecran.stage);
    EXPECT_NEAR(bande.width, 496 * iu->echelle(), 1e-6);
    EXPECT_NEAR(bande.height, 272 * iu->echelle(), 1e-6);

    const Bitmap image = ecran.screenshot();
    const auto y = static_cast<int>(bande.center().y);
    EXPECT_TRUE(support::looks(image.rgb(static_cast<int>(bande.x) + 3, y), 0x604020)) << "half dark";
    EXPECT_TRUE(support::looks(image.rgb(static_cast<int>(bande.x) - 3, y), JEU));
    // White letters on the dark band.
    const Bitmap titre = image.copy(champ_de(ecran, "Victory!")->bounds_in(ecran.stage));
    int blancs = 0;
    for (int j = 0; j < titre.height(); ++j) {
        for (int i = 0; i < titre.width(); ++i)
            blancs += support::looks(titre.rgb(i, j), WHITE, 16) ? 1 : 0;
    }
    // More than one pixel in twenty must be nearly white: in a title box of 200 by 40, over 400 of
    // its 8000. Letters take up only part of their box, hence the low share.
    EXPECT_GT(blancs, titre.width() * titre.height() / 20);
}

// The gauge is fed by hand, as no game answers its requests: the test plays that part by setting
// the score and the recovery time itself, and counts the events.
TEST_F(RacineTest, AGaugeAsksForRecoveryOnceASecondAndOnlyBelowItsThreshold)
{
    demarrer();
    int nbDemandes = 0;
    Caracteristiques& rangee = *iu->chargee().caracteristiques;
    rangee.on(CaracteristiqueEvent::RECUPERER, *iu, [&] { ++nbDemandes; });
    iu->charger_configuration({{"health", true}});
    rangee.actualiser_score("health", 0);
    rangee.actualiser_scoreMax("health", 100);
    rangee.actualiser_score("health", 50);
    rangee.actualiser_recuperation("health", 60);
    rangee.actualiser_score("health", 40);
    // Nothing has been asked so far: 50 out of 100 does not call for recovery, and the drop to 40
    // comes while a recovery time of 60 is still set.
    EXPECT_EQ(nbDemandes, 0);

    rangee.actualiser_recuperation("health", 0);
    rangee.actualiser_score("health", 40);
    toucher(*rangee.jauges[0]);
    // With the recovery time back at 0, the low score and the tap together make one request, not
    // two, as they fall within the same second.
    EXPECT_EQ(nbDemandes, 1);
    ecran.advance(500);
    toucher(*rangee.jauges[0]);
    EXPECT_EQ(nbDemandes, 2);

    EXPECT_EQ(iu->sauver_configuration(), Json({{"health", true}, {"mana", false}}));
    // A long press switches the gauge from automatic to manual. It must not count as a tap as
    // well, so the number of requests stays at 2.
    ecran.press({30, 30});
    ecran.advance(1300);
    ecran.release({30, 30});
    EXPECT_EQ(nbDemandes, 2);
    EXPECT_FALSE(rangee.jauges[0]->automatique());
    EXPECT_TRUE(champ_de(ecran, "by hand"));
}

TEST_F(RacineTest, TheTooltipNamesThenDescribesAndStaysOnTheStage)
{
    demarrer();
    ecran.hover(*iu->chargee().caracteristiques->jauges[0]);
    EXPECT_EQ(textes_dans(ecran, *iu->fixes().infoBulle), Textes{"Health"});
    ecran.advance(1600);
    EXPECT_EQ(textes_dans(ecran, *iu->fixes().infoBulle), (Textes{"Health", "Keeps you up"}));
    ecran.hover(*ronds().boutonAteliers);
    EXPECT_EQ(textes_dans(ecran, *iu->fixes().infoBulle), Textes{"Workshops"});
    // The button stands near the right edge, where a tooltip placed without care would run off the
    // stage. The extra 0.001 only absorbs rounding.
    EXPECT_LE(iu->fixes().infoBulle->bounds().right(), 1280.001);
    // Still inside the button's rectangle but near its corner, where the button does not answer
    // the pointer, so the tooltip must go.
    ecran.hover(ronds().boutonAteliers->position() + Vec2{3, 3});
    EXPECT_FALSE(iu->fixes().infoBulle->stage());
    iu->fixes().infoBulle->afficher("unknown", {});
    EXPECT_FALSE(iu->fixes().infoBulle->stage());
}

// At 4200 the oldest line is already fading out when the sixth arrives. Making room must count
// that line as the one to remove, or b would disappear along with a.
TEST_F(RacineTest, ASixthLineDuringAFadeRemovesOnlyOne)
{
    demarrer();
    for (const char* ligne : {"a", "b", "c", "d", "e"})
        iu->afficher_message_normal(ligne);
    ecran.advance(4200);
    iu->afficher_message_normal("f");
    ecran.advance(1000);
    EXPECT_EQ(textes_dans(ecran, *iu->fixes().messagesNormaux), (Textes{"b", "c", "d", "e", "f"}));
    ecran.advance(22'000);
    EXPECT_EQ(iu->fixes().messagesNormaux->child_count(), 0);
}

TEST_F(RacineTest, TheWaveGaugeShowsFromTheFirstCountdownToTheLastWave)
{
    demarrer();
    JaugeVagues& jauge = *iu->fixes().jaugeVagues;
    // Knowing how many waves there are is not enough to show the gauge; the first countdown does
    // that.
    jauge.definir_nbVagues(8);
    EXPECT_FALSE(jauge.visible());
    // Seconds are padded to two digits after the minutes but not alone: 125 is 2 times 60 plus 5,
    // shown as 2m05s, while 9 stays 9s.
    for (const auto& [secondes, texte] : {std::pair{9, "9s"}, {60, "1m00s"}, {125, "2m05s"}}) {
        jauge.definir_temps(secondes);
        EXPECT_EQ(textes_dans(ecran, jauge), (Textes{"1/8", texte}));
    }
    // The eighth wave of eight has no successor, so there is nothing left to count down to.
    jauge.definir_numero(8);
    EXPECT_FALSE(jauge.visible());
}

TEST_F(RacineTest, EffectsSpreadShareOneTotalAndAllLeave)
{
    demarrer();
    // Taken before any effect is added, to prove at the end that none of them leaves a child
    // behind in the overlay.
    const int auRepos = iu->child_count();
    const auto gagner = [&] {
        iu->fixes().effetsRessource->ajouter_effet({300, 300}, 1, "wood", 2, Effet::ANIMATION_HAUT);
    };
    gagner();
    gagner();
    ecran.step();
    gagner();
    const auto& effets = iu->fixes().effetsRessource->children();
    // Effects added in the same step are set 64 apart so that they can be read side by side. The
    // third comes after a step and starts again from the first place.
    EXPECT_EQ(effets[1]->x() - effets[0]->x(), 64);
    EXPECT_EQ(effets[2]->x(), effets[0]->x());

    EffetsQuantiteRessource& totaux = *iu->fixes().effetsQuantiteRessource;
    totaux.ajouter_effet({300, 300}, 1, "wood", 5, true);
    totaux.ajouter_effet({300, 300}, 1, "pie", 1, false, true, 90);
    iu->afficher_effetObjet({300, 300}, "hut", 1, 0);
    ecran.advance(1000);
    totaux.ajouter_effet({300, 300}, 1, "wood", 3, false);
    // The second call for wood replaces the total on the label already shown, so there is one =3
    // and no =5. The pie's 90 appears as 1m, on the side of the losses.
    EXPECT_EQ(textes_dans(ecran, totaux), (Textes{"=3", "1m="}));
    ecran.advance(1900);
    EXPECT_EQ(totaux.child_count() + iu->fixes().effetsRessource->child_count(), 0);
    EXPECT_EQ(iu->child_count(), auRepos);
}

TEST_F(RacineTest, TheTotalsStandOnEitherSideOfTheHeroAndNeitherOnHim)
{
    demarrer();
    EffetsQuantiteRessource& totaux = *iu->fixes().effetsQuantiteRessource;
    const Vec2 pieds{300, 300};
    for (const double echelle : {0.75, 1.0, 96 / 86.0, 1.3}) {
        totaux.ajouter_effet(pieds, echelle, "wood", 5, true);
        totaux.ajouter_effet(pieds, echelle, "stone", 2, false);
        std::vector<const Image*> images;
        // Each label is a container that holds a picture and a text. Only the pictures are
        // compared, as the width of the text changes with the amount.
        for (const auto& etiquette : totaux.children()) {
            for (const auto& partie : static_cast<const Container&>(*etiquette).children()) {
                if (const auto* image = dynamic_cast<const Image*>(partie.get()))
                    images.push_back(image);
            }
        }
        // Exactly two, the gain first and the loss second, in the order of the calls above. The
        // wait at the end of each round clears them before the next scale.
        ASSERT_EQ(images.size(), 2);
        const Rect gain = images[0]->bounds_in(ecran.stage);
        const Rect perte = images[1]->bounds_in(ecran.stage);
        EXPECT_GT(gain.x, pieds.x) << echelle;
        // The two sides mirror each other about the hero's feet: with x at 300, a gain that starts
        // at 320 needs a loss that ends at 280. This must hold at each scale, not only at 1.
        EXPECT_NEAR(pieds.x - perte.right(), gain.x - pieds.x, 1e-9) << echelle;
        EXPECT_EQ(perte.y, gain.y) << echelle;
        ecran.advance(3000);
    }
}

} // namespace
} // namespace tarvel::jeuVue::iu
