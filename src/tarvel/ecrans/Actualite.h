#pragma once

#include "platform/core/Object.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Services.h"

#include <functional>
#include <string>

namespace tarvel::ecrans {

/// The news of the product's web site: an address and the picture of the button that opens it.
struct Actualite {
    std::string lien;
    Bitmap image;

    /// Fetches the news for this edition and language. Any failure ends the fetch without a word.
    static void chercher(const commun::Services& services, const std::string& site, const Object& demandeur,
                         std::function<void(Actualite)> suite);
};

} // namespace tarvel::ecrans
