/*
 * Checks what the viewer is told about entities inside and outside its rectangle of sight. Tests
 * act on the game directly or send protocol messages, then advance the time, and the fake view
 * files what it receives under each entity's id. Nothing can be asserted before time has advanced,
 * which is why most checks go through a helper that runs one frame before it reads. Most tests
 * share a fixture whose game is already started; the one that needs its own configuration builds a
 * game itself.
 */
#include "platform/core/Numbers.h"
#include "support/simulation/Partie.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"
#include "tarvel/jeuModele/perso/evenements/TresorEvent.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tarvel::jeuModele {
namespace {

using namespace messages;
using essais::Partie;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double IMAGE = 80;
constexpr Vec2 EN_VUE{2100, 2100};
constexpr Vec2 AU_LOIN{500, 500};
constexpr MessageJoueurVision ECRAN_LOINTAIN{400, 400, 600, 600};

/// Whether the registry still holds that entity. A pile picked up is freed with the turn that removes it, so a test
/// that waits for one to go asks by its id.
bool present(Partie& partie, int id)
{
    return std::ranges::any_of(partie.persos().persos, [id](const Perso& perso) { return perso.id == id; });
}

struct Vision : testing::Test {
    Vision() { partie.demarrer(); }

    // Runs one frame before it hands back the entity's record, so two calls in a row are two
    // frames apart. It looks up by id, so the entity must still exist when this is called.
    essais::Vue::Figure& figure(const Perso& perso)
    {
        partie.avancer(IMAGE);
        return partie.vue.figures[perso.id];
    }

    // Sets the position outright and then raises the move event by hand. The entity covers no
    // ground in between, so each jump gives the game one move to report.
    static void bondir(Perso& perso, Vec2 position)
    {
        perso.placer(position);
        perso.signaler(PersosEvent::DEPLACER);
    }

    Partie partie;
};

TEST_F(Vision, TheFirstRectangleIsAScreenAroundTheHeroWithItsMargins)
{
    // Each edge is probed from both sides: x = 1280 is seen and 1279.9 is not, 2816.9 is seen and
    // 2817 is not. The coordinate that is not under test stays well inside.
    const std::pair<Vec2, bool> cas[] = {{{1280, 1656}, true},  {{2816.9, 2664.9}, true}, {{1279.9, 2000}, false},
                                         {{2817, 2000}, false}, {{2000, 1655}, false},    {{2000, 2665}, false}};
    for (const auto& [position, vu] : cas) {
        EXPECT_EQ(figure(partie.creer("rock", {position})).creation.has_value(), vu)
            << position.x << ", " << position.y;
    }
}

TEST_F(Vision, OnlyTheLatestStateOfAnUnseenEntityIsKept)
{
    auto& gobelin = partie.creer<Mobile>("goblin", {{300, 300}});
    bondir(gobelin, {400, 400});
    // The half is deliberate: the creation must say 500, which rounding gives and cutting off the
    // fraction would not.
    bondir(gobelin, {499.5, 500});
    gobelin.editer_vie(-10);
    gobelin.editer_vie(-15);
    gobelin.definir_orientation(Mobile::ORIENTATION_GAUCHE);
    gobelin.definir_couleur(0x0066CC);
    gobelin.definir_decalageY(8);
    gobelin.animer("dance");
    // The dance and the effect are passing things. Unlike life, colour or orientation they leave
    // no state behind, so they must not be replayed when the goblin comes into view.
    gobelin.montrer_effet(gobelin.position(), &partie.fiche("hit"));
    EXPECT_FALSE(figure(gobelin).creation);

    partie.protocole.messageJoueurVision.send(ECRAN_LOINTAIN);
    const auto& vu = figure(gobelin);
    ASSERT_TRUE(vu.creation);
    EXPECT_EQ(vu.creation->x, 500);
    EXPECT_THAT(vu.pas, IsEmpty());
    // The two losses, 10 and then 15, arrive as one value, the share of life left after both.
    EXPECT_THAT(vu.vies, ElementsAre(0.5));
    EXPECT_EQ(vu.orientation, Mobile::ORIENTATION_GAUCHE);
    EXPECT_EQ(vu.couleur, 0x0066CC);
    EXPECT_EQ(vu.decalageY, 8);
    EXPECT_THAT(vu.animations, IsEmpty());
    EXPECT_THAT(partie.vue.effets, IsEmpty());
}

TEST_F(Vision, AWalkerIsSeenLeavingAndIsNeverLeftStandingInView)
{
    Perso& gobelin = partie.creer("goblin", {EN_VUE});
    const int id = gobelin.id;
    bondir(gobelin, AU_LOIN);
    bondir(gobelin, {3500, 500});
    bondir(gobelin, {3600, 500});
    // The step that leaves the rectangle is told, so the viewer sees the goblin go. The two jumps
    // after it start and end out of sight and stay untold.
    EXPECT_THAT(figure(gobelin).pas, ElementsAre(MessagePersoDeplacer{id, 500, 500}));

    partie.protocole.messageJoueurVision.send(ECRAN_LOINTAIN);
    // The viewer last heard of the goblin at (500, 500), which lies inside the new rectangle,
    // while it really stands at x = 3600. Without this correction a figure would be left standing
    // in view where there is nobody.
    EXPECT_EQ(figure(gobelin).pas.back(), (MessagePersoDeplacer{id, 3600, 500}));

    gobelin.comme<Vivant>()->editer_vie(-25);
    bondir(gobelin, AU_LOIN);
    // The third step is the one back into the rectangle, after the departure and the correction.
    // The life lost out of sight must have caught up by then.
    EXPECT_EQ(figure(gobelin).pas.size(), 3U);
    EXPECT_THAT(figure(gobelin).vies, ElementsAre(0.5));
}

TEST_F(Vision, OfWhatLivesAndDiesUnseenOnlyTheDestructionIsTold)
{
    Perso& gobelin = partie.creer("goblin", {AU_LOIN});
    gobelin.mourir();
    partie.protocole.messageJoueurVision.send(ECRAN_LOINTAIN);
    // The goblin was created and killed before any frame ran, so a viewer has to accept the
    // destruction of an id whose creation it never received.
    EXPECT_TRUE(figure(gobelin).detruite);
    EXPECT_FALSE(figure(gobelin).creation);
}

TEST_F(Vision, ANewRectangleIsFilledEvenDuringAPause)
{
    const Perso& rocher = partie.creer("rock", {AU_LOIN});
    // The pause goes out before the new rectangle, so the rock can only be shown if sight is
    // refreshed while the world stands still.
    partie.protocole.messageJeuPause.send();
    partie.protocole.messageJoueurVision.send(ECRAN_LOINTAIN);
    EXPECT_TRUE(figure(rocher).creation);
}

TEST_F(Vision, ACreationSaysHowTheEntityMayBeTapped)
{
    // One letter for each flag: clickable, enemy, by the dead, when wounded, servant.
    const std::tuple<const char*, int, const char*> cas[] = {
        {"wall", 0, "---w-"},   {"wall", 1, "ce---"},  {"guard", 0, "----s"}, {"guard", 1, "ce---"},
        {"shrine", 0, "--d--"}, {"golem", 0, "---ws"}, {"hut", 0, "c----"},   {"human", 0, "-----"},
        {"deer", -1, "c----"},  {"tree", 0, "c----"},  {"wood", 0, "-----"}};
    for (const auto& [race, equipe, attendu] : cas) {
        Perso& perso = partie.creer(race, {.position = EN_VUE, .equipe = equipe, .soldat = true});
        const MessagePersoCreer vu = figure(perso).creation.value();
        // Builds the five letters in the order of the table: a golem on side 0 is only tappable
        // when wounded and a servant, which gives "---ws".
        const std::string drapeaux{vu.cliquable ? 'c' : '-', vu.ennemi ? 'e' : '-', vu.cliquableMort ? 'd' : '-',
                                   vu.cliquableBlesse ? 'w' : '-', vu.serviteur ? 's' : '-'};
        EXPECT_EQ(drapeaux, attendu) << race << " on side " << equipe;
        // A tree is announced with a height of 96 whatever its own field says; the other kinds
        // pass theirs on unchanged.
        EXPECT_EQ(vu.hauteur, perso.race() == "tree" ? 96 : perso.hauteur);
        // Every case uses the same spot, so the entity is killed before the next one is created
        // there.
        perso.mourir();
    }
}

TEST_F(Vision, OnlyOurOwnGhostsAreShown)
{
    auto& ami = partie.creer<Artisan>("human", {.position = EN_VUE, .equipe = 0});
    auto& rival = partie.creer<Artisan>("human", {.position = EN_VUE, .equipe = 1});
    ami.editer_vie(-100);
    rival.editer_vie(-100);
    EXPECT_EQ(figure(ami).fantome, true);
    // An empty optional means that no ghost message came at all, which is stricter than one saying
    // false. The rival is hidden instead.
    EXPECT_EQ(figure(rival).fantome, std::nullopt);
    EXPECT_EQ(figure(rival).visible, false);
    EXPECT_THAT(partie.vue.textes(MessageDebug::MESSAGE_ALERTE), IsEmpty());
}

TEST_F(Vision, WhatAPickUpSetsOffReachesTheViewerAfterTheStepThatLedToIt)
{
    // A townsperson walks onto a pile, and stops there the moment the pile is gone, as anything set off by the
    // pick-up could make it do: the viewer must hear of the step, still walking, before the stop.
    auto& marcheur = partie.creer<Artisan>("human", {.position = EN_VUE, .equipe = 0});
    const Vec2 tas = EN_VUE + Vec2{30, 0};
    partie.heros().emit(TresorEvent::CREER, {&partie.fiche("stone"), to_int(tas.x), to_int(tas.y), 1});
    Tresor& tresor = *partie.tous<Tresor>().back();
    // Copied now, because the reference to the pile must not be used once the pile has been freed.
    const int idTresor = tresor.id;
    Object temoin;
    std::optional<MessagePersoDeplacer> ramassage;
    tresor.on(PersosEvent::EFFACER, temoin, [&](const PersosEvent&) {
        // Taken before the stop, since stopping resets the step to 0. The position is rounded to
        // whole numbers so that the record can be compared with the message sent.
        ramassage = MessagePersoDeplacer{marcheur.id, round_int(marcheur.x()), round_int(marcheur.y()), marcheur.pas()};
        marcheur.arreter();
    });
    const std::size_t avant = figure(marcheur).pas.size();
    // The goal lies 200 beyond the pile, so the walker is still on its way when it meets it and
    // does not stop there by itself.
    marcheur.aller(tas.x + 200, tas.y);
    ASSERT_TRUE(partie.avancer_jusqu_a([&] { return !present(partie, idTresor); }, 2'000));
    ASSERT_TRUE(ramassage);
    // With a step of 0 the two expected messages would be equal, and their order would prove
    // nothing.
    ASSERT_NE(ramassage->pas, 0) << "the pile must be met in mid-stride";

    const std::vector<MessagePersoDeplacer> pas = figure(marcheur).pas;
    // Two new messages at least, the step and the stop. This also keeps the iterator two before
    // the end within the list.
    ASSERT_GE(pas.size(), avant + 2);
    MessagePersoDeplacer arret = *ramassage;
    arret.pas = 0;
    EXPECT_THAT(std::vector(pas.end() - 2, pas.end()), ElementsAre(*ramassage, arret));
    partie.avancer(IMAGE);
    EXPECT_TRUE(partie.vue.figures[idTresor].detruite);
}

TEST(VisionEnMission, AMissionEventThatAPickUpSetsOffReachesTheViewerAfterTheStep)
{
    // The game's own chain: a pile fills the hero's stock, the stock fires the mission's event, and the event strikes
    // the hero down where the step ended. The viewer must hear of the step, still walking, before the fall.
    Partie partie;
    // Must be set before the game starts. The shared fixture starts its game in its constructor,
    // so this test cannot use it.
    partie.config["events"] =
        Json::parse(R"([{"causes": [{"playerResource": {"stone": 40}}], "events": [{"game": [{"killPlayer": 0}]}]}])");
    partie.demarrer();
    Joueur& heros = partie.heros();
    const Vec2 tas = heros.position() + Vec2{30, 0};
    // The pile holds 40, exactly the amount that the mission's cause waits for, so this one
    // pick-up is enough to fire it.
    heros.emit(TresorEvent::CREER, {&partie.fiche("stone"), to_int(tas.x), to_int(tas.y), 40});
    const int idTresor = partie.tous<Tresor>().back()->id;
    heros.aller(tas.x + 200, tas.y);
    ASSERT_TRUE(partie.avancer_jusqu_a([&] { return !present(partie, idTresor); }, 2'000));
    partie.avancer(IMAGE);
    ASSERT_TRUE(heros.fantome) << "the event fired at the pick-up";

    const std::vector<MessagePersoDeplacer>& pas = partie.vue.figures[heros.id].pas;
    ASSERT_GE(pas.size(), 2U);
    const MessagePersoDeplacer& dernierPas = pas[pas.size() - 2];
    EXPECT_NE(dernierPas.pas, 0) << "the step that met the pile goes out in mid-stride, before the fall ends it";
    // The fall is expected at the same place as the last step and differs from it only by a step
    // of 0.
    MessagePersoDeplacer chute = dernierPas;
    chute.pas = 0;
    EXPECT_EQ(pas.back(), chute) << "the fall, where the step ended";
}

TEST_F(Vision, AnEffectsSoundFadesWithItsDistanceFromTheHero)
{
    Joueur& heros = partie.heros();
    heros.montrer_effet(heros.position() + Vec2{320, 0}, &partie.fiche("hit"));
    heros.montrer_effet(heros.position() + Vec2{700, 0}, &partie.fiche("hit"));
    heros.montrer_effet(heros.position(), &partie.fiche("spark"));
    partie.avancer(IMAGE);
    const auto volume = [](double attendu) { return testing::Field(&MessageEffet::volume, attendu); };
    // At 320 the sound is at half volume and at 700 it is silent. The spark is shown right on the
    // hero and still has volume 0, so the distance alone does not decide.
    EXPECT_THAT(partie.vue.effets, ElementsAre(volume(0.5), volume(0), volume(0)));
}

} // namespace
} // namespace tarvel::jeuModele
