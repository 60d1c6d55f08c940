/*
 * Exercises the windows of the overlay: inventory, resources, bestiary, character sheet and
 * descriptions. Most tests feed the overlay the messages that a running game would send, open a
 * window by a tap or a direct call, and compare its texts or the orders it raises. Items are
 * addressed by slot, and removing one shifts the later slots down, so the same number can mean
 * another item further on in a test. The last test needs no overlay and checks the text of
 * descriptions directly.
 */
#include "Banc.h"
#include "tarvel/jeuVue/iu/boutons/BoutonRessource.h"
#include "tarvel/jeuVue/iu/fenetres/Description.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreBestiaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInfos.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/FeuilleDePersonnage.h"
#include "tarvel/jeuVue/iu/fenetres/menuObjet/EtiquetteMenuObjet.h"
#include "tarvel/jeuVue/iu/fenetres/menuObjet/MenuObjet.h"

namespace tarvel::jeuVue::iu {
namespace {

using Changement = messages::MessageObjetDonnees;

class FenetresTest : public Banc {
protected:
    // Leaves three slots: 0 with 6 pies, 1 with the sword and 2 with 5 pies. The second lot of
    // pies takes a slot of its own, and the tests rely on these numbers.
    FenetreInventaire& ouvrir_inventaire()
    {
        demarrer();
        ajouter_objet("pie", 6);
        ajouter_objet("sword");
        ajouter_objet("pie", 5);
        toucher(*ronds().boutonInventaire);
        return *iu->chargee().fenetreInventaire;
    }
};

TEST_F(FenetresTest, AWindowDraggedPastTheEdgeReopensOnTheStage)
{
    FenetreInventaire& fenetre = ouvrir_inventaire();
    ecran.drag(ecran.center_of(*fenetre.titre), {1279, 719}, 2);
    toucher(*fenetre.boutonFermer);
    EXPECT_FALSE(fenetre.parent());
    // The stage shrinks while the window is closed, so its remembered place is now outside.
    // Reopening has to bring its right and bottom edges back to 800 and 500.
    ecran.resize(800, 500);
    iu->recadrer();
    toucher(*ronds().boutonInventaire);
    EXPECT_NEAR(fenetre.bounds().right(), 800, 1e-6);
    EXPECT_NEAR(fenetre.bounds().bottom(), 500, 1e-6);
}

TEST_F(FenetresTest, AnItemsMenuFollowsItsRecordAndState)
{
    FenetreInventaire& fenetre = ouvrir_inventaire();
    const auto menu_de = [&](int slot) {
        // The tap on a bare part of the stage takes the pointer off the previous item and its
        // menu, so the next tap starts afresh.
        ecran.tap({640, 10});
        toucher(*fenetre.boutons[slot]);
        return textes_dans(ecran, *fenetre.menuObjet);
    };
    // The list of buttons is indexed by slot, whereas their places follow the category: the sword
    // is in slot 1 but stands first.
    EXPECT_EQ(fenetre.boutons[1]->position(), Vec2{}) << "weapons come first";
    // Recycling takes 5 pies at a time. The stack of 6 is offered "Recycle all" and the stack of 5
    // is not.
    EXPECT_EQ(menu_de(0), (Textes{"Use", "Recycle", "Recycle all", "Destroy", "Pie"}));
    EXPECT_EQ(menu_de(2), (Textes{"Use", "Recycle", "Destroy", "Pie"}));
    EXPECT_EQ(menu_de(1), (Textes{"Right hand", "Left hand", "Upgrade", "Destroy", "Sword"}));
    double largeurTexte = 0;
    const std::vector<EtiquetteMenuObjet*> lignes = ecran.find_all<EtiquetteMenuObjet>();
    // The widest text has to be known before any row can be checked, hence the two loops.
    for (const EtiquetteMenuObjet* ligne : lignes)
        largeurTexte = std::max(largeurTexte, ligne->largeur_texte());
    for (const EtiquetteMenuObjet* ligne : lignes) {
        EXPECT_DOUBLE_EQ(ligne->bounds().width, largeurTexte + 24) << "the widest row's text and a margin";
        EXPECT_DOUBLE_EQ(ligne->x(), -ligne->bounds().width / 2);
    }
    toucher_texte(ecran, "Left hand");
    EXPECT_EQ(demandes(), Textes{"action 0 on 1 left"});

    iu->actualiser_objet({.action = Changement::EQUIPER, .id = 1, .donnees = true});
    EXPECT_EQ(fenetre.boutons[1]->position(), (Vec2{280, 316}));
    EXPECT_EQ(ronds().boutonAttaque->armes().size(), 1U);
    EXPECT_EQ(menu_de(1), (Textes{"Take off", "Upgrade", "Destroy", "Sword"}));
    // Removing slot 1 leaves two items, so 2 and -1 now name no slot and must change nothing. The
    // button at index 1 is then the stack of 5 pies.
    for (const int slot : {1, 2, -1})
        iu->actualiser_objet({.action = Changement::SUPPRIMER, .id = slot});
    EXPECT_TRUE(ronds().boutonAttaque->armes().empty());
    EXPECT_EQ(fenetre.boutons.size(), 2U);

    // "meal" is the cooldown id in the pie record, which is how the button finds the 45 seconds it
    // shows.
    fenetre.afficher_rechargement("meal", 45);
    EXPECT_EQ(textes_dans(ecran, *fenetre.boutons[1]), (Textes{"5", "-45s"}));
}

TEST_F(FenetresTest, TheUpgradeBarFollowsItsItemAndClosesWithIt)
{
    FenetreInventaire& fenetre = ouvrir_inventaire();
    toucher(*fenetre.boutons[1]);
    toucher_texte(ecran, "Upgrade");
    ecran.advance(600);
    // Removing the pies in slot 0 moves the sword from 1 to 0, and the open bar has to follow: its
    // order names target 0. The next removal takes the sword itself, so the bar leaves and the tap
    // on it adds no order.
    iu->actualiser_objet({.action = Changement::SUPPRIMER, .id = 0});
    toucher(*barres().barreFabricationObjet->boutons[0]);
    iu->actualiser_objet({.action = Changement::SUPPRIMER, .id = 0});
    toucher(*barres().barreFabricationObjet->boutons[0]);
    EXPECT_EQ(demandes(), Textes{"upgrade 0 at 0"});
    EXPECT_FALSE(barres().barreFabricationObjet->affichee());
}

TEST_F(FenetresTest, ADigitBindsUnderThePointerAndUsesFromTheLastSlotDown)
{
    FenetreInventaire& fenetre = ouvrir_inventaire();
    // With the pointer on an item the digit binds it and uses nothing. Both stacks of pies end up
    // on the same digit.
    for (const int slot : {0, 2}) {
        ecran.hover(*fenetre.boutons[slot]);
        ecran.key(digit_key(3));
    }
    EXPECT_EQ(demandes(), Textes{});
    ecran.hover({640, 10});
    // The keypad's 3 stands for the same digit as the one in the main row. One press uses both
    // bound slots, the last first.
    ecran.key(digit_key(3, Key::KEYPAD_0));
    EXPECT_EQ(demandes(), (Textes{"action -1 on 2", "action -1 on 0"}));
    toucher(*fenetre.boutonFermer);
    ecran.key(digit_key(3));
    EXPECT_EQ(demandes(), Textes{});
}

TEST_F(FenetresTest, ResourcesAbbreviateAndOnlyFoodIsConsumed)
{
    demarrer();
    toucher(*ronds().boutonRessources);
    const auto& boutons = iu->chargee().fenetreRessources->boutons;
    // Amounts stay in full up to 1999 and are then cut, not rounded: 999,999 gives 999k and
    // 2,500,000 gives 2m.
    for (const auto& [stock, texte] : {std::pair{1999, "1999"}, {2000, "2k"}, {999'999, "999k"}, {2'500'000, "2m"}}) {
        iu->actualiser_ressource_quantite("wood", stock);
        EXPECT_EQ(textes_dans(ecran, *boutons.at("wood")), Textes{texte});
    }
    // Wood has no gain, so tapping it raises nothing. The two taps on stone, on its button and on
    // the button's last child, give a single order.
    toucher(*boutons.at("wood"));
    toucher(*boutons.at("stone"));
    toucher(*boutons.at("stone")->children().back());
    EXPECT_EQ(demandes(), Textes{"eat stone"});
    EXPECT_EQ(textes_dans(ecran, *iu->chargee().fenetreInfos), (Textes{"Stone", "Most you can carry : unlimited"}));
}

TEST_F(FenetresTest, TheBestiaryIsSortedAndTheSheetCutsALongAttack)
{
    demarrer();
    for (const char* id : {"wolf", "unknown", "bat"})
        iu->actualiser_bestiaire(id, 1);
    // A report carries the total and replaces the earlier one: the wolf ends at 2, not 3. The
    // unknown id adds no row.
    iu->actualiser_bestiaire("wolf", 2);
    iu->chargee().fenetreBestiaire->afficher();
    EXPECT_EQ(textes_dans(ecran, *iu->chargee().fenetreBestiaire), (Textes{"Bestiary", "Bat", "1", "Wolves", "2"}));

    // Two words of 40 letters with a space between them.
    std::string deuxLongsMots(81, 'w');
    deuxLongsMots[40] = ' ';
    iu->actualiser_infos_joueur({messages::MessageJoueurDonnees::ATTAQUE, deuxLongsMots});
    iu->chargee().feuilleDePersonnage->afficher();
    EXPECT_TRUE(textes_dans(ecran, *iu->chargee().feuilleDePersonnage).front().ends_with("..."));
}

TEST_F(FenetresTest, DescriptionsHoldTheirSectionsWithoutRoundingNoise)
{
    using enum messages::ChampScore;
    Progressions caracteristiques{{"wits", {}}};
    // Wits of 85 are 15 short of 100, which gives cooking its bonus of -15 and turns its score of
    // 50 into a total of 35.
    caracteristiques["wits"][score] = 85;
    Progressions competences{{"cooking", {}}};
    for (const auto& [champ, valeur] :
         {std::pair(score, 50), std::pair(scoreBase, 40), std::pair(xp, 29), std::pair(xpMax, 100)})
        competences["cooking"][champ] = valeur;
    // The results are picked to expose noise: 0.2 × 12 must read 2,4s, and 29 of 100 must give
    // 29%, although 0.29 × 100 falls just under 29 in floating point. Ranges are divided by 5, so
    // 96 reads 19.2m, and speeds are multiplied by 20. Wood's limit is 29% of 50, or 14.5, shown
    // as 14.
    const std::pair<const char*, const char*> cas[] = {
        {"wolf", "Health : 100\nAttack : 8\nAttack time : 1,5s\nRange : 19.2m\nSpeed = 40"},
        {"hut", "Building time : 2,4s"},
        {"villa", "Available from : dusk"},
        {"wood", "Most you can carry : 14\n(Cooking x 29%)"},
        {"oven", "\nMade faster by : cooking\n\nMakes : pie, wood, unknown, stone"},
        {"sword", "Attack bonus : 10\n(Cooking x 29%) \nSpeed : +10 \nWits : -2\nRange : 30m"},
        {"cooking", "Base score : 40\nBonus from : wits (-15)\nTotal score : 35\nExperience : 29 / 100\n"
                    "Next level : 29%\n\nImproves these items :  \n - sword"},
    };
    for (const auto& [id, texte] : cas)
        EXPECT_EQ(decrire(ecran.services(), fiche(id), caracteristiques, competences), texte);
}

} // namespace
} // namespace tarvel::jeuVue::iu
