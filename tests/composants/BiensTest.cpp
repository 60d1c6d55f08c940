/*
 * Checks how stocks, item stacks and bestiary counts are limited, merged, announced and saved. The
 * tests share the Temoin fixture: ecouter notes the chosen events with one of their fields, and
 * entendu hands over the notes in order.
 */
#include "Temoin.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/perso/TableComposants.h"
#include "tarvel/jeuModele/perso/composants/Bestiaire.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/Objet.h"
#include "tarvel/jeuModele/perso/composants/RessourceJoueur.h"

namespace tarvel::jeuModele {
namespace {

using Biens = Temoin;

TEST_F(Biens, AStockIsCutToItsCapacityAndSaysSo)
{
    RessourceJoueur bois("wood", 20, false);
    ecouter(bois, &RessourceEvent::quantite, RessourceEvent::ACTUALISER_QUANTITE,
            RessourceEvent::ACTUALISER_QUANTITE_MAX);
    // 30 is cut to 20. Lowering the capacity to 12 announces the cut stock before the new maximum;
    // raising it to 15 leaves 12, so the stock is no longer full. There is no floor: -3 is kept.
    bois.definir_quantite(30);
    EXPECT_TRUE(bois.plein());
    bois.definir_quantiteMax(12);
    bois.definir_quantiteMax(15);
    EXPECT_FALSE(bois.plein());
    bois.definir_quantite(-3);
    EXPECT_THAT(entendu(), ElementsAre("actualiser_quantite 20", "actualiser_quantite 12", "actualiser_quantite_max 12",
                                       "actualiser_quantite_max 15", "actualiser_quantite -3"));
}

TEST_F(Biens, AStackHoldsAShareOfEachSkillAndASingleItemStaysSingle)
{
    TableComposants<Competence> competences;
    competences.ajouter("bow", std::make_shared<Competence>("bow", 101));
    competences.ajouter("carry", std::make_shared<Competence>("carry", 101));

    Fiche fiche;
    Objet epee(fiche);
    epee.actualiser_quantite_max(competences);
    EXPECT_EQ(epee.quantite(), 1);

    // Bow gives 101 x 0.5 = 50.5, cut to 50; carry brings 100.5, cut to 100. Cutting only the
    // final sum would give 101. The unknown skill adds nothing.
    fiche.maxQuantity = fiches::Formule{{"bow", 0.5}, {"unknown", 9}, {"carry", 0.5}};
    Objet fleches(fiche);
    fleches.actualiser_quantite_max(competences);
    fleches.definir_quantite(500);
    EXPECT_EQ(fleches.quantite(), 100) << "each partial sum is cut";
}

TEST_F(Biens, TheBestiaryMergesKindsAndAddsWhatItLoads)
{
    const auto louveteau = std::make_shared<Fiche>();
    louveteau->id = "cub";
    louveteau->changeBestiary = "wolf";
    Donnees donnees;
    donnees.ajouter_donnee(louveteau);

    Bestiaire bestiaire(donnees);
    EXPECT_EQ(json::dump(bestiaire.sauvegarde()), "{}");
    ecouter(bestiaire, &BestiaireEvent::id, BestiaireEvent::ACTUALISER_NOMBRE);
    bestiaire.ajouter("cub", 2);
    // Cubs count as wolves, so 2 and the loaded 4 make 6. A kind without a sheet is kept, a value
    // that is not an object counts as 0, and the array loaded next changes nothing.
    bestiaire.charger(Json::parse(R"({"wolf": {"quantity": 4}, "gone": {"quantity": 1}, "odd": 3})"));
    bestiaire.charger(Json::array({1}));
    EXPECT_EQ(entendu().front(), "actualiser_nombre wolf");
    EXPECT_EQ(json::dump(bestiaire.sauvegarde()),
              R"({"wolf":{"quantity":6},"gone":{"quantity":1},"odd":{"quantity":0}})");
}

} // namespace
} // namespace tarvel::jeuModele
