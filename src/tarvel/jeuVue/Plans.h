#pragma once

#include "platform/core/Numbers.h"
#include "platform/display/RowContainer.h"
#include "tarvel/Plateforme.h"

#include <memory>

namespace tarvel::jeuVue {

/// One layer for each pixel row of the map, so that what stands lower covers what stands higher. It takes no touches.
class Plans : public RowContainer {
public:
    explicit Plans(int hauteurCarte) : _nbPlans(hauteurCarte + MARGE) { set_touchable(false); }

    /// Puts `objet` on top of the row at `y`. Outside the rows it changes nothing and answers false.
    bool placer(const std::shared_ptr<DisplayObject>& objet, double y)
    {
        if (existe(y))
            place(objet, to_int(y));
        return existe(y);
    }

    void placer_dessous(const std::shared_ptr<DisplayObject>& objet, double y)
    {
        if (existe(y))
            place_beneath(objet, to_int(y));
    }

private:
    /// Rows below the map, where a monster that is coming in already shows its head.
    static constexpr int MARGE = 121;

    bool existe(double y) const { return y >= 0 && y < _nbPlans; }

    int _nbPlans;
};

} // namespace tarvel::jeuVue
