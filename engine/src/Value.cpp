#include "engine/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// The const accessor returns a reference, so a value that is no vector needs an empty one that
// outlives the call.
const ValueVector& emptyVector()
{
    static const ValueVector empty;
    return empty;
}

const ValueMap& emptyMap()
{
    static const ValueMap empty;
    return empty;
}

// Reads a whole text as a finite number; surrounding blanks are allowed, trailing junk is not.
bool parseNumber(const std::string& text, double& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod skips leading blanks itself, so only trailing ones need a loop.
    double parsed = std::strtod(begin, &end);
    if (end == begin)
        return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    // "12 " is accepted and "12px" is not. strtod also reads "inf" and "nan", which the finiteness
    // check turns away. On failure out keeps its old value.
    if (*end != '\0' || !std::isfinite(parsed))
        return false;
    out = parsed;
    return true;
}

// Truncates towards zero and saturates, so out-of-range text never invokes undefined behaviour.
int clampToInt(double v)
{
    // NaN fails both comparisons below and would reach the cast, so it is dealt with first.
    if (std::isnan(v))
        return 0;
    // 3e9 gives the largest int, and -2.7 reaches the cast and gives -2.
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

template <class Number>
std::string shortestText(Number v)
{
    char buffer[64];
    // to_chars picks the shortest text that reads back as the same number. Keeping the float type
    // matters: 0.1f gives "0.1", whereas widened to double it would give a long tail of digits. No
    // terminator is written, so result.ptr marks the end.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

} // namespace

const Value Value::Null;

Value::Value() = default;
Value::Value(bool v) : type_(Type::BOOLEAN) { scalar_.boolValue = v; }
Value::Value(int v) : type_(Type::INTEGER) { scalar_.intValue = v; }
// Integers of every width share the one int slot: 4294967295 is stored as -1, and asUnsignedInt()
// turns it back.
Value::Value(unsigned v) : type_(Type::INTEGER) { scalar_.intValue = static_cast<int>(v); }
Value::Value(long v) : type_(Type::INTEGER) { scalar_.intValue = static_cast<int>(v); }
Value::Value(long long v) : type_(Type::INTEGER) { scalar_.intValue = static_cast<int>(v); }
Value::Value(unsigned long v) : type_(Type::INTEGER) { scalar_.intValue = static_cast<int>(v); }
Value::Value(unsigned long long v) : type_(Type::INTEGER) { scalar_.intValue = static_cast<int>(v); }
Value::Value(float v) : type_(Type::FLOAT) { scalar_.floatValue = v; }
Value::Value(double v) : type_(Type::DOUBLE) { scalar_.doubleValue = v; }
// A null pointer becomes an empty string, because building a std::string from null is undefined.
Value::Value(const char* v) : type_(Type::STRING), stringValue_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), stringValue_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : type_(other.type_), scalar_(other.scalar_), stringValue_(std::move(other.stringValue_)),
      vector_(std::move(other.vector_)), map_(std::move(other.map_))
{
    // Moving empties the pointers but leaves other's type_ as it was. Clearing resets it to NONE,
    // so no value claims to be a vector or map without having one.
    other.clear();
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // The full copy is made before anything here is dropped: other may lie inside this value's
        // own container, and a copy that throws leaves this value unchanged.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        // Take other over first: it may live inside the vector or map this value is about to drop.
        Value taken(std::move(other));
        type_ = taken.type_;
        scalar_ = taken.scalar_;
        stringValue_ = std::move(taken.stringValue_);
        vector_ = std::move(taken.vector_);
        map_ = std::move(taken.map_);
    }
    return *this;
}

Value::~Value() = default;

void Value::clear()
{
    type_ = Type::NONE;
    scalar_ = Scalar();
    stringValue_.clear();
    vector_.reset();
    map_.reset();
}

void Value::copyFrom(const Value& other)
{
    type_ = other.type_;
    scalar_ = other.scalar_;
    stringValue_ = other.stringValue_;
    // Containers are copied in depth, since copying their elements comes back here for nested
    // values.
    vector_ = other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr;
    map_ = other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr;
}

// Tells the stored type, not whether conversion works: the text "5" is no number here although
// asInt() gives 5.
bool Value::isNumber() const
{
    return type_ == Type::INTEGER || type_ == Type::FLOAT || type_ == Type::DOUBLE;
}

int Value::asInt() const
{
    switch (type_) {
    case Type::INTEGER: return scalar_.intValue;
    case Type::BOOLEAN: return scalar_.boolValue ? 1 : 0;
    case Type::FLOAT: return clampToInt(scalar_.floatValue);
    case Type::DOUBLE: return clampToInt(scalar_.doubleValue);
    case Type::STRING: {
        double parsed = 0;
        // Text is read as a double first, so "3.9" gives 3 and "1e3" gives 1000.
        return parseNumber(stringValue_, parsed) ? clampToInt(parsed) : 0;
    }
    default: return 0;
    }
}

unsigned Value::asUnsignedInt() const
{
    // Negative numbers wrap around: -1 becomes 4294967295 with a 32-bit int. Numbers held as
    // float, double or text were already limited to the int range by asInt().
    return static_cast<unsigned>(asInt());
}

double Value::asDouble() const
{
    switch (type_) {
    case Type::INTEGER: return scalar_.intValue;
    case Type::BOOLEAN: return scalar_.boolValue ? 1.0 : 0.0;
    case Type::FLOAT: return scalar_.floatValue;
    case Type::DOUBLE: return scalar_.doubleValue;
    case Type::STRING: {
        double parsed = 0;
        return parseNumber(stringValue_, parsed) ? parsed : 0.0;
    }
    default: return 0.0;
    }
}

float Value::asFloat() const
{
    if (type_ == Type::FLOAT)
        return scalar_.floatValue;
    return static_cast<float>(asDouble());
}

bool Value::asBool() const
{
    switch (type_) {
    case Type::BOOLEAN: return scalar_.boolValue;
    case Type::INTEGER: return scalar_.intValue != 0;
    case Type::FLOAT: return scalar_.floatValue != 0.0f;
    case Type::DOUBLE: return scalar_.doubleValue != 0.0;
    case Type::STRING: {
        // The words are matched exactly, so "True" gives false. Other text has to be a non-zero
        // number: "0.5" is true, "0" and "no" are false.
        if (stringValue_ == "true" || stringValue_ == "yes")
            return true;
        double parsed = 0;
        return parseNumber(stringValue_, parsed) && parsed != 0.0;
    }
    default: return false;
    }
}

std::string Value::asString() const
{
    switch (type_) {
    case Type::STRING: return stringValue_;
    case Type::INTEGER: return std::to_string(scalar_.intValue);
    case Type::BOOLEAN: return scalar_.boolValue ? "true" : "false";
    case Type::FLOAT: return shortestText(scalar_.floatValue);
    case Type::DOUBLE: return shortestText(scalar_.doubleValue);
    // Vectors, maps and empty values have no text form and give an empty string.
    default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const
{
    return vector_ ? *vector_ : emptyVector();
}

ValueVector& Value::asValueVector()
{
    // Anything but a vector is discarded and replaced by an empty one, so elements can be appended
    // directly to a fresh value.
    if (type_ != Type::VECTOR)
        *this = Value(ValueVector());
    return *vector_;
}

const ValueMap& Value::asValueMap() const
{
    return map_ ? *map_ : emptyMap();
}

ValueMap& Value::asValueMap()
{
    // Converts in the same way: a scalar, text or vector held before is lost.
    if (type_ != Type::MAP)
        *this = Value(ValueMap());
    return *map_;
}

bool Value::operator==(const Value& other) const
{
    // No conversion takes place, so the integer 1 and the double 1.0 are unequal.
    if (type_ != other.type_)
        return false;
    switch (type_) {
    case Type::NONE: return true;
    case Type::BOOLEAN: return scalar_.boolValue == other.scalar_.boolValue;
    case Type::INTEGER: return scalar_.intValue == other.scalar_.intValue;
    case Type::FLOAT: return scalar_.floatValue == other.scalar_.floatValue;
    case Type::DOUBLE: return scalar_.doubleValue == other.scalar_.doubleValue;
    case Type::STRING: return stringValue_ == other.stringValue_;
    // The pointers can be followed without a check, as a value of type VECTOR or MAP owns its
    // container.
    case Type::VECTOR: return *vector_ == *other.vector_;
    case Type::MAP: return *map_ == *other.map_;
    }
    return false;
}

// ---- ValueMap ----

ValueMap::ValueMap(std::initializer_list<value_type> entries)
{
    // insert() keeps an existing entry, so the first of several equal keys wins.
    for (const auto& entry : entries)
        insert(entry);
}

ValueMap::ValueMap(const ValueMap& other) : entries_(other.entries_)
{
    // The other map's index cannot be copied, because its views and iterators refer to that map's
    // entries.
    rebuildIndex();
}

ValueMap& ValueMap::operator=(const ValueMap& other)
{
    if (this != &other) {
        ValueMap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void ValueMap::rebuildIndex()
{
    index_.clear();
    index_.reserve(entries_.size());
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        index_.emplace(std::string_view(it->first), it);
}

void ValueMap::clear()
{
    // The index goes first, while the keys it views still exist.
    index_.clear();
    entries_.clear();
}

ValueMap::iterator ValueMap::find(std::string_view key)
{
    auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : found->second;
}

ValueMap::const_iterator ValueMap::find(std::string_view key) const
{
    auto found = index_.find(key);
    // The index stores mutable iterators, which have to be converted for a const caller.
    return found == index_.end() ? entries_.end() : const_iterator(found->second);
}

ValueMap::size_type ValueMap::count(std::string_view key) const
{
    return index_.count(key);
}

// Unlike operator[], a missing key throws and adds nothing.
Value& ValueMap::at(std::string_view key)
{
    auto found = index_.find(key);
    if (found == index_.end())
        throw std::out_of_range("ValueMap::at: no key " + std::string(key));
    return found->second->second;
}

const Value& ValueMap::at(std::string_view key) const
{
    // Casting const away changes nothing here: the other overload only looks up the entry, and the
    // result is const again.
    return const_cast<ValueMap*>(this)->at(key);
}

Value& ValueMap::operator[](std::string_view key)
{
    // A missing key is appended with an empty value; an existing value is returned untouched.
    return emplace(std::string(key), Value()).first->second;
}

std::pair<ValueMap::iterator, bool> ValueMap::insert(value_type entry)
{
    auto found = index_.find(entry.first);
    if (found != index_.end())
        return {found->second, false};
    auto it = entries_.insert(entries_.end(), std::move(entry));
    // The view is taken from the stored key, not from the argument, whose text has been moved out
    // and which ends with this call.
    index_.emplace(std::string_view(it->first), it);
    return {it, true};
}

std::pair<ValueMap::iterator, bool> ValueMap::emplace(std::string key, Value value)
{
    auto found = index_.find(key);
    // An existing value wins and the new one is dropped; insert_or_assign() is the call that
    // replaces it.
    if (found != index_.end())
        return {found->second, false};
    return insert(value_type(std::move(key), std::move(value)));
}

std::pair<ValueMap::iterator, bool> ValueMap::insert_or_assign(std::string key, Value value)
{
    auto found = index_.find(key);
    if (found != index_.end()) {
        // The entry keeps its place in the order. The false returned with it means replaced, not
        // added.
        found->second->second = std::move(value);
        return {found->second, false};
    }
    return insert(value_type(std::move(key), std::move(value)));
}

ValueMap::size_type ValueMap::erase(std::string_view key)
{
    auto found = index_.find(key);
    if (found == index_.end())
        return 0;
    auto it = found->second;
    index_.erase(found); // before the node (and the key the index points into) goes
    entries_.erase(it);
    return 1;
}

ValueMap::iterator ValueMap::erase(const_iterator position)
{
    // The position must refer to an entry, not to the end, as its key is read here. Dropping the
    // index entry afterwards would mean looking up a key that is already gone.
    index_.erase(std::string_view(position->first));
    return entries_.erase(position);
}

bool ValueMap::operator==(const ValueMap& other) const
{
    // Keys are unique, so with equal sizes it is enough to find each entry in the other map. Order
    // does not count: {a: 1, b: 2} equals {b: 2, a: 1}.
    if (size() != other.size())
        return false;
    for (const auto& [key, value] : entries_) {
        auto found = other.find(key);
        if (found == other.end() || found->second != value)
            return false;
    }
    return true;
}

} // namespace engine
