// What the missions' events show when a wave comes. The wave's own alert is drawn at the centre of the screen as it
// comes, so an event that the wave sets off must not send an important message too: the two would be drawn over each
// other, and neither could be read. A spoken line is safe, since the dialogue holds the game and takes the interface,
// alert and all, off the screen until it has been read.

#include "content/Contenu.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvel::content {
namespace {

using json::get;

/// Whether an `aliveMonsters` cause holds for some count that a wave's coming can make: at least one monster.
bool admet_une_meute(const Json& cause)
{
    for (const auto& [operateur, valeur] : cause.items()) {
        const double n = valeur.get<double>();
        if (operateur == "=" || operateur == "<=") {
            return n >= 1;
        }
        if (operateur == "<") {
            return n > 1;
        }
        if (operateur == ">" || operateur == ">=") {
            return true;
        }
    }
    return false;
}

/// The monsters that a wave of the mission may bring.
std::set<std::string> monstres_des_vagues(const Json& config)
{
    std::set<std::string> interdits;
    for (const Json& id : get(config, "forbidden")) {
        interdits.insert(id.get<std::string>());
    }
    std::set<std::string> ids;
    for (const Fiche* monstre : Contenu::livre().de_type(Type::monster)) {
        if (monstre->rate > 0 && !interdits.contains(monstre->id)) {
            ids.insert(monstre->id);
        }
    }
    return ids;
}

/// The events that a wave's coming may set off, by their place in the list. An `aliveMonsters` cause is checked as
/// the wave is counted. An `inGame` cause is checked at each entity made, the wave's monsters among them: it is met
/// there when it names one of them, and it may be put off to the first entity made after the one that met it, which
/// can be a monster of the next wave. That happens when an earlier event is met by the same entity, or is itself
/// waiting, since only the first of the list fires; and when what it asks for stands from the start, since a cause
/// already met waits for the next check.
std::vector<std::size_t> mis_en_route_par_les_vagues(const Json& config)
{
    const std::set<std::string> monstres = monstres_des_vagues(config);
    std::map<std::string, int> auDepart;
    for (const Json& pose : get(config, "prebuild")) {
        // A building site is not yet what it will be.
        if (json::number(pose, "prebuild", 1) >= 1) {
            ++auDepart[json::text(pose, "id")];
        }
    }

    std::vector<std::size_t> evenements;
    std::set<std::string> demandesAvant;
    bool unEvenementAttend = false;
    const Json& liste = config.at("events");
    for (std::size_t i = 0; i < liste.size(); ++i) {
        bool parLaVague = false;
        for (const Json& cause : liste[i].at("causes")) {
            parLaVague = parLaVague || admet_une_meute(get(cause, "aliveMonsters"));
            const Json& demande = get(cause, "inGame");
            if (demande.empty()) {
                continue;
            }
            bool attend = unEvenementAttend;
            bool dejaLa = true;
            for (const auto& [id, nombre] : demande.items()) {
                parLaVague = parLaVague || monstres.contains(id);
                attend = attend || demandesAvant.contains(id);
                dejaLa = dejaLa && auDepart[id] >= nombre.get<int>();
                demandesAvant.insert(id);
            }
            attend = attend || dejaLa;
            unEvenementAttend = unEvenementAttend || attend;
            parLaVague = parLaVague || attend;
        }
        if (parLaVague) {
            evenements.push_back(i);
        }
    }
    return evenements;
}

bool envoie_un_message(const Json& evenement)
{
    return std::ranges::any_of(evenement.at("events"),
                               [](const Json& consequence) { return consequence.contains("message"); });
}

TEST(Arrivees, NoEventThatAWaveSetsOffSendsAMessageToBeDrawnOverItsAlert)
{
    int vues = 0;
    for (const std::string& dossier : Contenu::livre().missions()) {
        const Json fichier = Contenu::livre().json(dossier + "mission.js");
        ASSERT_FALSE(fichier.empty());
        const std::string mission = fichier.begin().key();
        const Json& config = fichier.front().at("config");
        if (json::integer(config.at("waves"), "count") <= 0) {
            // Only scheduled waves come with an alert; a lair's monsters come without.
            continue;
        }
        for (const std::size_t i : mis_en_route_par_les_vagues(config)) {
            ++vues;
            EXPECT_FALSE(envoie_un_message(config["events"][i])) << mission << ", event " << i;
        }
    }
    EXPECT_GT(vues, 0) << "some events answer the waves";
}

} // namespace
} // namespace tarvel::content
