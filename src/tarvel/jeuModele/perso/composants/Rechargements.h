#pragma once

#include "tarvel/jeuModele/perso/composants/Rechargement.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tarvel::jeuModele {

/// An adventurer's cooldowns. While one runs, no item that names it can be used.
class Rechargements : public EventDispatcher {
public:
    explicit Rechargements(EventLoop& boucle) : _boucle(boucle) {}

    /// Starts a cooldown, in place of a running one of that id.
    void ajouter(const std::string& id, int secondes);
    bool en_cours(std::string_view id) const { return _rechargements.contains(id); }

    void arreter();
    void reprendre();
    void detruire() { _rechargements.clear(); }

protected:
    /// Called with each cooldown that has just started.
    virtual void suivre(Rechargement&) {}

private:
    void retirer(const RechargementEvent& fin) { _rechargements.erase(fin.id); }

    EventLoop& _boucle;
    std::map<std::string, Rechargement, std::less<>> _rechargements;
};

} // namespace tarvel::jeuModele
