#pragma once
// Dynamically typed values as property lists and tables hold them.
//
// Section index: Value, ValueVector, ValueMap (keeps insertion order).

#include <cstddef>
#include <initializer_list>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Value;
class ValueMap;
using ValueVector = std::vector<Value>;

// One value: null, bool, int, float, double, text, vector or map. Numbers and numeric text
// convert into each other, so a price stored as "100" or as 100 both read as 100.
class Value {
public:
    enum class Type { NONE,
                      BOOLEAN,
                      INTEGER,
                      FLOAT,
                      DOUBLE,
                      STRING,
                      VECTOR,
                      MAP };

    static const Value Null; // a shared null value

    Value();                     // null
    Value(bool v);               // boolean
    Value(int v);                // integer
    Value(unsigned v);           // integer (wraps above INT_MAX)
    Value(long v);               // integer (truncated to int)
    Value(long long v);          // integer (truncated to int)
    Value(unsigned long v);      // integer (truncated to int)
    Value(unsigned long long v); // integer (truncated to int)
    Value(float v);              // float
    Value(double v);             // double
    Value(const char* v);        // text (null pointer gives empty text)
    Value(std::string v);        // text
    Value(ValueVector v);        // vector
    Value(ValueMap v);           // map
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type_; }              // which kind of value this is
    bool isNull() const { return type_ == Type::NONE; } // true for the null value
    bool isNumber() const;                              // true for int, float and double
    bool isString() const { return type_ == Type::STRING; }
    bool isVector() const { return type_ == Type::VECTOR; }
    bool isMap() const { return type_ == Type::MAP; }

    int asInt() const;                        // number (truncated), numeric text, bool as 0/1; else 0
    unsigned asUnsignedInt() const;           // asInt as unsigned
    float asFloat() const;                    // as asDouble, narrowed
    double asDouble() const;                  // number, numeric text, bool as 0/1; else 0
    bool asBool() const;                      // non-zero number; text "true"/"yes"/non-zero number; else false
    std::string asString() const;             // text as is; numbers in shortest decimal form; bool "true"/"false"; else ""
    const ValueVector& asValueVector() const; // the vector, or an empty one for other kinds
    ValueVector& asValueVector();             // the vector; turns a non-vector into an empty vector first
    const ValueMap& asValueMap() const;       // the map, or an empty one for other kinds
    ValueMap& asValueMap();                   // the map; turns a non-map into an empty map first

    bool operator==(const Value& other) const; // same kind and equal contents (int 1 != double 1.0)
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    void clear();
    void copyFrom(const Value& other);

    Type type_ = Type::NONE;
    union Scalar {
        bool boolValue;
        int intValue;
        float floatValue;
        double doubleValue;
    };
    Scalar scalar_ = Scalar();
    std::string stringValue_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

// A map from text keys to values that iterates in insertion order and looks keys up by hash.
// Overwriting a key keeps its place; erasing and re-inserting moves it to the end.
class ValueMap {
public:
    using key_type = std::string;
    using mapped_type = Value;
    using value_type = std::pair<const std::string, Value>;
    using iterator = std::list<value_type>::iterator;
    using const_iterator = std::list<value_type>::const_iterator;
    using size_type = std::size_t;

    ValueMap() = default;
    ValueMap(std::initializer_list<value_type> entries); // inserts the entries in order (later duplicates are dropped)
    ValueMap(const ValueMap& other);
    ValueMap(ValueMap&& other) noexcept = default;
    ValueMap& operator=(const ValueMap& other);
    ValueMap& operator=(ValueMap&& other) noexcept = default;

    iterator begin() { return entries_.begin(); } // first inserted entry
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_type size() const { return entries_.size(); } // number of entries
    bool empty() const { return entries_.empty(); }    // true when there are no entries
    void clear();                                      // removes every entry

    iterator find(std::string_view key);                                      // the entry for key, or end()
    const_iterator find(std::string_view key) const;                          // the entry for key, or end()
    size_type count(std::string_view key) const;                              // 1 when key is present, else 0
    Value& at(std::string_view key);                                          // the value for key; throws std::out_of_range when absent
    const Value& at(std::string_view key) const;                              // the value for key; throws std::out_of_range when absent
    Value& operator[](std::string_view key);                                  // the value for key, appending a null one when absent
    std::pair<iterator, bool> insert(value_type entry);                       // appends entry unless key exists (then nothing changes)
    std::pair<iterator, bool> emplace(std::string key, Value value);          // as insert
    std::pair<iterator, bool> insert_or_assign(std::string key, Value value); // sets key, appending it when new
    size_type erase(std::string_view key);                                    // removes key; returns how many entries went (0 or 1)
    iterator erase(const_iterator position);                                  // removes that entry; returns the next one

    bool operator==(const ValueMap& other) const; // same keys with equal values, in any order
    bool operator!=(const ValueMap& other) const { return !(*this == other); }

private:
    void rebuildIndex();

    std::list<value_type> entries_;
    std::unordered_map<std::string_view, iterator> index_; // keys point into entries_, whose nodes never move
};

} // namespace engine
