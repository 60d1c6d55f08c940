/*
 * Decodes one AMF3 value by recursive descent. `value` reads the marker and the simple kinds, and
 * `referable` handles those that later data may point back to. Texts, values and traits each have
 * a table whose indexes follow the order of the input, so everything must be read in sequence,
 * even what is then dropped. Failure is kept in the byte reader: the methods go on returning
 * placeholders, loops stop on it, and `read` discards the result at the end. Cost and depth are
 * checked along the way, so that a small input cannot expand without bound.
 */
#include "platform/core/Amf3.h"
#include "platform/core/Amf3Format.h"

#include <algorithm>
#include <optional>

namespace platform::amf3 {

namespace {

/// The most memory that one value may take once its references are expanded, and the price of each part of it.
constexpr std::size_t BUDGET = std::size_t{16} << 20;
// At this price the budget allows at most 262,144 nodes, before any text or stored copy is
// counted.
constexpr std::size_t NODE_COST = 64;
/// Adding a member searches those before it.
constexpr std::size_t MAX_MEMBERS = 4096;

class Reader {
public:
    explicit Reader(ByteReader& in) : _in(in) {}

    Result<Json> read()
    {
        Json result = value(0);
        if (!_in.ok())
            return Error{_fault};
        return result;
    }

private:
    /// A value that later ones may refer to. It is empty while still being read: a reference to it then is a cycle.
    struct Referable {
        std::optional<Json> value;
        std::size_t cost = 0;
        int height = 0;
    };

    void fail(const char* fault)
    {
        // The first fault is the one reported. If the byte reader ran out by itself, the initial
        // message of `_fault` stands.
        if (_in.ok())
            _fault = fault;
        _in.fail();
    }

    // Also tells whether reading may go on, which is why `spend(0)` works as a plain check.
    bool spend(std::size_t cost)
    {
        _spent += cost;
        if (_spent + _kept > BUDGET)
            fail("AMF value too large");
        return _in.ok();
    }

    bool reach(int depth)
    {
        // Recorded for `referable`, which derives the height of a value from it.
        _deepest = std::max(_deepest, depth);
        if (depth > json::MAX_DEPTH)
            fail("AMF value nested too deep");
        return _in.ok();
    }

    template <class T>
    const T* look_up(const std::vector<T>& table, std::size_t index)
    {
        if (index < table.size())
            return &table[index];
        fail("AMF reference to nothing");
        return nullptr;
    }

    // Three bytes carry 7 bits each, with the top bit set when more follow; a fourth carries 8,
    // which makes 29. The bytes 0x81 0x00 give 1 << 7 | 0 = 128.
    std::uint32_t u29()
    {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = _in.read_u8();
            number = number << 7 | (byte & 0x7FU);
            if (byte < 0x80)
                return number;
        }
        return number << 8 | _in.read_u8();
    }

    std::string text()
    {
        const std::uint32_t header = u29();
        if (!(header & INLINE)) {
            const std::string* known = look_up(_texts, header >> 1);
            return known && spend(known->size()) ? *known : std::string();
        }
        std::string text(as_text(_in.read_bytes(header >> 1)));
        // Empty texts get no index. Storing one would shift each later reference.
        if (!text.empty() && spend(text.size()))
            _texts.push_back(text);
        return text;
    }

    Json value(int depth)
    {
        if (!reach(depth) || !spend(NODE_COST))
            return {};
        switch (const auto marker = static_cast<Marker>(_in.read_u8())) {
        case Marker::UNDEFINED:
        case Marker::NULL_VALUE:
            return {};
        case Marker::FALSE_VALUE:
        case Marker::TRUE_VALUE:
            return marker == Marker::TRUE_VALUE;
        case Marker::INTEGER: {
            const auto number = static_cast<std::int32_t>(u29());
            // The upper half of the 29-bit range stands for negative numbers: 0x1FFFFFFF becomes
            // 536870911 - 536870912 = -1.
            return number < INTEGER_LIMIT ? number : number - static_cast<std::int32_t>(U29_LIMIT);
        }
        case Marker::DOUBLE:
            return _in.read_f64();
        case Marker::STRING:
            return text();
        default:
            return referable(marker, depth);
        }
    }

    Json referable(Marker marker, int depth)
    {
        if (marker > Marker::VECTOR_OBJECT) {
            fail("Unknown AMF type");
            return {};
        }
        const std::uint32_t header = u29();
        if (!(header & INLINE))
            return expand(header >> 1, depth);

        const std::size_t index = _values.size();
        // The slot is taken before the body is read, because a container is numbered ahead of what
        // it contains. Keep the index, not a reference: nested values grow the vector and may move
        // its elements.
        _values.emplace_back();
        const std::size_t spentBefore = _spent;
        // Starts the measure afresh for this value alone; the outer maximum is merged back below.
        const int deepestOutside = std::exchange(_deepest, depth);
        Json result = body(marker, header, depth);
        const std::size_t cost = _spent - spentBefore;
        // The table holds a second copy of the value, so its cost counts again. `spend(0)` then
        // checks the new total and that the body was read without fault; otherwise the slot stays
        // empty.
        _kept += cost;
        if (spend(0))
            _values[index] = {std::optional<Json>(std::in_place, result), cost, _deepest - depth};
        _deepest = std::max(_deepest, deepestOutside);
        return result;
    }

    Json expand(std::size_t index, int depth)
    {
        const Referable* known = look_up(_values, index);
        // The stored cost and height let a copy be judged before it is made. A value of height 1
        // referred to at depth 5 has to pass the limit at depth 6.
        if (known && !known->value)
            fail("AMF value contains itself");
        else if (known && spend(known->cost) && reach(depth + known->height))
            return *known->value;
        return {};
    }

    Json body(Marker marker, std::uint32_t header, int depth)
    {
        const std::size_t length = header >> 1;
        switch (marker) {
        case Marker::DATE:
            return _in.read_f64();
        case Marker::XML:
        case Marker::XML_DOCUMENT:
        case Marker::BYTE_ARRAY: {
            // The length is charged before the bytes are copied, so an oversized claim ends here.
            const ByteSpan bytes = spend(length) ? _in.read_bytes(length) : ByteSpan();
            return marker == Marker::BYTE_ARRAY ? Json::binary(Bytes(bytes.begin(), bytes.end()))
                                                : Json(as_text(bytes));
        }
        case Marker::ARRAY:
            return array(length, depth);
        case Marker::OBJECT:
            return object(header, depth);
        case Marker::VECTOR_INT:
        case Marker::VECTOR_UINT:
        case Marker::VECTOR_DOUBLE:
        case Marker::VECTOR_OBJECT:
            return vector(marker, length, depth);
        default:
            fail("Unknown AMF type");
            return {};
        }
    }

    void member(Json& members, const std::string& key, int depth)
    {
        // After this failure `spend` returns false, so the member is not added.
        if (members.size() >= MAX_MEMBERS)
            fail("AMF object with too many members");
        if (spend(key.size()))
            members[key] = value(depth + 1);
    }

    void named_members(Json& members, int depth)
    {
        // An empty name ends the list. A bad reference also yields an empty text and so ends the
        // loop.
        for (std::string key = text(); !key.empty(); key = text())
            member(members, key, depth);
    }

    Json array(std::size_t length, int depth)
    {
        Json elements = Json::object();
        named_members(elements, depth);
        // Without named entries this is a plain array. With them, the elements that follow become
        // members "0", "1" and so on, and one of these replaces a named entry with the same key.
        if (elements.empty())
            elements = Json::array();
        for (std::size_t i = 0; i < length && _in.ok(); ++i) {
            if (elements.is_array())
                elements.push_back(value(depth + 1));
            else
                member(elements, std::to_string(i), depth);
        }
        return elements;
    }

    Json vector(Marker marker, std::size_t length, int depth)
    {
        _in.read_bool(); // Whether its length is fixed.
        // Both this flag and the class name must be consumed, and the name may also take an index
        // in the text table.
        if (marker == Marker::VECTOR_OBJECT)
            text(); // The class of its elements.
        Json elements = Json::array();
        for (std::size_t i = 0; i < length && spend(NODE_COST); ++i) {
            if (marker == Marker::VECTOR_INT)
                elements.push_back(_in.read_i32());
            else if (marker == Marker::VECTOR_UINT)
                elements.push_back(static_cast<std::uint32_t>(_in.read_i32()));
            else if (marker == Marker::VECTOR_DOUBLE)
                elements.push_back(_in.read_f64());
            else
                elements.push_back(value(depth + 1));
        }
        return elements;
    }

    Traits traits(std::uint32_t header)
    {
        // Two flag bits lie below the index here, against one for texts and values.
        if (!(header & INLINE_TRAITS)) {
            const Traits* known = look_up(_traits, header >> 2);
            return known ? *known : Traits{};
        }
        if (header & EXTERNALIZABLE)
            fail("AMF object with an encoding of its own");
        Traits shape{.alias = text(), .dynamic = (header & DYNAMIC) != 0};
        for (std::uint32_t i = 0; i < header >> SEALED_COUNT_SHIFT && spend(NODE_COST); ++i)
            shape.sealed.push_back(text());
        _traits.push_back(shape);
        return shape;
    }

    Json object(std::uint32_t header, int depth)
    {
        // A copy, since nested objects may grow `_traits`. The traits are in the table before the
        // members are read, so a nested object of the same class can refer to them.
        const Traits shape = traits(header);
        Json members = Json::object();
        if (!shape.alias.empty() && spend(shape.alias.size()))
            members[std::string(ALIAS_KEY)] = shape.alias;
        for (const std::string& key : shape.sealed)
            member(members, key, depth);
        if (shape.dynamic)
            named_members(members, depth);
        return members;
    }

    ByteReader& _in;
    const char* _fault = "AMF value cut short";
    std::size_t _spent = 0;
    /// The cost of the copies in `_values`.
    std::size_t _kept = 0;
    int _deepest = 0;
    std::vector<std::string> _texts;
    std::vector<Referable> _values;
    std::vector<Traits> _traits;
};

} // namespace

// Each call starts with empty tables, so references do not reach across calls.
Result<Json> read(ByteReader& in)
{
    return Reader(in).read();
}

} // namespace platform::amf3
