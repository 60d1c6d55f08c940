/*
 * Connects guests to a hosted game over real loopback sockets and checks what joining, walking and
 * quitting do to the world. Messages are built byte by byte: a code, then integers or a character
 * in AMF3. A guest sends one and waits for the answer while the same test thread keeps the
 * simulation running. The server's side of the network works on its own thread, so waits are
 * bounded by real time.
 */
#include "platform/core/Amf3.h"
#include "support/simulation/Partie.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

namespace tarvel::jeuModele {
namespace {

using namespace messages;
using essais::Partie;
using testing::ElementsAre;

/// Network events come from a real thread, so the virtual clock stands still while the test waits for them.
bool attendre(Partie& partie, const std::function<bool()>& fini,
              std::chrono::milliseconds patience = std::chrono::seconds(20))
{
    // Real time, because the virtual clock cannot measure a thread that does not follow it.
    const auto limite = std::chrono::steady_clock::now() + patience;
    // The simulation runs before each check, so it can handle what the network thread has handed
    // over. A wait that just slept would never see an order carried out.
    for (partie.avancer(); !fini(); partie.avancer()) {
        if (std::chrono::steady_clock::now() > limite) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

Bytes message(int code, std::initializer_list<int> entiers)
{
    ByteWriter octets;
    // One byte of code, then 32-bit integers. Code 4 is a walk with a hero's number and a target,
    // and 3 is a quit with the hero's number.
    octets.write_i8(code);
    std::ranges::for_each(entiers, [&](int entier) { octets.write_i32(entier); });
    return octets.take();
}

Bytes arrivee(int ville, const Json& personnage)
{
    ByteWriter octets;
    // Code 0 asks to join, followed by the town in one byte and the character.
    octets.write_i8(0);
    octets.write_i8(ville);
    amf3::write(octets, personnage);
    return octets.take();
}

Json personnage(const Json& changements = Json::object())
{
    Json fiche = Json::parse(
        R"({"name": "Cy", "race": "human", "skills": [{"labour": {"xp": 150}}], "apparence": [{"f": 1, "c": 2}]})");
    // Replaces whole top-level keys, so a change to the skills drops the default labour entry.
    fiche.update(changements);
    return fiche;
}

/// A guest's program, on a real socket.
class Invite {
public:
    explicit Invite(Partie& partie) : _partie(partie), _socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        // A game that failed to open its port has no value here, and the test stops with an
        // exception.
        const sockaddr_in adresse{AF_INET, htons(partie.hote().port().value()), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    }
    // The destructor closes the socket, so a copy would close the same descriptor twice.
    Invite(const Invite&) = delete;
    ~Invite() { close(_socket); }

    void envoyer(const Bytes& octets) const
    {
        EXPECT_EQ(send(_socket, octets.data(), octets.size(), 0), std::ssize(octets));
    }

    Bytes demander(const Bytes& octets)
    {
        envoyer(octets);
        return recevoir();
    }

    int rejoindre(int ville)
    {
        const Bytes reponse = demander(arrivee(ville, personnage()));
        ByteReader lecteur(reponse);
        // An accepted join is answered by the code 1 and then the number of the new hero.
        EXPECT_EQ(lecteur.read_i8(), 1);
        return lecteur.read_i32();
    }

    /// Sends a last message and hangs up. Once the server has hung up too, it has dealt with it. Gives any answer.
    Bytes conclure(const Bytes& octets)
    {
        envoyer(octets);
        // Closes the sending half only. The server sees the end of the messages, while its answer,
        // if there is one, can still be read.
        shutdown(_socket, SHUT_WR);
        return recevoir();
    }

private:
    Bytes recevoir()
    {
        Bytes reponse(4096);
        ssize_t taille = -1;
        EXPECT_TRUE(attendre(
            _partie, [&] { return (taille = recv(_socket, reponse.data(), reponse.size(), MSG_DONTWAIT)) >= 0; }));
        // After a timeout the size is still -1, which would turn into a huge number as an unsigned
        // size.
        reponse.resize(static_cast<std::size_t>(std::max<ssize_t>(taille, 0)));
        return reponse;
    }

    Partie& _partie;
    int _socket;
};

struct MultijoueurThreads : testing::Test {
    MultijoueurThreads()
    {
        // Port 0 lets the system choose a free one, so tests can run side by side.
        partie.port = 0;
        // A second town without inhabitants, which guests can join as team 1.
        partie.config["towns"].push_back({{"characters", 0}});
    }

    Partie partie;
};

TEST_F(MultijoueurThreads, AGuestJoinsWalksAndQuits)
{
    partie.demarrer();
    Invite invite(partie);
    const int id = invite.rejoindre(1);
    ASSERT_EQ(id, 1);
    // Held by the test because it is read again below, after the quit has taken the hero out of
    // the world.
    const auto heros = share(*partie.tous<Joueur>().at(1));
    EXPECT_EQ(heros->equipe, 1);
    EXPECT_FALSE(heros->joueur);
    EXPECT_LE(std::abs(heros->x() - 2048), 160);
    EXPECT_EQ(partie.persos().nbVillageoisMax(), 2);

    // The target lies far below the map, and the hero ends at its edge, y = 4096.
    invite.envoyer(message(4, {id, 2100, 1'000'000}));
    ASSERT_TRUE(attendre(partie, [&] { return !heros->enAttente(); }));
    partie.avancer(30'000);
    EXPECT_EQ(heros->position(), (Vec2{2100, 4096}));

    const Bytes reponse = invite.demander(message(3, {id}));
    ByteReader lecteur(reponse);
    // A quit is answered by the code 2 and the character to keep, with the 150 xp it came with.
    EXPECT_EQ(lecteur.read_i8(), 2);
    EXPECT_EQ(*amf3::read(lecteur), heros->sauvegarder());
    EXPECT_EQ(heros->sauvegarder()["skills"][0]["labour"]["xp"], 150);
    partie.avancer(100);
    EXPECT_TRUE(partie.vue.figures[id].creation && partie.vue.figures[id].detruite);
    EXPECT_EQ(partie.persos().nbVillageois(), 1);
    EXPECT_THAT(partie.vue.textes(MessageDebug::MESSAGE_IMPORTANT),
                ElementsAre("Cy joins the game", "Cy quits the game"));
}

TEST_F(MultijoueurThreads, AHeroOutlivesItsConnectionAndObeysNobodyElse)
{
    partie.demarrer();
    // The guest is a temporary, so its connection closes at the end of this line. Its hero must
    // remain.
    const int id = Invite(partie).rejoindre(0);
    for (const Bytes& intrusion :
         {message(4, {id, 10, 10}), message(4, {0, 10, 10}), message(3, {id}), message(3, {0})}) {
        EXPECT_EQ(Invite(partie).conclure(intrusion), Bytes());
    }
    const auto heros = partie.tous<Joueur>();
    ASSERT_EQ(heros.size(), 2U);
    EXPECT_TRUE(heros[0]->enAttente() && heros[1]->enAttente());
}

TEST_F(MultijoueurThreads, ABadJoinIsIgnored)
{
    partie.lancer();
    EXPECT_EQ(Invite(partie).conclure(arrivee(0, personnage())), Bytes()) << "there is no world yet";
    partie.demarrer();

    // A join cut short, a malformed one, an unknown code, towns on either side of the valid 0 and
    // 1, and a character that is not an object.
    std::vector<Bytes> refus{
        {0}, {0, 0, 10}, {20}, arrivee(2, personnage()), arrivee(-1, personnage()), arrivee(0, "Cy")};
    const Json changements = Json::parse(R"([{"race": "goblin"}, {"name": 3}, {"skills": [{"labour": {"xp": 1e300}}]},
        {"caracs": [{"health": {"xp": -1}}]}, {"caracs2": 5}, {"bestiary": {"goblin": {"quantity": "many"}}},
        {"apparence": []}, {"apparence": [{"f": 2}]}])");
    for (const Json& changement : changements) {
        refus.push_back(arrivee(0, personnage(changement)));
    }
    refus.push_back(arrivee(0, personnage({{"name", std::string(65, 'x')}})));
    for (const Bytes& octets : refus) {
        EXPECT_EQ(Invite(partie).conclure(octets), Bytes());
        // The host's hero must stay alone. The difference of addresses gives the index of the
        // message that got through.
        ASSERT_EQ(partie.persos().persos.size(), 1U) << &octets - refus.data();
    }
}

TEST_F(MultijoueurThreads, ABusyPortDoesNotStopAGameAndIsFreedAtItsEnd)
{
    partie.demarrer();
    const auto port = partie.hote().port();
    // Starts a second game on the same port and tells which port it got. The game must have its
    // player even when it got none.
    const auto port_obtenu = [port] {
        Partie autre;
        autre.port = port;
        autre.demarrer();
        EXPECT_TRUE(autre.persos().joueur);
        return autre.hote().port();
    };
    EXPECT_EQ(port_obtenu(), std::nullopt);
    partie.protocole.messageJeuQuitter.send();
    // The quit is handled when the simulation runs next, and the port is free from then on.
    partie.avancer();
    EXPECT_EQ(port_obtenu(), port);
}

} // namespace
} // namespace tarvel::jeuModele
