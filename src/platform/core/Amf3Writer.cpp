/*
 * Encodes one free-form value as AMF3 by walking it depth first. `value` picks the marker by kind,
 * and containers call it again for what they hold. The tables of texts and traits must grow in the
 * same order as a reader's, since the indexes written are positions in them. Failure is left in
 * the byte writer, and writing goes on regardless, so the caller has to check it afterwards.
 */
#include "platform/core/Amf3.h"
#include "platform/core/Amf3Format.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace platform::amf3 {

namespace {

/// Repeated texts and traits are written as references. A free-form value is a tree, so objects never repeat.
class Writer {
public:
    explicit Writer(ByteWriter& out) : _out(out) {}

    void value(const Json& value)
    {
        if (value.is_boolean()) {
            marker(value.get<bool>() ? Marker::TRUE_VALUE : Marker::FALSE_VALUE);
        } else if (value.is_number()) {
            number(value.get<double>());
        } else if (value.is_string()) {
            marker(Marker::STRING);
            text(value.get_ref<const std::string&>());
        } else if (value.is_binary()) {
            marker(Marker::BYTE_ARRAY);
            length(value.get_binary().size());
            _out.write_bytes(value.get_binary());
        } else if (value.is_array()) {
            array(value);
        } else if (value.is_object()) {
            object(value);
        } else {
            marker(Marker::NULL_VALUE);
        }
    }

private:
    void marker(Marker type) { _out.write_u8(static_cast<std::uint8_t>(type)); }
    void length(std::size_t count) { u29(count << 1 | INLINE); }

    // Leading zero groups are skipped below 1 << 21: 300 becomes 0x82 0x2C, as 2 * 128 + 44. In
    // the four-byte form each group is written even when zero, or the reader would not reach the
    // byte that holds eight bits.
    void u29(std::size_t number)
    {
        if (number >= U29_LIMIT)
            _out.fail();
        // Seven bits to a byte, but the fourth byte holds eight.
        const bool fourBytes = number >= 1U << 21;
        for (int shift = fourBytes ? 22 : 14; shift >= 7; shift -= 7)
            if (fourBytes || number >> shift != 0)
                _out.write_u8(static_cast<std::uint8_t>(number >> shift | 0x80));
        _out.write_u8(static_cast<std::uint8_t>(number & (fourBytes ? 0xFF : 0x7F)));
    }

    void number(double number)
    {
        // NaN and the infinities fail these comparisons and go out as doubles.
        if (number >= -INTEGER_LIMIT && number < INTEGER_LIMIT && number == std::trunc(number)) {
            marker(Marker::INTEGER);
            // Wraps a negative number into 29 bits: -1 becomes 0x1FFFFFFF, which the reader turns
            // back.
            u29(static_cast<std::uint32_t>(static_cast<std::int32_t>(number)) % U29_LIMIT);
        } else {
            marker(Marker::DOUBLE);
            _out.write_f64(number);
        }
    }

    void text(const std::string& text)
    {
        if (!text.empty()) {
            // The size before insertion is the index of the new text. Empty texts stay out of the
            // table, as they do in the reader.
            const auto [known, added] = _texts.try_emplace(text, _texts.size());
            if (!added) {
                u29(known->second << 1);
                return;
            }
        }
        length(text.size());
        _out.write_bytes(as_bytes(text));
    }

    void array(const Json& elements)
    {
        marker(Marker::ARRAY);
        length(elements.size());
        // Ends the list of named entries, which is empty here but must come before the elements.
        text("");
        for (const Json& element : elements)
            value(element);
    }

    void object(const Json& members)
    {
        Traits shape{.alias = json::text(members, ALIAS_KEY)};
        // With an alias the member names go into the traits and the values follow in that same
        // order. Without one, names and values alternate.
        shape.dynamic = shape.alias.empty();
        if (!shape.dynamic)
            for (const auto& [key, member] : members.items())
                if (key != ALIAS_KEY)
                    shape.sealed.push_back(key);

        marker(Marker::OBJECT);
        traits(shape);
        for (const std::string& key : shape.sealed)
            value(members[key]);
        if (!shape.dynamic)
            return;
        for (const auto& [key, member] : members.items()) {
            // The empty name ends the list, so no member can bear it.
            if (key.empty())
                _out.fail();
            text(key);
            value(member);
        }
        text("");
    }

    void traits(const Traits& shape)
    {
        // Objects without an alias have equal traits, so the first writes 11 and an empty alias,
        // and later ones a single reference. The entry is added before any member is written, so
        // nested objects can use it.
        if (const auto known = std::ranges::find(_traits, shape); known != _traits.end()) {
            u29(static_cast<std::size_t>(known - _traits.begin()) << 2 | INLINE);
            return;
        }
        _traits.push_back(shape);
        u29(shape.sealed.size() << SEALED_COUNT_SHIFT | (shape.dynamic ? DYNAMIC : 0) | INLINE_TRAITS | INLINE);
        text(shape.alias);
        for (const std::string& key : shape.sealed)
            text(key);
    }

    ByteWriter& _out;
    std::unordered_map<std::string, std::size_t> _texts;
    std::vector<Traits> _traits;
};

} // namespace

// A new writer for each call keeps references within one value, as `read` expects.
void write(ByteWriter& out, const Json& value)
{
    Writer(out).value(value);
}

} // namespace platform::amf3
