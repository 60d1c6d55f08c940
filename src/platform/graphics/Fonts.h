#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Result.h"
#include "platform/graphics/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Font;

struct FontStyle {
    /// Width of the outline around each letter, as a fraction of the font size (0.07 reads well). 0 for none.
    double outline = 0;
    /// The text's colour multiplies it, so a dark outline stays dark whatever the text's colour.
    Rgb outlineColor = BLACK;
};

/// The typefaces that texts ask for by name.
class Fonts {
public:
    /// Registers the content of a TrueType or OpenType file under `name`. A name already taken keeps its font.
    Result<> add(std::string name, Bytes file, const FontStyle& style = {});

    /// The font of that name, else the first one registered; null while there is none.
    std::shared_ptr<Font> find(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<Font> font;
    };

    std::vector<Entry> _entries;
};

} // namespace platform
