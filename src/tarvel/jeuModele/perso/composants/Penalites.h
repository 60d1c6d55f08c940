#pragma once

#include "tarvel/jeuModele/perso/composants/Penalite.h"

#include <list>
#include <string_view>

namespace tarvel::jeuModele {

struct PenalitesEvent {
    static constexpr EventType<PenalitesEvent> CHANGE{"change"};
};

/// The penalties that a mobile suffers, at most one of each kind. It raises `CHANGE` when one is added or ends.
class Penalites : public EventDispatcher {
public:
    static constexpr int SANS_COULEUR = -1;

    explicit Penalites(EventLoop& boucle) : _boucle(boucle) {}

    /// A kind already held lasts that much longer.
    void ajouter_penalite(std::string_view type, int secondes);

    /// What is left of that speed under the penalties.
    double appliquer_penalites_mobiles(double vitesse) const;

    /// The tint of the oldest penalty.
    int couleur() const { return _penalites.empty() ? SANS_COULEUR : _penalites.front().couleur(); }

    void detruire();

private:
    void retirer(const PenaliteEvent& fin);

    EventLoop& _boucle;
    std::list<Penalite> _penalites;
    bool _detruit = false;
};

} // namespace tarvel::jeuModele
