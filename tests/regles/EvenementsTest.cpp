/*
 * Checks how mission events are loaded from JSON, set off by their causes and turned into
 * messages, orders and switches. Mission ties an Evenements to a village, its waves and its
 * end-of-game rules, and logs what each ENVOYER notice carries. A test loads events with lancer or
 * ouvrir_par, changes the village, calls a verifier_ method by hand and reads the log with envois.
 * An event without causes goes off while loading, so its effects can be checked straight away.
 */
#include "tarvel/jeuModele/evenements/Evenements.h"
#include "Outils.h"
#include "tarvel/jeuModele/finPartie/FinPartie.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/vagues/Vagues.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <fmt/core.h>

namespace tarvel::jeuModele {
namespace {

// The order of the members matters: vagues is built from v.monde, and fin from the address of
// vagues and from v.persos. Entities are numbered as they are placed, the hero being 0, which is
// how the JSON of the tests names them.
struct Mission : Object {
    Mission()
    {
        evenements.on(EvenementEvent::ENVOYER, *this,
                      [this](const EvenementEvent& avis) { _envois.push_back(json::dump(avis.infos)); });
    }

    void lancer(std::string_view events) { evenements.init(Json::parse(events), v.monde, &vagues, fin); }
    // The doubled braces are how fmt writes literal ones: given [{"n": 1}], this loads [{"events":
    // [{"n": 1}]}], one event with no causes.
    void ouvrir_par(std::string_view consequences) { lancer(fmt::format(R"([{{"events": {}}}])", consequences)); }
    // Reading empties the log, so an expectation sees only what was sent since the last reading.
    std::vector<std::string> envois() { return std::exchange(_envois, {}); }

    Village v;
    Vagues vagues{v.monde};
    FinPartie fin{&vagues, v.persos};
    Evenements evenements;

private:
    std::vector<std::string> _envois;
};

TEST(Evenements, EachCauseFiresOnceWhenItComesTrue)
{
    struct Cas {
        std::string_view cause;
        void (Evenements::*verifier)();
        std::function<void(Village&)> presque;
        std::function<void(Village&)> enfin;
    };
    // Each call adds one wolf, so the row that uses it twice goes from one monster to the two that
    // ">=" asks for. The "note" key in that row is no operator and does not count.
    const auto vague = [](Village& v) { v.persos.effectifs().ajouter_vague({{{"wolf", 900, 900, 900, 900}}}); };
    const std::vector<Cas> cas{
        {R"({"playerResource": {"wood": 3, "berry": 1}})", &Evenements::verifier_ressources,
         [](Village& v) { donner(v.heros(), "wood", 3); }, [](Village& v) { donner(v.heros(), "berry", 1); }},
        {R"({"playerItem": {"club": 2}})", &Evenements::verifier_objets,
         [](Village& v) { v.heros().ajouter_objet("club"); }, [](Village& v) { v.heros().ajouter_objet("club"); }},
        {R"({"playerHouse": true})", &Evenements::verifier_maison,
         [](Village& v) {
             donner(v.heros(), "wood", 9);
             v.heros().creer_persoXY(*v.fiche("hut"), 100, 100);
         },
         [](Village& v) { v.horloge.advance(20000); }},
        {R"({"inGame": {"woman": 2}})", &Evenements::verifier_persos,
         [](Village& v) { v.poser("woman", 99, 99, 0).editer_vie(-1000); },
         [](Village& v) { v.poser("woman", 99, 99, 0); }},
        {R"({"aliveMonsters": {"note": 0, ">=": 2}})", &Evenements::verifier_nbMonstres, vague, vague},
        {R"({"age": 2})", &Evenements::verifier_epoque, [](Village& v) { v.horloge.advance(150000); },
         [](Village& v) { v.horloge.advance(300000); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cause);
        Mission m;
        m.lancer(fmt::format(R"([{{"causes": [{}]}}])", c.cause));
        c.presque(m.v);
        (m.evenements.*c.verifier)();
        EXPECT_THAT(m.envois(), IsEmpty());
        c.enfin(m.v);
        (m.evenements.*c.verifier)();
        (m.evenements.*c.verifier)();
        // The check is made twice after enfin but only one message may come; an event with no
        // consequences is sent as an empty object.
        EXPECT_THAT(m.envois(), ElementsAre("{}"));
    }
}

TEST(Evenements, ACountIsComparedByItsFirstCauseOnly)
{
    const std::vector<std::pair<std::string_view, std::string_view>> vraisPour{
        {"=", "0"}, {">=", "-0"}, {"<=", "0+"}, {">", "-"}, {"<", "+"}};
    for (const auto& [operateur, attendu] : vraisPour) {
        std::string vrais;
        for (const int ecart : {-1, 0, 1}) {
            Mission m;
            m.lancer(fmt::format(
                R"([{{"causes": [{{"aliveCharacters": {{"{}": {}}}}}, {{"aliveCharacters": {{"=": 99}}}}]}}])",
                operateur, m.v.persos.nbVillageois() + ecart));
            m.evenements.verifier_nbPersos();
            // Leaves one mark for each offset at which the event fired. With ">=", a count n
            // passes against n - 1 and n but not n + 1, which gives "-0". The second cause, a
            // count of 99, is false here and holds nothing back.
            vrais += m.envois().empty() ? "" : std::string(1, "-0+"[ecart + 1]);
        }
        EXPECT_EQ(vrais, attendu) << operateur;
    }
}

TEST(Evenements, ACheckFiresTheFirstEventOfItsKindWhateverItsOtherCauses)
{
    Mission m;
    m.lancer(R"([{"causes": [{"age": 0}], "events": [{"n": 0}]},
                 {"causes": [], "events": [{"n": 1}]},
                 {"causes": [], "events": [{"n": 2}]},
                 {"causes": [{"playerHouse": true, "aliveMonsters": {"=": 0}}], "events": [{"n": 3}]},
                 {"causes": [{"aliveMonsters": {"=": 0}}], "events": [{"n": 4}]}, "rubbish"])");
    // Only the first of the two events without causes goes off on loading, and the stray string at
    // the end of the list does no harm.
    EXPECT_THAT(m.envois(), ElementsAre(R"({"n":[1]})"));
    EXPECT_TRUE(m.evenements.besoin_verifier(Cause::MAISON));
    EXPECT_FALSE(m.evenements.besoin_verifier(Cause::EPOQUE));

    m.evenements.verifier_maison();
    m.evenements.verifier_ressources();
    m.evenements.verifier_nbMonstres();
    // No house stands here, yet event 3 goes out: the monster count is enough, whatever else its
    // cause asks for. Event 4 wants the same count but is not sent by the same check.
    EXPECT_THAT(m.envois(), ElementsAre(R"({"n":[3]})"));
}

TEST(Evenements, AnEventThatCausesItsOwnCheckFiresOnceAndAfterTheOneItSetsOff)
{
    Mission m;
    m.v.poser("woman", 99, 99, 0);
    m.lancer(R"([{"causes": [{"aliveCharacters": {"<": 99}}], "events": [{"game": [{"killPlayer": 1}], "n": 1}]},
                 {"causes": [{"aliveCharacters": {"<": 99}}], "events": [{"n": 2}]}])");
    // Killing the woman, number 1, changes the count and so enters verifier_nbPersos again while
    // the first event is still being carried out. The inner check must find that event already
    // spent, or it would fire twice; it sends the second one, and the first follows.
    m.v.persos.on(VaguesActualiserEvent::ACTUALISER_NB_VILLAGEOIS, m.evenements, &Evenements::verifier_nbPersos);
    m.evenements.verifier_nbPersos();
    EXPECT_THAT(m.envois(), ElementsAre(R"({"n":[2]})", R"({"n":[1]})"));
}

TEST(Evenements, SpeechIsPutInTheHerosLanguageSexAndName)
{
    Mission m;
    // The later goal replaces the earlier one. This hero gets the F text, and D serves where the
    // sexes are not told apart. Only the first [playerName] of a text is filled in, and the
    // display given without a bubble is not sent.
    m.ouvrir_par(
        R"([{"goal": {"EN": "old"}}, {"goal": {"FR": "Vivez", "EN": "Live"}, "ui": ["arrow_attack"], "speech": [
        {"name": {"EN": "[playerName]"}, "text": {"EN": {"M": "Sir", "F": "[playerName], [playerRace], [playerName]"}},
         "bubble": 0, "display": "ada.png"},
        {"name": {"EN": "Owl"}, "text": {"EN": {"D": "Hoo"}}, "display": "owl.png"}]}])");
    EXPECT_THAT(m.envois(),
                ElementsAre(R"({"goal":["Live"],"ui":[["arrow_attack"]],"speech":[)"
                            R"({"name":"Ada","text":"Ada, dalewoman, [playerName]","bubble":0,"display":"ada.png"},)"
                            R"({"name":"Owl","text":"Hoo"}]})"));
}

TEST(Evenements, SwitchesGoBothWays)
{
    Mission m;
    auto& voisine = m.v.poser<Artisan>("woman", {.position = {99, 99}, .equipe = 0, .ia = true});
    const auto etats = [&] {
        // The last flag is negated so that all four read alike: false after the first event, true
        // after the second.
        return std::array{voisine.ia, m.vagues.actif(), m.v.persos.villes[0]->actif(), !m.fin.perduSiJoueurMort};
    };
    m.ouvrir_par(R"([{"game": ["disable_ai", "disable_wave", "disable_age", "enable_playerDeathLosing",
                               {"wave_direction": 3}, "enable_nonsense", 4, {}]}])");
    EXPECT_THAT(etats(), testing::Each(false));
    EXPECT_EQ(m.vagues.direction, Vagues::ORIGINE_OUEST);
    m.ouvrir_par(R"([{"game": ["enable_ai", "enable_wave", "enable_age", "disable_playerDeathLosing"]}])");
    EXPECT_THAT(etats(), testing::Each(true));

    Evenements sansVagues;
    sansVagues.init(Json::parse(R"([{"events": [{"game": ["disable_wave", {"wave_direction": 1}]}]}])"), m.v.monde,
                    nullptr, m.fin);
    EXPECT_TRUE(m.vagues.actif());
}

TEST(Evenements, ActionsTouchOnlyEntitiesOfTheRightClass)
{
    Mission m;
    auto& loup = m.v.poser<Combattant>("wolf", 900, 900); // 1
    auto& maison = m.v.poser("hut", 500, 500, 0);         // 2
    m.v.poser<Perso>("tree", 700, 700);                   // 3
    // Each of these orders has something amiss: a victim of the wrong kind, a house as attacker, a
    // tree as target, a number nobody bears, or no target at all.
    m.ouvrir_par(R"([{"game": [{"killPlayer": 1}, {"killPlayer": 3}, {"killPlayer": 99}], "actions": [
        {"attackNearest": 2}, {"attackNearest": 99}, {"attack": {"nb": 2, "to": 1}}, {"attack": {"nb": 1, "to": 3}},
        {"attack": {"nb": 1, "to": 99}}, {"attack": {"nb": 1}}]}])");
    EXPECT_TRUE(loup.vivant());
    EXPECT_FALSE(loup.enCombat());

    m.ouvrir_par(R"([{"actions": [{"attackNearest": 0}, {"attack": {"nb": 1, "to": 2}}]}])");
    EXPECT_EQ(m.v.heros().cibleCombat.get(), &loup);
    EXPECT_EQ(loup.cibleCombat.get(), &maison);
    m.ouvrir_par(R"([{"game": [{"killPlayer": 0}]}])");
    EXPECT_TRUE(m.v.heros().fantome);
}

TEST(Evenements, TheNearestEnemyOfTheNamedEntityComesForItAndIsNotTurnedAside)
{
    Mission m;
    auto& pres = m.v.poser<Combattant>("wolf", 400, 300);
    auto& loin = m.v.poser<Combattant>("wolf", 1500, 1000);
    m.v.poser<Artisan>("woman", 420, 300, 0);
    m.ouvrir_par(R"([{"actions": [{"attackedByNearest": 0}, {"attackedByNearest": 99}]}])");
    EXPECT_EQ(pres.cibleCombat.get(), &m.v.heros());
    EXPECT_FALSE(loin.enCombat());
    // The townswoman beside it would turn a wolf on its own, but this one is held to the hero.
    for (int tour = 0; tour < 20; ++tour) {
        m.v.ia.gerer_combattant(pres);
    }
    EXPECT_EQ(pres.cibleCombat.get(), &m.v.heros());

    Mission sansHeros;
    auto& loup = sansHeros.v.poser<Combattant>("wolf", 400, 300);
    // The kill under "game" has to be done before the order under "actions", so that the hero is
    // already a ghost when a wolf is looked for.
    sansHeros.ouvrir_par(R"([{"game": [{"killPlayer": 0}], "actions": [{"attackedByNearest": 0}]}])");
    EXPECT_FALSE(loup.enCombat()) << "a ghost is nobody's prey";
}

} // namespace
} // namespace tarvel::jeuModele
