#include "tarvel/jeuModele/Monde.h"

#include "platform/core/EventLoop.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/grille/GrilleSpatiale.h"
#include "tarvel/jeuModele/ia/IA.h"

namespace tarvel::jeuModele {

Monde::Monde(platform::EventLoop& boucle)
    : _boucle(boucle), _donnees(std::make_unique<Donnees>()), _terrain(std::make_unique<Terrain>()),
      _grille(std::make_unique<GrilleSpatiale>()), _persos(std::make_unique<Persos>(*this)),
      _ia(std::make_unique<IA>(*this))
{
}

// An entity that is being destroyed may still ask for any part of the world, the registry included.
Monde::~Monde()
{
    _persos->detruire();
}

double Monde::alea() const
{
    return _boucle.random().next();
}

} // namespace tarvel::jeuModele
