#pragma once

#include "platform/core/Object.h"
#include "tarvel/Plateforme.h"

namespace tarvel::messages {
struct MessageInfosMonde;
struct MessageJoueurCible;
} // namespace tarvel::messages

namespace tarvel::jeuVue {

struct Scene;

/// Makes the night, the music and the sounds of work follow what the simulation reports.
class Ambiance : public Object {
public:
    explicit Ambiance(Scene& scene);

private:
    void suivre_monstres(const messages::MessageInfosMonde& monstres);
    void suivre_cible(const messages::MessageJoueurCible& cible);

    Scene& _scene;
};

} // namespace tarvel::jeuVue
