/*
 * Keeps loaded fonts in order of registration, which decides both lookups and the fallback.
 */
#include "platform/graphics/Fonts.h"

#include "platform/graphics/Font.h"

#include <algorithm>
#include <utility>

namespace platform {

Result<> Fonts::add(std::string name, Bytes file, const FontStyle& style)
{
    auto font = Font::load(std::move(file), style);
    if (!font)
        return font.error();
    _entries.push_back({std::move(name), std::move(*font)});
    return {};
}

std::shared_ptr<Font> Fonts::find(std::string_view name) const
{
    // The fallback below needs a first entry.
    if (_entries.empty())
        return nullptr;
    // The search stops at the first match, so an entry added later under the same name is not
    // reached.
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    return entry == _entries.end() ? _entries.front().font : entry->font;
}

} // namespace platform
