#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace net::amf {

struct Value;
struct Member;

/// An array may hold indexed elements, named members or both.
struct Array {
    std::vector<Value> elements;
    std::vector<Member> members;

    bool operator==(const Array&) const;
};

struct Object {
    std::vector<Member> members;

    bool operator==(const Object&) const;
};

/// What remoting carries. Undefined reads as null, integers and dates as numbers.
struct Value {
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

    // Defined where `Member` is complete, without which clang rejects them.
    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(Array array);
    Value(Object object);

    bool isNull() const { return data.index() == 0; }
    /// The content when it is a `T`, otherwise null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&data);
    }
    /// The named member of an array or an object, or null.
    const Value* member(std::string_view name) const;
    /// The indexed element, or the member named by that number, or null.
    const Value* element(std::size_t index) const;
    Value* element(std::size_t index);

    bool operator==(const Value&) const;
};

struct Member {
    std::string name;
    Value value;

    bool operator==(const Member&) const = default;
};

using Members = std::vector<Member>;

} // namespace net::amf
