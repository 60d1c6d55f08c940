/*
 * Plays a whole game with simulated touches, keys and mouse moves, then checks what the overlay
 * shows afterwards. SetUp adjusts the configuration, starts the game and keeps two plain pointers
 * into its interface; derived fixtures change the starting goods and the waves through one hook.
 * The tests chain small helpers that tap a widget, pick an entry in a bar or place a building, and
 * let simulated time pass so that the effect shows before the next step. Results are read from
 * widgets and displayed texts, and in a few places from the saved worlds or the scene itself.
 */
#include "Banc.h"
#include "support/PartieAffichee.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/effets/EffetsRessource.h"
#include "tarvel/jeuVue/iu/InfoBulle.h"
#include "tarvel/jeuVue/iu/barres/BarreMaisonInterieur.h"
#include "tarvel/jeuVue/iu/barres/BarrePerso.h"
#include "tarvel/jeuVue/iu/caracteristiques/Caracteristiques.h"
#include "tarvel/jeuVue/iu/caracteristiques/JaugeCaracteristiqueCercle.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ApercuEmplacement.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ChoixEmplacement.h"
#include "tarvel/jeuVue/iu/epoque/JaugeEpoque.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/FeuilleDePersonnage.h"
#include "tarvel/jeuVue/iu/vagues/JaugeVagues.h"
#include "tarvel/jeuVue/persos/Mobile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace tarvel::jeuVue::iu {
namespace {

/// A running game on bare land, in which the hero acts only through touches on the overlay.
class PartieJouee : public testing::Test {
protected:
    // The order matters: the defaults go in first, then configurer() may override them, and the
    // game starts last. The interface exists only once demarrer() has succeeded, which is why both
    // pointers are taken after it.
    void SetUp() override
    {
        partie.config["towns"][0].update(
            Json::parse(R"({"characters": 0, "startingRessources": 60, "startingItems": {"club": 1}})"));
        partie.config["land"]["ressources"] = 0;
        configurer();
        ASSERT_TRUE(partie.demarrer());
        iu = partie.scene().iu.get();
        chargee = &iu->chargee();
    }

    // Called by SetUp between the defaults and the start of the game, so an override sees the
    // default town already filled in and has the last word on it.
    virtual void configurer() {}

    // The wait after the tap belongs to the helper: the tests look at panels and bars straight
    // after calling it. Where the very first frame of an effect matters, they use ecran directly
    // and advance by a single step.
    void toucher(const DisplayObject& objet)
    {
        ecran.tap(objet);
        ecran.advance(600);
    }

    // Looks the button up by its id, so a test does not depend on the order of the bar. A failed
    // ASSERT leaves only this helper, not the calling test, which goes on; the id in the message
    // tells which choice was missing.
    void choisir(BarreConstruction& barre, std::string_view id)
    {
        const auto bouton = std::ranges::find(barre.boutons, id, &BoutonCreer2::id);
        ASSERT_NE(bouton, barre.boutons.end()) << id;
        toucher(**bouton);
    }

    // Works in two taps: the item's button brings up its actions, then the action is found by its
    // displayed English text. The slot counts from 0, and the inventory must be open already.
    void agir_sur_objet(int slot, std::string_view action)
    {
        toucher(*chargee->fenetreInventaire->boutons.at(slot));
        toucher_texte(ecran, action);
        ecran.advance(600);
    }

    // The course is relative to the centre of the first preview, which is read again at each call
    // because an earlier drag has moved it. A placement must be under way, or there is no preview
    // to hold.
    void glisser_apercu(Vec2 course)
    {
        const Vec2 prise = ecran.center_of(*iu->fixes().choixEmplacement->apercu.at(0));
        ecran.drag(prise, prise + course);
        ecran.advance(300);
    }

    /// Gives the place of the building on the map.
    Vec2 construire(const DisplayObject& rond, Barres::Construction genre, std::string_view id)
    {
        // The round button opens the bar of the same kind, so rond and genre must match: the id is
        // looked up in constructions[genre].
        toucher(rond);
        choisir(*chargee->barres->constructions[genre], id);
        glisser_apercu({200, 40});
        ChoixEmplacement& outil = *iu->fixes().choixEmplacement;
        // An EXPECT and not an ASSERT, as gtest's fatal assertions cannot be used in a function
        // that returns a value. After a refused place the helper therefore still runs to its end.
        EXPECT_TRUE(outil.apercu[0]->vert());
        toucher(*outil.btValider);
        // Long enough for the hero to walk there and finish the work, so callers may use the
        // building at once.
        ecran.advance(60'000);
        // The point lies 12 above the placement's own position: a building placed at (300, 200)
        // gives (300, 188). Callers tap it or hover over it to reach the building.
        return outil.position() - Vec2{0, 12};
    }

    // Takes a point of the map, such as the one construire() returns, and converts it at the time
    // of the tap, since the camera may have moved in between.
    void toucher_carte(Vec2 point)
    {
        ecran.tap(partie.scene().zoneJeu->local_to_global(point));
        ecran.advance(600);
    }

    // Reads the amount that the resource window holds, so a check on it also covers the path from
    // the game to the interface.
    int bois() const { return chargee->fenetreRessources->quantite_ressource("wood"); }

    // Must stay declared before partie, which is built on its window: members are built in this
    // order and destroyed in the reverse one.
    support::TestStage ecran;
    support::PartieAffichee partie{ecran.window};
    // Neither this pointer nor the next owns anything. Both point into the scene that partie runs
    // and are valid only while that scene lives.
    IU* iu = nullptr;
    IU::Chargee* chargee = nullptr;
};

// The starting club goes through each action in turn, then a second club made at the workbench is
// recycled, so the hero still has his first weapon at the end.
TEST_F(PartieJouee, TheHeroBuildsAWorkshopThenCraftsUpgradesEquipsAndRecycles)
{
    FenetreInventaire& inventaire = *chargee->fenetreInventaire;
    const Vec2 etabli = construire(*chargee->boutonsRonds->boutonAteliers, Barres::ATELIERS, "workbench");

    toucher(*chargee->boutonsRonds->boutonInventaire);
    ASSERT_EQ(inventaire.boutons.size(), 1U);
    agir_sur_objet(0, "Take off");
    EXPECT_TRUE(chargee->boutonsRonds->boutonAttaque->armes().empty());
    agir_sur_objet(0, "Equip");
    EXPECT_EQ(chargee->boutonsRonds->boutonAttaque->armes().size(), 1U);
    // Upgrading opens the same bar as crafting. The result takes the place of the club, hence the
    // wait on slot 0, whereas the club crafted at the workbench further down arrives in slot 1.
    agir_sur_objet(0, "Upgrade");
    choisir(*chargee->barres->barreFabricationObjet, "spiked_club");
    ASSERT_TRUE(ecran.run_until([&] { return inventaire.idObjet(0) == "spiked_club"; }, 30'000));
    toucher(*inventaire.boutonFermer);

    toucher_carte(etabli);
    choisir(*chargee->barres->barreFabricationObjet, "club");
    ASSERT_TRUE(ecran.run_until([&] { return inventaire.idObjet(1) == "club"; }, 30'000));
    toucher(*chargee->boutonsRonds->boutonInventaire);
    // Read after both crafts, so that what they cost cannot hide the wood that recycling gives
    // back.
    const int avant = bois();
    agir_sur_objet(1, "Recycle");
    EXPECT_EQ(inventaire.boutons.size(), 1U);
    EXPECT_GT(bois(), avant);
}

TEST_F(PartieJouee, TheHeroBuildsAHouseGoesHomeAndDemolishesIt)
{
    BoutonsRonds& ronds = *chargee->boutonsRonds;
    construire(*ronds.boutonMaisons, Barres::MAISONS, "hut");
    ASSERT_TRUE(ronds.boutonRetourMaison->visible());
    BarreMaisonInterieur& barre = *chargee->barres->barreMaisonInterieur;
    // The bar may be open already once the house is finished; the button is tapped only when it is
    // not.
    if (!barre.affichee())
        toucher(*ronds.boutonRetourMaison);
    toucher(*barre.boutonDemolir);
    // Both conditions are needed: the button for building houses is back, and the bar of the lost
    // house has closed.
    EXPECT_TRUE(ecran.run_until([&] { return ronds.boutonMaisons->visible() && !barre.affichee(); }));
}

// A wall is placed in two stages: the first drag sets where it starts, btSuivant fixes that, and
// the second drag draws it out. More than two previews prove that the line was filled in between
// its ends.
TEST_F(PartieJouee, TheHeroRaisesATracedWall)
{
    const int avant = bois();
    ChoixEmplacement& outil = *iu->fixes().choixEmplacement;
    toucher(*chargee->boutonsRonds->boutonBatiments);
    choisir(*chargee->barres->constructions[Barres::BATIMENTS], "palisade");
    glisser_apercu({100, 60});
    toucher(*outil.btSuivant);
    glisser_apercu({150, 0});
    ASSERT_GT(outil.apercu.size(), 2U);
    EXPECT_TRUE(std::ranges::all_of(outil.apercu, &ApercuEmplacement::vert));
    toucher(*outil.btValider);
    // The wall counts as begun once wood has been spent on it; the test does not wait for it to
    // stand.
    EXPECT_TRUE(ecran.run_until([&] { return bois() < avant; }, 30'000));
}

TEST_F(PartieJouee, ARecruitIsSelectedAndGivenAnOrder)
{
    BoutonsRonds& ronds = *chargee->boutonsRonds;
    construire(*ronds.boutonBatiments, Barres::BATIMENTS, "training_camp");
    ASSERT_TRUE(chargee->barres->barreFabricationObjet->affichee()) << "a finished barracks asks what to train";
    // No tap on the building is needed, as its bar is already open. The first entry is trained,
    // whatever its id, and the wait that follows leaves time for the recruit to appear.
    toucher(*chargee->barres->barreFabricationObjet->boutons.at(0));
    ecran.advance(20'000);
    toucher(*chargee->barres->barreFabricationObjet->btFermer);

    // A drag over the bare map draws a selection frame. This one spans 900 by 560, wide enough to
    // catch the recruit without knowing where he stands.
    ecran.drag({250, 120}, {1150, 680});
    ASSERT_TRUE(ronds.boutonOrdreArret->visible());
    toucher(*ronds.boutonOrdreArret);
    // Giving the order ends the selection: the order buttons leave and the building buttons take
    // their place again.
    EXPECT_TRUE(ronds.boutonAteliers->visible() && !ronds.boutonOrdreArret->visible());
}

// Five waves called at once overwhelm a hero who has built nothing to come back at, so his death
// ends the game.
TEST_F(PartieJouee, ALoneHeroWhoCallsTooManyWavesDiesLosesAndLeaves)
{
    iu->afficher_bouton_envoyer_vague();
    for (int i = 0; i < 5; ++i)
        toucher(*chargee->boutonsRonds->boutonEnvoyerVague);
    ASSERT_TRUE(ecran.run_until([&] { return iu->partie_finie(); }, 600'000));
    ecran.advance(600);
    EXPECT_TRUE(chargee->boutonsRonds->boutonRevivre->visible() && champ_de(ecran, "Defeat"));
    toucher_texte(ecran, "Leave");
    // Leaving destroys the scene, and iu and chargee point into it, so nothing may use them from
    // here on.
    EXPECT_TRUE(ecran.run_until([&] { return !partie.jeu().scene(); }));
}

TEST_F(PartieJouee, ThePauseStopsTheCountdownAndSavingWritesAWorldThenResumes)
{
    ecran.advance(2000);
    toucher(*chargee->boutonsRonds->boutonOptions);
    // The gauge's texts are kept as they were at the pause: the same texts 5000 later show that
    // time stood still, and different ones at the end show that saving has set the game going
    // again.
    const Textes fige = textes_dans(ecran, *iu->fixes().jaugeVagues);
    ecran.advance(5000);
    EXPECT_EQ(textes_dans(ecran, *iu->fixes().jaugeVagues), fige);

    const auto& mondes = partie.services().sauvegardes.mondes;
    // Starting from an empty list is what makes the count of 1 below prove that this save wrote
    // the world.
    ASSERT_TRUE(mondes.lister().empty());
    toucher_texte(ecran, "Save the world");
    ASSERT_TRUE(ecran.run_until([&] { return champ_de(ecran, "World saved.") != nullptr; }));
    ASSERT_EQ(mondes.lister().size(), 1U);
    EXPECT_TRUE(mondes.charger_config(mondes.lister().front()));
    ecran.advance(2000);
    EXPECT_NE(textes_dans(ecran, *iu->fixes().jaugeVagues), fige);
}

TEST_F(PartieJouee, WidgetsAndEntitiesNameThemselvesUnderThePointer)
{
    ecran.advance(2000);
    // Gives the texts now in the tooltip: none when it is hidden, the name alone at first, and the
    // description as a second entry after a longer rest.
    const auto bulle = [&](Vec2 point) {
        ecran.hover(point);
        return textes_dans(ecran, *iu->fixes().infoBulle);
    };
    const auto bulle_de = [&](const DisplayObject& objet) { return bulle(ecran.center_of(objet)); };
    EXPECT_EQ(bulle_de(*iu->fixes().jaugeEpoque), Textes{"Progress towards the next epoch"});
    EXPECT_EQ(bulle_de(*iu->fixes().jaugeVagues), Textes{"Time until the next wave"});
    EXPECT_EQ(bulle_de(*chargee->caracteristiques->jauges.at(0)), Textes{"Health"});

    // Whatever declares a tooltip must take touches somewhere, and have a text.
    toucher(*chargee->boutonsRonds->boutonPerso);
    // The two panels are opened before the search so that their widgets are on the stage and get
    // checked with the others.
    toucher(*chargee->boutonsRonds->boutonInventaire);
    for (const DisplayObject* objet : ecran.find_all<DisplayObject>()) {
        const auto* legende = dynamic_cast<const Legende*>(objet);
        if (!legende)
            continue;
        const Textes textes = bulle_de(*objet);
        ASSERT_EQ(textes.size(), 1U) << legende->cleTexte << legende->idFiche;
        // A text equal to its own key would mean that the language file has no entry for it.
        EXPECT_NE(textes[0], legende->cleTexte);
    }
    toucher(*chargee->boutonsRonds->boutonInventaire);

    const Vec2 etabli = construire(*chargee->boutonsRonds->boutonAteliers, Barres::ATELIERS, "workbench");
    EXPECT_EQ(bulle(partie.scene().zoneJeu->local_to_global(etabli)), Textes{"Workbench"});
    ecran.advance(1600);
    EXPECT_EQ(textes_dans(ecran, *iu->fixes().infoBulle).size(), 2U) << "its description follows";
}

TEST_F(PartieJouee, AMapTooltipFollowsWhatTheCameraBringsUnderAStillPointer)
{
    const Vec2 etabli = construire(*chargee->boutonsRonds->boutonAteliers, Barres::ATELIERS, "workbench");
    // Converted anew at each call: the camera moves during the test, so a stage position kept from
    // earlier would be out of date.
    const auto a_l_ecran = [&](Vec2 point) { return partie.scene().zoneJeu->local_to_global(point); };
    const auto bulle = [&] { return textes_dans(ecran, *iu->fixes().infoBulle); };
    // The name that the tooltip gives once the camera has settled must be the one that a fresh look there gives.
    const auto nom = [&] {
        const Textes textes = bulle();
        return textes.empty() ? std::string() : textes.front();
    };
    // Compares the name shown without any mouse move to the one given after a fresh hover at the
    // same point. If they differ, the tooltip did not follow the camera.
    const auto nom_apres = [&](Vec2 pointeur, double attente) {
        ecran.advance(attente);
        const std::string vu = nom();
        ecran.hover(pointeur);
        ecran.step();
        EXPECT_EQ(vu, nom()) << "under the pointer now";
        return vu;
    };

    // The pointer rests beside the workbench, where three notches of the wheel bring it: the zoom grows the world
    // about the middle of the screen, where the hero stands, and takes half a second to do so.
    const Vec2 milieu = ecran.stage.size() / 2;
    // Each notch multiplies the scale by 1.2, and 1.2 cubed is 1.728: a workbench 200 from the
    // middle of the screen ends 345.6 from it. The pointer waits there, and the next line makes
    // sure that it is not over the workbench already.
    const Vec2 pointeur = milieu + (a_l_ecran(etabli) - milieu) * std::pow(1.2, 3);
    ASSERT_GT((pointeur - a_l_ecran(etabli)).length(), 40);
    ecran.hover(pointeur);
    ecran.step();
    ASSERT_THAT(bulle(), testing::IsEmpty());
    for (int cran = 0; cran < 3; ++cran) {
        ecran.wheel(pointeur, 1);
        ecran.step();
    }
    EXPECT_THAT(bulle(), testing::IsEmpty()) << "the workbench is still on its way";
    EXPECT_EQ(nom_apres(pointeur, 1000), "Workbench");

    // The camera follows the hero softly, and goes on sliding well after the last step of a short walk. A click sends
    // the hero, and the mouse comes back to rest where it was: the workbench slides off the pointer, and back on when
    // the hero returns.
    const auto envoyer = [&](Vec2 pas) {
        // The step is added to the hero's present position, so the second call, with the opposite
        // step, brings him back and the camera with him.
        ecran.tap(a_l_ecran(partie.scene().persos->joueur()->position() + pas));
        ecran.step();
        ecran.hover(pointeur);
    };
    envoyer({-110, 0});
    EXPECT_EQ(nom_apres(pointeur, 5000), "");
    envoyer({110, 0});
    EXPECT_EQ(nom_apres(pointeur, 5000), "Workbench");
}

TEST_F(PartieJouee, OnTheSmallestStageTheSheetFitsAndMessagesClearTheGauges)
{
    ecran.resize(640, 400);
    iu->afficher_bouton_envoyer_vague();
    toucher(*chargee->boutonsRonds->boutonPerso);
    toucher(*chargee->barres->barrePerso->boutonPersonnage);
    const Rect feuille = chargee->feuilleDePersonnage->bounds();
    EXPECT_NEAR(feuille.y, 0, 0.01);
    // At 640 by 400 the overlay's scale is 1, so the height of the stage can be compared directly
    // with bounds in the overlay's units: the sheet must fill it from edge to edge.
    EXPECT_NEAR(feuille.bottom(), 400, 0.01);

    // Eighty wide letters make a line long enough to run into the wave gauge if nothing held it
    // back.
    const std::string message(80, 'm');
    iu->afficher_message_normal(message);
    const Rect ligne = champ_de(ecran, message)->bounds_in(*iu);
    EXPECT_GE(ligne.y, chargee->caracteristiques->bounds().bottom());
    EXPECT_LE(ligne.right(), iu->fixes().jaugeVagues->x());
}

/// The same with no resources, a few potions and a single monster to come.
class PartieFacile : public PartieJouee {
    void configurer() override
    {
        // Starting from nothing makes any wood gained easy to see. The items replace the default
        // club altogether, while update() on the waves changes only the three keys given.
        partie.config["towns"][0]["startingRessources"] = 0;
        partie.config["towns"][0]["startingItems"] = {{"iron_sword", 1}, {"swift_potion", 3}};
        partie.config["waves"].update({{"count", 1}, {"timer", 1}, {"nbMonsters", 1}});
    }
};

TEST_F(PartieFacile, TheHeroPlantsATreeAndGathersItsWood)
{
    const Vec2 chene = construire(*chargee->boutonsRonds->boutonRessourcesTerrain, Barres::RESSOURCES_TERRAIN, "oak");
    // Read once the tree stands, so that the difference is what the gathering alone brings in.
    // Going from 0 to 2 must show +2 as the effect and =2 as the new total.
    const int avant = bois();
    toucher_carte(chene);
    ASSERT_TRUE(ecran.run_until([&] { return bois() > avant; }, 30'000));
    EXPECT_EQ(textes_dans(ecran, *iu->fixes().effetsRessource), Textes{"+" + std::to_string(bois() - avant)});
    EXPECT_TRUE(champ_de(ecran, "=" + std::to_string(bois())));
}

TEST_F(PartieFacile, ADigitDrinksItsPotionOnlyWhileTheInventoryIsOpen)
{
    const auto& objets = chargee->fenetreInventaire->boutons;
    toucher(*chargee->boutonsRonds->boutonInventaire);
    const auto trouvee = std::ranges::find(objets, "swift_potion", &BoutonObjet::id);
    ASSERT_NE(trouvee, objets.end());
    // A copy, not a reference: the keys below change the inventory's list, and the button must outlive its place there.
    const std::shared_ptr<BoutonObjet> potion = *trouvee; // NOLINT(performance-unnecessary-copy-initialization)
    // Reads the count from the button kept above, which still answers after its stack has left the
    // inventory.
    const auto reste_apres = [&](Key touche) {
        ecran.key(touche);
        ecran.advance(600);
        return potion->quantite();
    };

    ecran.hover(*potion);
    EXPECT_EQ(reste_apres(digit_key(4)), 3) << "under the pointer the digit only binds";
    ecran.hover({5, 300});
    // Digit 5 was never bound, so it drinks nothing. Digit 4 was bound while the pointer lay on
    // the potion, and works from elsewhere once the pointer has left.
    EXPECT_EQ(reste_apres(digit_key(5)), 3);
    EXPECT_EQ(reste_apres(digit_key(4)), 2);
    toucher(*chargee->boutonsRonds->boutonInventaire);
    EXPECT_EQ(reste_apres(digit_key(4)), 2);

    // The last one takes the stack with it, and the loss shows like any other.
    toucher(*chargee->boutonsRonds->boutonInventaire);
    EXPECT_EQ(reste_apres(digit_key(4)), 1);
    // Lets the effects of the previous potion fade away, so that the -1 found below can only come
    // from the last one.
    ecran.advance(3000);
    ecran.key(digit_key(4));
    ecran.step();
    EXPECT_TRUE(champ_de(ecran, "-1"));
    EXPECT_TRUE(champ_de(ecran, "0="));
}

TEST_F(PartieFacile, TheHeroBeatsTheLastWaveWinsAndPlaysOn)
{
    // Bounded so that a fight that never ends makes the test fail rather than hang. The loop stops
    // as soon as the game is over, and the check on the title tells victory from defeat.
    for (int essai = 0; essai < 200 && !iu->partie_finie(); ++essai) {
        toucher(*chargee->boutonsRonds->boutonAttaque);
        ecran.advance(2000);
    }
    ecran.advance(600);
    ASSERT_TRUE(champ_de(ecran, "Victory!"));
    toucher_texte(ecran, "Play on");
    ecran.advance(600);
    EXPECT_FALSE(champ_de(ecran, "Victory!"));
    EXPECT_TRUE(chargee->boutonsRonds->boutonEnvoyerVague->visible());
}

/// A wave large enough to fell a hero without a weapon, and too small to raze a shrine quickly.
class PartieDesarmee : public PartieJouee {
    void configurer() override
    {
        // Removes the key itself, so the default club is not handed out and the hero fights
        // bare-handed.
        partie.config["towns"][0].erase("startingItems");
        partie.config["waves"]["nbMonsters"] = 4;
    }
};

TEST_F(PartieDesarmee, AFallenHeroComesBackAtHisShrine)
{
    construire(*chargee->boutonsRonds->boutonBatiments, Barres::BATIMENTS, "standing_stone");
    iu->afficher_bouton_envoyer_vague();
    toucher(*chargee->boutonsRonds->boutonEnvoyerVague);
    // He meets them in the field, or they would raze the shrine first.
    for (int essai = 0; essai < 200 && chargee->boutonsRonds->boutonAttaque->visible(); ++essai)
        toucher(*chargee->boutonsRonds->boutonAttaque);
    // The loop above also ends after 200 tries; this tells a fallen hero from one who is still
    // fighting.
    ASSERT_TRUE(chargee->boutonsRonds->boutonRevivre->visible());
    toucher(*chargee->boutonsRonds->boutonRevivre);
    EXPECT_TRUE(ecran.run_until([&] { return chargee->boutonsRonds->boutonAttaque->visible(); }, 60'000));
    // Coming back must clear the offer to revive, and the death must not have counted as the end
    // of the game.
    EXPECT_FALSE(chargee->boutonsRonds->boutonRevivre->visible() || iu->partie_finie());
}

} // namespace
} // namespace tarvel::jeuVue::iu
