#pragma once

#include "support/Village.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/Objet.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/perso/evenements/BulleEvent.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvel::jeuModele {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The village, with the records that a test adds to it and the means to watch what happens there. Its gauges and
/// resources have one line for each refusal, which names it: "wood out". A "dummy" takes blows and gives none.
class Scene : public Village, public Object {
public:
    explicit Scene(std::string_view retouches = "{}", std::uint64_t graine = 1)
        : Village({.retouches = completer(retouches), .graine = graine})
    {
        persos.on(BulleEvent::MESSAGE, *this, [this](const BulleEvent& bulle) { _paroles.push_back(bulle.message); });
    }

    void avancer(double duree) { horloge.advance(duree); }
    void dicter(std::initializer_list<double> tirages) { boucle.random().script(tirages); }

    /// What has been said since the last call.
    std::vector<std::string> paroles() { return std::exchange(_paroles, {}); }

    /// A list that grows with each such event.
    template <class Avis>
    std::vector<Avis>& journal(EventDispatcher& source, const EventType<Avis>& type)
    {
        const auto liste = std::make_shared<std::vector<Avis>>();
        source.on(type, *this, [liste](const Avis& avis) { liste->push_back(avis); });
        _gardes.push_back(liste);
        return *liste;
    }

    /// Keeps an entity that the registry made readable to the end.
    void garder(Perso& perso) { _gardes.push_back(share(perso)); }

    template <class T>
    std::vector<T*> tous() const
    {
        std::vector<T*> trouves;
        for (Perso& perso : persos.persos) {
            if (T* trouve = perso.comme<T>()) {
                trouves.push_back(trouve);
            }
        }
        return trouves;
    }

    /// A townsperson of the hero's side at (500, 500), who waits for orders.
    Artisan& habitante() { return poser<Artisan>("woman", 500, 500, 0); }

private:
    static std::string completer(std::string_view retouches)
    {
        Json fiches = Json::parse(R"({
            "dummy": {"type": "monster", "width": 40, "height": 60, "health": 1000, "defense": 100},
            "spark": {"type": "effect", "width": 10}})");
        for (const std::string id : {"stamina", "wood", "plank", "berry", "arrows", "forge"}) {
            for (const char* refus : {"zero", "lack", "out", "full"}) {
                fiches[id][refus]["EN"]["D"] = id + " " + refus;
            }
        }
        fiches.update(Json::parse(retouches), true);
        return fiches.dump();
    }

    std::vector<std::string> _paroles;
    std::vector<std::shared_ptr<void>> _gardes;
};

inline Ressource& stock(const Artisan& artisan, std::string_view id)
{
    return *artisan.ressources.trouver(id);
}

inline CaracteristiquePrimaireArtisan& endurance(const Aventurier& aventurier)
{
    return *aventurier.caracteristiquesPrimaires.trouver("stamina");
}

inline std::vector<std::string> inventaire(const Aventurier& aventurier)
{
    std::vector<std::string> ids;
    for (const auto& objet : aventurier.objets) {
        ids.push_back(objet->id);
    }
    return ids;
}

} // namespace tarvel::jeuModele
