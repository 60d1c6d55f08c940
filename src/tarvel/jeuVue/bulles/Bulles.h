#pragma once

#include "tarvel/jeuVue/Plans.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace tarvel::commun {
struct Services;
}

namespace tarvel::jeuVue {

class Bulle;
class Perso;

/// The speech bubbles over the entities, one for each speaker.
class Bulles : public Plans {
public:
    Bulles(const commun::Services& services, int hauteurCarte) : Plans(hauteurCarte), _services(services) {}

    /// With no sprite, the text waits for `verifier_texte`.
    void actualiser_texte(int id, const std::string& texte, const Perso* perso);
    void verifier_texte(const Perso& perso);
    void actualiser_position(const Perso& perso);
    void actualiser_visible(int id, bool visible);
    void effacer(int id);

private:
    const commun::Services& _services;
    std::unordered_map<int, std::shared_ptr<Bulle>> _bulles;
    std::unordered_map<int, std::string> _memoireBulles;
};

} // namespace tarvel::jeuVue
