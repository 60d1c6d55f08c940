/*
 * Ties each font name used by texts to a file and a style, and registers them all from one table.
 * Two names may share a face, as `MENUS` and `SIMPLE` do.
 */
#include "tarvel/commun/Polices.h"

#include "platform/files/Files.h"
#include "platform/graphics/Fonts.h"

#include <array>

namespace tarvel::commun::Polices {

namespace {

constexpr Rgb ENCRE = 0x1E1410;

struct Police {
    const char* nom;
    const char* fichier;
    FontStyle style;
};

constexpr std::array<Police, 5> POLICES{{
    {MENUS, "fonts/Lato-Semibold.ttf", {}},
    {SIMPLE, "fonts/Lato-Semibold.ttf", {}},
    {MANUSCRITE, "fonts/KaushanScript-Regular.otf", {}},
    {fontName, "fonts/Lato-Bold.ttf", {.outline = 0.08, .outlineColor = ENCRE}},
    {DEGATS, "fonts/Lato-Black.ttf", {.outline = 0.1, .outlineColor = ENCRE}},
}};

} // namespace

Result<> enregistrer(Fonts& polices, const Folder& application)
{
    for (const Police& police : POLICES) {
        Result<Bytes> octets = application.read(police.fichier);
        // A face that is read but refused by `add` also ends the run, with its path as the error;
        // the faces before it have already been added.
        if (!octets || !polices.add(police.nom, std::move(*octets), police.style))
            return Error{police.fichier};
    }
    return {};
}

} // namespace tarvel::commun::Polices
