#include "Banc.h"
#include "support/PartieAffichee.h"
#include "tarvel/jeuVue/iu/barres/BarreMaisonInterieur.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ApercuEmplacement.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ChoixEmplacement.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {
namespace {

/// A running game on bare land, in which the hero acts only through touches on the overlay.
class PartieJouee : public testing::Test {
protected:
    void SetUp() override
    {
        partie.config["towns"][0].update(
            Json::parse(R"({"characters": 0, "startingRessources": 60, "startingItems": {"club": 1}})"));
        partie.config["land"]["ressources"] = 0;
        ASSERT_TRUE(partie.demarrer());
        iu = partie.scene().iu.get();
    }

    void toucher(const DisplayObject& objet)
    {
        ecran.tap(objet);
        ecran.advance(600);
    }

    void choisir(BarreConstruction& barre, std::string_view id)
    {
        const auto bouton = std::ranges::find(barre.boutons, id, &BoutonCreer2::id);
        ASSERT_NE(bouton, barre.boutons.end()) << id;
        toucher(**bouton);
    }

    void agir_sur_objet(int slot, std::string_view action)
    {
        toucher(*iu->fenetreInventaire->boutons.at(slot));
        toucher_texte(ecran, action);
        ecran.advance(600);
    }

    void glisser_apercu(Vec2 course)
    {
        const Vec2 prise = ecran.center_of(*iu->choixEmplacement->apercu.at(0));
        ecran.drag(prise, prise + course);
        ecran.advance(300);
    }

    /// Gives the place of the building on the map.
    Vec2 construire(const DisplayObject& rond, Barres::Construction genre, std::string_view id)
    {
        toucher(rond);
        choisir(*iu->barres->constructions[genre], id);
        glisser_apercu({200, 40});
        ChoixEmplacement& outil = *iu->choixEmplacement;
        EXPECT_TRUE(outil.apercu[0]->vert());
        toucher(*outil.btValider);
        ecran.advance(60'000);
        return outil.position() - Vec2{0, 12};
    }

    void toucher_carte(Vec2 point)
    {
        ecran.tap(partie.scene().zoneJeu->local_to_global(point));
        ecran.advance(600);
    }

    int bois() const { return iu->fenetreRessources->quantite_ressource("wood"); }

    support::TestStage ecran;
    support::PartieAffichee partie{ecran.window};
    IU* iu = nullptr;
};

TEST_F(PartieJouee, TheHeroBuildsAWorkshopThenCraftsUpgradesEquipsAndRecycles)
{
    FenetreInventaire& inventaire = *iu->fenetreInventaire;
    const Vec2 etabli = construire(*iu->boutonsRonds->boutonAteliers, Barres::ATELIERS, "workbench");

    toucher(*iu->boutonsRonds->boutonInventaire);
    ASSERT_EQ(inventaire.boutons.size(), 1U);
    agir_sur_objet(0, "Take off");
    EXPECT_TRUE(iu->boutonAttaque->armes().empty());
    agir_sur_objet(0, "Equip");
    EXPECT_EQ(iu->boutonAttaque->armes().size(), 1U);
    agir_sur_objet(0, "Upgrade");
    choisir(*iu->barreFabricationObjet, "spiked_club");
    ASSERT_TRUE(ecran.run_until([&] { return inventaire.idObjet(0) == "spiked_club"; }, 30'000));
    toucher(*inventaire.boutonFermer);

    toucher_carte(etabli);
    choisir(*iu->barreFabricationObjet, "club");
    ASSERT_TRUE(ecran.run_until([&] { return inventaire.idObjet(1) == "club"; }, 30'000));
    toucher(*iu->boutonsRonds->boutonInventaire);
    const int avant = bois();
    agir_sur_objet(1, "Recycle");
    EXPECT_EQ(inventaire.boutons.size(), 1U);
    EXPECT_GT(bois(), avant);
}

TEST_F(PartieJouee, TheHeroBuildsAHouseGoesHomeAndDemolishesIt)
{
    BoutonsRonds& ronds = *iu->boutonsRonds;
    construire(*ronds.boutonMaisons, Barres::MAISONS, "hut");
    ASSERT_TRUE(ronds.boutonRetourMaison->visible());
    BarreMaisonInterieur& barre = *iu->barres->barreMaisonInterieur;
    if (!barre.affichee())
        toucher(*ronds.boutonRetourMaison);
    toucher(*barre.boutonDemolir);
    EXPECT_TRUE(ecran.run_until([&] { return ronds.boutonMaisons->visible() && !barre.affichee(); }));
}

TEST_F(PartieJouee, TheHeroRaisesATracedWall)
{
    const int avant = bois();
    ChoixEmplacement& outil = *iu->choixEmplacement;
    toucher(*iu->boutonsRonds->boutonBatiments);
    choisir(*iu->barres->constructions[Barres::BATIMENTS], "palisade");
    glisser_apercu({100, 60});
    toucher(*outil.btSuivant);
    glisser_apercu({150, 0});
    ASSERT_GT(outil.apercu.size(), 2U);
    EXPECT_TRUE(std::ranges::all_of(outil.apercu, &ApercuEmplacement::vert));
    toucher(*outil.btValider);
    EXPECT_TRUE(ecran.run_until([&] { return bois() < avant; }, 30'000));
}

TEST_F(PartieJouee, ARecruitIsSelectedAndGivenAnOrder)
{
    BoutonsRonds& ronds = *iu->boutonsRonds;
    construire(*ronds.boutonBatiments, Barres::BATIMENTS, "training_camp");
    ASSERT_TRUE(iu->barreFabricationObjet->affichee()) << "a finished barracks asks what to train";
    toucher(*iu->barreFabricationObjet->boutons.at(0));
    ecran.advance(20'000);
    toucher(*iu->barreFabricationObjet->btFermer);

    ecran.drag({250, 120}, {1150, 680});
    ASSERT_TRUE(ronds.boutonOrdreArret->visible());
    toucher(*ronds.boutonOrdreArret);
    EXPECT_TRUE(ronds.boutonAteliers->visible() && !ronds.boutonOrdreArret->visible());
}

TEST_F(PartieJouee, ALoneHeroWhoCallsTooManyWavesDiesLosesAndLeaves)
{
    iu->afficher_bouton_envoyer_vague();
    for (int i = 0; i < 5; ++i)
        toucher(*iu->boutonsRonds->boutonEnvoyerVague);
    ASSERT_TRUE(ecran.run_until([&] { return iu->finPartie != nullptr; }, 600'000));
    ecran.advance(600);
    EXPECT_TRUE(iu->boutonRevivre->visible() && champ_de(ecran, "Defeat"));
    toucher_texte(ecran, "Leave");
    EXPECT_TRUE(ecran.run_until([&] { return !partie.jeu().scene(); }));
}

} // namespace
} // namespace tarvel::jeuVue::iu
