/*
 * Keeps a countdown finite by never arming it for less than one tick, and lets it only grow when
 * prolonged.
 */
#include "tarvel/jeuModele/Decompte.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace tarvel::jeuModele {

Decompte::Decompte(EventLoop& boucle, const Object& proprietaire, double periode) : Timer(boucle, proprietaire, periode)
{
}

void Decompte::armer(int duree)
{
    reset();
    set_count(std::max(duree, 1));
}

void Decompte::prolonger(int duree)
{
    // Added as doubles, since the sum of two ints could overflow.
    set_count(to_int(static_cast<double>(count()) + std::max(duree, 0)));
}

void Decompte::reprendre()
{
    if (restant() > 0) {
        start();
    }
}

} // namespace tarvel::jeuModele
